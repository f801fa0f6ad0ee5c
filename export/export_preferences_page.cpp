/*
 * Edits where exports go: local folders or a server, with the server's addresses, login and
 * network limits. The constructor loads the current settings into two stacked pages, and the store
 * list picks the one shown. Index 0 means folders and 1 the server in the list, in the stack, in
 * Validate and in Apply, so the order must change in all of them together. Validate checks the
 * chosen page; Apply writes both.
 */
#include "export/export_preferences_page.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "export/dav_store.h"
#include "export/export_settings.h"
#include "platform/keyring.h"
#include "platform/platform_services.h"
#include "platform/settings_store.h"
#include "widgets/network_settings_box.h"
#include "widgets/password_edit.h"

namespace tabellan {

namespace {

// The object name gives the edit a fixed handle that does not depend on translation; the parent
// owns the edit.
QLineEdit* MakeEdit(const char* name, const QString& text, QWidget* parent) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

}  // namespace

CExportPreferencesPage::CExportPreferencesPage(QWidget* parent) : CPreferencesPage(parent) {
    auto* layout = new QVBoxLayout(this);
    auto* choice = new QFormLayout;
    m_store = new QComboBox(this);
    m_store->setObjectName(QStringLiteral("ExportStore"));
    // The order of these two entries must match the order in which the pages are added to the
    // stack below.
    m_store->addItem(tr("Folders (vdir)"));
    m_store->addItem(tr("CardDAV/CalDAV server"));
    choice->addRow(tr("Export to:"), m_store);
    layout->addLayout(choice);

    m_stack = new QStackedWidget(this);
    auto* folders = new QWidget(m_stack);
    auto* folderForm = new QFormLayout(folders);
    folderForm->setContentsMargins(0, 0, 0, 0);
    // Shows the folder in effect, so Apply has to recognize the default again when it stores the
    // text.
    m_contactsFolder =
        MakeEdit("ContactsFolder", CExportSettings::Folder(EPimKind::kContacts), folders);
    m_calendarFolder =
        MakeEdit("CalendarFolder", CExportSettings::Folder(EPimKind::kCalendar), folders);
    folderForm->addRow(tr("Contacts:"), m_contactsFolder);
    folderForm->addRow(tr("Calendar:"), m_calendarFolder);
    m_stack->addWidget(folders);

    auto* server = new QWidget(m_stack);
    auto* serverForm = new QFormLayout(server);
    serverForm->setContentsMargins(0, 0, 0, 0);
    m_contactsUrl = MakeEdit("ContactsUrl", CExportSettings::Url(EPimKind::kContacts), server);
    m_contactsUrl->setPlaceholderText(QStringLiteral("https://dav.example.org/user/contacts/"));
    m_calendarUrl = MakeEdit("CalendarUrl", CExportSettings::Url(EPimKind::kCalendar), server);
    m_calendarUrl->setPlaceholderText(QStringLiteral("https://dav.example.org/user/calendar/"));
    m_user = MakeEdit("User", CExportSettings::User(), server);
    // Hidden, and kept from the on-screen keyboard's capitals and learning.
    m_password = new CPasswordEdit(server);
    m_password->setObjectName(QStringLiteral("Password"));
    // The stored password is not loaded into the field. It starts empty, and Apply takes an empty
    // field to mean no change.
    m_password->setPlaceholderText(tr("Stored password kept"));
    serverForm->addRow(tr("Address book:"), m_contactsUrl);
    serverForm->addRow(tr("Calendar:"), m_calendarUrl);
    serverForm->addRow(tr("User name:"), m_user);
    serverForm->addRow(tr("Password:"), m_password);
    m_stack->addWidget(server);
    layout->addWidget(m_stack);
    // The deadlines and the CA file serve the server only.
    m_network = new CNetworkSettingsBox(CNetSettings::kMinSeconds, CNetSettings::kMaxSeconds, false,
                                        server);
    serverForm->addRow(m_network);
    const CNetSettings net = CExportSettings::Net();
    m_network->SetValues({net.connectSeconds, net.replySeconds, net.stallSeconds,
                          QString::fromStdString(net.caFile)});
    layout->addStretch(1);

    // The stack takes the size of the page shown, not of its largest page, so
    // that the folders' page does not scroll on the handheld's screen.
    const auto show = [this](int index) {
        // A stacked layout counts a page with the Ignored policy as having no size, so only the
        // page at index contributes. With index 0 the folders' page is Preferred and the server's
        // page is Ignored; switching swaps them.
        for (int i = 0; i < m_stack->count(); ++i) {
            const auto policy = i == index ? QSizePolicy::Preferred : QSizePolicy::Ignored;
            m_stack->widget(i)->setSizePolicy(policy, policy);
        }
        m_stack->setCurrentIndex(index);
    };
    connect(m_store, &QComboBox::currentIndexChanged, m_stack, show);
    m_store->setCurrentIndex(CExportSettings::Backend() == CExportSettings::EBackend::kDav ? 1 : 0);
    // Called directly because setting index 0 on a list that already stands at 0 emits no signal,
    // and the page policies would stay unset.
    show(m_store->currentIndex());
}

// Checks only the page that is chosen, so an unfinished server setup does not keep the user from
// exporting to folders. On failure it fills message, puts the focus on the edit at fault where one
// is known, and returns false.
bool CExportPreferencesPage::Validate(QString* message) {
    if (m_store->currentIndex() == 0) {
        for (QLineEdit* edit : {m_contactsFolder, m_calendarFolder}) {
            const QString folder = edit->text().trimmed();
            // Only the form of the path is checked, not whether the folder exists: "contacts/work"
            // is refused, "/data/contacts" passes. Both folders are required, unlike the server's
            // addresses.
            if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) {
                *message = tr("Give the full path of a folder, such as %1.")
                               .arg(CExportSettings::DefaultFolder(EPimKind::kContacts));
                edit->setFocus();
                return false;
            }
        }
        return true;
    }
    for (QLineEdit* edit : {m_contactsUrl, m_calendarUrl}) {
        const QString url = edit->text().trimmed();
        if (url.isEmpty())
            continue;  // that kind is not exported until an address is set
        // A temporary store tries the address, so the rules for it stay in CDavStore and its own
        // message reaches the user. It gets an empty password, as the typed one is not needed
        // here.
        CDavStore store(url.toStdString(), EPimKind::kContacts, m_user->text().toStdString(),
                        std::string());
        if (const CStatus opened = store.Open(); !opened.IsOk()) {
            *message = QString::fromStdString(opened.Message());
            edit->setFocus();
            return false;
        }
    }
    // Reached only for the server, whose page holds the network settings.
    return m_network->Validate(message);
}

