/*
 * Runs a Python script over a list of files and turns its output, one JSON object a line, into
 * values that tests can query. Read starts the script through Capture, which returns the whole
 * output and the exit status; ReadOne and Value then narrow the result to one file and one
 * property. A failing script or a wrong number of objects is a non-fatal test failure, so callers
 * still receive whatever was parsed.
 */
#include "item_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tabellan::test {

namespace {

// Runs a program and returns its standard output; its exit status goes to
// `status` (-1 when it could not start). Standard error is the test's.
std::string Capture(const std::vector<std::string>& args, int& status) {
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
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must go before the loop, or read would never report the
    // end of the output.
    close(out[1]);
    std::string text;
    char buf[65536];
    ssize_t n;
    // Drains the pipe before waiting for the child, which would otherwise block once the pipe is
    // full and never end.
    while ((n = read(out[0], buf, sizeof buf)) > 0)
        text.append(buf, static_cast<size_t>(n));
    close(out[0]);
    if (spawned != 0)
        return {};
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    // A child ended by a signal has no exit code; 128 keeps it apart from success.
    status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128;
    return text;
}

}  // namespace

std::vector<nlohmann::json> CItemReader::Read(const std::vector<std::string>& paths) {
    std::vector<std::string> args = {"/usr/bin/python3", TABELLAN_READ_ITEMS};
    args.insert(args.end(), paths.begin(), paths.end());
    int status = -1;
    const std::string out = Capture(args, status);
    EXPECT_EQ(status, 0) << "read_items.py could not read the files";
    std::vector<nlohmann::json> items;
    size_t start = 0;
    // For "a\nb" this takes 0 to 1 and then 2 to 3: the last line needs no line break, and empty
    // lines are skipped.
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        if (end == std::string::npos)
            end = out.size();
        if (end > start)
            items.push_back(nlohmann::json::parse(out.substr(start, end - start)));
        start = end + 1;
    }
    EXPECT_EQ(items.size(), paths.size());
    return items;
}

nlohmann::json CItemReader::ReadOne(const std::string& path) {
    const auto items = Read({path});
    return items.empty() ? nlohmann::json::object() : items.front();
}

nlohmann::json CItemReader::Value(const nlohmann::json& component, const std::string& name) {
    // The key is tested first because operator[] on a const object must not be given a missing
    // key.
    if (!component.contains(name) || component[name].empty())
        return "";
    return component[name][0]["value"];
}

std::vector<std::string> CItemReader::Files(const std::string& folder, const std::string& ext) {
    std::vector<std::string> files;
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ext)
            files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace tabellan::test
