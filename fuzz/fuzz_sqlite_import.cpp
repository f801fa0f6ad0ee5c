// libFuzzer target: import --sqlite must read any SQLite file (a damaged
// one included) without crashing or hanging; what it imports must save and
// read back whole.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "byte_io.h"
#include "cli/sqlite_import.h"
#include "tbl_database.h"

using namespace tabellan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A file of its own, opened by name as the command opens one (SQLite
    // follows /proc/self/fd links to a name it cannot open). libFuzzer may
    // end the process without running destructors: scripts/run-fuzz gives
    // it a TMPDIR in the build tree.
    static const struct CInputFile {
        std::string folder, path;
        CInputFile() {
            const char* tmp = std::getenv("TMPDIR");
            folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/fuzz-sqlite-XXXXXX";
            if (!mkdtemp(folder.data()))
                __builtin_trap();
            path = folder + "/input.db";
        }
        ~CInputFile() {
            unlink(path.c_str());
            rmdir(folder.c_str());
        }
    } input;
    const std::string& path = input.path;
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || write(fd, data, size) != static_cast<ssize_t>(size))
        __builtin_trap();
    close(fd);
    CTBLDatabase db;
    db.File().SetPath("fuzz.pdb");
    db.NewFile().InitNew(true);
    bool usage = false;
    const bool ok = cli::CSqliteImport(path, "t", {}).Read(db, usage).IsOk();
    unlink((path + "-journal").c_str());
    if (!ok)
        return 0;
    CMemorySink sink;
    if (!db.File().SaveTo(sink).IsOk())
        return 0;
    CTBLDatabase again;
    CMemorySource saved(sink.Bytes());
    if (!again.File().LoadFrom(saved, "fuzz.pdb").IsOk() ||
        again.Records().GetTotalRecordCount() != db.Records().GetTotalRecordCount() ||
        again.File().DamagedRecordCount() != 0)
        __builtin_trap();
    return 0;
}
