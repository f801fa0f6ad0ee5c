#pragma once

#include <QString>

#include "widgets/tbl_dialog.h"

class QCheckBox;
class QLineEdit;

namespace tabellan {

// "Server Password": asked when the CardDAV/CalDAV server refused the user
// name and password of an export run (HTTP 401). It names the server and
// the user and takes the password again (hidden, kept from the input
// panel's learning), with "Keep in the keyring" (checked) to store it once
// the server takes it. OK with the password given runs the export again;
// Cancel ends the run. The password lives only in the dialog and in
// Password(), which the caller wipes.
class CServerPasswordDlg : public CTBLDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 217;
    static constexpr const char* kPasswordName = "ServerPassword";
    static constexpr const char* kKeepName = "KeepPassword";

    // `server` is the address as the user set it.
    CServerPasswordDlg(const QString& server, const QString& user, QWidget* parent);
    ~CServerPasswordDlg() override;

    QString Password() const { return m_password; }
    bool Keep() const { return m_keepChosen; }

protected:
    bool DoDataExchange(bool save) override;

private:
    QLineEdit* m_edit;
    QCheckBox* m_keep;
    QString m_password;
    bool m_keepChosen = true;
};

}  // namespace tabellan
