/*
 * Builds a scrolling column of labelled lists, one per contact property, and translates between
 * what they show and the two forms the export uses: field indexes for filling contacts and names
 * for remembering the choice. SetDatabase has to run first, as it fills the lists that the other
 * methods search and read. In every list position 0 is "None", so a position above 0 means that a
 * field is chosen.
 */
#include "export/contact_map_page.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>

#include "tbl_database.h"
#include "widgets/tbl_combo_box.h"

namespace tabellan {

namespace {

const QString kNone = QStringLiteral("None");

}  // namespace

CContactMapPage::CContactMapPage(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QString::number(kResourceId));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The content follows the viewport's width, so no horizontal bar is needed; its height stays
    // fixed, which is what makes the page scroll.
    setWidgetResizable(true);
    // Only a frame: Tab goes to its lists, which it scrolls into view.
    setFocusPolicy(Qt::NoFocus);
    verticalScrollBar()->setSingleStep(kLineStep);

    auto* content = new QWidget(this);
    content->setFixedHeight(kContentHeight);
    auto* layout = new QGridLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setVerticalSpacing(2);
    layout->setColumnStretch(1, 1);
    const auto& properties = ContactProperties();
    for (int p = 0; p < kContactPropertyCount; ++p) {
        const CContactPropertyInfo& info = properties[static_cast<size_t>(p)];
        auto* label = new QLabel(QCoreApplication::translate("contacts", info.label), content);
        auto* list = new CTBLComboBox(content);
        list->setObjectName(QString::number(info.controlId));
        label->setBuddy(list);
        list->installEventFilter(this);
        layout->addWidget(label, p, 0);
        layout->addWidget(list, p, 1);
        m_lists[static_cast<size_t>(p)] = list;
    }
    // The empty row below the last property takes up the spare height, so the rows above it are
    // not spread apart.
    layout->setRowStretch(kContactPropertyCount, 1);
    setWidget(content);
}

bool CContactMapPage::eventFilter(QObject* watched, QEvent* event) {
    // A list that gets the focus from outside the page (Shift+Tab from the
    // controls below it) is scrolled into view as Tab within the page does.
    if (event->type() == QEvent::FocusIn) {
        if (auto* list = qobject_cast<QWidget*>(watched))
            ensureWidgetVisible(list);
    }
    return QScrollArea::eventFilter(watched, event);
}

// The pointer is kept for Builder, so the database must stay alive until then or be replaced by
// another call. With null, each list holds just "None" and Builder maps nothing.
void CContactMapPage::SetDatabase(const CTBLDatabase* db) {
    m_db = db;
    QStringList names;
    for (int f = 0; db && f < db->Columns().GetColumnCount(); ++f)
        names.append(QString::fromStdU16String(db->Columns().GetColumn(f)->GetName()));
    for (CTBLComboBox* list : m_lists) {
        list->clear();
        list->addItem(kNone);
        list->addItems(names);
        list->setCurrentIndex(0);
    }
}

// A property missing from the map keeps its present choice; calling SetDatabase just before makes
// that "None".
void CContactMapPage::Select(const CExportMappings::CContactMap& map) {
    const auto& properties = ContactProperties();
    for (int p = 0; p < kContactPropertyCount; ++p) {
        const auto it = map.find(QString::fromLatin1(properties[static_cast<size_t>(p)].name));
        if (it == map.end())
            continue;
        // The result is -1 for a field that no longer exists and 0 for "None"; both leave the list
        // alone.
        const int index = List(p)->findText(*it, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index > 0)
            List(p)->setCurrentIndex(index);
    }
}

// Looks the field up by its name rather than by list position, so of two fields with the same name
// the first is used whichever entry was picked.
CContactBuilder CContactMapPage::Builder() const {
    CContactBuilder builder;
    for (int p = 0; p < kContactPropertyCount; ++p) {
        const int index = List(p)->currentIndex();
        if (index <= 0 || !m_db)
            continue;
        builder.SetField(p, m_db->Columns().FindColumn(List(p)->currentText().toStdU16String()));
    }
    return builder;
}

// The keys are the table's fixed names, not the translated labels, so Select finds them again in
// any interface language. A list at "None" adds no entry.
CExportMappings::CContactMap CContactMapPage::Map() const {
    CExportMappings::CContactMap map;
    const auto& properties = ContactProperties();
    for (int p = 0; p < kContactPropertyCount; ++p) {
        if (List(p)->currentIndex() > 0)
            map.insert(QString::fromLatin1(properties[static_cast<size_t>(p)].name),
                       List(p)->currentText());
    }
    return map;
}

}  // namespace tabellan
