/*
 * Loads the two server URLs and the network values from CCatalogueSettings into edit fields when
 * the page is built, and writes them back in Apply. Validate has to pass before Apply runs,
 * because Apply stores the texts without checking them. Both trim the URLs the same way, so what
 * was checked is what gets stored, and both accept an empty URL, which stands for the default.
 */
#include "catalogue/catalogue_preferences_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "catalogue/catalogue_settings.h"
#include "widgets/network_settings_box.h"

namespace tabellan {

CCataloguePreferencesPage::CCataloguePreferencesPage(QWidget* parent)
    : CPreferencesPage(parent),
      m_catalogue(new QLineEdit(this)),
      m_download(new QLineEdit(this)),
      m_network(new CNetworkSettingsBox(CNetSettings::kMinSeconds, CNetSettings::kMaxSeconds, true,
                                        this)) {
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
    layout->addWidget(m_network);
    layout->addStretch(1);
    m_catalogue->setObjectName(QStringLiteral("1101"));
    m_download->setObjectName(QStringLiteral("1102"));
    // The placeholder shows the address that Apply stores when the field is left empty.
    for (QLineEdit* edit : {m_catalogue, m_download}) {
        edit->setInputMethodHints(Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase);
        edit->setPlaceholderText(QString::fromLatin1(CCatalogueServers::kDefaultUrl));
    }
    const CCatalogueServers servers = CCatalogueSettings::Servers();
    m_catalogue->setText(QString::fromStdString(servers.catalogue));
    m_download->setText(QString::fromStdString(servers.download));
    const CNetSettings net = CCatalogueSettings::Net();
    // The values go in by position: connect, reply, stall, then the CA file. Swapped deadlines
    // would still compile.
    m_network->SetValues({net.connectSeconds, net.replySeconds, net.stallSeconds,
                          QString::fromStdString(net.caFile)});
}

QString CCataloguePreferencesPage::Title() const {
    return tr("Catalogue");
}

// Checks the fields in the order they are shown and stops at the first failure, so one message
// appears at a time and the focus goes to the URL it is about. For a bad URL the message pointer
// may be null.
bool CCataloguePreferencesPage::Validate(QString* message) {
    for (QLineEdit* edit : {m_catalogue, m_download}) {
        const std::string url = edit->text().trimmed().toStdString();
        const CStatus valid = url.empty() ? CStatus::Ok() : CCatalogueServers::CheckUrl(url);
        if (!valid.IsOk()) {
            if (message)
                *message = QString::fromStdString(valid.Message());
            edit->setFocus();
            edit->selectAll();
            return false;
        }
    }
    return m_network->Validate(message);
}

void CCataloguePreferencesPage::Apply() {
    CCatalogueServers servers;
    const QString catalogue = m_catalogue->text().trimmed();
    const QString download = m_download->text().trimmed();
    // A fresh CCatalogueServers already holds the defaults, so an emptied field puts the default
    // URL back in the store instead of an empty text.
    if (!catalogue.isEmpty())
        servers.catalogue = catalogue.toStdString();
    if (!download.isEmpty())
        servers.download = download.toStdString();
    CCatalogueSettings::SetServers(servers);
    const CNetworkSettingsBox::SValues values = m_network->Values();
    CNetSettings net;
    net.connectSeconds = values.connectSeconds;
    net.replySeconds = values.replySeconds;
    net.stallSeconds = values.stallSeconds;
    net.caFile = values.caFile.toStdString();
    CCatalogueSettings::SetNet(net);
}

}  // namespace tabellan
