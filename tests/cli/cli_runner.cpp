/*
 * Starts the command-line tool as a child process, feeds and drains its three pipes in one poll
 * loop, and turns the way it ended into a status. Both kinds of run end in Start: Run gives it the
 * built program and the current user, RunAs a shared copy and a user to change to. The copy is
 * made on first need and kept for the life of the test process, together with the reason if that
 * failed. CanRunAs has to come before RunAs, since RunAs drops that reason.
 */
#include "cli_runner.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace tabellan::test {

CCliResult CCliRunner::Run(const std::vector<std::string>& args, const std::string& input,
                           const std::string& workingDir) {
    return Start(TABELLAN_CLI_PATH, nullptr, 0, args, input, workingDir);
}

const std::string& CCliRunner::SharedCopy(std::string& why) {
    // Static like the copy: the lambda below runs once, yet a later call must still be able to
    // report why it failed.
    static std::string reason;
    static const std::string copy = []() -> std::string {
        std::string folder =
            (std::filesystem::temp_directory_path() / "tabellan-cli-shared-XXXXXX").string();
        if (!mkdtemp(folder.data())) {
            reason = "cannot make a folder in the temporary folder";
            return {};
        }
        // Removed when the tests end; the copy is only ever run, never changed.
        static const std::string kept = folder;
        // atexit takes a plain function pointer, so the lambda cannot capture and reaches the
        // folder through the static. That string was built before this registration and is
        // therefore destroyed after the handler has run.
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(kept, ec);
        });
        const std::string path = folder + "/tabellan-cli";
        std::error_code ec;
        // mkdtemp makes a folder that only its owner can enter, so it has to be opened before
        // another user can reach the copy.
        if (chmod(folder.c_str(), 0755) != 0 ||
            !std::filesystem::copy_file(TABELLAN_CLI_PATH, path, ec) ||
            chmod(path.c_str(), 0755) != 0) {
            reason = "cannot copy the tool into " + folder;
            return {};
        }
        return path;
    }();
    why = reason;
    return copy;
}

bool CCliRunner::CanRunAs(uid_t uid, gid_t gid, std::string& why) {
    const std::string& copy = SharedCopy(why);
    if (copy.empty())
        return false;
    // Every folder on the way must let the user through, and the file
    // system must allow running programs (no noexec).
    const pid_t pid = fork();
    if (pid == 0) {
        // The groups must go first: once setuid has given up root, the process may no longer
        // change them.
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
            _exit(2);
        // Leaves with _exit because a normal exit would run the handler that removes the shared
        // folder while the parent still needs it.
        _exit(access(copy.c_str(), X_OK) == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        why = "user " + std::to_string(uid) + " cannot run " + copy;
        return false;
    }
    // A real run also shows what access cannot, such as a library the user may not read. It starts
    // in "/", which does not depend on where the tests were started.
    const CCliResult probe = Start(copy.c_str(), &uid, gid, {"--version"}, {}, "/");
    if (probe.status != 0) {
        why = "user " + std::to_string(uid) + " cannot run " + copy + ": " + probe.err;
        return false;
    }
    return true;
}

CCliResult CCliRunner::RunAs(uid_t uid, gid_t gid, const std::vector<std::string>& args,
                             const std::string& input, const std::string& workingDir) {
    std::string why;
    return Start(SharedCopy(why).c_str(), &uid, gid, args, input, workingDir);
}

CCliResult CCliRunner::Start(const char* program, const uid_t* uid, gid_t gid,
                             const std::vector<std::string>& args, const std::string& input,
                             const std::string& workingDir) {
    CCliResult result;
    int in[2], out[2], err[2];
    // Close-on-exec leaves the tool only the copies made by dup2. If it inherited the write end of
    // its own input, it would never see the end of that input.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
        return result;
    // A tool that exits without reading its input would otherwise kill the tests with SIGPIPE; now
    // the write just fails.
    signal(SIGPIPE, SIG_IGN);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        if (uid && (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(*uid) != 0))
            _exit(126);
        if (!workingDir.empty() && chdir(workingDir.c_str()) != 0)
            _exit(127);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program));
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program, argv.data());
        _exit(127);
    }
    // As long as the parent held these write ends too, its reads would never report the end of the
    // output.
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
        // poll skips entries with a negative descriptor, so finished streams drop out while the
        // indexes stay the same.
        pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {inFd, POLLOUT, 0}};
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
            // A failed write, as when the tool has stopped reading, ends the feeding but not the
            // run.
            if (n < 0 || written == input.size()) {
                close(inFd);
                inFd = -1;
            }
        }
    }
    // Done before waiting, since a child still reading its input might otherwise never end.
    if (inFd >= 0)
        close(inFd);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by signal 11 gives 139.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

}  // namespace tabellan::test
