/*
 * Shows the program's settings on tabbed pages and writes them back on OK. The constructor builds
 * two pages, AddPage() appends more, and OnInitDialog() loads the stored values into the controls.
 * OnOK() checks the integer field, the program page and the added pages in turn, and only when all
 * pass do StoreSettings() and the added pages' Apply() run. Refuse() leads the user to the control
 * at fault. The values of DoDataExchange() travel through members, while the program page is read
 * straight from its controls, once to check and again to store.
 */
#include "settings/preferences_dlg.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "code_page.h"
#include "platform/desktop_storage_locations.h"
#include "platform/dialer.h"
#include "platform/message_box.h"
#include "platform/platform_services.h"
#include "platform/scale_factor.h"
#include "platform/settings_store.h"
#include "settings/code_page_list.h"
#include "widgets/colour_picker.h"
#include "widgets/preferences_page.h"
#include "widgets/spin_control.h"
#include "widgets/tbl_button.h"
#include "widgets/tbl_combo_box.h"
#include "widgets/wrapped_label.h"

namespace tabellan {

namespace {

// A frame for a page that is taller than the dialog on the handheld's
// screen: the page scrolls in it, so that the tallest page does not make
// the dialog scroll on every page. Only a frame: Tab goes to its controls,
// which it scrolls into view.
QScrollArea* MakeScroller(QWidget* parent) {
    auto* scroller = new QScrollArea(parent);
    // The page follows the width of the frame, which matters because the horizontal scroll bar is
    // off.
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setFocusPolicy(Qt::NoFocus);
    return scroller;
}

// Turns `pages` to the page that holds `control`.
void ShowPageOf(QTabWidget* pages, const QWidget* control) {
    // A tab may hold a scroller with the page inside it, so the search goes by ancestry. A control
    // that is in no tab leaves the current page as it is.
    for (int i = 0; i < pages->count(); ++i) {
        const QWidget* page = pages->widget(i);
        if (page == control || page->isAncestorOf(control)) {
            pages->setCurrentIndex(i);
            return;
        }
    }
}

QString Key(const char* key) {
    return QString::fromLatin1(key);
}

// A note under a control, in the program's small grey text, its lines
// apart.
QLabel* Note(const QString& text, QWidget* parent) {
    auto* label = new CWrappedLabel(text, parent);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.9);
    label->setFont(font);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// "~" and "~/..." as the user's home folder.
QString ExpandHome(const QString& path) {
    if (path == QLatin1String("~"))
        return QDir::homePath();
    // Dropping only the "~" keeps the slash: "~/db" becomes the home folder plus "/db". Another
    // user's "~name/db" is returned unchanged.
    if (path.startsWith(QLatin1String("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}

// A scale factor typed in the C or the user's locale; 0 when not a number.
double ParseScale(const QString& text) {
    bool ok = false;
    // The C locale goes first, so "1.5" is read the same everywhere; "1,5" is then accepted where
    // the user's locale has a decimal comma. The 0 for unreadable text is refused by
    // ValidateProgramPage() as long as scale::kMin is above 0.
    double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok)
        value = QLocale().toDouble(text.trimmed(), &ok);
    return ok ? value : 0.0;
}

}  // namespace

CPreferencesDlg::CPreferencesDlg(QWidget* parent) : CTBLDialog(kResourceId, parent) {
    SetTitle(tr("Preferences"));
    SetHelpTopic(QStringLiteral("Tabellan.htm#Tabellan_Preferences"));
    SetShowInputPanel(0);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QString::number(kPages));
    m_pages->setDocumentMode(true);
    m_pages->setUsesScrollButtons(true);
    m_pages->tabBar()->setAccessibleName(tr("Preferences pages"));
    // The arrows that scroll the tabs are no Tab stops: Left and Right in
    // the tab bar, and the keys below, reach every page.
    for (QToolButton* scroll : m_pages->tabBar()->findChildren<QToolButton*>())
        scroll->setFocusPolicy(Qt::NoFocus);
    // Ctrl+Tab and Ctrl+Page Down turn to the next page, with Shift or Page
    // Up to the one before, wherever the focus is: a list or an edit would
    // otherwise keep the keys before the tab widget sees them.
    const auto turn = [this](int by, std::initializer_list<QKeyCombination> keys) {
        auto* action = new QAction(this);
        QList<QKeySequence> sequences;
        for (QKeyCombination key : keys)
            sequences << QKeySequence(key);
        action->setShortcuts(sequences);
        // The action belongs to the dialog and its shortcut holds for the whole window, so it
        // works from controls on any page.
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, by] {
            const int count = m_pages->count();
            if (count > 0)
                m_pages->setCurrentIndex((m_pages->currentIndex() + by + count) % count);
        });
        addAction(action);
    };
    turn(1, {Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageDown});
    turn(-1, {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageUp});
    // The General page must stay the first tab: OnInitDialog() opens index 0 and puts the focus in
    // this page's storage list.
    m_pages->addTab(BuildMainPage(), tr("General"));
    m_pages->addTab(BuildProgramPage(), tr("Program"));
    BodyLayout()->addWidget(m_pages, 1);
}

CPreferencesDlg::~CPreferencesDlg() = default;

QWidget* CPreferencesDlg::BuildMainPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);

    auto* storageLabel = new QLabel(tr("Save New Databases to:"), page);
    layout->addWidget(storageLabel);
    m_storageList = new CTBLComboBox(page);
    m_storageList->setObjectName(QString::number(kStorageList));
    storageLabel->setBuddy(m_storageList);
    layout->addWidget(m_storageList);

    layout->addSpacing(4);
    auto* maxResultsLabel = new QLabel(tr("Max Results on Remote Queries"), page);
    layout->addWidget(maxResultsLabel);
    auto* numberRow = new QHBoxLayout;
    numberRow->setSpacing(0);
    m_maxResultsEdit = new QLineEdit(page);
    m_maxResultsEdit->setObjectName(QString::number(kMaxResultsEdit));
    maxResultsLabel->setBuddy(m_maxResultsEdit);
    // The validator admits digits only, but also an empty text, so DoDataExchange() still has to
    // check that there is a number.
    m_maxResultsEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    // Nine digits reach 999999999 at most, which fits an int.
    m_maxResultsEdit->setMaxLength(9);
    m_maxResultsEdit->setInputMethodHints(Qt::ImhDigitsOnly);
    m_maxResultsEdit->setFixedWidth(50);
    m_maxResultsSpin = new CSpinControl(page);
    m_maxResultsSpin->setObjectName(QString::number(kMaxResultsSpin));
    m_maxResultsSpin->SetBuddy(m_maxResultsEdit);
    // The spin control takes its height from the edit, so that the two look like one field.
    m_maxResultsSpin->setFixedHeight(m_maxResultsEdit->sizeHint().height());
    numberRow->addWidget(m_maxResultsEdit);
    numberRow->addWidget(m_maxResultsSpin);
    numberRow->addStretch(1);
    layout->addLayout(numberRow);

    layout->addSpacing(4);
    m_confirmDeleteCheck = new CTBLButton(page);
    m_confirmDeleteCheck->setObjectName(QString::number(kConfirmDeleteCheck));
    m_confirmDeleteCheck->setText(tr("Confirm Record Delete"));
    layout->addWidget(m_confirmDeleteCheck);

    layout->addSpacing(4);
    m_colourPicker = new CColourPicker(page);
    m_colourPicker->setObjectName(QString::number(kColourPicker));
    m_colourPicker->setText(tr("Alternating Row Color"));
    // Any colour beyond the 40: the desktop's colour dialog.
    m_colourPicker->SetCustomText(tr("More Colors..."));
    m_colourPicker->SetCustomOpensDialog(true);
    layout->addWidget(m_colourPicker);
    layout->addStretch(1);
    return page;
}

