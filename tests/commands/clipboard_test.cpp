// Records through the clipboard: Copy puts the selected records as a
// spreadsheet takes them, Paste adds rows of text as records by the import's
// rules, all or nothing, in one undo step.

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QProcess>

#include "shell/command_ids.h"
#include "tests/commands/commands_test.h"

namespace tabellan {
namespace {

using Clipboard = CCommandsTest;

QByteArray RunCli(const QStringList& arguments) {
    QProcess cli;
    cli.start(QCoreApplication::applicationDirPath() + "/tabellan-cli", arguments);
    EXPECT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    return cli.readAllStandardOutput();
}

const std::vector<test::CField> kFields = {{u"Name", kFieldText},
                                           {u"Born", kFieldDate},
                                           {u"Pages", kFieldNumber},
                                           {u"Read", kFieldCheckbox},
                                           {u"No", kFieldSequence}};

void SelectRows(QTableView* list, std::initializer_list<int> rows) {
    list->selectionModel()->clearSelection();
    for (int row : rows)
        list->selectionModel()->select(list->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

TEST_F(Clipboard, CopyPutsTheSelectedRecordsAsTabSeparatedTextAndAnHtmlTable) {
    ASSERT_NE(OpenNew("People", kFields,
                      {{u"Ann", u"36524", u"12.5", u"true", u"1"},
                       {u"Bob", u"", u"3", u"false", u"2"},
                       {u"Two\r\nlines\tand <b>", u"0", u"", u"false", u"3"}},
                      [](CTBLDatabase& db) { db.Info().SetLongDates(true); }),
              nullptr);
    SelectRows(List(), {2, 0});
    Run(cmd::kCopy);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat("text/plain"));
    EXPECT_TRUE(data->hasFormat("text/html"));
    // The field names first, then the records in list order, the values as
    // the list shows them (the long date form of this database); a value with
    // a tab or a line break is quoted.
    EXPECT_EQ(data->text().toStdString(),
              "Name\tBorn\tPages\tRead\tNo\r\n"
              "Ann\tDecember 31, 2003\t12.5\ttrue\t1\r\n"
              "\"Two\r\nlines\tand <b>\"\tJanuary 01, 1904\t\tfalse\t3\r\n");
    EXPECT_EQ(
        data->html().toStdString(),
        "<table>\n<tr><th>Name</th><th>Born</th><th>Pages</th><th>Read</th><th>No</th></tr>\n"
        "<tr><td>Ann</td><td>December 31, 2003</td><td>12.5</td><td>true</td><td>1</td></tr>\n"
        "<tr><td>Two<br>lines\tand &lt;b&gt;</td><td>January 01, 1904</td><td></td>"
        "<td>false</td><td>3</td></tr>\n</table>\n");

    // Hidden columns are left out.
    List()->setColumnHidden(1, true);
    SelectRows(List(), {1});
    Run(cmd::kCopy);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "Name\tPages\tRead\tNo\r\nBob\t3\tfalse\t2\r\n");
    // Nothing selected: nothing to copy.
    List()->selectionModel()->clearSelection();
    EXPECT_FALSE(Enabled(cmd::kCopy));
}

TEST_F(Clipboard, PasteAddsRowsByTheImportRulesInOneUndoStep) {
    const QString path = PathOf("People");
    ASSERT_NE(OpenNew("People", kFields, {{u"Ann", u"36524", u"12.5", u"true", u"1"}},
                      [](CTBLDatabase& db) {
                          db.Columns()
                              .EditColumnOptions<CSequenceOptions>(
                                  4, [](auto& o) { o.m_nextValue = 2; })
                              .IgnoreError();
                      }),
              nullptr);
    // From a spreadsheet: a header in its own order, typed values.
    QGuiApplication::clipboard()->setText(
        "Pages\tName\tBorn\r\n7\tCid\t2004-01-01\r\n\tDee\tJanuary 2, 1904\r\n");
    Run(cmd::kPaste);
    EXPECT_EQ(View()->Model()->rowCount(), 3);
    // Read back from the file by the command-line tool.
    EXPECT_EQ(RunCli({"dump", path, "--csv"}),
              "Name,Born,Pages,Read,No\r\n"
              "Ann,12/31/2003,12.5,true,1\r\n"
              "Cid,01/01/2004,7,false,2\r\n"
              "Dee,01/02/1904,,false,3\r\n");
    EXPECT_EQ(Frame()->CounterText(), "2 of 3");  // the pasted rows are selected
    // One step takes the whole paste back.
    ASSERT_TRUE(Enabled(cmd::kUndo));
    EXPECT_EQ(Frame()->Command(cmd::kUndo)->text(), "&Undo Paste");
    Run(cmd::kUndo);
    EXPECT_EQ(test::LoadDatabase(path)->Records().GetRecordCount(), 1);

    // A row that cannot be stored refuses the whole paste, naming its place.
    const QByteArray before = FileBytes(path);
    const struct {
        const char* text;
        const char* message;
    } refused[] = {
        {"Name,Born\nEve,1/1/2000\nFay,soon\n",
         "Nothing was pasted: line 3, column 2 (Born): not a date"},
        {"Gil\tmaybe\t\t\t\t\n", "Nothing was pasted: line 1: 6 values, but the database has 5"},
        {"Name\tRead\nHal\tperhaps\n", "Nothing was pasted: line 2, column 2 (Read): "},
        {"Name\tPages\n", "The clipboard holds only the field names"},
        {"  \n", "The clipboard holds no text"},
    };
    for (const auto& r : refused) {
        QGuiApplication::clipboard()->setText(r.text);
        Run(cmd::kPaste);
        EXPECT_TRUE(Messages().LastText().startsWith(r.message))
            << r.text << " -> " << Messages().LastText().toStdString();
        EXPECT_EQ(FileBytes(path), before) << r.text;
        EXPECT_EQ(View()->Model()->rowCount(), 1);
    }
}

TEST_F(Clipboard, CopiedRecordsPasteBackAsTheSameRecords) {
    const QString path = PathOf("People");
    ASSERT_NE(OpenNew("People", kFields,
                      {{u"Ann", u"36524", u"12.5", u"true", u"1"},
                       {u"Two\r\nlines", u"", u"-3", u"false", u"2"}},
                      [](CTBLDatabase& db) {
                          db.Columns()
                              .EditColumnOptions<CSequenceOptions>(
                                  4, [](auto& o) { o.m_nextValue = 3; })
                              .IgnoreError();
                      }),
              nullptr);
    SelectRows(List(), {0, 1});
    Run(cmd::kCopy);
    Run(cmd::kPaste);
    const auto db = test::LoadDatabase(path);
    ASSERT_EQ(db->Records().GetRecordCount(), 4);
    for (int f = 0; f < 4; ++f) {
        for (int r = 0; r < 2; ++r)
            EXPECT_EQ(db->Values().GetDisplayText(r + 2, f), db->Values().GetDisplayText(r, f))
                << r << "," << f;
    }
    // Sequence numbers are copied as given.
    EXPECT_EQ(db->Values().GetDisplayText(3, 4), u"2");
}

}  // namespace
}  // namespace tabellan
