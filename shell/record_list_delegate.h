#pragma once

#include <QStyledItemDelegate>
#include <cstdint>
#include <optional>

namespace tabellan {

// Draws the cells of the record list: every second row (odd index) on the
// alternating row colour of the settings (settings::AlternatingRowColor(),
// read at each paint) unless it is white (0x00FFFFFF) or the row is
// selected, Checkbox cells as the 11 x 11 checked or unchecked box centred
// in the cell, and all other text on one line, left-aligned 2 pixels into
// the cell in column 0 and 5 pixels in the others (right-aligned 5 pixels
// from the right edge for Number and Sequence fields). The current cell of
// the focused list has a thin frame, so that the keyboard shows which cell
// an edit takes.
//
// In-place editing: the editor of a cell is the field's own control
// (CTypedControl), loaded with the record's value. Enter or Return (also
// in a Text field; Shift+Enter there starts a new line), Tab or leaving the
// control commit, Escape cancels. A commit does not write the model:
// cellCommitted() hands the control's value in stored form, with the value
// it had when loaded, to whoever stores it once the editor has closed.
class CRecordListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kBoxSize = 11;

    explicit CRecordListDelegate(QObject* parent = nullptr);

    // Where the check box of a cell sits.
    static QRect BoxRect(const QRect& cell);

    // Reads the setting the rows are painted with (the alternating row
    // colour) once for the paint that begins; the record list calls it as
    // each paint of its rows begins. Until then each row reads it itself.
    void ReadPaintSettings();

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

signals:
    // An in-place edit of field `field` of the record at `record` (its
    // position in the visible list) was committed with `value`; `loaded` is
    // what the control gave right after it was loaded, `stored` the
    // record's stored text then. Queued: the editor is gone when it arrives.
    void cellCommitted(int record, int field, const QString& value, const QString& loaded,
                       const QString& stored) const;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    std::optional<uint32_t> m_alternatingColor;  // of the paint under way
};

// The colour of a COLORREF.
QColor ColorFromColorref(uint32_t colorref);

}  // namespace tabellan
