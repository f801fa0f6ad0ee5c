#pragma once

#include "reporter.h"

class QWidget;

namespace tabellan {

// The engine's reporter in the application: messages become message boxes
// with an OK button (CPlatformServices::Current().MessageBox()), waits the wait cursor.
class CPlatformReporter : public IReporter {
public:
    // `parent` (may be null, not owned) is the window the boxes cover.
    explicit CPlatformReporter(QWidget* parent = nullptr) : m_parent(parent) {}
    void SetParent(QWidget* parent) { m_parent = parent; }

    void ShowMessage(const std::string& text) override;
    void BeginWait() override;
    void EndWait() override;

private:
    QWidget* m_parent;
};

}  // namespace tabellan
