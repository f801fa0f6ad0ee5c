// tabellan-cli: the command-line tool over the database engine.
#include <unistd.h>

#include <iostream>

#include "cli_app.h"
#include "cli_context.h"
#include "password_source.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    tabellan::cli::CPasswordSource passwords(std::cin, STDIN_FILENO, std::cerr);
    tabellan::cli::CCliContext context(std::cout, std::cerr, passwords);
    tabellan::cli::CCliApp app;
    return app.Run(argc, argv, context);
}
