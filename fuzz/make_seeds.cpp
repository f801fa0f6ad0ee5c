// Writes the seed corpus of the reader fuzzer with the project's own writer:
// small databases of every field type, with filters, sort keys and passwords.
#include <cstdio>
#include <memory>
#include <string>

#include "byte_io.h"
#include "file_io.h"
#include "tbl_database.h"

using namespace tabellan;

namespace {

void Write(const std::string& folder, const char* name, CTBLDatabase& db) {
    CAtomicFileSink sink(folder + "/" + name, false);
    db.SaveTo(sink);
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
    const char16_t* values[] = {u"Text\r\nline", u"12.5", u"3",       u"true",    u"36524",
                                u"46800",        u"red",  u"5551234", u"a@b.org", u"http://x"};
    CTBLDatabase all;
    all.InitNew(false);
    for (int t : types) {
        auto c =
            std::make_unique<CTBLColumn>(u"F" + std::u16string(1, static_cast<char16_t>(u'A' + t)));
        c->SetType(t);
        if (auto* l = c->OptionsAs<CListOptions>())
            l->m_items = {u"red", u"green"};
        all.AppendColumn(std::move(c));
    }
    for (int r = 0; r < 3; ++r) {
        std::vector<std::u16string> row(values, values + 10);
        row[2] = std::u16string(1, static_cast<char16_t>(u'1' + r));
        all.AddRecord(all.BuildRecord(row));
    }
    Write(folder, "all-types.pdb", all);

    all.SetFilterConditions({{u"FB", 2, u"20", false}, {u"", 1, u"ine", true}});
    all.SetCombineOr(true);
    all.SetSortKeys({{u"FE", true}, {u"FA", false}});
    all.ApplyFilter();
    all.SetPassword(u"pw");
    all.SetInfoText(u"info");
    all.SetInfoLockHash(all.HashLockPassword(u"lock"));
    all.SetLongDates(true);
    Write(folder, "settings.pdb", all);

    CTBLDatabase empty;
    empty.InitNew(false);
    empty.AppendColumn(std::make_unique<CTBLColumn>(u"Only"));
    Write(folder, "empty.pdb", empty);
    return 0;
}
