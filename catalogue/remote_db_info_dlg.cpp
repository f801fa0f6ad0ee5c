/*
 * Shows a text given by the caller in a read-only box that takes the dialog's spare height.
 */
#include "catalogue/remote_db_info_dlg.h"

#include <QTextEdit>

#include "widgets/line_spacing.h"

namespace tabellan {

CRemoteDBInfoDlg::CRemoteDBInfoDlg(QWidget* parent)
    : CTBLDialog(kResourceId, parent), m_text(new QTextEdit(this)) {
    SetTitle(tr("DB Search Info"));
    SetHelpTopic(QStringLiteral("Tabellan.htm#Remote_DB_Info"));
    SetShowInputPanel(0);
    m_text->setObjectName(QStringLiteral("1059"));
    m_text->setReadOnly(true);
    m_text->setAcceptRichText(false);
    m_text->setAccessibleName(tr("Information"));
    BodyLayout()->addWidget(m_text, 1);
}

void CRemoteDBInfoDlg::SetText(const QString& text) {
    // Plain text, so markup in it appears literally. The spacing follows because setPlainText
    // replaces the whole content.
    m_text->setPlainText(text);
    CLineSpacing::Apply(m_text);
}

QString CRemoteDBInfoDlg::Text() const {
    return m_text->toPlainText();
}

}  // namespace tabellan
