// tabellan-cli: the command-line tool over the database engine.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>

#include "cli_app.h"
#include "cli_context.h"
#include "exit_status.h"
#include "password_source.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // No exception leaves main: whatever a command meets ends it with a
    // message and exit status 1 (a file being written is left as it was).
    try {
        tabellan::cli::CPasswordSource passwords(std::cin, STDIN_FILENO, std::cerr);
        tabellan::cli::CCliContext context(std::cout, std::cerr, passwords);
        tabellan::cli::CCliApp app;
        const int status = app.Run(argc, argv, context);
        // The process ends here, without ending the context and what it
        // keeps (CCliContext::KeepUntilExit); the streams are flushed first.
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
        std::_Exit(status);
    } catch (const std::bad_alloc&) {
        std::cerr << tabellan::cli::CCliContext::kProgram
                  << ": out of memory; nothing was written\n";
    } catch (const std::exception& e) {
        std::cerr << tabellan::cli::CCliContext::kProgram << ": " << e.what() << '\n';
    } catch (...) {
        std::cerr << tabellan::cli::CCliContext::kProgram << ": unexpected error\n";
    }
    return tabellan::cli::kExitInvalid;
}
