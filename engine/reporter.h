#pragma once

#include <string>

namespace tabellan {

// The engine shows nothing itself. Where the user must learn of something
// (a failed save, a refused database name, a full database), the engine calls
// the reporter that the application or the command-line tool installs.
class IReporter {
public:
    virtual ~IReporter() = default;
    // A message with an OK button. UTF-8.
    virtual void ShowMessage(const std::string& text) = 0;
    // Around long operations (the wait cursor). Calls nest.
    virtual void BeginWait() {}
    virtual void EndWait() {}
};

// Keeps the last message; the default reporter of a database.
class CRecordingReporter : public IReporter {
public:
    void ShowMessage(const std::string& text) override {
        m_last = text;
        ++m_count;
    }
    const std::string& Last() const { return m_last; }
    int Count() const { return m_count; }
    void Reset() {
        m_last.clear();
        m_count = 0;
    }

private:
    std::string m_last;
    int m_count = 0;
};

// Shows the wait indication for the lifetime of the object.
class CWaitScope {
public:
    explicit CWaitScope(IReporter& reporter) : m_reporter(reporter) { m_reporter.BeginWait(); }
    ~CWaitScope() { m_reporter.EndWait(); }
    CWaitScope(const CWaitScope&) = delete;
    CWaitScope& operator=(const CWaitScope&) = delete;

private:
    IReporter& m_reporter;
};

}  // namespace tabellan
