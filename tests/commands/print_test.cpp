// Printing the list: the window's Export PDF writes the bytes tabellan-cli's
// export --pdf writes, Print draws the same pages on a printer, each as the
// list shows it (its rows and columns), read back with pdftotext.

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include "calendar.h"
#include "platform/file_chooser.h"
#include "platform/platform_services.h"
#include "shell/command_ids.h"
#include "shell/record_printer.h"
#include "tests/commands/commands_test.h"
#include "value_text.h"

namespace tabellan {
namespace {

using Printing = CCommandsTest;

// Waits up to 30 seconds for the program. A timeout or an exit code other than 0 marks the test
// failed but does not stop it, so the caller still gets whatever was printed. The output is read
// as UTF-8, which keeps the "…" of cut values intact.
QString RunProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The "-" sends the text to standard output. With -layout the cells of a row stay on one line,
// which the patterns such as "Name +Price +Note" depend on.
QString PdfText(const QString& path) {
    return RunProgram("pdftotext", {"-layout", path, "-"});
}

// Rows "Item 1" to "Item n", numbered so that a missing or repeated row shows in the printed text.
// Copying the name char by char into UTF-16 works because it is plain ASCII.
std::vector<std::vector<std::u16string>> ManyRows(int n) {
    std::vector<std::vector<std::u16string>> rows;
    for (int i = 0; i < n; ++i) {
        const std::string name = "Item " + std::to_string(i + 1);
        rows.push_back({std::u16string(name.begin(), name.end()), u"12.5",
                        u"A name far too long for its narrow column"});
    }
    return rows;
}

// Title, type and width. Note is kept narrow so that its long value has to be cut.
const std::vector<test::CField> kFields = {
    {u"Name", kFieldText, 100}, {u"Price", kFieldNumber, 60}, {u"Note", kFieldText, 80}};

TEST_F(Printing, ExportPdfWritesWhatTheCliWritesAndPdftotextReadsIt) {
    ASSERT_NE(OpenNew("Shop", kFields, ManyRows(70)), nullptr);
    const QString ours = TempFolder() + "/window.pdf";
    // Stands in for the save dialog and answers with the path at once. It holds a reference to a
    // local variable, so it has to be taken out again before the test ends.
    CPlatformServices::Current().FileChooser().SetSave(
        [&](QWidget*, const QString&, const QString&, const QString&) { return ours; });
    Run(cmd::kExportPdf);
    CPlatformServices::Current().FileChooser().SetSave({});
    const QString cli = TempFolder() + "/cli.pdf";
    RunProgram(QCoreApplication::applicationDirPath() + "/tabellan-cli",
               {"export", PathOf("Shop"), "--pdf", cli});
    // Two empty results would compare equal, so one is first checked to hold something.
    ASSERT_FALSE(FileBytes(ours).isEmpty());
    EXPECT_EQ(FileBytes(ours), FileBytes(cli));

    const QString text = PdfText(ours);
    const QString today = QString::fromStdU16String(FormatDate(TodayDays1904(), false));
    // pdftotext ends each page with a form feed. Without SkipEmptyParts, two pages would give
    // three parts, the last one empty.
    const QStringList pages = text.split('\f', Qt::SkipEmptyParts);
    // The loop and the checks below index both pages, so another page count has to stop the test
    // here.
    ASSERT_EQ(pages.size(), 2) << text.toStdString();
    for (int p = 0; p < 2; ++p) {
        // Each page: the name, the date, the titles, its number.
        EXPECT_TRUE(pages[p].contains(QRegularExpression("Shop +" + today))) << p;
        EXPECT_TRUE(pages[p].contains(QRegularExpression("Name +Price +Note"))) << p;
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Page %1 of 2").arg(p + 1))) << p;
    }
    // The rows in order over both pages; a value too wide is cut with "…".
    EXPECT_TRUE(pages[0].contains(QRegularExpression("Item 1 +12.5 +A name far too l…")))
        << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains("Item 70"));
    EXPECT_FALSE(pages[0].contains("Item 70"));
    // Counted over both pages, 70 matches mean that no row is lost or printed twice at the page
    // break.
    EXPECT_EQ(text.count(QRegularExpression("Item \\d+")), 70);
}

// A search and a hidden column change what the list shows, and the print has to follow both: 4 of
// 12 rows, and 2 of 3 columns.
TEST_F(Printing, PrintDrawsTheRowsAndColumnsTheListShows) {
    ASSERT_NE(OpenNew("Shop", kFields, ManyRows(12)), nullptr);
    View()->SearchBox()->setText("item 1");  // Item 1, 10, 11, 12
    List()->setColumnHidden(1, true);
    // A printer with PDF output goes through the same drawing as a real one but needs no device,
    // and its file can be read back.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString out = TempFolder() + "/printed.pdf";
    printer.setOutputFileName(out);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    ASSERT_TRUE(CRecordPrinter::PrintTo(*View(), printer));
    const QString text = PdfText(out);
    EXPECT_EQ(text.count(QRegularExpression("Item \\d+")), 4) << text.toStdString();
    // With Price hidden, the note comes straight after the name, with only spaces between.
    EXPECT_TRUE(text.contains(QRegularExpression("Item 12 +A name far too l…")));
    EXPECT_FALSE(text.contains("Price"));
    EXPECT_TRUE(text.contains("Page 1 of 1"));
    // A4 is 297 mm long, about 842 points, so a width of 842 shows that the printer's landscape
    // setting was kept.
    EXPECT_TRUE(RunProgram("pdfinfo", {out}).contains(QRegularExpression("Page size: +842")));
}

// Each case is one command line. Exit code 0 comes with a page size to check; exit code 2 means
// the request was refused, and then no PDF may exist.
TEST_F(Printing, TheCliChoosesTheOrientationAndRefusesAmbiguousRequests) {
    const QString path = test::WriteDatabase(
        PathOf("Wide"), {{u"A", kFieldText, 300}, {u"B", kFieldText, 300}}, {{u"a", u"b"}});
    const QString cli = QCoreApplication::applicationDirPath() + "/tabellan-cli";
    const QString out = TempFolder() + "/wide.pdf";
    const struct {
        QStringList options;
        int exit;
        const char* size;  // pdfinfo's page size, when written
    } cases[] = {
        {{"--pdf", out}, 0, "842 x 595"},  // the columns do not fit portrait
        {{"--pdf", out, "--portrait"}, 0, "595 x 842"},
        {{"--pdf", out, "--landscape", "--portrait"}, 2, nullptr},
        {{"--landscape"}, 2, nullptr},
        {{}, 2, nullptr},
        {{"--pdf", out, "--sqlite", TempFolder() + "/x.db"}, 2, nullptr},
    };
    for (const auto& c : cases) {
        // The cases share one output path. A PDF left by an earlier case would otherwise make a
        // refused one look as if it had written a file.
        QFile::remove(out);
        QProcess process;
        // Started directly and not through RunProgram, which takes any exit code but 0 as a
        // failure.
        process.start(cli, QStringList{"export", path} + c.options);
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), c.exit) << c.options.join(' ').toStdString();
        if (c.size)
            EXPECT_TRUE(RunProgram("pdfinfo", {out}).contains(c.size)) << c.size;
        else
            EXPECT_FALSE(QFile::exists(out));
    }
}

}  // namespace
}  // namespace tabellan
