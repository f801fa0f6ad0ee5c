#pragma once

#include <array>

#include "widgets/tbl_dialog.h"

class QAction;
class QToolBar;

namespace tabellan {

class CCheckboxOptionsPage;
class CDateOptionsPage;
class CFieldTypePage;
class CListItemsPage;
class CNoOptionsPage;
class CSequenceOptionsPage;
class CTBLColumn;
class CTBLComboBox;
class CTextOptionsPage;
class CTimeOptionsPage;

// "Field Type" (dialog 150): one field's type, from the type list 1011, and
// the options of that type on the page below it (the page area 1012). Each
// type's page keeps its data across type changes within one run; OK reads
// back only the page shown. While List is chosen the list items page's
// toolbar 164 (Add, Delete, Move Up, Move Down) shows above the page.
//
// Typical use, by the Field Definitions dialog:
//   CFieldTypeDlg dlg(this);
//   dlg.SetDatabase(db);            // before the pages are made: the Date
//   dlg.SetFromColumn(*column);     //   page asks whether db is new
//   if (dlg.exec() == QDialog::Accepted) dlg.ApplyToColumn(*column);
class CFieldTypeDlg : public CTBLDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 150;
    static constexpr int kTypeList = 1011;
    static constexpr int kPageArea = 1012;
    static constexpr int kListToolBar = 164;

    explicit CFieldTypeDlg(QWidget* parent);
    ~CFieldTypeDlg() override;

    // The type index: the chosen entry of the type list (entry i is type
    // code i), -1 for none. Set before exec(); read after OK.
    int m_typeIndex = -1;

    // Sets the type index and fills the page of the column's type (only
    // that page) from its options.
    void SetFromColumn(const CTBLColumn& column);
    // After OK: gives the column the chosen type (fresh options when it
    // changes) and writes the chosen type's page into its options.
    void ApplyToColumn(CTBLColumn& column) const;

    // The page shown for a type, null for Number.
    CFieldTypePage* PageOfType(int type) const;
    CFieldTypePage* ShownPage() const { return m_shown; }
    CTextOptionsPage* TextPage() const { return m_textPage; }
    CSequenceOptionsPage* SequencePage() const { return m_sequencePage; }
    CCheckboxOptionsPage* CheckboxPage() const { return m_checkboxPage; }
    CDateOptionsPage* DatePage() const { return m_datePage; }
    CTimeOptionsPage* TimePage() const { return m_timePage; }
    CListItemsPage* ListPage() const { return m_listPage; }
    QToolBar* ListToolBar() const { return m_toolBar; }

    // The help anchor of each type.
    static QString HelpTopicOfType(int type);

protected:
    bool OnInitDialog() override;
    bool DoDataExchange(bool save) override;

private:
    void ShowPageOfSelectedType();
    void UpdateListButtons(bool hasRows);
    void MakePages();

    CTBLComboBox* m_typeList;
    QWidget* m_pageArea;
    QToolBar* m_toolBar;
    std::array<QAction*, 4> m_listActions{};
    CTextOptionsPage* m_textPage = nullptr;
    CSequenceOptionsPage* m_sequencePage = nullptr;
    CCheckboxOptionsPage* m_checkboxPage = nullptr;
    CDateOptionsPage* m_datePage = nullptr;
    CTimeOptionsPage* m_timePage = nullptr;
    CListItemsPage* m_listPage = nullptr;
    CNoOptionsPage* m_noOptionsPage = nullptr;
    CFieldTypePage* m_shown = nullptr;
};

}  // namespace tabellan
