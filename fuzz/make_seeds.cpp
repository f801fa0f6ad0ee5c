// Writes the seed corpus of the reader fuzzer with the project's own writer:
// small databases of every field type, with filters, sort keys and passwords.
#include <cstdio>
#include <memory>
#include <string>

#include "byte_io.h"
#include "file_io.h"
#include "number_text.h"
#include "tbl_database.h"

using namespace tabellan;

namespace {

// Saving goes through the same SaveTo that the fuzz targets call. A failure is printed with the
// file's name and the run goes on to the next database, so main's exit status does not tell of it.
void Write(const std::string& folder, const char* name, CTBLDatabase& db) {
    CAtomicFileSink sink(folder + "/" + name, CAtomicFileSink::EMode::kReplace);
    if (const CStatus s = db.File().SaveTo(sink); !s.IsOk())
        std::fprintf(stderr, "make_seeds: %s: %s\n", name, s.Message().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const int types[] = {kFieldText, kFieldNumber, kFieldSequence, kFieldCheckbox, kFieldDate,
                         kFieldTime, kFieldList,   kFieldPhone,    kFieldEMail,    kFieldWebUrl};
    // Runs parallel to `types`: values[i] is the text for the column made from types[i]. A new
    // type needs its value at the same place, and the row copy below counts ten entries.
    const char16_t* values[] = {u"Text\r\nline", u"12.5", u"3",       u"true",    u"36524",
                                u"46800",        u"red",  u"5551234", u"a@b.org", u"http://x"};
    CTBLDatabase all;
    all.NewFile().InitNew(false);
    for (int t : types) {
        // The column is named after its type's number, so type number 1 makes "FB". The filter
        // conditions and sort keys further down refer to columns by these names.
        CTBLColumn c(u"F" + std::u16string(1, static_cast<char16_t>(u'A' + t)));
        c.SetType(t);
        if (auto* l = c.OptionsAs<CListOptions>())
            l->m_items = {u"red", u"green"};
        all.Columns().AppendColumn(std::move(c)).IgnoreError();
    }
    for (int r = 0; r < 3; ++r) {
        std::vector<std::u16string> row(values, values + 10);
        // Index 2 is the sequence column: the three records get "1", "2" and "3" there, while
        // their other values are the same.
        row[2] = std::u16string(1, static_cast<char16_t>(u'1' + r));
        all.Changes().AddRecord(all.Changes().BuildRecord(row)).IgnoreError();
    }
    Write(folder, "all-types.pdb", all);

    // The settings go onto the database already written above, so this block must follow that
    // Write; all-types.pdb then holds the same records without them.
    all.Filter().SetFilterConditions({{u"FB", 2, u"20", false}, {u"", 1, u"ine", true}});
    all.Filter().SetCombineOr(true);
    all.Sort().SetSortKeys({{u"FE", true}, {u"FA", false}});
    all.Filter().ApplyFilter();
    all.Passwords().SetPassword(u"pw");
    all.Info().SetInfoText(u"info");
    all.Passwords().SetInfoLockHash(all.Passwords().HashLockPassword(u"lock"));
    all.Info().SetLongDates(true);
    Write(folder, "settings.pdb", all);

    CTBLDatabase empty;
    empty.NewFile().InitNew(false);
    empty.Columns().AppendColumn(CTBLColumn(u"Only")).IgnoreError();
    Write(folder, "empty.pdb", empty);

    // Several hundred records, some filtered out: the fuzzer's inputs reach
    // this size (its maximum length is set to hold it).
    CTBLDatabase many;
    many.NewFile().InitNew(false);
    for (int t : {kFieldText, kFieldNumber, kFieldDate, kFieldCheckbox}) {
        CTBLColumn c(u"M" + std::u16string(1, static_cast<char16_t>(u'A' + t)));
        c.SetType(t);
        many.Columns().AppendColumn(std::move(c)).IgnoreError();
    }
    // The values follow the order of the column types above. Dates run from 30000 to 32793 in
    // steps of 7, and the checkbox is "false" on every third record (0, 3, … 399), 134 of the 400.
    for (int r = 0; r < 400; ++r) {
        const std::u16string n = FormatInt(r);
        many.Changes()
            .AddRecord(many.Changes().BuildRecord(
                {u"Name " + n, n, FormatInt(30000 + r * 7), r % 3 ? u"true" : u"false"}))
            .IgnoreError();
    }
    many.Filter().SetFilterConditions({{u"MD", 0, u"T", false}});
    many.Filter().ApplyFilter();
    many.Sort().SetSortKeys({{u"MB", true}});
    many.Sort().SortRecords();
    Write(folder, "many-records.pdb", many);
    return 0;
}