QWidget* CPreferencesDlg::BuildProgramPage() {
    // On the handheld's screen the page is taller than the dialog: it scrolls.
    QScrollArea* scroller = MakeScroller(this);
    auto* page = new QWidget(scroller);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);

    auto* folderLabel = new QLabel(tr("Documents folder:"), page);
    layout->addWidget(folderLabel);
    auto* folderRow = new QHBoxLayout;
    m_documentsFolderEdit = new QLineEdit(page);
    m_documentsFolderEdit->setObjectName(QString::number(kDocumentsFolderEdit));
    folderLabel->setBuddy(m_documentsFolderEdit);
    // Shows the folder that an empty setting stands for; OnBrowse() also starts there when the
    // edit is empty.
    m_documentsFolderEdit->setPlaceholderText(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    m_browseButton = new QPushButton(tr("Browse..."), page);
    m_browseButton->setObjectName(QString::number(kBrowseButton));
    m_browseButton->setAccessibleName(tr("Browse for the documents folder"));
    // Return stays the dialog's OK: the button is pressed with Space.
    m_browseButton->setAutoDefault(false);
    connect(m_browseButton, &QPushButton::clicked, this, &CPreferencesDlg::OnBrowse);
    folderRow->addWidget(m_documentsFolderEdit, 1);
    folderRow->addWidget(m_browseButton);
    layout->addLayout(folderRow);
    layout->addWidget(Note(tr("Where the document list looks for databases. Empty: your documents "
                              "folder."),
                           page));

    layout->addSpacing(4);
    auto* scaleLabel = new QLabel(tr("Scale factor:"), page);
    layout->addWidget(scaleLabel);
    m_scaleFactorEdit = new QLineEdit(page);
    m_scaleFactorEdit->setObjectName(QString::number(kScaleFactorEdit));
    scaleLabel->setBuddy(m_scaleFactorEdit);
    m_scaleFactorEdit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    layout->addWidget(m_scaleFactorEdit);
    layout->addWidget(Note(
        tr("From %1 to %2; applies from the next start.").arg(scale::kMin).arg(scale::kMax), page));
    // The factor the program runs at, when --scale or QT_SCALE_FACTOR chose
    // another one than the stored.
    m_scaleInUseNote = Note(QString(), page);
    m_scaleInUseNote->setObjectName(QStringLiteral("scaleInUse"));
    // Hidden until OnInitDialog() has both factors to compare and fills in the text.
    m_scaleInUseNote->setVisible(false);
    layout->addWidget(m_scaleInUseNote);

    layout->addSpacing(4);
    auto* codePageLabel = new QLabel(tr("Code page:"), page);
    layout->addWidget(codePageLabel);
    m_codePageList = new CTBLComboBox(page);
    m_codePageList->setObjectName(QString::number(kCodePageList));
    codePageLabel->setBuddy(m_codePageList);
    layout->addWidget(m_codePageList);
    layout->addWidget(Note(tr("Must match the handheld's code page. Applies to the databases "
                              "opened from now on."),
                           page));

    layout->addSpacing(4);
    auto* dialerLabel = new QLabel(tr("Dialer command:"), page);
    layout->addWidget(dialerLabel);
    m_dialerCommandEdit = new QLineEdit(page);
    m_dialerCommandEdit->setObjectName(QString::number(kDialerCommandEdit));
    dialerLabel->setBuddy(m_dialerCommandEdit);
    layout->addWidget(m_dialerCommandEdit);
    layout->addWidget(Note(tr("The number is added as the last argument. Empty: the desktop's "
                              "handler of phone links."),
                           page));
    layout->addStretch(1);
    // The page goes into the scroller only now that its layout is complete: QScrollArea does not
    // show a widget whose layout is added afterwards. The scroller takes ownership of it.
    scroller->setWidget(page);
    return scroller;
}

