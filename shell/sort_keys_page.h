#pragma once

#include <QScrollArea>
#include <QString>
#include <array>
#include <vector>

#include "tbl_database.h"

class QButtonGroup;
class QLabel;
class QRadioButton;

namespace tabellan {

class CTBLComboBox;

// The three sort key rows of the Sort Records dialog (page 180): for each
// row a drop-down list of "(None)" and every field name, and the radio
// buttons "Ascending" and "Descending", shown only while the list has a
// field selected.
//
//   row        label               list   Ascending  Descending
//   primary    "Primary:"          1002   1007       1008
//   secondary  "Secondary:" (1050) 1003   1009       1010
//   tertiary   "Tertiary:" (1051)  1004   1011       1012
//
// Rows the database cannot use are hidden: with one field only the primary
// row is shown, with two fields the tertiary row is hidden.
//
// The page scrolls vertically: its content is 225 pixels high, a line step
// is 5 pixels, a page step one client height, and every resize returns it
// to the top.
class CSortKeysPage : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kResourceId = 180;
    static constexpr int kRows = CSortKeys::kMaxSortKeys;
    static constexpr int kContentHeight = 225;
    static constexpr int kLineStep = 5;
    static constexpr int kListIds[kRows] = {1002, 1003, 1004};
    static constexpr int kAscendingIds[kRows] = {1007, 1009, 1011};
    static constexpr int kDescendingIds[kRows] = {1008, 1010, 1012};
    static constexpr int kLabelIds[kRows] = {0, 1050, 1051};

    explicit CSortKeysPage(QWidget* parent = nullptr);

    // Fills the lists from the database's fields and loads the rows from its
    // sort keys (rows without a key: no name, ascending). `db` is not owned
    // and must outlive the page.
    void SetDatabase(const CTBLDatabase* db);

    // Moves the row members into the controls (save false) or the controls
    // into the members (save true; a row showing "(None)" gets no name).
    void Exchange(bool save);

    // The keys of the rows that name a field, in row order: a "(None)" row
    // between two fields is skipped and the later key moves up.
    std::vector<CSortKey> Keys() const;

    // Row members.
    std::array<QString, kRows> m_names;
    std::array<int, kRows> m_directions{};  // 0 ascending, 1 descending

    // Shows each row's radio buttons exactly while its list has a field.
    void ShowRadioButtons();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct CRow {
        QLabel* label = nullptr;
        CTBLComboBox* list = nullptr;
        QRadioButton* ascending = nullptr;
        QRadioButton* descending = nullptr;
        QButtonGroup* group = nullptr;
        bool usable = true;  // false: hidden, the database has too few fields
    };

    std::array<CRow, kRows> m_rows;
};

}  // namespace tabellan
