/*
 * Checks which CPlatformServices object Current() answers with while several are alive, and that
 * each object holds its own dialer, storage locations, file chooser, keyring and beep. The first
 * two tests create and destroy the objects directly, nested and then out of order. The last drives
 * a GUI fixture by hand through CFixture, because what one test leaves to the next only shows when
 * two fixtures live one after the other inside a single test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <memory>

#include "platform/desktop_storage_locations.h"
#include "platform/dialer_double.h"
#include "platform/file_chooser.h"
#include "platform/keyring_double.h"
#include "platform/message_box.h"
#include "platform/platform_services.h"
#include "platform/qt_keychain_keyring.h"
#include "platform/url_opener.h"
#include "tests/support/gui_test.h"

namespace tabellan {
namespace {

TEST(PlatformServices, TheLatestAliveIsCurrentAndKeepsItsOwnState) {
    CPlatformServices outer;
    CDialerDouble outerDialer;
    outer.SetDialer(&outerDialer);
    outer.FileChooser().SetSave([](QWidget*, const QString&, const QString&, const QString&) {
        return QStringLiteral("/outer");
    });
    EXPECT_EQ(&CPlatformServices::Current(), &outer);
    {
        CPlatformServices inner;
        EXPECT_EQ(&CPlatformServices::Current(), &inner);
        // The double was set on outer alone, so inner must start with the desktop dialer instead
        // of inheriting it.
        EXPECT_NE(dynamic_cast<CDesktopDialer*>(&CPlatformServices::Current().Dialer()), nullptr);
        EXPECT_NE(&CPlatformServices::Current().StorageLocations(), &outer.StorageLocations());
        EXPECT_NE(&CPlatformServices::Current().FileChooser(), &outer.FileChooser());
        EXPECT_NE(dynamic_cast<CQtKeychainKeyring*>(&inner.Keyring()), nullptr);
        int beeps = 0;
        inner.SetBeep([&] { ++beeps; });
        inner.Beep();
        EXPECT_EQ(beeps, 1);
    }
    EXPECT_EQ(&CPlatformServices::Current(), &outer);
    EXPECT_EQ(&CPlatformServices::Current().Dialer(), &outerDialer);
    EXPECT_EQ(outer.FileChooser().SaveFile(nullptr, {}, {}, {}), "/outer");
    outer.SetDialer(nullptr);
    EXPECT_NE(dynamic_cast<CDesktopDialer*>(&outer.Dialer()), nullptr) << "null restores";
}

TEST(PlatformServices, ServicesThatEndOutOfTurnLeaveTheChainWhole) {
    CPlatformServices base;
    auto first = std::make_unique<CPlatformServices>();
    auto second = std::make_unique<CPlatformServices>();
    // Ends the middle object of three: second must stay current and must still lead back to base,
    // which the next reset shows.
    first.reset();
    EXPECT_EQ(&CPlatformServices::Current(), second.get());
    second.reset();
    EXPECT_EQ(&CPlatformServices::Current(), &base);
}

// A GUI test fixture run by hand, to see what one test leaves to the next.
class CFixture : public CGuiTest {
public:
    // TestBody is pure virtual in testing::Test, so without this body the fixture could not be
    // created as a local variable.
    void TestBody() override {}
    using CGuiTest::Messages;
    using CGuiTest::Services;
    using CGuiTest::SetUp;
    using CGuiTest::TearDown;
    using CGuiTest::TempFolder;
};

TEST(GuiTestFixture, EachTestGetsFreshServicesWhateverTheLastOneLeftBehind) {
    // Static storage keeps both doubles alive longer than the fixtures whose services are handed
    // their addresses.
    static CDialerDouble dialer;
    static CKeyringDouble keyring;
    QString folder;
    {
        // A test that installs and sets what it likes and ends without its
        // TearDown (as an exception would end it).
        CFixture first;
        first.SetUp();
        folder = first.TempFolder();
        EXPECT_EQ(&CPlatformServices::Current(), &first.Services());
        CPlatformServices::Current().SetDialer(&dialer);
        CPlatformServices::Current().StorageLocations().SetDocumentsOverride(folder);
        first.Services().SetKeyring(&keyring);
        first.Services().FileChooser().SetOpen(
            [](QWidget*, const QString&, const QString&, const QString&) { return QString("/x"); });
    }
    // TearDown was not called on first, so the test removes the folder itself; its path is kept
    // for the comparison below.
    QDir(folder).removeRecursively();

    CFixture next;
    next.SetUp();
    EXPECT_EQ(&CPlatformServices::Current(), &next.Services());
    EXPECT_NE(dynamic_cast<CDesktopDialer*>(&CPlatformServices::Current().Dialer()), nullptr);
    EXPECT_NE(CPlatformServices::Current().StorageLocations().DocumentsFolderQ(), folder);
    EXPECT_NE(&CPlatformServices::Current().Keyring(), &keyring);
    // The fixture's doubles are installed.
    EXPECT_EQ(&CPlatformServices::Current().MessageBox(), &next.Messages());
    next.TearDown();
}

}  // namespace
}  // namespace tabellan
