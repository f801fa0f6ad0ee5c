// libFuzzer target: the CSV importer must take any bytes, in the encoding
// and with the delimiter it guesses, without reading outside them, hanging
// or crashing; what it imports must save and read back whole.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "byte_io.h"
#include "csv_importer.h"
#include "tbl_database.h"
#include "text_stream.h"

using namespace tabellan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string encoding;
    char16_t delimiter = u',';
    CCsvImporter::GuessFormat(text.substr(0, 4096), "WINDOWS-1252", encoding, delimiter);
    // The importer reads a file descriptor, as it reads a file.
    const int fd = memfd_create("csv", MFD_CLOEXEC);
    if (fd < 0 || write(fd, data, size) != static_cast<ssize_t>(size) ||
        lseek(fd, 0, SEEK_SET) != 0)
        __builtin_trap();
    CTBLDatabase db;
    db.File().SetPath("fuzz.pdb");
    db.NewFile().InitNew(true);
    {
        CTextStream stream(fd, encoding);
        CCsvImporter importer(stream, delimiter, db);
        const bool ok = importer.ReadFieldNames().IsOk() &&
                        importer.CheckFieldNames(importer.FieldNames()).IsOk() &&
                        importer.Import(importer.GuessTypes()).IsOk();
        close(fd);
        if (!ok)
            return 0;
    }
    CMemorySink sink;
    if (!db.File().SaveTo(sink).IsOk())
        return 0;
    CTBLDatabase again;
    CMemorySource saved(sink.Bytes());
    if (!again.File().LoadFrom(saved, "fuzz.pdb").IsOk() ||
        again.Records().GetTotalRecordCount() != db.Records().GetTotalRecordCount() ||
        again.File().DamagedRecordCount() != 0)
        __builtin_trap();  // an import saves as a database that reads back whole
    return 0;
}
