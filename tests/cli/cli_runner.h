#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace tabellan::test {

// What one run of the tool gave.
struct CCliResult {
    int status = -1;  // exit status; 128 + signal when a signal ended it
    std::string out;
    std::string err;
};

// Runs the built tabellan-cli as a child process with the given arguments,
// feeding `input` to its standard input (a pipe, so never a terminal) and
// capturing standard output and standard error.
class CCliRunner {
public:
    static CCliResult Run(const std::vector<std::string>& args, const std::string& input = {},
                          const std::string& workingDir = {});
    // The same as another user (REQUIRES: running as root): no
    // supplementary groups, group `gid`, user `uid`.
    // The tool run is a copy in a folder of its own that every user can
    // enter, since the build tree may lie where `uid` cannot (the home of
    // root). REQUIRES: CanRunAs(uid, gid).
    static CCliResult RunAs(uid_t uid, gid_t gid, const std::vector<std::string>& args,
                            const std::string& input = {}, const std::string& workingDir = {});
    // True when RunAs can start the tool as that user; otherwise false
    // with the reason in `why` (for the test to skip with).
    static bool CanRunAs(uid_t uid, gid_t gid, std::string& why);

private:
    static CCliResult Start(const char* program, const uid_t* uid, gid_t gid,
                            const std::vector<std::string>& args, const std::string& input,
                            const std::string& workingDir);
    // The copy of the tool for other users, made once; empty with the
    // reason in `why` when none can be made.
    static const std::string& SharedCopy(std::string& why);
};

}  // namespace tabellan::test
