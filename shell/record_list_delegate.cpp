/*
 * Draws the record list's cells and edits them in place. Painting takes its type, text, alignment
 * and check state from the model's roles. For an edit Qt calls createEditor, then setEditorData,
 * and setModelData on commit; the last does not write to the model but emits cellCommitted with
 * the new text. The texts from the start of the edit travel as properties on the editor widget,
 * since the delegate itself keeps nothing about a running edit.
 */
#include "shell/record_list_delegate.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPainter>
#include <QSvgRenderer>

#include "editing/typed_control.h"
#include "field_options.h"
#include "platform/platform_services.h"
#include "platform/settings_store.h"
#include "shell/record_list_model.h"
#include "tbl_database.h"
#include "widgets/field_control.h"
#include "widgets/field_multi_line_edit.h"

namespace tabellan {

namespace {

// Built on first use and then shared by all cells, so the picture is not parsed again at each
// paint.
QSvgRenderer& CheckedBox() {
    static QSvgRenderer renderer(QStringLiteral(":/images/check_on.svg"));
    return renderer;
}

QSvgRenderer& UncheckedBox() {
    static QSvgRenderer renderer(QStringLiteral(":/images/check_off.svg"));
    return renderer;
}

}  // namespace

// The lowest byte is red, the reverse of the usual RRGGBB: 0x00FF8000 gives red 0, green 128, blue
// 255. The top byte is ignored.
QColor ColorFromColorref(uint32_t colorref) {
    return QColor(static_cast<int>(colorref & 0xFF), static_cast<int>((colorref >> 8) & 0xFF),
                  static_cast<int>((colorref >> 16) & 0xFF));
}

CRecordListDelegate::CRecordListDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

// Starts the box 5 pixels left of and above the cell's middle. QRect::right() is the last pixel
// inside, hence the + 1: a cell at x = 100 and 81 wide gives 100 + 40 - 5 = 135.
QRect CRecordListDelegate::BoxRect(const QRect& cell) {
    // Integer halves, as the cell's own coordinates give them.
    const int left = cell.left() + (cell.right() + 1 - cell.left()) / 2 - 5;
    const int top = cell.top() + (cell.bottom() + 1 - cell.top()) / 2 - 5;
    return QRect(left, top, kBoxSize, kBoxSize);
}

// Keeps the colour so that paint need not ask the settings store for each odd row. Until the first
// call paint reads the store itself; after a change of the setting this has to run again, or the
// old colour stays.
void CRecordListDelegate::ReadPaintSettings() {
    m_alternatingColor = settings::AlternatingRowColor(CPlatformServices::Current().Settings());
}

void CRecordListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const QRect cell = option.rect;
    painter->save();
    if (selected) {
        // The selection shows the same with and without the focus.
        painter->fillRect(cell, option.palette.color(QPalette::Active, QPalette::Highlight));
    } else if (const uint32_t alternating =
                   index.row() % 2 == 1
                       ? (m_alternatingColor ? *m_alternatingColor
                                             : settings::AlternatingRowColor(
                                                   CPlatformServices::Current().Settings()))
                       : settings::kDefaultAlternatingRowColor;
               alternating != settings::kDefaultAlternatingRowColor) {
        // Reached by odd rows only. An even row is given the default constant, which fails the
        // comparison and falls through to the Base colour; an odd row does the same while the
        // setting is at its default.
        painter->fillRect(cell, ColorFromColorref(alternating));
    } else {
        painter->fillRect(cell, option.palette.color(QPalette::Active, QPalette::Base));
    }