// Takes a further page behind the existing tabs; null is ignored. The scroller becomes the page's
// owner, and m_extraPages remembers it for ValidateExtraPages() and OnOK(), which visit the pages
// in the order they were added. The title is read once, here.
void CPreferencesDlg::AddPage(CPreferencesPage* page) {
    if (!page)
        return;
    m_extraPages.push_back(page);
    QScrollArea* scroller = MakeScroller(this);
    scroller->setWidget(page);
    m_pages->addTab(scroller, page->Title());
}

int CPreferencesDlg::PageCount() const {
    return m_pages->count();
}

bool CPreferencesDlg::OnInitDialog() {
    ISettingsStore& store = CPlatformServices::Current().Settings();
    // DoDataExchange(false) copies these two members into the controls, so they must hold the
    // stored values before it runs; that is why they are read ahead of the base class's
    // OnInitDialog().
    m_confirmDelete = settings::ConfirmRecDelete(store) ? 1 : 0;
    m_maxResults = settings::MaxRemoteResults(store);
    if (!CTBLDialog::OnInitDialog())
        return false;
    m_maxResultsSpin->SetRange(kMinResults, kMaxResults);
    // The colour and the fields below do not pass through DoDataExchange(); they are put into
    // their controls directly.
    m_alternatingRowColour = settings::AlternatingRowColor(store);
    m_colourPicker->SetColour(m_alternatingRowColour);
    FillStorageList();

    // The settings of this desktop build.
    m_documentsFolderEdit->setText(store.ReadString(Key(settings::kDocumentsFolder), {}));
    const double storedFactor = scale::StoredFactor(store);
    // QString::number() writes a decimal point in every locale, and ParseScale() tries that form
    // first, so the text shown can be read back.
    m_scaleFactorEdit->setText(QString::number(storedFactor));
    const double running = scale::Current();
    m_scaleInUseNote->setText(
        tr("Tabellan runs at %1 now (chosen by --scale or QT_SCALE_FACTOR at its start).")
            .arg(running));
    // The tolerance keeps rounding in the last digits of a double from counting as a difference.
    // Running at 1.5 with 1 stored shows the note; equal factors do not.
    m_scaleInUseNote->setVisible(scale::Applied() && qAbs(running - storedFactor) > 1e-9);
    FillCodePages(store.ReadString(Key(settings::kCodePage), {}));
    m_dialerCommandEdit->setText(
        store.ReadString(QString::fromLatin1(CDesktopDialer::kCommandKey), {}));
    m_pages->setCurrentIndex(0);
    m_storageList->setFocus();
    return true;
}

