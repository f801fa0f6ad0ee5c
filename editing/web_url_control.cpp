/*
 * Joins a plain field edit to a button that opens its text as a web address.
 */
#include "editing/web_url_control.h"

#include <QCoreApplication>

#include "editing/web_link_button.h"

namespace tabellan {

CWebUrlControl::CWebUrlControl(QWidget* parent, const CLook& look)
    : CFieldEdit(parent), CLinkedControl(this, look) {
    // This only guides the on-screen keyboard; the address is checked when the button is used.
    setInputMethodHints(Qt::ImhUrlCharactersOnly);
}

CLinkButton* CWebUrlControl::MakeLink(QWidget* parent, const QString& fieldName) {
    return Attach(new CWebLinkButton(parent), QT_TRANSLATE_NOOP("tabellan::CRecordForm", "Open %1"),
                  fieldName);
}

}  // namespace tabellan
