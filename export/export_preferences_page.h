#pragma once

#include "widgets/preferences_page.h"

class QComboBox;
class QLineEdit;
class QStackedWidget;

namespace tabellan {

class CNetworkSettingsBox;

// The Preferences dialog's page of the export room ("Export"): where
// contacts and appointments go. Either two vdir folders (the default; read
// by khard, khal and vdirsyncer) or a CardDAV address book and a CalDAV
// calendar on a server, with the user name (a setting) and the password
// (kept in the keyring; the field is left empty to keep the stored one).
// Below them, the server's deadlines for connecting and for each reply and
// the CA file that https trusts (CNetworkSettingsBox; settings
// CExportSettings::Net). Controls by object name: "ExportStore" (the
// choice), "ContactsFolder", "CalendarFolder", "ContactsUrl", "CalendarUrl",
// "User", "Password", "ConnectTimeout", "ReplyTimeout", "CaFile" (with
// "CaFileBrowse").
class CExportPreferencesPage : public CPreferencesPage {
    Q_OBJECT
public:
    explicit CExportPreferencesPage(QWidget* parent = nullptr);

    QString Title() const override { return QStringLiteral("Export"); }
    bool Validate(QString* message) override;
    void Apply() override;

private:
    QComboBox* m_store;
    QStackedWidget* m_stack;
    QLineEdit* m_contactsFolder;
    QLineEdit* m_calendarFolder;
    QLineEdit* m_contactsUrl;
    QLineEdit* m_calendarUrl;
    QLineEdit* m_user;
    QLineEdit* m_password;
    CNetworkSettingsBox* m_network;
};

}  // namespace tabellan
