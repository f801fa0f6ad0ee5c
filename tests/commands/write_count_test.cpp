// Each user command writes the database file once, also on a database with
// sort keys, where re-sorting after the change used to write it again.

#include <sys/inotify.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest/QTest>
#include <functional>

#include "editing/edit_record_dlg.h"
#include "editing/record_form.h"
#include "shell/command_ids.h"
#include "shell/filter_page.h"
#include "shell/record_list_header.h"
#include "shell/record_list_model.h"
#include "tests/commands/commands_test.h"
#include "widgets/field_edit.h"
#include "widgets/field_multi_line_edit.h"
#include "widgets/tbl_combo_box.h"

using namespace tabellan;

namespace {

// Counts the writes of one file: each save puts a whole new file in place
// (a rename onto its name, or a new link of that name), which the folder's
// inotify watch reports as IN_MOVED_TO or IN_CREATE.
class CWriteCounter {
public:
    explicit CWriteCounter(const QString& path)
        : m_name(QFile::encodeName(QFileInfo(path).fileName())),
          m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (m_fd >= 0)
            inotify_add_watch(m_fd, QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                              IN_MOVED_TO | IN_CREATE);
    }
    ~CWriteCounter() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool IsValid() const { return m_fd >= 0; }

    // The writes since the last call.
    int Take() {
        int writes = 0;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && m_name == event->name)
                    ++writes;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return writes;
    }

private:
    QByteArray m_name;
    int m_fd;
};

using WriteCount = CCommandsTest;

TEST_F(WriteCount, EditHeaderSortFilterAndShowAllWriteTheFileOnceEach) {
    CTabellanView* view =
        OpenNew("Sorted", {{u"Name", kFieldText, 80}, {u"Qty", kFieldNumber, 40}},
                {{u"apple", u"12"}, {u"fig", u"7"}, {u"lime", u"30"}, {u"pear", u"3"}},
                [](CTBLDatabase& db) {
                    db.Sort().SetSortKeys({CSortKey{u"Name", false}});
                });
    ASSERT_NE(view, nullptr);
    CWriteCounter writes(PathOf("Sorted"));
    ASSERT_TRUE(writes.IsValid());

    struct CCase {
        const char* command;
        std::function<void()> run;
        std::vector<std::u16string> names;  // the visible records afterwards
    };
    const CCase cases[] = {
        {"edit a record",
         [&] {
             EXPECT_TRUE(EditFirstField(2, QStringLiteral("banana")));  // lime
         },
         {u"apple", u"banana", u"fig", u"pear"}},
        {"a tap on a column title",
         [&] {
             QTest::mouseClick(view->Header()->viewport(), Qt::LeftButton, Qt::NoModifier,
                               QPoint(view->Header()->sectionViewportPosition(0) + 5,
                                      view->Header()->height() / 2));
             test::ProcessEvents();
         },
         {u"pear", u"fig", u"banana", u"apple"}},
        {"Filter",
         [&] {
             EXPECT_TRUE(Run(cmd::kFilter, [](QDialog& d) {
                 const CFilterPage::CRowIds& row = CFilterPage::kIds[0];
                 auto* field = test::FindById<CTBLComboBox>(&d, row.field);
                 field->setCurrentIndex(field->findText("Qty"));
                 auto* op = test::FindById<CTBLComboBox>(&d, row.op);
                 op->setCurrentIndex(op->findText("less than"));
                 test::FindById<CFieldEdit>(&d, row.text)->setText("10");
                 test::PressOk(d);
             }));
         },
         {u"pear", u"fig"}},
        {"Show All", [&] { Run(cmd::kShowAll); }, {u"pear", u"fig", u"banana", u"apple"}},
    };
    for (const CCase& c : cases) {
        c.run();
        EXPECT_EQ(writes.Take(), 1) << c.command;
        EXPECT_EQ(Column(*view->Database(), 0), c.names) << c.command;
        EXPECT_EQ(Column(*test::LoadDatabase(PathOf("Sorted")), 0), c.names)
            << c.command << ": the file holds the list's order";
    }
}

// A check box tapped in the list of a database sorted, or filtered, by that
// field: the toggle and the new order are written together.
TEST_F(WriteCount, ACheckBoxTapWritesTheFileOnceInTheListsOrder) {
    struct CCase {
        const char* database;
        std::function<void(CTBLDatabase&)> tweak;
        std::vector<std::u16string> names;  // the visible records after the tap
    };
    const CCase cases[] = {
        {"ByDone",
         [](CTBLDatabase& db) {
             db.Sort().SetSortKeys({CSortKey{u"Done"}, CSortKey{u"Name"}});  // unticked first
         },
         {u"lime", u"apple", u"fig"}},
        {"OnlyOpen",
         [](CTBLDatabase& db) {
             db.Filter().SetFilterConditions({{u"Done", 0, u"F", false}});  // unticked
             db.Filter().ApplyFilter();
         },
         {u"lime"}},
    };
    for (const CCase& c : cases) {
        CTabellanView* view = OpenNew(
            c.database, {{u"Name", kFieldText, 80}, {u"Done", kFieldCheckbox, 40}},
            {{u"fig", u"false"}, {u"apple", u"true"}, {u"lime", u"false"}}, [&](CTBLDatabase& db) {
                db.Info().SetEditOnSelect(true);
                c.tweak(db);
            });
        ASSERT_NE(view, nullptr);
        CWriteCounter writes(PathOf(c.database));
        ASSERT_TRUE(writes.IsValid());
        // The first visible record is fig, unticked: tap its box.
        ASSERT_EQ(Column(*view->Database(), 0).front(), u"fig") << c.database;
        const QRect cell = List()->visualRect(view->Model()->index(0, 1));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(cell.left() + view->Header()->sectionSize(1) / 2,
                                 cell.top() + cell.height() / 2));
        test::ProcessEvents();
        EXPECT_EQ(writes.Take(), 1) << c.database;
        EXPECT_EQ(Column(*view->Database(), 0), c.names) << c.database;
        EXPECT_EQ(Column(*test::LoadDatabase(PathOf(c.database)), 0), c.names)
            << c.database << ": the file holds the list's order";
    }
}

}  // namespace
