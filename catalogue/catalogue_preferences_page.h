#pragma once

#include "widgets/preferences_page.h"

class QLineEdit;

namespace tabellan {

// The Preferences page of the catalogue: the base URLs of the catalogue
// server (edit 1101) and of the download server (edit 1102), each http or
// https. A URL that is not one keeps the dialog open with a message.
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
};

}  // namespace tabellan
