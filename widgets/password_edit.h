#pragma once

#include <QLineEdit>

namespace tabellan {

// A password edit: the characters are hidden, and the input method is told
// so whatever other hints the edit is given (by the input panel's word
// completion switch, for instance): hidden text, sensitive data, no
// automatic upper case and no predictive text, so that an on-screen
// keyboard neither capitalises the first letter nor learns the characters.
class CPasswordEdit : public QLineEdit {
    Q_OBJECT
public:
    static constexpr Qt::InputMethodHints kPasswordHints =
        Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText;

    explicit CPasswordEdit(QWidget* parent = nullptr);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
};

}  // namespace tabellan
