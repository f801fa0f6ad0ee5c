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
    static CCliResult RunAs(uid_t uid, gid_t gid, const std::vector<std::string>& args,
                            const std::string& input = {}, const std::string& workingDir = {});

private:
    static CCliResult Start(const uid_t* uid, gid_t gid, const std::vector<std::string>& args,
                            const std::string& input, const std::string& workingDir);
};

}  // namespace tabellan::test
