/*
 * Runs the command-line tool as a forked child with a pipe on each standard stream and returns
 * what it printed and how it ended. Both public entry points go through Start, where a null user
 * pointer means the child keeps the caller's identity. The parent serves the three pipes from one
 * poll loop until both outputs reach end of file, and then collects the child's status.
 */
#include "cli_runner.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace tabellan::test {

CCliResult CCliRunner::Run(const std::vector<std::string>& args, const std::string& input,
                           const std::string& workingDir) {
    return Start(nullptr, 0, args, input, workingDir);
}

CCliResult CCliRunner::RunAs(uid_t uid, gid_t gid, const std::vector<std::string>& args,
                             const std::string& input, const std::string& workingDir) {
    return Start(&uid, gid, args, input, workingDir);
}

CCliResult CCliRunner::Start(const uid_t* uid, gid_t gid, const std::vector<std::string>& args,
                             const std::string& input, const std::string& workingDir) {
    CCliResult result;
    int in[2], out[2], err[2];
    // The close-on-exec flag keeps the raw pipe ends out of the tool; the dup2 copies lose the
    // flag and survive. Otherwise the tool would hold the write end of its own input and never see
    // it end. A failed pipe returns the default status of -1.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
        return result;
    // A child may exit before reading all its input; the write then fails with an error instead of
    // killing the test process.
    signal(SIGPIPE, SIG_IGN);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        // The user must change last, because after giving up root the process could no longer set
        // its groups.
        if (uid && (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(*uid) != 0))
            _exit(126);
        if (!workingDir.empty() && chdir(workingDir.c_str()) != 0)
            _exit(127);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(TABELLAN_CLI_PATH));
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(TABELLAN_CLI_PATH, argv.data());
        _exit(127);
    }
    // The parent has to drop its copies of the child's ends, or the reads below would never reach
    // end of file.
    close(in[0]);
    close(out[1]);
    close(err[1]);

    size_t written = 0;
    int inFd = in[1];
    if (input.empty()) {
        close(inFd);
        inFd = -1;
    }
    bool outOpen = true, errOpen = true;
    char buf[65536];
    while (outOpen || errOpen) {
        pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {inFd, POLLOUT, 0}};
        // poll skips negative descriptors and gives them no events, so a finished stream keeps its
        // slot in the array.
        if (!outOpen)
            fds[0].fd = -1;
        if (!errOpen)
            fds[1].fd = -1;
        if (poll(fds, 3, -1) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t n = read(fds[i].fd, buf, sizeof(buf));
                if (n <= 0) {
                    close(fds[i].fd);
                    (i == 0 ? outOpen : errOpen) = false;
                } else {
                    (i == 0 ? result.out : result.err).append(buf, static_cast<size_t>(n));
                }
            }
        }
        if (inFd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t n = write(inFd, input.data() + written, input.size() - written);
            if (n > 0)
                written += static_cast<size_t>(n);
            // A write may take part of the input, so `written` carries over between rounds.
            // Closing the pipe after the last byte is what tells the child its input has ended.
            if (n < 0 || written == input.size()) {
                close(inFd);
                inFd = -1;
            }
        }
    }
    // The loop can end with input left over when the child closes both outputs early.
    if (inFd >= 0)
        close(inFd);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by signal 11, for example, gives 128 + 11 = 139.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

}  // namespace tabellan::test
