#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "platform/message_box.h"

namespace tabellan {

// Test double for message boxes: records every box and answers it without
// showing anything. Answers come from the queue given with SetNextAnswer(),
// then from the hook, then from the default (Ok for OK boxes, No for Yes/No,
// Cancel for OK/Cancel and Save/Discard/Cancel: the answer that changes
// nothing).
class CMessageBoxDouble : public IMessageBox {
public:
    struct CShown {
        QString text;
        EMessageButtons buttons;
        EMessageIcon icon;
    };
    using Hook = std::function<EMessageAnswer(const CShown&)>;

    EMessageAnswer Show(QWidget* parent, const QString& text, EMessageButtons buttons,
                        EMessageIcon icon) override;

    // Answers the next box with `answer` (queued in order).
    void SetNextAnswer(EMessageAnswer answer) { m_answers.push_back(answer); }
    // Called for every box the queue does not answer.
    void SetHook(Hook hook) { m_hook = std::move(hook); }

    const std::vector<CShown>& Shown() const { return m_shown; }
    // The texts of every box shown so far, in order.
    std::vector<QString> Texts() const;
    // The text of the last box; empty when none was shown.
    QString LastText() const { return m_shown.empty() ? QString() : m_shown.back().text; }
    int Count() const { return static_cast<int>(m_shown.size()); }
    void Clear();

private:
    std::vector<CShown> m_shown;
    std::deque<EMessageAnswer> m_answers;
    Hook m_hook;
};

}  // namespace tabellan
