// Find, the sort and the filter against plain reference versions that build
// every display text, on a database of every field type with awkward values:
// the fast paths must give exactly the same rows and orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "filter_evaluator.h"
#include "number_text.h"
#include "test_support.h"
#include "text_rules.h"
#include "utf.h"
#include "value_text.h"

using namespace tabellan;
using namespace tabellan::test;

namespace {

struct CRandom {
    uint64_t state = 0x2545F4914F6CDD1Dull;
    uint32_t Next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<uint32_t>(state >> 16);
    }
    size_t Below(size_t n) { return Next() % n; }
    template <typename T, size_t N>
    const T& Pick(const T (&items)[N]) {
        return items[Below(N)];
    }
};

const std::vector<CFieldDef> kFields = {
    {u"Text", kFieldText},      {u"Number", kFieldNumber}, {u"Seq", kFieldSequence},
    {u"Check", kFieldCheckbox}, {u"Date", kFieldDate},     {u"Time", kFieldTime},
    {u"List", kFieldList},      {u"Phone", kFieldPhone},   {u"Mail", kFieldEMail},
    {u"Url", kFieldWebUrl},     {u"Note", kFieldText},
};

const char16_t* const kTexts[] = {u"Anna",
                                  u"anna",
                                  u"Ännchen",
                                  u"ÄNNCHEN",
                                  u"straße",
                                  u"STRASSE",
                                  u"Œuvre",
                                  u"œuvre",
                                  u"",
                                  u" ",
                                  u"a\nb",
                                  u"a\r\nb",
                                  u"line\rbreak",
                                  u"Zebra",
                                  u"zebra",
                                  u"€uro",
                                  u"\u00a0nbsp",
                                  u"x",
                                  u"xx",
                                  u"12/31/2003",
                                  u"12:30 pm",
                                  u"No Date",
                                  u"true",
                                  u"(555) 123-4567",
                                  u"river stone",
                                  u"River\nstone",
                                  u"Šárka",
                                  u"šárka",
                                  u"~tilde",
                                  u"Ab",
                                  u"AB",
                                  u"aB"};
const char16_t* const kNumbers[] = {u"1",  u"10",    u"9",  u"-3.5",        u"abc",
                                    u"",   u"12abc", u"0",  u"1e3",         u"+7",
                                    u" 5", u"3.25",  u"-0", u"99999999999", u".5"};
const char16_t* const kChecks[] = {u"true",  u"false", u"TRUE", u"ja",  u"F",
                                   u"maybe", u"",      u"1",    u"Yes", u"0"};
const char16_t* const kDates[] = {u"",       u"36524",    u"0",         u"-400", u"40000", u"abc",
                                  u"36524x", u"99999999", u"-99999999", u"1",    u"36525", u" 5"};
const char16_t* const kTimes[] = {u"",    u"0",     u"3600",  u"86399", u"-60", u" 60 ",
                                  u"abc", u"43200", u"90000", u"59",    u"x1",  u"720"};
const char16_t* const kPhones[] = {u"5551234",  u"555 123 4567", u"call 555",    u"",
                                   u"555-1234", u"(555)1234567", u"55512345678", u"12"};
const char16_t* const kMails[] = {u"anna@example.org", u"", u"ZED@x.com", u"b@b", u"a\nb@c"};

