// The window as a desktop user works it: several records deleted at once,
// CSV in and out (the same files as tabellan-cli's), files dropped on the
// window, the pickers in the list's format, a readable form on a wide
// window, the document list's columns, and the window's size.

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QScrollBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <QUrl>
#include <QtTest/QTest>

#include "calendar.h"
#include "code_page.h"
#include "editing/edit_record_dlg.h"
#include "editing/record_form.h"
#include "field_options.h"
#include "platform/file_chooser.h"
#include "platform/file_trash.h"
#include "platform/platform_services.h"
#include "platform/settings_store.h"
#include "shell/command_ids.h"
#include "shell/doc_list_wnd.h"
#include "shell/import_csv_dlg.h"
#include "tests/commands/commands_test.h"
#include "widgets/field_date_time_ctrl.h"
#include "widgets/tbl_combo_box.h"

namespace tabellan {
namespace {

using DesktopHabits = CCommandsTest;

QString Cli() {
    return QCoreApplication::applicationDirPath() + "/tabellan-cli";
}

// Runs tabellan-cli; its standard output.
QByteArray RunCli(const QStringList& arguments, int* exitCode = nullptr) {
    QProcess cli;
    cli.start(Cli(), arguments);
    EXPECT_TRUE(cli.waitForFinished(30000));
    // Only a caller that passes exitCode learns that the tool failed; for the others a failed run
    // shows up just as output that does not match.
    if (exitCode)
        *exitCode = cli.exitCode();
    return cli.readAllStandardOutput();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is closed when it goes out of scope, which flushes the bytes, so they are on disk
    // once the helper returns. The ASSERT above leaves this helper only, not the test that called
    // it.
    file.write(bytes);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, so a caller who compares contents has to rule
    // out the empty result first.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(DesktopHabits, SeveralSelectedRecordsGoAfterOneQuestion) {
    ASSERT_NE(OpenNew("Many", {{u"Name", kFieldText}}, {{u"a"}, {u"b"}, {u"c"}, {u"d"}, {u"e"}}),
              nullptr);
    QTableView* list = List();
    list->setFocus();
    // Row 1 is where the selection starts: Shift+Down stretches it to row 2, and the Ctrl click
    // adds row 4 without dropping the others, which gives 1, 2 and 4 with a gap at 3.
    View()->SelectRow(1, true);
    // Shift+Down by keyboard, Ctrl and a tap on a further row.
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    const QRect last = list->visualRect(View()->Model()->index(4, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, last.center());
    test::ProcessEvents();
    EXPECT_EQ(View()->SelectedRows(), (std::vector<int>{1, 2, 4}));
    EXPECT_FALSE(View()->IsEditorOpen()) << "a tap with Ctrl only selects";

    // No comes first: all five records must still be there and the three rows still selected,
    // because the second Delete below works on the same selection without making it again.
    Messages().SetNextAnswer(EMessageAnswer::No);
    QTest::keyClick(list, Qt::Key_Delete);
    ASSERT_EQ(Messages().Count(), 1);
    EXPECT_EQ(Messages().LastText(), "Are you sure that you want to delete these 3 records?");
    EXPECT_EQ(Messages().Shown()[0].buttons, EMessageButtons::YesNoDefaultNo);
    EXPECT_EQ(View()->Database()->Records().GetRecordCount(), 5);

    Messages().SetNextAnswer(EMessageAnswer::Yes);
    QTest::keyClick(list, Qt::Key_Delete);
    // Rows 1, 2 and 4 hold b, c and e, so a and d remain. Taking rows out one by one by their old
    // numbers would shift the later ones and remove the wrong records. The same is asked of the
    // file, since the deletion must be stored as well as shown.
    EXPECT_EQ(Column(*View()->Database(), 0), (std::vector<std::u16string>{u"a", u"d"}));
    EXPECT_EQ(Column(*test::LoadDatabase(PathOf("Many")), 0),
              (std::vector<std::u16string>{u"a", u"d"}));
    EXPECT_EQ(Frame()->CounterText(), "2 of 2");

    // One record: the record question.
    View()->SelectRow(0, true);
    Messages().SetNextAnswer(EMessageAnswer::Yes);
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(Messages().LastText(), "Are you sure that you want to delete this record?");
    EXPECT_EQ(Column(*View()->Database(), 0), (std::vector<std::u16string>{u"d"}));
}

TEST_F(DesktopHabits, ExportCsvWritesWhatTheCliDumps) {
    // The tool serves as the second opinion on the exported bytes, so without it there is nothing
    // to compare with.
    if (!QFile::exists(Cli()))
        GTEST_SKIP() << "tabellan-cli not built";
    ASSERT_NE(OpenNew("Books",
                      {{u"Title", kFieldText}, {u"Pages", kFieldNumber}, {u"Read", kFieldCheckbox}},
                      {{u"Dune, \"the\" novel", u"412", u"true"}, {u"Emma", u"", u"false"}},
                      [](CTBLDatabase& db) { db.Info().SetLongDates(false); }),
              nullptr);
    const QString target = TempFolder() + "/out.csv";
    // Stands in for the save dialog: it checks the suggested name and answers with a path that has
    // no suffix, while the test reads out.csv.
    CPlatformServices::Current().FileChooser().SetSave(
        [&](QWidget*, const QString&, const QString& suggested, const QString&) {
            EXPECT_TRUE(suggested.endsWith("/Books.csv"));
            return TempFolder() + "/out";  // the suffix is added
        });
    Run(cmd::kExportCsv);
    const QByteArray written = ReadFile(target);
    // Checked before the comparison, because a missing export and a failed run of the tool would
    // both give empty bytes and pass as equal.
    ASSERT_FALSE(written.isEmpty());
    EXPECT_EQ(written, RunCli({"dump", PathOf("Books"), "--csv"}));
    // The title holds a comma and quotes, so the whole value is quoted and each inner quote is
    // doubled.
    EXPECT_TRUE(written.startsWith("Title,Pages,Read\r\n\"Dune, \"\"the\"\" novel\",412,"));
    EXPECT_EQ(Messages().LastText(), "2 records exported to \"out.csv\".");
}

TEST_F(DesktopHabits, ImportCsvConfirmsFieldsAndMakesTheDatabaseTheCliWould) {
    if (!QFile::exists(Cli()))
        GTEST_SKIP() << "tabellan-cli not built";
    const QString csv = TempFolder() + "/incoming/Plants.csv";
    QDir().mkpath(TempFolder() + "/incoming");
    WriteFile(csv,
              "Name,Height,Kind,No\r\nFern,30,shade,\r\n\"Rose, red\",80,sun,\r\n"
              "Ivy,,shade,7\r\n");
    CPlatformServices::Current().FileChooser().SetOpen(
        [&](QWidget*, const QString&, const QString&, const QString&) { return csv; });
    // The handler is set up now and runs when the import opens its dialog further down; *shown
    // tells afterwards whether it did.
    auto shown = test::WhenModalShown([](QDialog& d) {
        EXPECT_EQ(d.objectName(), "190");
        EXPECT_EQ(test::FindById<QLineEdit>(&d, CImportCsvDlg::kNameEdit)->text(), "Plants");
        // Each field takes two control ids in a row, its name and then its type: field 1 has its
        // name at kFirstFieldEdit + 2 and its type at kFirstFieldEdit + 3.
        EXPECT_EQ(test::FindById<QLineEdit>(&d, CImportCsvDlg::kFirstFieldEdit + 2)->text(),
                  "Height");
        auto type = [&](int field) {
            return test::FindById<CTBLComboBox>(&d, CImportCsvDlg::kFirstFieldEdit + 2 * field + 1);
        };
        EXPECT_EQ(type(0)->currentText(), "Text");
        type(1)->setCurrentIndex(type(1)->findData(kFieldNumber));
        type(2)->setCurrentIndex(type(2)->findData(kFieldList));
        type(3)->setCurrentIndex(type(3)->findData(kFieldSequence));
        test::PressOk(d);
    });
    // With no database left open, ShowsDatabase() below can be true only because the import opened
    // the one it made.
    Frame()->CloseActiveView();
    test::ProcessEvents();
    ASSERT_NE(test::FindAction(Frame(), cmd::kImportCsv), nullptr);
    test::FindAction(Frame(), cmd::kImportCsv)->trigger();
    test::ProcessEvents();
    EXPECT_TRUE(*shown);
    const QString made = PathOf("Plants");
    ASSERT_TRUE(QFile::exists(made));
    EXPECT_TRUE(Frame()->ShowsDatabase());
    EXPECT_EQ(View()->Database()->Records().GetRecordCount(), 3);

    int status = -1;
    const QString byCli = TempFolder() + "/incoming/ByCli.pdb";
    // The tool is given the same types that were picked in the dialog. Name is not mentioned, as
    // it stayed Text there.
    RunCli({"import", csv, "-o", byCli, "--field", "Height:Number", "--field", "Kind:List",
            "--field", "No:Sequence"},
           &status);
    ASSERT_EQ(status, 0);
    // Equal dumps show equal values but say nothing of the field types, list items or next
    // sequence number, so those are compared one by one below.
    EXPECT_EQ(RunCli({"dump", made, "--csv"}), RunCli({"dump", byCli, "--csv"}));
    const auto cli = test::LoadDatabase(byCli);
    const CTBLDatabase& gui = *View()->Database();
    ASSERT_EQ(gui.Columns().GetColumnCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(gui.Columns().GetColumn(i)->GetType(), cli->Columns().GetColumn(i)->GetType())
            << i;
    // The Kind column reads shade, sun, shade: a value that comes twice makes one list item.
    EXPECT_EQ(gui.Columns().GetColumn(2)->OptionsAs<CListOptions>()->m_items,
              (std::vector<std::u16string>{u"shade", u"sun"}));
    EXPECT_EQ(gui.Columns().GetColumn(3)->OptionsAs<CSequenceOptions>()->m_nextValue,
              cli->Columns().GetColumn(3)->OptionsAs<CSequenceOptions>()->m_nextValue);
}

// The dialog shows the first rows as they will be stored, and the encoding,
// delimiter and header line it guessed, each changeable (the file is read
// again).
TEST_F(DesktopHabits, ImportCsvShowsTheFirstRowsAndTheChoicesOfReading) {
    const QString csv = TempFolder() + "/Latin.csv";
    // Windows-1252, semicolons, no header line.
    WriteFile(csv, "Fern;30;caf\xe9\r\nIvy;x;t\xe9\r\n");
    auto shown = test::WhenModalShown([this](QDialog& d) {
        auto* encoding = test::FindById<CTBLComboBox>(&d, CImportCsvDlg::kEncodingList);
        auto* delimiter = test::FindById<CTBLComboBox>(&d, CImportCsvDlg::kDelimiterList);
        auto* header = test::FindById<QCheckBox>(&d, CImportCsvDlg::kHeaderCheck);
        auto* preview = test::FindById<QTableWidget>(&d, CImportCsvDlg::kPreview);
        auto cell = [&](int row, int column) {
            const QTableWidgetItem* item = preview->item(row, column);
            return item ? item->text() : QString();
        };
        // Looks the control up at each call, so no pointer to a type list is kept while the file
        // is read again with other choices.
        auto type = [&](int field) {
            return test::FindById<CTBLComboBox>(&d, CImportCsvDlg::kFirstFieldEdit + 2 * field + 1);
        };
        EXPECT_EQ(encoding->currentData().toString(), "WINDOWS-1252");
        EXPECT_EQ(delimiter->currentData().toChar(), QChar(u';'));
        // The guess takes the first line for a header although it is data, which is why the user
        // must be able to change it.
        ASSERT_TRUE(header->isChecked());
        // The first row read as names: one row of values.
        EXPECT_EQ(test::FindById<QLineEdit>(&d, CImportCsvDlg::kFirstFieldEdit)->text(), "Fern");
        ASSERT_EQ(preview->rowCount(), 1);
        // Without a header the Fern line becomes a record, so the rows go from one to two and the
        // fields get numbered names that start at 1.
        header->setChecked(false);
        EXPECT_EQ(test::FindById<QLineEdit>(&d, CImportCsvDlg::kFirstFieldEdit)->text(), "Field 1");
        ASSERT_EQ(preview->rowCount(), 2);
        ASSERT_EQ(preview->columnCount(), 3);
        EXPECT_EQ(cell(0, 2), QString::fromUtf8("caf\u00e9"));
        EXPECT_EQ(preview->horizontalHeaderItem(1)->text(), "Field 2");
        // A type the values do not fit shows why, at the value.
        type(1)->setCurrentIndex(type(1)->findData(kFieldNumber));
        EXPECT_EQ(cell(0, 1), "30");
        EXPECT_EQ(cell(1, 1), "not a number: \"x\"");
        EXPECT_EQ(preview->item(1, 1)->foreground().color(), QColor(Qt::red));
        // Stored forms: a date as the list shows it, a Sequence numbered.
        type(0)->setCurrentIndex(type(0)->findData(kFieldSequence));
        EXPECT_EQ(cell(0, 0), "not a whole number: \"Fern\"");
        // Another delimiter: one field per line.
        delimiter->setCurrentIndex(delimiter->findData(QChar(u',')));
        EXPECT_EQ(preview->columnCount(), 1);
        EXPECT_EQ(cell(0, 0), QString::fromUtf8("Fern;30;caf\u00e9"));
        // An encoding the file is not written in is refused, with the
        // choices of the last good reading back.
        encoding->setCurrentIndex(encoding->findData(QStringLiteral("UTF-8")));
        EXPECT_TRUE(Messages().LastText().startsWith("The file cannot be read this way: "))
            << Messages().LastText().toStdString();
        EXPECT_EQ(encoding->currentData().toString(), "WINDOWS-1252");
        EXPECT_EQ(preview->columnCount(), 1);
        // Goes back to semicolons before OK, since the import uses the reading that is current
        // then; with commas the database would get one column where three are expected.
        delimiter->setCurrentIndex(delimiter->findData(QChar(u';')));
        test::PressOk(d);
    });
    App().ImportCsv(csv);
    EXPECT_TRUE(*shown);
    const auto made = test::LoadDatabase(PathOf("Latin"));
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->Columns().GetColumnCount(), 3);
    EXPECT_EQ(made->Columns().GetColumn(0)->GetName(), u"Field 1");
    EXPECT_EQ(Column(*made, 2), (std::vector<std::u16string>{u"caf\u00e9", u"t\u00e9"}));
}

TEST_F(DesktopHabits, AFaultyCsvSaysWhereAndWritesNothing) {
    const QString csv = TempFolder() + "/Bad.csv";
    WriteFile(csv, "Name,Height\r\nFern,tall\r\n");
    auto shown = test::WhenModalShown([](QDialog& d) {
        // The type list of field 1, Height: 2 * 1 + 1 = 3.
        auto* height = test::FindById<CTBLComboBox>(&d, CImportCsvDlg::kFirstFieldEdit + 3);
        height->setCurrentIndex(height->findData(kFieldNumber));
        test::PressOk(d);
    });
    App().ImportCsv(csv);
    EXPECT_TRUE(*shown);
    EXPECT_TRUE(Messages().LastText().startsWith(
        "\"Bad.csv\" cannot be imported: line 2, column 2 (Height): "))
        << qPrintable(Messages().LastText());
    EXPECT_FALSE(QFile::exists(PathOf("Bad")));
    EXPECT_FALSE(Frame()->ShowsDatabase());
}

TEST_F(DesktopHabits, ImportNumbersEmptySequenceValuesAndKeepsTheSettingsCodePage) {
    // The names below are Cyrillic, which this code page can hold. It has to be set before the
    // import, which makes the new database with it.
    Settings().WriteString(settings::kCodePage, "ISO-8859-5");
    const QString csv = TempFolder() + "/Люди.csv";
    WriteFile(csv, "Имя;No;Count\r\nАня;;3\r\nБорис;5;4\r\nВера;;\r\n");
    auto shown = test::WhenModalShown([](QDialog& d) {
        auto type = [&](int field) {
            return test::FindById<CTBLComboBox>(&d, CImportCsvDlg::kFirstFieldEdit + 2 * field + 1);
        };
        // The types the values suggest, to confirm or change.
        EXPECT_EQ(type(0)->currentData().toInt(), kFieldText);
        EXPECT_EQ(type(2)->currentData().toInt(), kFieldNumber);
        // The No column has a gap, then 5, then a gap. The first gap gets 1, the given 5 is kept,
        // the last gap goes on with 6, and the next value becomes 7.
        type(1)->setCurrentIndex(type(1)->findData(kFieldSequence));
        test::PressOk(d);
    });
    App().ImportCsv(csv);
    EXPECT_TRUE(*shown);
    EXPECT_EQ(Messages().Count(), 0) << qPrintable(Messages().LastText());
    // Loaded with the same code page by hand, so the names come back as they were written.
    auto made = std::make_unique<CTBLDatabase>(CCodePage::Get("ISO-8859-5"));
    ASSERT_TRUE(made->File().Load(QFile::encodeName(PathOf("Люди")).toStdString()).IsOk());
    EXPECT_EQ(Column(*made, 0), (std::vector<std::u16string>{u"Аня", u"Борис", u"Вера"}));
    EXPECT_EQ(Column(*made, 1), (std::vector<std::u16string>{u"1", u"5", u"6"}));
    EXPECT_EQ(Column(*made, 2), (std::vector<std::u16string>{u"3", u"4", u""}));
    EXPECT_EQ(made->Columns().GetColumn(1)->OptionsAs<CSequenceOptions>()->m_nextValue, 7);
}

TEST_F(DesktopHabits, DroppedFilesOpenOrImport) {
    ASSERT_NE(OpenNew("Dropped", {{u"Name", kFieldText}}, {{u"a"}}), nullptr);
    // Closed first, so that the database shown after the drop is there because of the drop.
    Frame()->CloseActiveView();
    test::ProcessEvents();
    auto drop = [&](const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        // Sends the two events straight to the window, with no real drag. Both point to the data
        // above, which stays alive until the lambda returns.
        const QPoint at = Frame()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Frame(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Frame(), &dropped);
        test::ProcessEvents();
    };
    drop(PathOf("Dropped"));
    EXPECT_TRUE(Frame()->ShowsDatabase());
    EXPECT_EQ(Frame()->windowTitle(), "Dropped");

    const QString csv = TempFolder() + "/Fresh.csv";
    WriteFile(csv, "Name\r\nx\r\n");
    // Dropping a CSV file opens the import dialog, so its handler must be waiting before the drop;
    // it accepts the guesses as they are.
    auto shown = test::WhenModalShown([](QDialog& d) { test::PressOk(d); });
    drop(csv);
    EXPECT_TRUE(*shown);
    EXPECT_TRUE(QFile::exists(PathOf("Fresh")));
    EXPECT_EQ(Frame()->windowTitle(), "Fresh");

    QMimeData other;
    // No such file is written: the answer to the drag has to come from the name alone.
    other.setUrls({QUrl::fromLocalFile(TempFolder() + "/notes.txt")});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Frame(), &enter);
    EXPECT_FALSE(enter.isAccepted()) << "only databases and CSV files";
}

TEST_F(DesktopHabits, PickersShowTheListsFormatsAndTheFormKeepsAReadableWidth) {
    for (const bool longDates : {false, true}) {
        SCOPED_TRACE(longDates);
        // Dates are stored as days since January 1, 1904, so this one is 24060. The time beside it
        // is in seconds since midnight: 41220 = 11 * 3600 + 27 * 60, or 11:27 am.
        const std::u16string day =
            QString::number(DaysFromCivil1904(1969, 11, 15)).toStdU16String();
        ASSERT_NE(OpenNew(longDates ? "Long" : "Short", {{u"Day", kFieldDate}, {u"At", kFieldTime}},
                          {{day, u"41220"}},
                          [&](CTBLDatabase& db) { db.Info().SetLongDates(longDates); }),
                  nullptr);
        const QString listDay = View()->Model()->CellText(0, 0);
        const QString listTime = View()->Model()->CellText(0, 1);
        EXPECT_EQ(listDay, longDates ? "November 15, 1969" : "11/15/1969");
        EXPECT_EQ(listTime, "11:27 am");
        auto ran = test::WhenModalShown([&](QDialog& d) {
            auto* dialog = static_cast<CEditRecordDlg*>(&d);
            CRecordForm* form = dialog->Form();
            auto* date = static_cast<CFieldDateTimeCtrl*>(form->FieldControl(0));
            auto* time = static_cast<CFieldDateTimeCtrl*>(form->FieldControl(1));
            // Compared with the list's own text and not with a literal, so the editor and the list
            // must agree in both date forms.
            EXPECT_EQ(date->text(), listDay);
            EXPECT_EQ(time->text(), listTime);
            // A maximised window: the rows keep to a readable width, centred.
            d.resize(1600, 900);
            test::ProcessEvents();
            const int w = form->viewport()->width();
            // The limit on the width means something only if the form has more room than that, so
            // this is made sure of first.
            ASSERT_GT(w, CRecordForm::kMaxWidth);
            const QRect r = date->geometry();
            EXPECT_LE(r.width(), CRecordForm::kMaxWidth);
            // QRect::right() is the last pixel inside the rectangle, so w - right - 1 is the free
            // space beside it. With 79 taken off the left space and 18 off the right, the two may
            // differ by at most 2 pixels, which leaves room for rounding.
            EXPECT_NEAR(r.left() - 79, w - r.right() - 1 - 18, 2) << "centred";
            d.reject();
        });
        View()->OpenRecordEditor(false, 0);
        EXPECT_TRUE(*ran);
    }
}

TEST_F(DesktopHabits, DocumentListColumnsFitTheirWidth) {
    ASSERT_NE(
        OpenNew("A database with a rather long name indeed", {{u"Name", kFieldText}}, {{u"a"}}),
        nullptr);
    Frame()->CloseActiveView();
    // Narrow on purpose: together with the long database name it would push the columns past the
    // edge if they took their width from their contents.
    Frame()->resize(360, 480);
    test::ProcessEvents();
    QTreeWidget* list = Frame()->DocList()->List();
    ASSERT_GE(list->topLevelItemCount(), 1);
    int total = 0;
    for (int c = 0; c < list->columnCount(); ++c)
        total += list->header()->sectionSize(c);
    EXPECT_LE(total, list->viewport()->width());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    // Without this the sum above could also fit because the last column had shrunk to nothing.
    EXPECT_GT(list->header()->sectionSize(3), 0) << "the folder column is shown";
}

TEST_F(DesktopHabits, TheWindowOpensComfortablyAndKeepsItsPlace) {
    EXPECT_EQ(CMainFrame::DefaultSize(QRect(0, 0, 1920, 1050)), QSize(900, 680));
    // Four fifths of the screen each way: 1024 * 0.8 = 819.2, cut to 819, and 700 * 0.8 = 560. On
    // the larger screen above that would be 1536 by 840, and 900 by 680 is expected instead; the
    // phone gets its whole screen.
    EXPECT_EQ(CMainFrame::DefaultSize(QRect(0, 0, 1024, 700)), QSize(819, 560));
    EXPECT_EQ(CMainFrame::DefaultSize(QRect(0, 0, 360, 720)), QSize(360, 720)) << "a phone";
    Frame()->resize(700, 500);
    test::ProcessEvents();
    QCloseEvent closing;
    // The close event is what makes the window write its geometry to the settings, so it has to
    // come before the key is read and before the second window is made.
    QApplication::sendEvent(Frame(), &closing);
    EXPECT_FALSE(Settings()
                     .ReadString(QString::fromLatin1(CMainFrame::kWindowGeometryKey), QString())
                     .isEmpty());
    // A second window in the same process takes its size from the stored geometry. 700 by 500
    // differs from the default sizes above, so a match is no accident.
    CMainFrame again;
    EXPECT_EQ(again.size(), QSize(700, 500));
    EXPECT_FALSE(again.windowState() & Qt::WindowMaximized) << "a desktop window keeps its size";
}

}  // namespace
}  // namespace tabellan