// Lists main memory and the storage cards, from m_locations when it is set and from the platform
// otherwise. The position in the list is the stored setting: 0 is main memory and cards[0], shown
// as card 1, is 1. Items must therefore keep this order.
void CPreferencesDlg::FillStorageList() {
    const IStorageLocations& locations =
        m_locations ? *m_locations : CPlatformServices::Current().StorageLocations();
    const std::vector<std::string> cards = locations.StorageCards();
    m_storageList->clear();
    m_storageList->addItem(tr("Main Memory"));
    for (size_t i = 0; i < cards.size(); ++i) {
        m_storageList->addItem(tr("Storage card %1(if available)").arg(i + 1));
        m_storageList->setItemData(static_cast<int>(i + 1), QString::fromStdString(cards[i]),
                                   Qt::ToolTipRole);
    }
    const int stored =
        CPlatformServices::Current().Settings().ReadInt(Key(settings::kLocationNdx), 0);
    // A stored index can outlive its card: 2 with a single card present (two items) falls back to
    // main memory.
    m_storageList->setCurrentIndex(stored >= 0 && stored < m_storageList->count() ? stored : 0);
}

// Selects the entry for the stored page in one of three ways: a listed page or an alias of one
// selects its entry, a page known only to iconv is appended as an extra item, and an empty or
// unknown name selects the default page.
void CPreferencesDlg::FillCodePages(const QString& stored) {
    m_codePageList->clear();
    m_codePageList->addItems(CCodePageList::SingleByte());
    QString current = CCodePageList::Find(stored);
    if (current.isEmpty() && CCodePageList::IsKnown(stored)) {
        // A page iconv knows but the databases cannot use (UTF-8): shown as
        // stored, so that the box tells what the settings hold.
        current = stored.trimmed();
        m_codePageList->addItem(current);
        m_codePageList->setItemData(m_codePageList->count() - 1,
                                    tr("Not a single-byte code page: databases are read as %1.")
                                        .arg(QString::fromLatin1(CCodePage::kDefaultName)),
                                    Qt::ToolTipRole);
    }
    if (current.isEmpty())
        current = CCodePageList::Find(QString::fromLatin1(CCodePage::kDefaultName));
    // findText() gives -1 when the text is not in the list; the first entry is selected then.
    m_codePageList->setCurrentIndex(std::max(0, m_codePageList->findText(current)));
    // StoreSettings() compares against this text, so the setting is rewritten only after the user
    // picks another entry. A stored "CP1252", shown as WINDOWS-1252, keeps its spelling, and an
    // empty setting stays empty although the default page is shown.
    m_codePageList->setProperty("shownAtOpening", m_codePageList->currentText());
}

