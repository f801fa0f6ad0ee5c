#pragma once

#include <QPoint>
#include <QTableWidget>
#include <cstdint>

namespace tabellan {

class CTBLColumn;

// The field list of the Field Definitions dialog (control 1017): a report
// list with the columns "Name" and "Type", one row per field, the row's
// field (CTBLColumn) as item data of its Name cell. Names are edited in
// place; the Type cells are drawn as buttons.
//
// Drawing: each Type cell as a raised button face with its text in Tahoma
// 9 points, centred vertically, inset 3 pixels; Name cells of odd rows that
// are not selected on the alternating row colour (unless it is white), the
// text 2 pixels into the cell.
//
// Events, as signals to the dialog:
// - a tap (click) on a row's Type cell: editFieldType(row), queued;
// - any change of the rows' selection: updateFieldButtons();
// - tap-and-hold, right click or the menu key: a running name edit ends,
//   the row under the point (if any) is selected and focused, then
//   menuRequested(point, onRow) with the point in viewport coordinates;
// - keys: Insert, Delete, Ctrl+Up and Ctrl+Down ask for Insert Field,
//   Remove Field, Move Up and Move Down (commandRequested(id)); Space opens
//   the current row's type (editFieldType); F2 edits its name. In a name
//   edit Return finishes it and Escape cancels it.
class CMenuListCtrl : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kId = 1017;
    static constexpr int kNameColumn = 0;
    static constexpr int kTypeColumn = 1;
    static constexpr uint32_t kWhite = 0x00FFFFFF;
    // The commands of the field list (toolbar 146 and the popup).
    static constexpr int kInsertField = 32794;
    static constexpr int kRemoveField = 32795;
    static constexpr int kMoveFieldUp = 32808;
    static constexpr int kMoveFieldDown = 32809;

    explicit CMenuListCtrl(QWidget* parent = nullptr);

    // The colour of odd rows' Name cells, a COLORREF (0x00BBGGRR).
    void SetAlternatingRowColor(uint32_t colorref) { m_alternatingColor = colorref; }
    uint32_t AlternatingRowColor() const { return m_alternatingColor; }

    // The point of the last tap (pen down), in viewport coordinates.
    QPoint LastTap() const { return m_lastTap; }
    void SetLastTap(QPoint at) { m_lastTap = at; }

    // Rows: name, type text and field.
    void InsertFieldRow(int row, const QString& name, const QString& typeText, CTBLColumn* column);
    CTBLColumn* ColumnAt(int row) const;
    QString NameAt(int row) const;
    void SetTypeText(int row, const QString& text);
    // Takes a row out and puts it back at `to`, selected, without redrawing
    // in between.
    void MoveRow(int from, int to);
    // The one selected row, or -1.
    int SelectedRow() const;
    void SelectRow(int row);

    // Starts the in-place edit of a row's name.
    void EditName(int row);
    // The row whose name is being edited, -1 when none.
    int EditingRow() const { return m_editingRow; }
    // Ends a running name edit, keeping the text typed.
    void FinishEdit();

    // Column widths: Name (whole part of 0.6 w) - 2, Type the rest.
    void FitColumns();

    // The text of a type code with three dots ("Text...").
    static QString TypeText(int type);

signals:
    void editFieldType(int row);
    void updateFieldButtons();
    void menuRequested(QPoint viewportPos, bool onRow);
    void commandRequested(int id);
    // A name edit begins or ends (row, and for the end the name now shown).
    void nameEditStarted(int row);
    void nameEditEnded(int row, const QString& name);

protected:
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OpenMenuAt(QPoint viewportPos);

    QPoint m_lastTap{-1, -1};
    uint32_t m_alternatingColor = kWhite;
    int m_editingRow = -1;
};

}  // namespace tabellan
