#include "limit_database.h"

#include <unistd.h>

#include <fstream>

#include <cstdio>
#include <memory>
#include <vector>

#include "number_text.h"
#include "tbl_database.h"

namespace tabellan::bench {

namespace {

// A small deterministic generator (xorshift), so that every run builds the same file.
struct CRandom {
    // Any seed but 0 works: shifting and xoring 0 gives 0 again, and the sequence would never
    // leave it.
    uint64_t state = 0x9E3779B97F4A7C15ull;
    uint32_t Next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<uint32_t>(state >> 16);
    }
    // Gives 0 to n - 1. n must be positive, since it is the divisor.
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
};

const char16_t* const kFirst[] = {u"Anna",  u"Ben",  u"Clara", u"David", u"Elena", u"Felix",
                                  u"Greta", u"Hugo", u"Ines",  u"Jonas", u"Karin", u"Luca",
                                  u"Mara",  u"Nils", u"Olga",  u"Paul",  u"Rosa",  u"Simon"};
const char16_t* const kLast[] = {u"Adler", u"Becker", u"Corvin",  u"Dietz",  u"Ebner",  u"Fuchs",
                                 u"Graf",  u"Hahn",   u"Iser",    u"Jung",   u"Keller", u"Lorenz",
                                 u"Maier", u"Novak",  u"Ortmann", u"Peters", u"Quast",  u"Roth"};
const char16_t* const kWords[] = {
    u"quiet",  u"river",   u"amber",  u"stone",  u"window", u"garden",  u"letter", u"harbour",
    u"winter", u"lantern", u"meadow", u"copper", u"violet", u"orchard", u"signal", u"paper"};
const char16_t* const kItems[] = {u"Red", u"Green", u"Blue", u"Yellow", u"Black", u"White"};

std::u16string Words(CRandom& rng, int n) {
    std::u16string s;
    for (int i = 0; i < n; ++i) {
        if (i)
            s += u' ';
        // 16 is the length of kWords. The literal bounds used for the other lists, 18 and 6, have
        // to follow their lists in the same way.
        s += kWords[rng.Below(16)];
    }
    return s;
}

struct CFieldDef {
    const char16_t* name;
    int type;
};

// The position in this table is the index into `values` below: Amount is entry 2 and is filled by
// values[2].
const CFieldDef kFields[kLimitFields] = {
    {u"Name", kFieldText},    {u"Notes", kFieldText},    {u"Amount", kFieldNumber},
    {u"Id", kFieldSequence},  {u"Done", kFieldCheckbox}, {u"Due", kFieldDate},
    {u"At", kFieldTime},      {u"Colour", kFieldList},   {u"Phone", kFieldPhone},
    {u"Mail", kFieldEMail},   {u"Site", kFieldWebUrl},   {u"City", kFieldText},
    {u"Price", kFieldNumber}, {u"Paid", kFieldCheckbox}, {u"Born", kFieldDate},
    {u"Alarm", kFieldTime},   {u"Size", kFieldList},     {u"Fax", kFieldPhone},
    {u"Comment", kFieldText}, {u"Code", kFieldText},
};

}  // namespace

bool MakeLimitDatabase(const std::string& path, int records) {
    CTBLDatabase db;
    db.File().SetPath(path);
    db.File().SetNameFromPath();
    db.NewFile().InitNew(false);
    for (const CFieldDef& f : kFields) {
        CTBLColumn column(f.name);
        column.SetType(f.type);
        if (auto* list = column.OptionsAs<CListOptions>())
            list->m_items.assign(std::begin(kItems), std::end(kItems));
        if (!db.Columns().AppendColumn(std::move(column)).IsOk())
            return false;
    }
    CRandom rng;
    std::vector<std::u16string> values(kLimitFields);
    for (int r = 0; r < records; ++r) {
        values[0] = std::u16string(kFirst[rng.Below(18)]) + u" " + kLast[rng.Below(18)];
        values[1] =
            Words(rng, 6 + rng.Below(6)) + (rng.Below(8) == 0 ? u"\r\n" + Words(rng, 4) : u"");
        values[2] = FormatInt(rng.Below(100000)) + u"." + FormatInt(rng.Below(100));
        values[3] = FormatInt(r + 1);
        values[4] = rng.Below(2) ? u"true" : u"false";
        values[5] = rng.Below(20) == 0 ? u"" : FormatInt(30000 + rng.Below(15000));
        values[6] = FormatInt(rng.Below(1440) * 60);
        values[7] = kItems[rng.Below(6)];
        values[8] = FormatInt(2000000000 + static_cast<int64_t>(rng.Next() % 999999999));
        values[9] =
            std::u16string(kWords[rng.Below(16)]) + u"." + kLast[rng.Below(18)] + u"@example.org";
        values[10] = u"https://www." + std::u16string(kWords[rng.Below(16)]) + u".example.com/" +
                     kWords[rng.Below(16)];
        values[11] = std::u16string(kLast[rng.Below(18)]) + u"burg";
        values[12] = FormatInt(rng.Below(5000));
        values[13] = rng.Below(3) ? u"true" : u"false";
        values[14] = FormatInt(20000 + rng.Below(30000));
        values[15] = rng.Below(10) == 0 ? u"" : FormatInt(rng.Below(1440) * 60);
        values[16] = kItems[rng.Below(6)];
        values[17] = u"555-" + FormatInt(1000 + rng.Below(9000));
        values[18] = Words(rng, 8 + rng.Below(10));
        values[19] = u"C-" + FormatInt(rng.Next() % 1000000);
        if (!db.Changes().AddRecord(db.Changes().BuildRecord(values)).IsOk())
            return false;
    }
    return db.File().Save().IsOk();
}

long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace tabellan::bench