// With `save` false, fills the two controls from the members; with true, checks the number and
// reads them back. Both members change only after the checks, so a refusal leaves them as they
// were.
bool CPreferencesDlg::DoDataExchange(bool save) {
    if (!save) {
        m_confirmDeleteCheck->setChecked(m_confirmDelete != 0);
        m_maxResultsEdit->setText(QString::number(m_maxResults));
        return true;
    }
    // The standard messages of an integer field with a range.
    bool ok = false;
    // An empty edit fails to convert and gets the first message. Both limits of the range are
    // themselves allowed.
    const qlonglong value = m_maxResultsEdit->text().trimmed().toLongLong(&ok);
    if (!ok) {
        Refuse(m_maxResultsEdit, tr("Please enter an integer."));
        return false;
    }
    if (value < kMinResults || value > kMaxResults) {
        Refuse(m_maxResultsEdit,
               tr("Please enter an integer between %1 and %2.").arg(kMinResults).arg(kMaxResults));
        return false;
    }
    m_maxResults = static_cast<int>(value);
    m_confirmDelete = m_confirmDeleteCheck->isChecked() ? 1 : 0;
    return true;
}

// Reports a value that cannot be accepted and takes the user to it. The page is turned first,
// because a control on a hidden page cannot be seen or take the focus. The focus is set after the
// message box has closed, and the text is selected so that typing replaces it.
void CPreferencesDlg::Refuse(QWidget* control, const QString& message) {
    ShowPageOf(m_pages, control);
    if (!message.isEmpty())
        ShowMessage(this, message);
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
}

// Checks the folder, the scale factor and the dialer, and stops at the first one refused. It
// expands and parses the folder and the factor with the same helpers as StoreSettings(), so the
// value checked is the value stored; keep the two in step.
bool CPreferencesDlg::ValidateProgramPage() {
    const QString folder = ExpandHome(m_documentsFolderEdit->text().trimmed());
    if (!folder.isEmpty()) {
        const QFileInfo info(folder);
        // A relative path is refused even if the folder exists, since its meaning would change
        // with the directory the program is started from. "~/db" passes, as it is already expanded
        // here.
        if (!info.isAbsolute() || !info.isDir()) {
            Refuse(m_documentsFolderEdit,
                   tr("The documents folder must be the full path of a folder that "
                      "exists, or empty."));
            return false;
        }
    }
    const double factor = ParseScale(m_scaleFactorEdit->text());
    // Unreadable text arrives as 0 and gets the same message as a number out of range.
    if (factor < scale::kMin || factor > scale::kMax) {
        Refuse(
            m_scaleFactorEdit,
            tr("Please enter a scale factor between %1 and %2.").arg(scale::kMin).arg(scale::kMax));
        return false;
    }
    const QStringList command = CDesktopDialer::SplitCommand(m_dialerCommandEdit->text());
    // Only the first word, the program, is checked; its arguments are taken as they are. An empty
    // command is valid and skips the check.
    if (!command.isEmpty()) {
        const QString& program = command.first();
        const QFileInfo info(ExpandHome(program));
        // A name with a slash must be the full path of an executable file: "~/bin/dial" is
        // expanded and can pass, "bin/dial" is relative and cannot. A bare name such as "dial" is
        // looked up in PATH.
        const bool runnable = program.contains(QLatin1Char('/'))
                                  ? info.isAbsolute() && info.isFile() && info.isExecutable()
                                  : !QStandardPaths::findExecutable(program).isEmpty();
        if (!runnable) {
            Refuse(m_dialerCommandEdit,
                   tr("The dialer program \"%1\" cannot be found.").arg(program));
            return false;
        }
    }
    return true;
}

