/*
 * Starts external programs without a shell and collects what they print. The khard, khal and
 * vdirsyncer calls each write a fresh configuration into the shared folder, then go through Run,
 * which fails the test on a non-zero status, and Capture, which does the pipe and process work.
 * The folder has to exist before the first of these calls, and it also keeps khal's cache and
 * vdirsyncer's status from one call to the next.
 */
#include "pim_tools.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

extern char** environ;

namespace tabellan::test {

std::string CPimTools::Capture(const std::vector<std::string>& args, int& status) {
    status = -1;
    int out[2];
    if (pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    // posix_spawn finds the end of the arguments by this null. The other pointers lead into args,
    // which outlives the call.
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must go before the loop below: while it is open, read
    // never reports the end of the output.
    close(out[1]);
    std::string text;
    char buf[65536];
    ssize_t n;
    // Output is drained before waitpid, since a child that fills the pipe blocks until someone
    // reads.
    while ((n = read(out[0], buf, sizeof buf)) > 0)
        text.append(buf, static_cast<size_t>(n));
    close(out[0]);
    // Checked only after both pipe ends are closed; status is still -1, and there is no child to
    // wait for.
    if (spawned != 0)
        return {};
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    // A program ended by a signal counts as 128, so it cannot pass for a success.
    status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128;
    return text;
}

std::string CPimTools::Run(const std::vector<std::string>& args) {
    int status = -1;
    const std::string out = Capture(args, status);
    std::string line;
    for (const auto& a : args)
        line += a + " ";
    EXPECT_EQ(status, 0) << line << "\n" << out;
    return out;
}

std::string CPimTools::Khard(const std::string& book, const std::vector<std::string>& args) {
    const std::string config = m_folder + "/khard.conf";
    // The temporary stream is closed at the end of the statement, so khard finds the whole file.
    std::ofstream(config) << "[addressbooks]\n[[book]]\npath = " << book
                          << "\n[general]\ndefault_action = list\neditor = /bin/false\n"
                             "merge_editor = /bin/false\n";
    std::vector<std::string> all = {"/usr/bin/khard", "-c", config};
    all.insert(all.end(), args.begin(), args.end());
    return Run(all);
}

std::string CPimTools::Khal(const std::string& calendar, const std::vector<std::string>& args) {
    const std::string config = m_folder + "/khal.conf";
    // Fixed date formats let tests pass and compare dates such as 2030-01-01 whatever the locale.
    std::ofstream(config) << "[calendars]\n[[calendar]]\npath = " << calendar
                          << "\ntype = calendar\n[sqlite]\npath = " << m_folder
                          << "/khal.db\n[locale]\ntimeformat = %H:%M\ndateformat = %Y-%m-%d\n"
                             "longdateformat = %Y-%m-%d\ndatetimeformat = %Y-%m-%d %H:%M\n"
                             "longdatetimeformat = %Y-%m-%d %H:%M\n";
    std::vector<std::string> all = {"/usr/bin/khal", "-c", config};
    all.insert(all.end(), args.begin(), args.end());
    return Run(all);
}

void CPimTools::Sync(const std::string& local, const std::string& url, const std::string& type,
                     const std::string& user, const std::string& password) {
    std::filesystem::create_directories(local);
    const std::string config = m_folder + "/vdirsyncer.conf";
    const std::string ext = type == "carddav" ? ".vcf" : ".ics";
    std::ofstream(config) << "[general]\nstatus_path = \"" << m_folder
                          << "/vdirsyncer-status/\"\n[pair items]\na = \"local\"\nb = \"remote\"\n"
                             "collections = null\n[storage local]\ntype = \"filesystem\"\npath = \""
                          << local << "\"\nfileext = \"" << ext << "\"\n[storage remote]\ntype = \""
                          << type << "\"\nurl = \"" << url << "\"\nusername = \"" << user
                          << "\"\npassword = \"" << password << "\"\n";
    // vdirsyncer wants a pair discovered before its first sync; later calls on the same object go
    // straight to sync.
    if (m_pairs++ == 0)
        Run({"/usr/bin/vdirsyncer", "-c", config, "discover", "items"});
    Run({"/usr/bin/vdirsyncer", "-c", config, "sync"});
}

}  // namespace tabellan::test
