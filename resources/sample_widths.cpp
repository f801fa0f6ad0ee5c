// Sets the display widths of a sample database's fields, so that the bundled
// samples open with readable columns:
//
//   sample_widths FILE FIELD=WIDTH ...
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tbl_database.h"
#include "utf.h"

// Loads the file, applies each argument in memory and saves once at the end, so a bad argument
// returns before anything is written. Exit code 2 marks bad arguments, 1 a failed load or save.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: sample_widths FILE FIELD=WIDTH ...\n");
        return 2;
    }
    tabellan::CTBLDatabase db;
    if (const tabellan::CStatus s = db.File().Load(argv[1]); !s.IsOk()) {
        std::fprintf(stderr, "sample_widths: %s: %s\n", argv[1], s.Message().c_str());
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // The last '=' splits, so a field name may contain one: "A=B=120" sets field "A=B" to 120.
        const size_t eq = arg.rfind('=');
        const int column = eq == std::string::npos
                               ? -1
                               : db.Columns().FindColumn(tabellan::Utf8ToU16(arg.substr(0, eq)));
        const int width = eq == std::string::npos ? 0 : std::atoi(arg.c_str() + eq + 1);
        // Accepted widths run from 1 to 1000. atoi gives 0 for text that does not start with a
        // number, which is refused here.
        if (column < 0 || width <= 0 || width > 1000) {
            std::fprintf(stderr, "sample_widths: bad field width \"%s\"\n", arg.c_str());
            return 2;
        }
        db.Columns().SetColumnWidth(column, width).IgnoreError();  // a column found above
    }
    if (const tabellan::CStatus s = db.File().Save(); !s.IsOk()) {
        std::fprintf(stderr, "sample_widths: %s: %s\n", argv[1], s.Message().c_str());
        return 1;
    }
    return 0;
}
