/*
 * Checks which folders count as storage cards and which source decides the documents folder. Both
 * tests use folders under the fixture's temporary folder, and the settings come from the fixture.
 */
#include <QDir>
#include <QStandardPaths>

#include "platform/desktop_storage_locations.h"
#include "platform/settings_store.h"
#include "tests/support/gui_test.h"

using namespace tabellan;

using StorageLocations = CGuiTest;

TEST_F(StorageLocations, CardsAreTheVolumesOfBothRootsInNameOrder) {
    QDir root(TempFolder());
    for (const char* p : {"media/SDCARD", "media/alpha", "run/Beta", "run/.hidden"})
        root.mkpath(p);
    // The roots are merged and sorted by name without regard to case: alpha, Beta, SDCARD. Sorting
    // by character code would put alpha last. The hidden folder and the root that does not exist
    // add nothing.
    CDesktopStorageLocations locations(
        {root.filePath("media"), root.filePath("run"), root.filePath("missing")});
    const QStringList cards = locations.StorageCardsQ();
    ASSERT_EQ(cards.size(), 3);
    EXPECT_EQ(cards[0], root.filePath("media/alpha"));
    EXPECT_EQ(cards[1], root.filePath("run/Beta"));
    EXPECT_EQ(cards[2], root.filePath("media/SDCARD"));
}

TEST_F(StorageLocations, DocumentsFolderOverrideThenSettingThenXdg) {
    CDesktopStorageLocations locations(QStringList{});
    const QString xdg = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(locations.DocumentsFolderQ(), QDir::cleanPath(xdg));
    // The trailing slash is dropped when the folder is read back.
    Settings().WriteString(settings::kDocumentsFolder, TempFolder() + "/fromSettings/");
    EXPECT_EQ(locations.DocumentsFolderQ(), TempFolder() + "/fromSettings");
    // The setting is still stored at this point, so this shows that the override wins over it.
    locations.SetDocumentsOverride(TempFolder() + "/given");
    EXPECT_EQ(locations.DocumentsFolderQ(), TempFolder() + "/given");
    Settings().WriteInt(settings::kLocationNdx, 2);
    EXPECT_EQ(locations.LocationNdx(), 2);
}