    const int type = index.data(CRecordListModel::kFieldTypeRole).toInt();
    if (type == kFieldCheckbox) {
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        painter->setRenderHint(QPainter::Antialiasing);
        (checked ? CheckedBox() : UncheckedBox()).render(painter, QRectF(BoxRect(cell)));
        // This early return needs its own restore to match the save above. A checkbox cell gets
        // neither text nor a focus frame.
        painter->restore();
        return;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
        const bool right = alignment & Qt::AlignRight;
        const int inset = index.column() == 0 && !right ? 2 : 5;
        // In an 80 pixel cell, left-aligned text gets 80 - 5 - 2 = 73 pixels, or 76 in the first
        // column; right-aligned text keeps 5 on both sides and gets 70.
        const QRect textRect = cell.adjusted(right ? 5 : inset, 0, right ? -5 : -2, 0);
        painter->setFont(option.font);
        painter->setPen(option.palette.color(
            QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text));
        const QString shown = option.fontMetrics.elidedText(text, Qt::ElideRight, textRect.width());
        painter->drawText(
            textRect,
            (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextSingleLine,
            shown);
    }
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if ((option.state & QStyle::State_HasFocus) && view && view->hasFocus() &&
        index.column() < index.model()->columnCount() - 1) {
        painter->setPen(option.palette.color(
            QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text));
        // A one-pixel pen draws the right and bottom edges just outside the rectangle, so it is
        // made one pixel smaller to stay within the cell.
        painter->drawRect(cell.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

namespace {

// The list rows a List field's drop-down shows.
constexpr int kListRows = 8;
// A Text field's editor: as high as the record form's multi-line edit.
constexpr int kTextEditorHeight = 69;

// Keys of the properties that setEditorData writes and setModelData reads. The first one also
// marks the editor as loaded.
const char* const kLoadedProperty = "tabellanLoaded";
const char* const kStoredProperty = "tabellanStored";

// Null for an invalid index or one from another model, such as a proxy; callers test for it.
const CRecordListModel* ModelOf(const QModelIndex& index) {
    return qobject_cast<const CRecordListModel*>(index.model());
}

}  // namespace

QWidget* CRecordListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    const CRecordListModel* model = ModelOf(index);
    CTBLDatabase* db = model ? model->Database() : nullptr;
    // A column past the last field has no value to edit. Returning null makes Qt open no editor.
    if (!db || index.column() >= model->FieldCount())
        return nullptr;
    CTypedControl::CLook look;
    look.listRows = kListRows;
    look.font = option.font;
    QWidget* editor = CTypedControl::Make(*db, index.column(), parent, look)->AsWidget();
    // Without its own background the painted cell would show through the editor.
    editor->setAutoFillBackground(true);
    editor->setFocusPolicy(Qt::StrongFocus);
    editor->setObjectName(QStringLiteral("cellEditor"));
    editor->setAccessibleName(model->ColumnTitle(index.column()));
    return editor;
}

void CRecordListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const CRecordListModel* model = ModelOf(index);
    CTBLDatabase* db = model ? model->Database() : nullptr;
    if (!db || editor->property(kLoadedProperty).isValid())
        return;  // loaded once: a later model signal keeps what is typed
    CTypedControl* control = CTypedControl::Of(editor);
    if (!control)
        return;
    const int record = model->RecordOfRow(index.row());
    const int field = index.column();
    std::u16string stored;
    db->Values().GetValue(db->Records().GetRecord(record), field, stored, false);
    control->Load(stored, db->Values().GetDisplayText(record, field));
    // Read back from the control and not copied from `stored`, since a control may give the value
    // in a form of its own. cellCommitted carries both texts.
    editor->setProperty(kLoadedProperty, QString::fromStdU16String(control->Value()));
    editor->setProperty(kStoredProperty, QString::fromStdU16String(stored));
}

void CRecordListDelegate::setModelData(QWidget* editor, QAbstractItemModel* itemModel,
                                       const QModelIndex& index) const {
    const auto* model = qobject_cast<const CRecordListModel*>(itemModel);
    CTBLDatabase* db = model ? model->Database() : nullptr;
    CTypedControl* control = CTypedControl::Of(editor);
    const CTBLColumn* column = db ? db->Columns().GetColumn(index.column()) : nullptr;
    if (!control || !column)
        return;
    // Sends the record's position and not the row, which counts only the rows shown. The model is
    // left as it is; writing the value is up to the receiver.
    emit cellCommitted(model->RecordOfRow(index.row()), index.column(),
                       QString::fromStdU16String(control->Commit(*column, false)),
                       editor->property(kLoadedProperty).toString(),
                       editor->property(kStoredProperty).toString());
}

void CRecordListDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                               const QModelIndex& /*index*/) const {
    // Starts from the cell and only grows: in a cell 20 high and 60 wide a multi-line edit becomes
    // 69 high, and a picker whose hint is 120 wide becomes 120 wide.
    QRect rect = option.rect;
    const CTypedControl* control = CTypedControl::Of(editor);
    const bool multiLine = control && control->MultiLine();
    const int wanted = multiLine ? kTextEditorHeight : editor->sizeHint().height();
    if (wanted > rect.height())
        rect.setHeight(wanted);
    // A picker or a list shows its whole value: wider than a narrow cell.
    if (!multiLine && editor->sizeHint().width() > rect.width())
        rect.setWidth(editor->sizeHint().width());
    editor->setGeometry(rect);
}

bool CRecordListDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // A Text field's edit takes Shift+Enter as a line break; plain Enter
        // commits there too, as in every other cell.
        if (enter && !(key->modifiers() & Qt::ShiftModifier) &&
            qobject_cast<CFieldMultiLineEdit*>(editor)) {
            // The commit has to come before the close, as it reads the text from the editor.
            // Returning true keeps the key from the edit, which would otherwise insert a line
            // break.
            emit commitData(editor);
            emit closeEditor(editor, NoHint);
            return true;
        }
    }
    // The other keys, such as Tab and Escape, get Qt's usual editor handling.
    return QStyledItemDelegate::eventFilter(object, event);
}

QSize CRecordListDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const QString text = index.data(Qt::DisplayRole).toString();
    // The 10 extra pixels cover the widest insets paint uses, 5 on each side, so a text 40 wide
    // asks for 50 and is not elided.
    return QSize(option.fontMetrics.horizontalAdvance(text) + 10, option.fontMetrics.height() + 3);
}

}  // namespace tabellan
