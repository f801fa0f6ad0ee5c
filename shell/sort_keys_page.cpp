/*
 * Keeps three sort key rows in two forms: the controls the user works with, and the name and
 * direction members that Keys() reads. SetDatabase fills the lists and loads the members but
 * selects nothing, so Exchange(false) must follow to show the stored keys. Exchange(true) has to
 * run before Keys(), or the result misses the user's changes. Every change of a list's selection
 * leads to ShowRadioButtons.
 */
#include "shell/sort_keys_page.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "shell/combo_selection.h"
#include "widgets/tbl_combo_box.h"

namespace tabellan {

namespace {

// Only marked for translation here; the constructor translates them with tr(), which finds them
// because the context given is this class's full name.
const char* const kRowLabels[CSortKeysPage::kRows] = {
    QT_TRANSLATE_NOOP("tabellan::CSortKeysPage", "Primary:"),
    QT_TRANSLATE_NOOP("tabellan::CSortKeysPage", "Secondary:"),
    QT_TRANSLATE_NOOP("tabellan::CSortKeysPage", "Tertiary:"),
};

}  // namespace

CSortKeysPage::CSortKeysPage(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QString::number(kResourceId));
    // Not a Tab stop of its own: its controls are, and the area scrolls
    // to the one that takes the focus.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The content follows the area's width, while its fixed height makes the area scroll when it
    // is lower than that.
    setWidgetResizable(true);
    verticalScrollBar()->setSingleStep(kLineStep);

    auto* content = new QWidget(this);
    content->setFixedHeight(kContentHeight);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    for (int i = 0; i < kRows; ++i) {
        CRow& row = m_rows[static_cast<size_t>(i)];
        row.label = new QLabel(tr(kRowLabels[i]), content);
        if (kLabelIds[i] != 0)
            row.label->setObjectName(QString::number(kLabelIds[i]));
        row.list = new CTBLComboBox(content);
        row.list->setObjectName(QString::number(kListIds[i]));
        row.label->setBuddy(row.list);
        row.ascending = new QRadioButton(tr("Ascending"), content);
        row.ascending->setObjectName(QString::number(kAscendingIds[i]));
        row.descending = new QRadioButton(tr("Descending"), content);
        row.descending->setObjectName(QString::number(kDescendingIds[i]));
        // All six radio buttons share one parent, and without a group for each row checking one
        // would uncheck those of the other rows.
        row.group = new QButtonGroup(content);
        row.group->addButton(row.ascending, 0);
        row.group->addButton(row.descending, 1);
        row.ascending->setChecked(true);

        if (i > 0)
            layout->addSpacing(6);
        layout->addWidget(row.label);
        layout->addWidget(row.list);
        auto* radios = new QHBoxLayout;
        radios->setContentsMargins(8, 0, 0, 0);
        radios->addWidget(row.ascending);
        radios->addWidget(row.descending);
        radios->addStretch(1);
        layout->addLayout(radios);
        connect(row.list, &QComboBox::currentIndexChanged, this, &CSortKeysPage::ShowRadioButtons);
    }
    layout->addStretch(1);
    setWidget(content);
    // The lists are still empty here (index -1), so all the radio buttons start hidden.
    ShowRadioButtons();
}

void CSortKeysPage::SetDatabase(const CTBLDatabase* db) {
    const int fields = db ? db->Columns().GetColumnCount() : 0;
    for (int i = 0; i < kRows; ++i) {
        CRow& row = m_rows[static_cast<size_t>(i)];
        row.list->clear();
        row.list->addItem(tr("(None)"));  // carries no field
        for (int f = 0; f < fields; ++f)
            row.list->addItem(QString::fromStdU16String(db->Columns().GetColumn(f)->GetName()), f);
        // One field: only the primary row; two fields: no tertiary row.
        row.usable = !(fields <= 1 && i >= 1) && !(fields == 2 && i == 2);
        for (QWidget* w : {static_cast<QWidget*>(row.label), static_cast<QWidget*>(row.list)})
            w->setVisible(row.usable);

        // Rows past the stored keys get an empty name and ascending: with two keys, row 2 is
        // cleared. The count is tested before GetSortKey is called.
        const bool hasKey = db && i < db->Sort().GetSortKeyCount();
        m_names[static_cast<size_t>(i)] =
            hasKey ? QString::fromStdU16String(db->Sort().GetSortKey(i).fieldName) : QString();
        m_directions[static_cast<size_t>(i)] =
            hasKey && db->Sort().GetSortKey(i).descending ? 1 : 0;
    }
    // Filling the lists already signalled changes, but before each row's usable flag was set, so
    // the buttons are brought up to date again.
    ShowRadioButtons();
}

void CSortKeysPage::Exchange(bool save) {
    for (int i = 0; i < kRows; ++i) {
        CRow& row = m_rows[static_cast<size_t>(i)];
        QString& name = m_names[static_cast<size_t>(i)];
        int& direction = m_directions[static_cast<size_t>(i)];
        if (save) {
            // Index 0 is "(None)" and -1 an empty list. Testing the index rather than the text
            // keeps the translated "(None)" from being taken for a field name.
            name = row.list->currentIndex() > 0 ? row.list->currentText() : QString();
            direction = row.descending->isChecked() ? 1 : 0;
        } else {
            // Start from "(None)", so that a row with an empty name doesn't keep an earlier
            // selection.
            row.list->setCurrentIndex(0);
            if (!name.isEmpty())
                row.list->setCurrentIndex(SelectionForName(*row.list, name, 1, 0));
            (direction == 1 ? row.descending : row.ascending)->setChecked(true);
        }
    }
    ShowRadioButtons();
}

// Names {"Name", "", "City"} with directions {0, 0, 1} give two keys: Name ascending, then City
// descending. The direction of a row without a name is ignored.
std::vector<CSortKey> CSortKeysPage::Keys() const {
    std::vector<CSortKey> keys;
    for (int i = 0; i < kRows; ++i) {
        const QString& name = m_names[static_cast<size_t>(i)];
        if (name.isEmpty())
            continue;
        CSortKey key;
        key.fieldName = name.toStdU16String();
        key.descending = m_directions[static_cast<size_t>(i)] == 1;
        keys.push_back(std::move(key));
    }
    return keys;
}

void CSortKeysPage::ShowRadioButtons() {
    for (CRow& row : m_rows) {
        const bool show = row.usable && row.list->currentIndex() > 0;
        row.ascending->setVisible(show);
        row.descending->setVisible(show);
    }
}

void CSortKeysPage::resizeEvent(QResizeEvent* event) {
    // The base class goes first, as it recalculates the scroll range for the new size.
    QScrollArea::resizeEvent(event);
    verticalScrollBar()->setValue(0);
}

}  // namespace tabellan
