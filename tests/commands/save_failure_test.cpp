// What the window does when a save is refused: a file changed on disk, a
// file with damaged records, a file another program keeps locked, a folder
// that went away. Each failure shows one message with its way out.

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest/QTest>

#include "editing/edit_record_dlg.h"
#include "editing/record_form.h"
#include "file_lock.h"
#include "pdb_format.h"
#include "shell/file_change_watcher.h"
#include "shell/record_list_header.h"
#include "shell/tabellan_doc.h"
#include "tests/commands/commands_test.h"
#include "widgets/field_multi_line_edit.h"

using namespace tabellan;

namespace {

class SaveFailures : public CCommandsTest {
protected:
    CTabellanView* OpenNames(const QString& name) {
        return OpenNew(name, {{u"Name", kFieldText}}, {{u"pear"}, {u"apple"}});
    }
    // A change the window saves at once: the first column's width, as the
    // end of a border drag sets it.
    void ChangeWidth(int width) {
        View()->Header()->resizeSection(0, width);
        emit View()->Header()->resizeFinished(0, width);
        test::ProcessEvents();
    }
    static std::string Std(const QString& path) { return QFile::encodeName(path).toStdString(); }
};

TEST_F(SaveFailures, AFileChangedOnDiskIsReloadedOrReplacedAsTheUserChooses) {
    ASSERT_NE(OpenNames("Shared"), nullptr);
    const std::string path = Std(PathOf("Shared"));
    auto storeFilter = [&] {
        CTBLDatabase other;  // the command-line tool, say
        ASSERT_TRUE(other.File().Load(path).IsOk());
        other.Filter().SetFilterConditions({{u"Name", 0, u"apple", false}});
        other.Filter().ApplyFilter();
        ASSERT_TRUE(other.File().Save().IsOk());
    };
    storeFilter();
    Messages().Clear();
    ChangeWidth(150);  // No: read the file again, dropping the width
    ASSERT_EQ(Messages().Count(), 1);
    EXPECT_TRUE(Messages().LastText().contains("was changed by another program"));
    CTBLDatabase& shown = View()->GetDocument()->GetDatabase();
    EXPECT_EQ(shown.Filter().GetFilterCount(), 1);
    EXPECT_EQ(shown.Records().GetRecordCount(), 1);
    EXPECT_EQ(List()->model()->rowCount(), 1);
    EXPECT_EQ(test::LoadDatabase(PathOf("Shared"))->Columns().GetColumn(0)->GetWidth(), 80);

    storeFilter();
    Messages().Clear();
    Messages().SetNextAnswer(EMessageAnswer::Yes);  // replace the file
    ChangeWidth(160);
    EXPECT_EQ(Messages().Count(), 1);
    EXPECT_EQ(test::LoadDatabase(PathOf("Shared"))->Columns().GetColumn(0)->GetWidth(), 160);
}

TEST_F(SaveFailures, ADamagedFileWarnsOnOpeningAndAsksBeforeLosingRecords) {
    const QString path =
        test::WriteDatabase(PathOf("Hurt"), {{u"Name", kFieldText}}, {{u"pear"}, {u"apple"}});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    pdb::Put32(reinterpret_cast<uint8_t*>(bytes.data()) + pdb::kHeaderSize + 4 * pdb::kEntrySize,
               0x00FFFFF0);
    file.seek(0);
    file.write(bytes);
    file.close();
    Messages().Clear();
    ASSERT_NE(Open(path), nullptr);
    ASSERT_EQ(Messages().Count(), 1);
    EXPECT_EQ(Messages().LastText(),
              "1 damaged record could not be read; a change saved to this "
              "file will leave it out.");
    Messages().Clear();
    ChangeWidth(150);  // No: nothing is written
    ASSERT_EQ(Messages().Count(), 1);
    EXPECT_TRUE(Messages().LastText().contains("Save all the same?"));
    file.open(QIODevice::ReadOnly);
    EXPECT_EQ(file.readAll(), bytes);
    file.close();
    EXPECT_FALSE(QFile::exists(path + ".damaged"));

    Messages().Clear();
    Messages().SetNextAnswer(EMessageAnswer::Yes);
    ChangeWidth(170);
    EXPECT_EQ(Messages().Count(), 1);
    QFile copy(path + ".damaged");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), bytes);
    const auto saved = test::LoadDatabase(path);
    EXPECT_EQ(saved->Columns().GetColumn(0)->GetWidth(), 170);
    EXPECT_EQ(saved->File().DamagedRecordCount(), 0);
}

