/*
 * Runs the choice of a field's type together with the options that belong to it. SetFromColumn
 * copies a column's type and options into members of the pages, OnInitDialog moves those members
 * into the controls, DoDataExchange brings the shown page's controls back, and ApplyToColumn
 * writes the members into a column. The pages are made once, on first need, and sit hidden in one
 * layout; m_shown names the visible one. The type list's index doubles as the type code
 * throughout, so a change of index alone decides the page, the toolbar and the help topic.
 */
#include "editing/field_type_dlg.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QToolBar>

#include "editing/checkbox_options_page.h"
#include "editing/date_options_page.h"
#include "editing/field_toolbar_images.h"
#include "editing/list_items_page.h"
#include "editing/no_options_page.h"
#include "editing/sequence_options_page.h"
#include "editing/text_options_page.h"
#include "editing/time_options_page.h"
#include "field_options.h"
#include "tbl_column.h"
#include "tbl_database.h"
#include "widgets/field_type_names.h"
#include "widgets/tbl_combo_box.h"

namespace tabellan {

namespace {

// Indexed by type code, so the order here must follow the codes: entry 4 gives the topic
// "Tabellan.htm#Datatype_Details_Date".
const char* const kHelpAnchors[kFieldTypeCount] = {
    "Text", "Number", "Sequence", "Checkbox", "Date", "Time", "List", "Phone", "EMail", "URL",
};

}  // namespace

CFieldTypeDlg::CFieldTypeDlg(QWidget* parent) : CTBLDialog(kResourceId, parent) {
    SetTitle(tr("Field Type"));
    SetShowInputPanel(0);

    m_toolBar = new QToolBar(this);
    m_toolBar->setAccessibleName(tr("List item commands"));
    m_toolBar->setObjectName(QString::number(kListToolBar));
    m_toolBar->setIconSize(QSize(CFieldToolbarImages::kWidth, CFieldToolbarImages::kHeight));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    struct CButton {
        CFieldToolbarImages::EImage image;
        const char* tip;
        int id;
    };
    // The order fixes the indexes in m_listActions, and UpdateListButtons counts on Add being
    // entry 0.
    const CButton buttons[] = {
        {CFieldToolbarImages::kInsert, QT_TR_NOOP("Add"), CListItemsPage::kAdd},
        {CFieldToolbarImages::kRemove, QT_TR_NOOP("Delete"), CListItemsPage::kDelete},
        {CFieldToolbarImages::kMoveUp, QT_TR_NOOP("Move Up"), CListItemsPage::kMoveUp},
        {CFieldToolbarImages::kMoveDown, QT_TR_NOOP("Move Down"), CListItemsPage::kMoveDown},
    };
    // The separator goes in before entry 2, which parts Add and Delete from the two move commands.
    for (size_t i = 0; i < std::size(buttons); ++i) {
        if (i == 2)
            m_toolBar->addSeparator();
        const CButton& b = buttons[i];
        QAction* action = m_toolBar->addAction(CFieldToolbarImages::Icon(b.image), tr(b.tip));
        action->setObjectName(QString::number(b.id));
        action->setToolTip(tr(b.tip));
        // The lambda outlives this constructor, so it takes the id by value; a reference into the
        // local buttons array would dangle. It tests m_listPage because the toolbar exists before
        // the pages do.
        const int id = b.id;
        connect(action, &QAction::triggered, this, [this, id] {
            if (m_listPage)
                m_listPage->OnCommand(id);
        });
        m_listActions[i] = action;
    }
    m_toolBar->setVisible(false);

    auto* typeRow = new QHBoxLayout;
    m_typeList = new CTBLComboBox(this);
    m_typeList->setObjectName(QString::number(kTypeList));
    m_typeList->setMaxVisibleItems(kFieldTypeCount);
    auto* typeLabel = new QLabel(tr("Type:"), this);
    typeLabel->setBuddy(m_typeList);
    typeRow->addWidget(typeLabel);
    typeRow->addWidget(m_typeList, 1);

    m_pageArea = new QWidget(this);
    m_pageArea->setObjectName(QString::number(kPageArea));
    auto* areaLayout = new QVBoxLayout(m_pageArea);
    areaLayout->setContentsMargins(0, 0, 0, 3);

    BodyLayout()->addWidget(m_toolBar);
    BodyLayout()->addLayout(typeRow);
    BodyLayout()->addWidget(m_pageArea, 1);

    // The index can change before MakePages has run, so the page is switched only once m_textPage
    // is set. The help topic needs no page and follows at once; with nothing selected (index -1)
    // it is cleared.
    connect(m_typeList, &QComboBox::currentIndexChanged, this, [this] {
        const int type = m_typeList->currentIndex();
        SetHelpTopic(type >= 0 ? HelpTopicOfType(type) : QString());
        if (m_textPage)
            ShowPageOfSelectedType();
    });
}

CFieldTypeDlg::~CFieldTypeDlg() = default;

QString CFieldTypeDlg::HelpTopicOfType(int type) {
    if (type < 0 || type >= kFieldTypeCount)
        return {};
    return QStringLiteral("Tabellan.htm#Datatype_Details_") + QLatin1String(kHelpAnchors[type]);
}

// Called from both SetFromColumn and OnInitDialog, whichever comes first; m_textPage stands for
// the whole set, so later calls return at once and the data already in the pages survives.
void CFieldTypeDlg::MakePages() {
    if (m_textPage)
        return;
    // The Date page is told before it is made whether the database is new.
    const bool isNew = Database() && Database()->File().IsNew();
    m_textPage = new CTextOptionsPage(m_pageArea);
    m_sequencePage = new CSequenceOptionsPage(m_pageArea);
    m_checkboxPage = new CCheckboxOptionsPage(m_pageArea);
    m_datePage = new CDateOptionsPage(isNew, m_pageArea);
    m_timePage = new CTimeOptionsPage(m_pageArea);
    m_listPage = new CListItemsPage(m_pageArea);
    m_noOptionsPage = new CNoOptionsPage(m_pageArea);
    for (CFieldTypePage* page :
         {static_cast<CFieldTypePage*>(m_textPage), static_cast<CFieldTypePage*>(m_sequencePage),
          static_cast<CFieldTypePage*>(m_checkboxPage), static_cast<CFieldTypePage*>(m_datePage),
          static_cast<CFieldTypePage*>(m_timePage), static_cast<CFieldTypePage*>(m_listPage),
          static_cast<CFieldTypePage*>(m_noOptionsPage)}) {
        // A hidden widget takes no room in a layout, so the area holds all the pages while only
        // the visible one fills it.
        m_pageArea->layout()->addWidget(page);
        page->setVisible(false);
    }
    connect(m_listPage, &CListItemsPage::selectionStateChanged, this,
            &CFieldTypeDlg::UpdateListButtons);
}

// Phone, E-Mail and Web URL share one page. Number and codes outside the list give null, so
// callers must test the result.
CFieldTypePage* CFieldTypeDlg::PageOfType(int type) const {
    switch (type) {
        case kFieldText:
            return m_textPage;
        case kFieldSequence:
            return m_sequencePage;
        case kFieldCheckbox:
            return m_checkboxPage;
        case kFieldDate:
            return m_datePage;
        case kFieldTime:
            return m_timePage;
        case kFieldList:
            return m_listPage;
        case kFieldPhone:
        case kFieldEMail:
        case kFieldWebUrl:
            return m_noOptionsPage;
        default:
            return nullptr;
    }
}

// Call this before exec(): it fills only the pages' members, and OnInitDialog later carries them
// into the controls. A type that matches none of the branches just sets the index. Sequence
// numbers become text here, 5 turning into "5", because that page keeps its entries as typed;
// ApplyToColumn turns them back with ReadValue.
void CFieldTypeDlg::SetFromColumn(const CTBLColumn& column) {
    MakePages();
    m_typeIndex = column.GetType();
    if (const auto* text = column.OptionsAs<CTextOptions>()) {
        m_textPage->m_autoCapitalize = text->m_autoCapitalize;
    } else if (const auto* sequence = column.OptionsAs<CSequenceOptions>()) {
        m_sequencePage->m_firstValue = QString::number(sequence->m_nextValue);
        m_sequencePage->m_increment = QString::number(sequence->m_increment);
    } else if (const auto* check = column.OptionsAs<CCheckboxOptions>()) {
        m_checkboxPage->m_defaultChecked = check->m_defaultChecked;
    } else if (const auto* date = column.OptionsAs<CDateOptions>()) {
        m_datePage->m_defaultCurrentDate = date->m_defaultCurrentDate;
        m_datePage->m_convertFrom = date->m_convertFrom;
        m_datePage->m_dateOrder = date->m_convertFromOrder;
    } else if (const auto* time = column.OptionsAs<CTimeOptions>()) {
        m_timePage->m_defaultCurrentTime = time->m_defaultCurrentTime;
    } else if (const auto* list = column.OptionsAs<CListOptions>()) {
        m_listPage->m_items.clear();
        for (const std::u16string& item : list->m_items)
            m_listPage->m_items << QString::fromStdU16String(item);
    }
}

// Reads the pages' members, not their controls, so it relies on DoDataExchange(true) having
// succeeded first. An index outside the type codes leaves the column untouched.
void CFieldTypeDlg::ApplyToColumn(CTBLColumn& column) const {
    if (m_typeIndex < 0 || m_typeIndex >= kFieldTypeCount)
        return;
    // The type must be set before the options are looked up, since the branches below pick the
    // page by the options the column holds now.
    column.SetType(m_typeIndex);
    if (auto* text = column.OptionsAs<CTextOptions>()) {
        text->m_autoCapitalize = m_textPage->m_autoCapitalize;
    } else if (auto* sequence = column.OptionsAs<CSequenceOptions>()) {
        sequence->m_nextValue = CSequenceOptionsPage::ReadValue(m_sequencePage->m_firstValue);
        sequence->m_increment = CSequenceOptionsPage::ReadValue(m_sequencePage->m_increment);
    } else if (auto* check = column.OptionsAs<CCheckboxOptions>()) {
        check->m_defaultChecked = m_checkboxPage->m_defaultChecked;
    } else if (auto* date = column.OptionsAs<CDateOptions>()) {
        date->m_defaultCurrentDate = m_datePage->m_defaultCurrentDate;
        date->m_convertFrom = m_datePage->m_convertFrom;
        date->m_convertFromOrder = m_datePage->m_dateOrder;
    } else if (auto* time = column.OptionsAs<CTimeOptions>()) {
        time->m_defaultCurrentTime = m_timePage->m_defaultCurrentTime;
    } else if (auto* list = column.OptionsAs<CListOptions>()) {
        // The page holds the complete list, so the old items are replaced, not merged.
        list->m_items.clear();
        for (const QString& item : m_listPage->m_items)
            list->m_items.push_back(item.toStdU16String());
    }
}

bool CFieldTypeDlg::OnInitDialog() {
    MakePages();
    if (!CTBLDialog::OnInitDialog())
        return false;
    {
        // Adding the first entry to an empty combo box selects it and would signal a change,
        // switching pages in the middle of the setup. With signals blocked, the help topic and the
        // page have to be set by hand below.
        const QSignalBlocker quiet(m_typeList);
        m_typeList->clear();
        for (int type = 0; type < kFieldTypeCount; ++type)
            m_typeList->addItem(CFieldTypeNames::Name(type));
        m_typeList->setCurrentIndex(m_typeIndex);
    }
    SetHelpTopic(HelpTopicOfType(m_typeIndex));
    // The pages may have been made before the database was set, so both values are given again
    // here, ahead of the transfer into the controls.
    m_datePage->m_isNew = Database() && Database()->File().IsNew();
    m_listPage->m_codePage = Database() ? &Database()->CodePage() : nullptr;
    // Each page shows its data.
    for (int type = 0; type < kFieldTypeCount; ++type) {
        if (CFieldTypePage* page = PageOfType(type))
            page->DoDataExchange(false);
    }
    for (int type = 0; type < kFieldTypeCount; ++type) {
        if (CFieldTypePage* page = PageOfType(type))
            page->setVisible(false);
    }
    // Forgetting the last page makes ShowPageOfSelectedType see a difference. Otherwise a second
    // run with the same type would find its page equal to m_shown and leave it hidden.
    m_shown = nullptr;
    ShowPageOfSelectedType();
    m_typeList->setFocus();
    return true;
}

bool CFieldTypeDlg::DoDataExchange(bool save) {
    if (!save)
        return true;
    const int type = m_typeList->currentIndex();
    // Number has no page, so m_shown is null and there is nothing to check. When the page refuses
    // an entry, m_typeIndex keeps its former value.
    if (m_shown && !m_shown->DoDataExchange(true))
        return false;
    m_typeIndex = type;
    return true;
}

// Either side of the switch may be null: going from Text to Number only hides a page, and going
// back only shows one.
void CFieldTypeDlg::ShowPageOfSelectedType() {
    const int type = m_typeList->currentIndex();
    const bool list = type == kFieldList;
    m_toolBar->setVisible(list);
    CFieldTypePage* page = PageOfType(type);
    if (page != m_shown) {
        if (page)
            page->setVisible(true);
        if (m_shown)
            m_shown->setVisible(false);
        m_shown = page;
    }
    // The first row is selected each time List is chosen, so the commands have a row to act on.
    // With no rows, only Add stays enabled.
    if (list) {
        const bool hasRows = m_listPage->List()->count() > 0;
        if (hasRows)
            m_listPage->List()->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        UpdateListButtons(hasRows);
    }
}

void CFieldTypeDlg::UpdateListButtons(bool hasSelection) {
    // Starts at 1 to leave Add enabled, as it needs no selected row; the other three act on one.
    for (size_t i = 1; i < m_listActions.size(); ++i)
        m_listActions[i]->setEnabled(hasSelection);
}

}  // namespace tabellan