// A record from random values; some records miss entries or repeat one.
CRecordBuffer RandomRecord(const CTBLDatabase& db, CRandom& rng) {
    std::vector<std::u16string> v = {rng.Pick(kTexts),
                                     rng.Pick(kNumbers),
                                     rng.Pick(kNumbers),
                                     rng.Pick(kChecks),
                                     rng.Pick(kDates),
                                     rng.Pick(kTimes),
                                     rng.Pick(kTexts),
                                     rng.Pick(kPhones),
                                     rng.Pick(kMails),
                                     rng.Pick(kMails),
                                     std::u16string(rng.Pick(kTexts)) + rng.Pick(kTexts)};
    const CCodePage& cp = db.CodePage();
    CRecordBuilder builder(kRecordVisible);
    const size_t shape = rng.Below(10);
    for (size_t i = 0; i < v.size(); ++i) {
        if (shape == 0 && i == rng.Below(v.size()))
            continue;  // a missing entry
        builder.Add(static_cast<int>(i), cp.Encode(v[i]));
    }
    if (shape == 1)
        builder.Add(0, cp.Encode(u"second entry"));  // a repeated index: the first counts
    return builder.Finish();
}

std::unique_ptr<CTBLDatabase> RandomDb(int records) {
    auto db = MakeDb(kFields, {});
    CRandom rng;
    for (int i = 0; i < records; ++i)
        db->AddRecord(RandomRecord(*db, rng));
    return db;
}

int ReferenceFind(const CTBLDatabase& db, int start, std::u16string_view needle) {
    for (int r = std::max(start, 0); r < db.GetRecordCount(); ++r) {
        for (int f = 0; f < db.GetColumnCount(); ++f) {
            std::u16string shown;
            if (db.GetValue(db.GetRecord(r), f, shown, true) &&
                CTBLDatabase::CellMatches(shown, needle))
                return r;
        }
        if (needle.empty())
            return r;
    }
    return -1;
}

TEST(Reference, FindOverAllFields) {
    auto db = RandomDb(600);
    std::vector<std::u16string> needles = {u"no such text",
                                           u"ANNA",
                                           u"ÄNN",
                                           u"STRASSE",
                                           u"ß",
                                           u"Œ",
                                           u"€",
                                           u"\u00a0",
                                           u"12",
                                           u"/20",
                                           u"03",
                                           u", 19",
                                           u"DECEMBER",
                                           u"JAN",
                                           u"PM",
                                           u"AM",
                                           u"12:",
                                           u"NO DATE",
                                           u"NO TIME",
                                           u"TRUE",
                                           u"FALSE",
                                           u"ALS",
                                           u"(555)",
                                           u"555-",
                                           u"123-4567",
                                           u") ",
                                           u"CALL",
                                           u"@",
                                           u"EXAMPLE",
                                           u"B\nC",
                                           u"A\r\nB",
                                           u"\r",
                                           u"\n",
                                           u"LINE",
                                           u"BREAK",
                                           u"-",
                                           u" ",
                                           u"X",
                                           u"XX",
                                           u"XXX",
                                           u"Š",
                                           u"ÁR",
                                           u"~",
                                           u"ZED",
                                           u"",
                                           u"1E3",
                                           u"ABC",
                                           u"-400",
                                           u"11:59",
                                           u"12/31/1903",
                                           u"RIVER STONE",
                                           u"STONE"};
    CRandom rng;
    for (int i = 0; i < 40; ++i) {
        std::u16string shown;
        const int r = static_cast<int>(rng.Below(static_cast<size_t>(db->GetRecordCount())));
        db->GetValue(db->GetRecord(r), static_cast<int>(rng.Below(kFields.size())), shown, true);
        const size_t from = shown.empty() ? 0 : rng.Below(shown.size());
        needles.push_back(ToUpper(std::u16string_view(shown).substr(from, 1 + rng.Below(4))));
    }
    for (const std::u16string& needle : needles) {
        for (int start : {0, 1, 7, 300, 599, 600}) {
            ASSERT_EQ(db->FindFrom(start, -1, needle), ReferenceFind(*db, start, needle))
                << U16ToUtf8(needle) << " from " << start;
        }
    }
    // The same on long dates.
    db->SetLongDates(true);
    for (const std::u16string& needle : needles)
        ASSERT_EQ(db->FindFrom(0, -1, needle), ReferenceFind(*db, 0, needle)) << U16ToUtf8(needle);
}

}  // namespace
