#include "widgets/password_edit.h"

namespace tabellan {

CPasswordEdit::CPasswordEdit(QWidget* parent) : QLineEdit(parent) {
    // The echo mode first: setting it rewrites the hints.
    setEchoMode(QLineEdit::Password);
    setInputMethodHints(kPasswordHints);
}

QVariant CPasswordEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    const QVariant value = QLineEdit::inputMethodQuery(query);
    if (query == Qt::ImHints)
        return QVariant(value.toInt() | static_cast<int>(kPasswordHints.toInt()));
    return value;
}

}  // namespace tabellan
