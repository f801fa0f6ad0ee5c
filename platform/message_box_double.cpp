/*
 * Records each box before choosing its answer, so a hook sees the box in question as the last
 * entry. An answer taken from the queue is used up, and the hook is not called for that box.
 */
#include "platform/message_box_double.h"

namespace tabellan {

EMessageAnswer CMessageBoxDouble::Show(QWidget*, const QString& text, EMessageButtons buttons,
                                       EMessageIcon icon) {
    m_shown.push_back({text, buttons, icon});
    if (!m_answers.empty()) {
        const EMessageAnswer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    if (m_hook)
        return m_hook(m_shown.back());
    switch (buttons) {
        case EMessageButtons::YesNo:
        case EMessageButtons::YesNoDefaultNo:
            return EMessageAnswer::No;
        case EMessageButtons::OkCancel:
        case EMessageButtons::SaveDiscardCancel:
            return EMessageAnswer::Cancel;
        case EMessageButtons::Ok:
            break;
    }
    return EMessageAnswer::Ok;
}

std::vector<QString> CMessageBoxDouble::Texts() const {
    std::vector<QString> texts;
    for (const CShown& s : m_shown)
        texts.push_back(s.text);
    return texts;
}

// Forgets the recorded boxes and the unused answers; an installed hook stays and goes on
// answering.
void CMessageBoxDouble::Clear() {
    m_shown.clear();
    m_answers.clear();
}

}  // namespace tabellan
