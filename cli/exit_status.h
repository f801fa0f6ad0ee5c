#pragma once

namespace tabellan::cli {

// Exit statuses of tabellan-cli. Scripts rely on them; never renumber.
enum EExitStatus : int {
    kExitOk = 0,
    kExitInvalid = 1,   // invalid database, bad input, a failed save or write
    kExitUsage = 2,     // the command line is wrong
    kExitPassword = 3,  // a password is missing or wrong
};

}  // namespace tabellan::cli
