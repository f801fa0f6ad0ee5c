#pragma once

#include <string>

#include "status.h"

namespace tabellan {

// The engine shows nothing itself: its calls return a CStatus. The
// application and the command-line tool each have a reporter that shows a
// status' message to the user (once per failed command), and the wait
// indication that the engine asks for around long operations.
class IReporter {
public:
    virtual ~IReporter() = default;
    // A message with an OK button. UTF-8.
    virtual void ShowMessage(const std::string& text) = 0;
    // Shows the message of a failed status; nothing for success. Returns
    // whether the status was ok.
    bool Report(const CStatus& status) {
        if (status.IsOk())
            return true;
        ShowMessage(status.Message());
        return false;
    }
    // Around long operations (the wait cursor). Calls nest.
    virtual void BeginWait() {}
    virtual void EndWait() {}
};

// Keeps the last message (tests); the database's default reporter, which
// it uses only for the wait indication.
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