// Stores the values of both pages whichever store is chosen, so switching back later finds the
// other page's values again.
void CExportPreferencesPage::Apply() {
    ISettingsStore& settings = CPlatformServices::Current().Settings();
    const bool dav = m_store->currentIndex() == 1;
    settings.WriteString(CExportSettings::kStore,
                         dav ? QStringLiteral("dav") : QStringLiteral("vdir"));
    // The default folder is recorded by having no entry, so it is not fixed in the settings. The
    // comparison is on the trimmed text exactly: the default path with an added slash at its end
    // is stored as a folder of its own.
    const auto folder = [&](const char* key, QLineEdit* edit, EPimKind kind) {
        const QString text = edit->text().trimmed();
        if (text == CExportSettings::DefaultFolder(kind))
            settings.Remove(key);
        else
            settings.WriteString(key, text);
    };
    folder(CExportSettings::kContactsFolder, m_contactsFolder, EPimKind::kContacts);
    folder(CExportSettings::kCalendarFolder, m_calendarFolder, EPimKind::kCalendar);
    const CNetworkSettingsBox::SValues values = m_network->Values();
    // Starts from the stored values, so members not assigned below keep theirs when the whole
    // structure is written back.
    CNetSettings net = CExportSettings::Net();
    net.connectSeconds = values.connectSeconds;
    net.replySeconds = values.replySeconds;
    net.caFile = values.caFile.toStdString();
    CExportSettings::SetNet(net);
    settings.WriteString(CExportSettings::kContactsUrl, m_contactsUrl->text().trimmed());
    settings.WriteString(CExportSettings::kCalendarUrl, m_calendarUrl->text().trimmed());
    // Trimmed once and used for both the setting and the keyring account, so the password is filed
    // under the same name that is stored.
    const QString user = m_user->text().trimmed();
    settings.WriteString(CExportSettings::kUser, user);
    // The account name is made from the user name, so a password without one is not written. A
    // changed user name with an empty password field writes nothing to the keyring.
    if (!m_password->text().isEmpty() && !user.isEmpty()) {
        QString error;
        CPlatformServices::Current().Keyring().WritePassword(CExportSettings::KeyringAccount(user),
                                                             m_password->text(), error);
        // Clearing the field removes the typed text from the page and keeps a second Apply from
        // writing it again.
        m_password->clear();
    }
}

}  // namespace tabellan
