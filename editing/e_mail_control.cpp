/*
 * Sets up an edit with the e-mail input hint; MakeLink gives it a mail button. "Write to %1" is
 * only marked for translation here, under the context of CRecordForm, and reaches Attach
 * untranslated.
 */
#include "editing/e_mail_control.h"

#include <QCoreApplication>

#include "editing/mail_link_button.h"

namespace tabellan {

CEMailControl::CEMailControl(QWidget* parent, const CLook& look)
    : CFieldEdit(parent), CLinkedControl(this, look) {
    setInputMethodHints(Qt::ImhEmailCharactersOnly);
}

CLinkButton* CEMailControl::MakeLink(QWidget* parent, const QString& fieldName) {
    return Attach(new CMailLinkButton(parent),
                  QT_TRANSLATE_NOOP("tabellan::CRecordForm", "Write to %1"), fieldName);
}

}  // namespace tabellan
