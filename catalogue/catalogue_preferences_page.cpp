#include "catalogue/catalogue_preferences_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "catalogue/catalogue_settings.h"

namespace tabellan {

CCataloguePreferencesPage::CCataloguePreferencesPage(QWidget* parent)
    : CPreferencesPage(parent), m_catalogue(new QLineEdit(this)), m_download(new QLineEdit(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* catalogueLabel = new QLabel(tr("Catalogue server:"), this);
    catalogueLabel->setBuddy(m_catalogue);
    auto* downloadLabel = new QLabel(tr("Download server:"), this);
    downloadLabel->setBuddy(m_download);
    layout->addWidget(catalogueLabel);
    layout->addWidget(m_catalogue);
    layout->addWidget(downloadLabel);
    layout->addWidget(m_download);
    layout->addStretch(1);
    m_catalogue->setObjectName(QStringLiteral("1101"));
    m_download->setObjectName(QStringLiteral("1102"));
    for (QLineEdit* edit : {m_catalogue, m_download}) {
        edit->setInputMethodHints(Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase);
        edit->setPlaceholderText(QString::fromLatin1(CCatalogueServers::kDefaultUrl));
    }
    const CCatalogueServers servers = CCatalogueSettings::Servers();
    m_catalogue->setText(QString::fromStdString(servers.catalogue));
    m_download->setText(QString::fromStdString(servers.download));
}

QString CCataloguePreferencesPage::Title() const {
    return tr("Catalogue");
}

bool CCataloguePreferencesPage::Validate(QString* message) {
    for (QLineEdit* edit : {m_catalogue, m_download}) {
        const std::string url = edit->text().trimmed().toStdString();
        std::string why;
        if (!url.empty() && !CCatalogueServers::IsValidUrl(url, &why)) {
            if (message)
                *message = QString::fromStdString(why);
            edit->setFocus();
            edit->selectAll();
            return false;
        }
    }
    return true;
}

void CCataloguePreferencesPage::Apply() {
    CCatalogueServers servers;
    const QString catalogue = m_catalogue->text().trimmed();
    const QString download = m_download->text().trimmed();
    if (!catalogue.isEmpty())
        servers.catalogue = catalogue.toStdString();
    if (!download.isEmpty())
        servers.download = download.toStdString();
    CCatalogueSettings::SetServers(servers);
}

}  // namespace tabellan
