// libFuzzer target: Load must read any bytes without reading outside them,
// hanging or crashing, and whatever it accepts must save and load again.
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
    if (!db.LoadFrom(source, "fuzz.pdb"))
        return 0;
    // Touch what the program shows and does with a loaded database.
    std::u16string value;
    for (int r = 0; r < db.GetRecordCount() && r < 64; ++r) {
        for (int f = 0; f <= db.GetColumnCount(); ++f)
            value = db.GetDisplayText(r, f);
    }
    db.FindFrom(0, -1, ToUpper(u"a"));
    db.SortRecords();
    db.ApplyFilter();
    CMemorySink sink;
    if (db.GetTotalRecordCount() <= pdb::kMaxDataRecords && db.SaveTo(sink)) {
        CTBLDatabase again;
        CMemorySource saved(sink.Bytes());
        if (!again.LoadFrom(saved, "fuzz.pdb"))
            __builtin_trap();  // what we write must read back
        if (again.GetTotalRecordCount() != db.GetTotalRecordCount())
            __builtin_trap();
    }
    return 0;
}
