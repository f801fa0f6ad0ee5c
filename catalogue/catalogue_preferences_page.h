#pragma once

#include "widgets/preferences_page.h"

class QLineEdit;

namespace tabellan {

class CNetworkSettingsBox;

// The Preferences page of the catalogue: the base URLs of the catalogue
// server (edit 1101) and of the download server (edit 1102), each http or
// https, and the deadlines and CA file of its requests
// (CNetworkSettingsBox). A URL that is not one, or a CA file that cannot be
// read, keeps the dialog open with a message.
class CCataloguePreferencesPage : public CPreferencesPage {
    Q_OBJECT
public:
    explicit CCataloguePreferencesPage(QWidget* parent = nullptr);

    QString Title() const override;
    bool Validate(QString* message) override;
    void Apply() override;

private:
    QLineEdit* m_catalogue;
    QLineEdit* m_download;
    CNetworkSettingsBox* m_network;
};

}  // namespace tabellan
