/*
 * Tests the settings stores, the typed readers built on them and the parsing of the scale factor.
 * The tests of CQtSettingsStore share one persistent set of preferences, so each removes the keys
 * it wrote; the check that an absent scale factor gives the default depends on that. Ranges and
 * defaults are tried on CMemorySettingsStore, where each new store starts empty.
 */
#include <gtest/gtest.h>

#include <QSettings>

#include "platform/memory_settings_store.h"
#include "platform/scale_factor.h"
#include "platform/settings_store.h"

using namespace tabellan;

TEST(SettingsStore, ValuesLiveInVantorelTabellanPreferences) {
    CQtSettingsStore store;
    store.WriteInt(settings::kConfirmRecDelete, 0);
    store.WriteInt(settings::kAlternatingRowColor, 0x00E0F0FF);
    // Reads the values back by their full key, so a changed group or key name, which would orphan
    // stored preferences, fails here.
    QSettings raw(CQtSettingsStore::kOrganisation, CQtSettingsStore::kApplication);
    EXPECT_EQ(raw.value("Preferences/ConfirmRecDelete").toInt(), 0);
    EXPECT_EQ(raw.value("Preferences/AlternatingRowColor").toInt(), 0x00E0F0FF);
    EXPECT_EQ(store.ReadInt(settings::kAlternatingRowColor, 0), 0x00E0F0FF);
    store.Remove(settings::kConfirmRecDelete);
    store.Remove(settings::kAlternatingRowColor);
}

TEST(SettingsStore, SharedSettingsAreReadTheSameWayEverywhere) {
    // The results per page: 1 to 100, anything else the default.
    const struct {
        int stored;
        int expected;
    } pages[] = {{0, 25}, {1, 1}, {7, 7}, {100, 100}, {101, 25}, {-3, 25}};
    // Out-of-range values are not clamped to the nearest limit: 101 gives 25, not 100, and -3
    // gives 25, not 1.
    for (const auto& c : pages) {
        CMemorySettingsStore store;
        store.WriteInt(settings::kMaxRemoteResults, c.stored);
        EXPECT_EQ(settings::MaxRemoteResults(store), c.expected) << c.stored;
    }
    CMemorySettingsStore store;
    EXPECT_EQ(settings::MaxRemoteResults(store), 25);
    EXPECT_TRUE(settings::ConfirmRecDelete(store)) << "asks unless told not to";
    store.WriteInt(settings::kConfirmRecDelete, 0);
    EXPECT_FALSE(settings::ConfirmRecDelete(store));
    // Not only 1 means yes: 2 asks as well.
    store.WriteInt(settings::kConfirmRecDelete, 2);
    EXPECT_TRUE(settings::ConfirmRecDelete(store));
}

TEST(SettingsStore, TheRowColourIsAColorrefAndWhiteWhenUnset) {
    CMemorySettingsStore store;
    EXPECT_EQ(settings::AlternatingRowColor(store), 0x00FFFFFFu);
    // The top byte 0x12 is dropped and the lower three, 0x345678, are kept.
    store.WriteInt(settings::kAlternatingRowColor, 0x12345678);
    EXPECT_EQ(settings::AlternatingRowColor(store), 0x00345678u) << "COLORREF has no high byte";
}

TEST(SettingsStore, AbsentOrUnreadableValuesGiveTheDefault) {
    CQtSettingsStore store;
    EXPECT_EQ(store.ReadInt("NoSuchKey", 25), 25);
    {
        // QSettings writes out pending changes when it is destroyed, so the block ends before the
        // store reads the key.
        QSettings raw(CQtSettingsStore::kOrganisation, CQtSettingsStore::kApplication);
        raw.setValue("Preferences/MaxRemoteResults", "lots");
    }
    EXPECT_EQ(store.ReadInt(settings::kMaxRemoteResults, 25), 25);
    store.Remove(settings::kMaxRemoteResults);
    EXPECT_EQ(store.ReadString("NoSuchKey", "x"), "x");
}

TEST(ScaleFactor, ParsesOnlyFactorsInRange) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"2", 2.0},
        {"1.25", 1.25},
        {" 3 ", 3.0},
        {"1", 1.0},
        {"4", 4.0},
        {"0.5", scale::kDefault},
        {"9", scale::kDefault},
        {"", scale::kDefault},
        {"abc", scale::kDefault},
        {"nan", scale::kDefault},
    };
    // The range is closed: 1 and 4 pass, 0.5 and 9 do not. "nan" needs its own case because
    // comparisons with NaN are false, so a check such as "below 1 or above 4" would let it
    // through.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(scale::ParseFactor(c.text), c.expected) << c.text;
}

TEST(ScaleFactor, StoredFactorIsReadFromTheSettingsFile) {
    CQtSettingsStore store;
    EXPECT_DOUBLE_EQ(scale::StoredFactor(store), scale::kDefault);
    store.WriteString(settings::kScaleFactor, "2.5");
    EXPECT_DOUBLE_EQ(scale::StoredFactor(store), 2.5);
    store.Remove(settings::kScaleFactor);
}