// Asks the added pages in order and stops at the first refusal. A page that gives no message is
// still brought to the front.
bool CPreferencesDlg::ValidateExtraPages() {
    for (CPreferencesPage* page : m_extraPages) {
        QString message;
        if (!page->Validate(&message)) {
            ShowPageOf(m_pages, page);
            if (!message.isEmpty())
                ShowMessage(this, message);
            return false;
        }
    }
    return true;
}

// Relies on the checks in OnOK() having passed: m_maxResults and m_confirmDelete must already hold
// the values read from the controls, and the program page is parsed again here without being
// checked.
void CPreferencesDlg::StoreSettings() {
    ISettingsStore& store = CPlatformServices::Current().Settings();
    // Keeps the 24 colour bits: 0xFF102030 is stored as 0x00102030, which also stays positive as
    // an int.
    m_alternatingRowColour = m_colourPicker->GetColour() & 0x00FFFFFF;
    // In force at once: the record list and the Field Definitions list
    // read the colour from the settings.
    store.WriteInt(Key(settings::kAlternatingRowColor), static_cast<int>(m_alternatingRowColour));
    store.WriteInt(Key(settings::kConfirmRecDelete), m_confirmDelete);
    store.WriteInt(Key(settings::kMaxRemoteResults), m_maxResults);
    // A list without a selection reports -1, which is stored as 0, main memory.
    store.WriteInt(Key(settings::kLocationNdx), std::max(0, m_storageList->currentIndex()));

    // The desktop settings are written when they changed, so that one left
    // at its default follows the program's default.
    const auto writeChanged = [&store](const QString& key, const QString& value) {
        // A missing key reads as empty, so an empty value for it changes nothing. Emptying a field
        // that had a value removes the key instead of storing an empty text.
        if (store.ReadString(key, {}) == value)
            return;
        if (value.isEmpty())
            store.Remove(key);
        else
            store.WriteString(key, value);
    };
    const QString folder = ExpandHome(m_documentsFolderEdit->text().trimmed());
    // The path is normalised before it is compared, so "/data//db/" counts as the stored
    // "/data/db" and is not written again.
    writeChanged(Key(settings::kDocumentsFolder),
                 folder.isEmpty() ? folder : QDir::cleanPath(folder));
    const double factor = ParseScale(m_scaleFactorEdit->text());
    // Compared as numbers, not as text: "1.50" for a stored 1.5 writes nothing.
    if (factor != scale::StoredFactor(store))
        store.WriteString(Key(settings::kScaleFactor), QString::number(factor));
    if (m_codePageList->currentText() != m_codePageList->property("shownAtOpening").toString())
        writeChanged(Key(settings::kCodePage), m_codePageList->currentText());
    writeChanged(QString::fromLatin1(CDesktopDialer::kCommandKey),
                 m_dialerCommandEdit->text().trimmed());
}

// The checks run from left to right and stop at the first that fails, so the user gets one message
// at a time and the dialog stays open.
void CPreferencesDlg::OnOK() {
    // Every value of every page is checked before anything is stored.
    if (!UpdateData(true) || !ValidateProgramPage() || !ValidateExtraPages())
        return;
    StoreSettings();
    // The added pages store their own values, after the dialog's settings are written and before
    // the dialog closes.
    for (CPreferencesPage* page : m_extraPages)
        page->Apply();
    accept();
}

void CPreferencesDlg::OnBrowse() {
    // The home folder is expanded first, because the file dialog needs a real path to start from.
    QString start = ExpandHome(m_documentsFolderEdit->text().trimmed());
    if (start.isEmpty())
        start = m_documentsFolderEdit->placeholderText();
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Documents folder"), start,
                                                             QFileDialog::ShowDirsOnly);
    // Cancelling returns an empty text and leaves the edit alone. A chosen folder only goes into
    // the edit; it is checked and stored on OK like a typed one.
    if (!folder.isEmpty())
        m_documentsFolderEdit->setText(QDir::toNativeSeparators(folder));
}

}  // namespace tabellan
