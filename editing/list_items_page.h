#pragma once

#include <QtGlobal>

#include <QPoint>
#include <QStringList>

#include "editing/field_type_page.h"

class QListWidget;
class QMenu;

namespace tabellan {

class CCodePage;

// The List page of the Field Type dialog (template 156): the list items
// editor. The list 1004 has one column "Item", one row per item, texts
// edited in place. Its commands come from toolbar 164 of the dialog, from
// the tap-and-hold (or right-click, or menu key) popup, and from the keys:
// Insert adds, Delete deletes, Ctrl+Up and Ctrl+Down move, F2 renames the
// current row; in an edit Return finishes it and Escape cancels it.
//
// An empty item cannot be stored (the file would lose it), nor one that
// CheckListItem refuses (";", a character the code page cannot hold), so
// taking the page's data refuses one with a message and opens it for
// editing.
class CListItemsPage : public CFieldTypePage {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 156;
    static constexpr int kList = 1004;
    // Commands of toolbar 164 and of the popup.
    static constexpr int kAdd = 32804;
    static constexpr int kDelete = 32805;
    static constexpr int kMoveUp = 32806;
    static constexpr int kMoveDown = 32810;
    static constexpr int kRename = 32814;
    static constexpr const char* kEmptyItemMessage = QT_TRANSLATE_NOOP(
        "tabellan::CListItemsPage", "A list item cannot be empty. Type its text or delete it.");

    explicit CListItemsPage(QWidget* parent);
    bool DoDataExchange(bool save) override;

    QListWidget* List() const { return m_list; }
    // Runs one of the commands above.
    void OnCommand(int id);
    // True when at least one row is selected (Delete, Move Up, Move Down).
    bool HasSelection() const;
    // Ends a running in-place edit, keeping its text.
    void FinishEdit();
    // The popup at a point of the list's viewport, as a tap-and-hold opens
    // it; returns the menu (it deletes itself when it closes).
    QMenu* OpenMenu(QPoint viewportPos);
    int LabelEditRow() const { return m_labelEditRow; }

    QStringList m_items;
    // The database's code page, which the items must fit (set by the dialog;
    // not owned).
    const CCodePage* m_codePage = nullptr;

signals:
    // The enabling of Delete, Move Up and Move Down may have changed.
    void selectionStateChanged(bool hasSelection);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Add();
    void Delete();
    void Move(int by);
    void Rename(int row);
    void StartEdit(int row);
    void SelectRow(int row);

    QListWidget* m_list;
    QPoint m_lastTap{-1, -1};
    int m_labelEditRow = -1;
};

}  // namespace tabellan
