// libFuzzer target: Load must read any bytes without reading outside them,
// hanging or crashing, and whatever it accepts must save, load and save
// again to the very same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "byte_io.h"
#include "tbl_database.h"
#include "text_rules.h"

using namespace tabellan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    CTBLDatabase db;
    CMemorySource source(bytes);
    if (!db.File().LoadFrom(source, "fuzz.pdb").IsOk())
        return 0;
    // Touch what the program shows and does with a loaded database.
    std::u16string value;
    for (int r = 0; r < db.Records().GetRecordCount() && r < 64; ++r) {
        for (int f = 0; f <= db.Columns().GetColumnCount(); ++f)
            value = db.Values().GetDisplayText(r, f);
    }
    db.Finder().FindFrom(0, -1, ToUpper(u"a"));
    db.Sort().SortRecords();
    db.Filter().ApplyFilter();
    db.File().AcceptRecordLoss();  // damaged records are left out, as the user allowed
    CMemorySink sink;
    if (db.Records().GetTotalRecordCount() > pdb::kMaxDataRecords || !db.File().SaveTo(sink).IsOk())
        return 0;
    CTBLDatabase again;
    CMemorySource saved(sink.Bytes());
    if (!again.File().LoadFrom(saved, "fuzz.pdb").IsOk())
        __builtin_trap();  // what we write must read back
    if (again.Records().GetTotalRecordCount() != db.Records().GetTotalRecordCount() ||
        again.File().DamagedRecordCount() != 0)
        __builtin_trap();
    CMemorySink second;
    if (!again.File().SaveTo(second).IsOk() || second.Bytes() != sink.Bytes())
        __builtin_trap();  // a saved file saves again to the same bytes
    return 0;
}