TEST_F(SaveFailures, AFailedSaveCanBeRetried) {
    ASSERT_TRUE(QDir(TempFolder()).mkpath("sub"));
    const QString path =
        test::WriteDatabase(PathOf("sub/Moved"), {{u"Name", kFieldText}}, {{u"pear"}});
    ASSERT_NE(Open(path), nullptr);
    const QString folder = QFileInfo(path).absolutePath();
    ASSERT_TRUE(QDir().rename(folder, folder + "-away"));
    Messages().Clear();
    Messages().SetHook([&](const CMessageBoxDouble::CShown& shown) {
        // The folder is back before the user tries again.
        if (shown.text.contains("Try to save again?"))
            QDir().rename(folder + "-away", folder);
        return EMessageAnswer::Yes;
    });
    ChangeWidth(150);
    Messages().SetHook({});
    ASSERT_EQ(Messages().Count(), 1);
    EXPECT_TRUE(Messages().LastText().startsWith("The folder \"" + folder + "\" does not exist."));
    EXPECT_EQ(test::LoadDatabase(path)->Columns().GetColumn(0)->GetWidth(), 150);
}

TEST_F(SaveFailures, GivingUpShowsWhatTheFileHolds) {
    ASSERT_NE(OpenNames("Busy"), nullptr);
    CFileLock other;  // another program keeps the file locked
    ASSERT_TRUE(other.Acquire(Std(PathOf("Busy"))).IsOk());
    Messages().Clear();
    ChangeWidth(150);  // No to trying again, no to another folder
    other.Release();
    ASSERT_EQ(Messages().Count(), 2);
    EXPECT_TRUE(Messages().Texts()[0].contains("is being changed by another program"));
    EXPECT_EQ(Messages().Texts()[1], "Save the database in another folder?");
    EXPECT_EQ(View()->GetDocument()->GetDatabase().Columns().GetColumn(0)->GetWidth(), 80);
    EXPECT_EQ(test::LoadDatabase(PathOf("Busy"))->Columns().GetColumn(0)->GetWidth(), 80);
}

TEST_F(SaveFailures, AChangeByAnotherProgramShowsWithoutAsking) {
    ASSERT_NE(OpenNames("Live"), nullptr);
    const std::string path = Std(PathOf("Live"));
    CTabellanDoc& doc = *View()->GetDocument();
    auto addRecord = [&](const char16_t* name) {
        CTBLDatabase other;  // the command-line tool, say
        ASSERT_TRUE(other.File().Load(path).IsOk());
        ASSERT_TRUE(other.Changes().AddRecord(other.Changes().BuildRecord({name})).IsOk());
        ASSERT_TRUE(other.File().Save().IsOk());
    };
    Messages().Clear();
    addRecord(u"quince");
    EXPECT_TRUE(QTest::qWaitFor([&] { return List()->model()->rowCount() == 3; }));
    EXPECT_EQ(List()->model()->data(List()->model()->index(2, 0)).toString(), "quince");

    // The window's own save is not taken for another program's.
    CFileChangeWatcher& watcher = *View()->FileWatcher();
    QSignalSpy reported(&watcher, &CFileChangeWatcher::changedOnDisk);
    ChangeWidth(150);
    ASSERT_TRUE(doc.History().CanUndo());
    // The folder's event comes (the save renamed a new file into place) and
    // is compared and found to be the window's own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.IsPending(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !watcher.IsPending(); }));
    EXPECT_EQ(reported.count(), 0);
    EXPECT_TRUE(doc.History().CanUndo());

    // With the editor open the list waits; it shows the change once it closes.
    const auto shown = test::WhenModalShown([&](QDialog& d) {
        addRecord(u"fig");
        EXPECT_TRUE(reported.wait());
        EXPECT_EQ(List()->model()->rowCount(), 3);
        test::PressCancel(d);
    });
    View()->OpenRecordEditor(false, 0);
    EXPECT_TRUE(*shown);
    EXPECT_TRUE(QTest::qWaitFor([&] { return List()->model()->rowCount() == 4; }));
    EXPECT_EQ(Messages().Count(), 0);
    EXPECT_EQ(doc.GetDatabase().Columns().GetColumn(0)->GetWidth(), 150);
}

TEST_F(SaveFailures, TheListBehindTheQuestionShowsTheRecords) {
    ASSERT_NE(OpenNames("Held"), nullptr);
    CFileLock other;
    ASSERT_TRUE(other.Acquire(Std(PathOf("Held"))).IsOk());
    Messages().Clear();
    QStringList cellsWhileAsking;
    Messages().SetHook([&](const CMessageBoxDouble::CShown&) {
        const QAbstractItemModel* model = List()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            cellsWhileAsking << model->data(model->index(row, 0)).toString();
        return EMessageAnswer::No;
    });
    EXPECT_TRUE(EditFirstField(0, QStringLiteral("plum")));
    Messages().SetHook({});
    other.Release();
    ASSERT_EQ(Messages().Count(), 2);
    // Each question has the list's records behind it, the edited one as edited.
    EXPECT_EQ(cellsWhileAsking, QStringList({"plum", "apple", "plum", "apple"}));
}

}  // namespace
