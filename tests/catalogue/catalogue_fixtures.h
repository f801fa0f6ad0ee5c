#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/download_run.h"
#include "server/catalogue_index.h"
#include "server/catalogue_server.h"
#include "server/download_counter.h"

namespace httplib {
class Server;
class Request;
class Response;
}  // namespace httplib

namespace tabellan::test {

// A private temporary folder, removed with everything in it.
class CScratchFolder {
public:
    CScratchFolder();
    ~CScratchFolder();
    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }
    void Write(const std::string& name, const std::string& bytes) const;
    std::string Read(const std::string& name) const;
    bool Exists(const std::string& name) const;
    // The names in the folder, sorted.
    std::vector<std::string> Names() const;

private:
    std::string m_path;
};

// Writes a zip archive with the given members (name, bytes).
void WriteZip(const std::string& path,
              const std::vector<std::pair<std::string, std::string>>& members);

// The project's own catalogue server over a folder, on 127.0.0.1 and a free
// port, serving on its own thread until the object ends. It keeps the
// targets of the requests it served.
class CRunningCatalogue {
public:
    explicit CRunningCatalogue(const std::string& root, const std::string& stateFile = {});
    ~CRunningCatalogue();
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    std::vector<std::string> Requests() const;
    void ClearRequests();
    const server::CCatalogueIndex& Index() const { return m_index; }

private:
    server::CCatalogueIndex m_index;
    std::unique_ptr<server::CDownloadCounter> m_counter;
    std::unique_ptr<server::CCatalogueServer> m_server;
    std::thread m_thread;
    int m_port = -1;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
};

// A small HTTP server that answers every GET with what the handler makes,
// for replies the real server never sends. Keeps the request targets.
class CFixtureServer {
public:
    using CHandler = std::function<void(const httplib::Request&, httplib::Response&)>;
    explicit CFixtureServer(CHandler handler);
    ~CFixtureServer();
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    std::vector<std::string> Requests() const;

private:
    std::unique_ptr<httplib::Server> m_http;
    std::thread m_thread;
    int m_port = -1;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
};

// A port on 127.0.0.1 that nothing listens on.
int ClosedPort();

// Prompts for a download run that answer as told and record what they saw.
class CScriptedPrompts : public IDownloadPrompts {
public:
    std::optional<std::string> folder;
    EExisting existing = EExisting::kSkip;
    std::function<void(int position, const std::string& name)> onFile;

    int folderQuestions = 0;
    std::vector<std::string> existingAsked;
    std::vector<std::pair<int, std::string>> files;

    std::optional<std::string> AskFolder() override {
        ++folderQuestions;
        return folder;
    }
    EExisting AskExisting(const std::string& path) override {
        existingAsked.push_back(path);
        return existing;
    }
    void OnFile(int position, const std::string& name) override {
        files.emplace_back(position, name);
        if (onFile)
            onFile(position, name);
    }
};

}  // namespace tabellan::test
