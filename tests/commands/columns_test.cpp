// The menu of the list's titles: columns hidden and shown (kept per database
// in the settings, never in the file) and the widths reset (in the file, one
// undo step).

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <memory>

#include "shell/command_ids.h"
#include "shell/hidden_columns.h"
#include "shell/record_list_header.h"
#include "tests/commands/commands_test.h"

namespace tabellan {
namespace {

using Columns = CCommandsTest;

QAction* Entry(QMenu& menu, const QString& name) {
    return menu.findChild<QAction*>(name);
}

TEST_F(Columns, HiddenColumnsAreKeptInTheSettingsPerDatabase) {
    const std::vector<test::CField> fields = {
        {u"A", kFieldText, 120}, {u"B", kFieldNumber, 130}, {u"C", kFieldText, 140}};
    ASSERT_NE(OpenNew("One", fields, {{u"a", u"1", u"c"}}), nullptr);
    const QString path = PathOf("One");
    const QByteArray before = FileBytes(path);
    {
        std::unique_ptr<QMenu> menu(View()->MakeHeaderMenu());
        ASSERT_NE(Entry(*menu, "column1"), nullptr);
        EXPECT_EQ(Entry(*menu, "column1")->text(), "B");
        EXPECT_TRUE(Entry(*menu, "column1")->isChecked());
        EXPECT_FALSE(Entry(*menu, "showAllColumns")->isEnabled());
        Entry(*menu, "column1")->trigger();
    }
    EXPECT_TRUE(List()->isColumnHidden(1));
    EXPECT_EQ(View()->ShownFields(), (std::vector<int>{0, 2}));
    EXPECT_EQ(CHiddenColumns::Read(Settings(), path), QStringList{"B"});
    EXPECT_EQ(FileBytes(path), before);
    // The filler takes the hidden column's room.
    const int client = List()->viewport()->width();
    EXPECT_EQ(View()->Header()->sectionSize(3), qMax(10, client - 260));

    // Another database shows all its columns; this one hides B again when
    // it opens next time.
    ASSERT_NE(OpenNew("Two", fields, {}), nullptr);
    EXPECT_EQ(View()->ShownFields(), (std::vector<int>{0, 1, 2}));
    ASSERT_NE(Open(path), nullptr);
    EXPECT_TRUE(List()->isColumnHidden(1));
    {
        // The last shown column cannot be hidden too.
        std::unique_ptr<QMenu> menu(View()->MakeHeaderMenu());
        Entry(*menu, "column0")->trigger();
    }
    {
        std::unique_ptr<QMenu> menu(View()->MakeHeaderMenu());
        EXPECT_FALSE(Entry(*menu, "column2")->isEnabled());
        Entry(*menu, "showAllColumns")->trigger();
    }
    EXPECT_EQ(View()->ShownFields(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(CHiddenColumns::Read(Settings(), path).isEmpty());
    EXPECT_EQ(FileBytes(path), before);
}

TEST_F(Columns, ResetWidthsStoresTheDefaultWidthsAsOneStep) {
    ASSERT_NE(OpenNew("Wide", {{u"A", kFieldText, 120}, {u"B", kFieldText, 30}}, {{u"a", u"b"}}),
              nullptr);
    {
        std::unique_ptr<QMenu> menu(View()->MakeHeaderMenu());
        Entry(*menu, "resetColumnWidths")->trigger();
    }
    const auto db = test::LoadDatabase(PathOf("Wide"));
    EXPECT_EQ(db->Columns().GetColumn(0)->GetWidth(), CTBLColumn::kDefaultWidth);
    EXPECT_EQ(db->Columns().GetColumn(1)->GetWidth(), CTBLColumn::kDefaultWidth);
    EXPECT_EQ(View()->Header()->sectionSize(0), CTBLColumn::kDefaultWidth);
    ASSERT_TRUE(Enabled(cmd::kUndo));
    EXPECT_EQ(Frame()->Command(cmd::kUndo)->text(), "&Undo Column Widths");
    Run(cmd::kUndo);
    EXPECT_EQ(test::LoadDatabase(PathOf("Wide"))->Columns().GetColumn(0)->GetWidth(), 120);
}

}  // namespace
}  // namespace tabellan
