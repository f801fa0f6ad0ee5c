#pragma once

#include <QModelIndex>
#include <QStyledItemDelegate>

namespace tabellan {

// The item delegate of the lists whose texts are edited in place (field
// names, list items). It tells when an edit begins and ends, and commits
// exactly the text typed: Return, Enter or leaving the edit commit it,
// Escape cancels it and the row keeps its text.
class CInPlaceEditDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CInPlaceEditDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

protected:
    // Return and Enter end the edit at once and go no further (the dialog
    // would take them as OK); Escape cancels it.
    bool eventFilter(QObject* object, QEvent* event) override;

signals:
    // An edit of `index` begins (its editor exists).
    void editStarted(const QModelIndex& index) const;
    // The edit of `index` has ended, committed or not.
    void editEnded(const QModelIndex& index) const;
};

}  // namespace tabellan
