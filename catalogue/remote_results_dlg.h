#pragma once

#include <QString>
#include <vector>

#include "widgets/tbl_dialog.h"

class QAction;
class QLabel;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace tabellan {

class CCatalogueClient;
class CCatalogueItem;
class IDownloadChoices;
struct CCatalogueDetails;

// DB Search Results (resource 205): the client's results in list 1017, one
// row per entry with its archive members right below an opened archive;
// status line 1058; commands Get Next Results (32839), Information (32841)
// and New Search (32844). A tap on a row's check box flips its choice (the
// selection rule), a tap on a closed archive's symbol opens it; the "File
// Name" and "Size (KB)" headings sort. OK downloads the chosen files
// (CDownloadDlg); New Search ends the dialog with 32844.
//
// By keys: the list has the focus; Space flips the current row's choice,
// Right (or +) opens a closed archive, Return downloads; Ctrl+G gets the
// next results, Ctrl+I shows the information, Ctrl+N starts a new search,
// Ctrl+1 and Ctrl+2 sort by name and by size. Each row tells a screen
// reader whether it is chosen.
class CRemoteResultsDlg : public CTBLDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 205;
    static constexpr int kCmdNextResults = 32839;
    static constexpr int kCmdInformation = 32841;
    static constexpr int kCmdNewSearch = 32844;
    enum EColumn { kColumnBox = 0, kColumnSymbol = 1, kColumnName = 2, kColumnSize = 3 };

    // The client must outlive the dialog; so must `choices`, the download's
    // questions (null: the desktop's dialogs).
    CRemoteResultsDlg(CCatalogueClient& client, QWidget* parent,
                      IDownloadChoices* choices = nullptr);

    QString StatusText() const;
    QTreeWidget* List() const { return m_list; }
    QAction* Command(int id) const;
    // The item shown in a row.
    CCatalogueItem* ItemAt(int row) const;
    int RowCount() const;

    // What the download did (after OK).
    int DownloadedFiles() const { return m_downloaded; }
    const QString& LastPath() const { return m_lastPath; }

    // The text that Information shows for an entry's details: each
    // non-empty detail as its label, the value and a blank line.
    static QString DetailsText(const CCatalogueDetails& details);

    // The commands (also run by the command bar).
    void OnGetNextResults();
    void OnInformation();
    void OnNewSearch();
    // A tap at a point of the list's viewport.
    void TapAt(QPoint viewportPos);
    // A tap on a column heading.
    void SortBy(int column);
    // Opens an archive's row (as a tap on its symbol does).
    void OpenArchive(CCatalogueItem& item);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Rebuild();
    void AddRow(CCatalogueItem& item);
    void AddMemberRows(CCatalogueItem& item, int afterRow);
    QTreeWidgetItem* MakeRow(CCatalogueItem& item) const;
    void UpdateStatus();
    void UpdateCommands();
    int RowOf(const CCatalogueItem& item) const;
    // The rows' accessible descriptions: chosen or not, an archive to open.
    void DescribeRows();
    // The current row's item; null when none.
    CCatalogueItem* CurrentItem() const;

    CCatalogueClient& m_client;
    IDownloadChoices* m_choices;
    QLabel* m_status;
    QToolBar* m_commands;
    QTreeWidget* m_list;
    // The entries in the order shown.
    std::vector<CCatalogueItem*> m_order;
    int m_sortColumn = -1;
    bool m_ascending = false;
    int m_downloaded = 0;
    QString m_lastPath;
};

}  // namespace tabellan
