// libFuzzer target: import --sqlite must read any SQLite file (a damaged
// one included) without crashing or hanging; what it imports must save and
// read back whole.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "byte_io.h"
#include "cli/sqlite_import.h"
#include "tbl_database.h"

using namespace tabellan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A file in memory, opened by name as the command opens one.
    const int fd = memfd_create("db", MFD_CLOEXEC);
    if (fd < 0 || write(fd, data, size) != static_cast<ssize_t>(size))
        __builtin_trap();
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    CTBLDatabase db;
    db.SetPath("fuzz.pdb");
    db.InitNew(true);
    std::string error;
    bool usage = false;
    const bool ok = cli::CSqliteImport(path, "t", {}).Read(db, error, usage);
    close(fd);
    if (!ok)
        return 0;
    CMemorySink sink;
    if (!db.SaveTo(sink).IsOk())
        return 0;
    CTBLDatabase again;
    CMemorySource saved(sink.Bytes());
    if (!again.LoadFrom(saved, "fuzz.pdb").IsOk() ||
        again.GetTotalRecordCount() != db.GetTotalRecordCount() || again.DamagedRecordCount() != 0)
        __builtin_trap();
    return 0;
}
