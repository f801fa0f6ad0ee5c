// The quick search box above the list: the rows narrow as the user types to
// the records Find stops at, the counter says so, Escape clears it, and the
// file is not touched.

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QtTest/QTest>

#include "shell/command_ids.h"
#include "tests/commands/commands_test.h"

namespace tabellan {
namespace {

using QuickSearch = CCommandsTest;

// The positions (from 0) of the records tabellan-cli's find stops at.
std::vector<int> CliFind(const QString& path, const QString& text) {
    QProcess cli;
    cli.start(QCoreApplication::applicationDirPath() + "/tabellan-cli",
              {"find", path, text, "--json"});
    EXPECT_TRUE(cli.waitForFinished(30000));
    std::vector<int> positions;
    for (const QJsonValue& found : QJsonDocument::fromJson(cli.readAllStandardOutput()).array())
        positions.push_back(found.toObject()["position"].toInt() - 1);
    return positions;
}

std::vector<int> ShownRecords(const CRecordListModel& model) {
    std::vector<int> records;
    for (int r = 0; r < model.rowCount(); ++r)
        records.push_back(model.RecordOfRow(r));
    return records;
}

TEST_F(QuickSearch, TypingNarrowsTheRowsToWhatFindFindsAndEscapeClearsIt) {
    const QString path = test::CopySample("Books", TempFolder());
    ASSERT_FALSE(path.isEmpty()) << "sample databases not built";
    ASSERT_NE(Open(path), nullptr);
    const QByteArray before = FileBytes(path);
    // Ctrl+K goes to the box.
    QTest::keySequence(Frame(), QKeySequence(Qt::CTRL | Qt::Key_K));
    QLineEdit* box = View()->SearchBox();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));
    for (const QString text : {"a", "ag", "AGATHA", "1934", "Mystery", "zzz"}) {
        box->clear();
        QTest::keyClicks(box, text);  // a search at each key
        const std::vector<int> expected = CliFind(path, text);
        EXPECT_EQ(ShownRecords(*View()->Model()), expected) << text.toStdString();
        EXPECT_EQ(Frame()->CounterText(), QStringLiteral("%1 of 36 (search)").arg(expected.size()))
            << text.toStdString();
    }
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(box->text(), "");
    EXPECT_TRUE(List()->hasFocus());
    EXPECT_EQ(View()->Model()->rowCount(), 36);
    EXPECT_EQ(Frame()->CounterText().endsWith("of 36"), true);
    // Nothing of it reached the file.
    EXPECT_EQ(FileBytes(path), before);
}

TEST_F(QuickSearch, CommandsWorkOnTheRecordsTheRowsShow) {
    ASSERT_NE(OpenNew("Pets", {{u"Name", kFieldText}, {u"Age", kFieldNumber}},
                      {{u"Rex", u"3"}, {u"Tom", u"5"}, {u"Rita", u"7"}, {u"Max", u"9"}}),
              nullptr);
    View()->SearchBox()->setText("r");  // Rex, Rita
    ASSERT_EQ(View()->Model()->rowCount(), 2);
    EXPECT_EQ(View()->Model()->index(1, 0).data().toString(), "Rita");
    // An edit in place of the second row changes Rita.
    List()->setFocus();
    List()->selectionModel()->setCurrentIndex(
        View()->Model()->index(1, 1),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QTest::keyClick(List(), Qt::Key_8);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    test::ProcessEvents();
    EXPECT_EQ(Column(*test::LoadDatabase(PathOf("Pets")), 1),
              (std::vector<std::u16string>{u"3", u"5", u"8", u"9"}));
    // Copy takes the shown rows; Delete deletes them.
    View()->SelectRow(0);
    Run(cmd::kCopy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Name\tAge\r\nRex\t3\r\n");
    Messages().SetNextAnswer(EMessageAnswer::Yes);
    View()->DeleteSelectedRecords();
    EXPECT_EQ(Column(*test::LoadDatabase(PathOf("Pets")), 0),
              (std::vector<std::u16string>{u"Tom", u"Rita", u"Max"}));
    // The search stays while the records change.
    EXPECT_EQ(Frame()->CounterText(), "1 of 3 (search)");
}

}  // namespace
}  // namespace tabellan
