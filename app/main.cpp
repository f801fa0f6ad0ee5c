// tabellan: the flat-file database manager.
#include "app/program_main.h"

int main(int argc, char** argv) {
    return tabellan::ProgramMain(argc, argv);
}
