#pragma once

#include "widgets/tbl_dialog.h"

class QTextEdit;

namespace tabellan {

// DB Search Info (resource 212): shows the details of a catalogue entry or
// the text of a member text file, given by the caller, in the read-only
// text box 1059, its lines apart (CLineSpacing). Opens without the input
// panel.
class CRemoteDBInfoDlg : public CTBLDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 212;

    explicit CRemoteDBInfoDlg(QWidget* parent);

    void SetText(const QString& text);
    QString Text() const;

private:
    QTextEdit* m_text;
};

}  // namespace tabellan
