#pragma once

#include <string>
#include <vector>

namespace tabellan::test {

// The programs users read exported items with, each run with a
// configuration of its own in a folder of the test: khard over a vdir of
// contacts, khal over a vdir of appointments, and vdirsyncer, which keeps a
// local vdir in step with a CardDAV or CalDAV collection. Each call fails
// the test when the program does not end with status 0.
class CPimTools {
public:
    // `folder` (an absolute path that exists, the test's own) holds the
    // configurations and caches.
    explicit CPimTools(std::string folder) : m_folder(std::move(folder)) {}

    // khard ARGS over the contacts folder `book`: its standard output.
    std::string Khard(const std::string& book, const std::vector<std::string>& args);
    // khal ARGS over the calendar folder `calendar`.
    std::string Khal(const std::string& calendar, const std::vector<std::string>& args);
    // One vdirsyncer sync between the folder `local` (created when missing)
    // and the collection at `url` ("carddav" or "caldav") as `user`.
    void Sync(const std::string& local, const std::string& url, const std::string& type,
              const std::string& user, const std::string& password);

    // Runs a program and returns its standard output; its exit status goes
    // to `status` (-1 when it could not start). Standard error is the test's.
    static std::string Capture(const std::vector<std::string>& args, int& status);

private:
    std::string Run(const std::vector<std::string>& args);

    std::string m_folder;
    int m_pairs = 0;
};

}  // namespace tabellan::test
