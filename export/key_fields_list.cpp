/*
 * Shows a database's fields as check boxes and remembers whether the ticks come from a preset or
 * from a choice. Row i stands for field i, so rows are used directly as field indexes. Qt reports
 * a tick set by code just like one made by the user; m_setting, raised around the list's own
 * changes, tells the two apart.
 */
#include "export/key_fields_list.h"

#include <algorithm>

#include "tbl_database.h"

namespace tabellan {

CKeyFieldsList::CKeyFieldsList(QWidget* parent) : QListWidget(parent) {
    setObjectName(QString::fromLatin1(kObjectName));
    setSelectionMode(QAbstractItemView::NoSelection);
    connect(this, &QListWidget::itemChanged, this, [this] {
        if (!m_setting)
            m_chosen = true;
    });
}

// Room for kVisibleRows rows and the frame: rows of 20 pixels with a frame of 1 give 62. An empty
// list has no row to measure, so the font's height stands in.
QSize CKeyFieldsList::sizeHint() const {
    const int row = count() > 0 ? sizeHintForRow(0) : fontMetrics().height() + 4;
    return {QListWidget::sizeHint().width(), row * kVisibleRows + 2 * frameWidth()};
}

void CKeyFieldsList::SetDatabase(const CTBLDatabase* db) {
    m_setting = true;
    clear();
    // A null database leaves the list empty.
    for (int f = 0; db && f < db->Columns().GetColumnCount(); ++f) {
        auto* item = new QListWidgetItem(
            QString::fromStdU16String(db->Columns().GetColumn(f)->GetName()), this);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    m_setting = false;
    m_chosen = false;
    // Comes after the filling, so that the height is taken from a real row.
    setFixedHeight(sizeHint().height());
}

void CKeyFieldsList::Tick(const std::vector<int>& fields) {
    m_setting = true;
    for (int i = 0; i < count(); ++i) {
        const bool on = std::find(fields.begin(), fields.end(), i) != fields.end();
        item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    m_setting = false;
}

void CKeyFieldsList::SetPreset(const std::vector<int>& fields) {
    if (!m_chosen)
        Tick(fields);
}

void CKeyFieldsList::Choose(const QStringList& names) {
    std::vector<int> fields;
    for (const QString& name : names) {
        for (int i = 0; i < count(); ++i) {
            if (item(i)->text() == name) {
                fields.push_back(i);
                break;  // the first field of the name, as the lookups take it
            }
        }
    }
    // Leaving before Tick keeps the preset's ticks in place; an empty set would clear them.
    if (fields.empty())
        return;
    Tick(fields);
    // Tick hides its changes from the itemChanged handler, so the choice has to be recorded here.
    m_chosen = true;
}

std::vector<int> CKeyFieldsList::Fields() const {
    std::vector<int> fields;
    for (int i = 0; i < count(); ++i) {
        if (item(i)->checkState() == Qt::Checked)
            fields.push_back(i);
    }
    return fields;
}

QStringList CKeyFieldsList::Names() const {
    QStringList names;
    for (int i : Fields())
        names.append(item(i)->text());
    return names;
}

}  // namespace tabellan
