/*
 * Builds the edit menu and sends the id of a chosen entry to a single callback. Popup() is
 * Create() plus showing the menu without blocking.
 */
#include "widgets/field_edit_menu.h"

#include <QMenu>
#include <QWidget>

namespace tabellan {

QMenu* CFieldEditMenu::Create(QWidget* owner, std::function<void(int)> onCommand) {
    auto* menu = new QMenu(owner);
    auto add = [&](const QString& text, int id) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::number(id));
        // The lambda keeps its own copy of onCommand, so the callback outlives this call; with the
        // menu as context, the connection ends with the menu.
        QObject::connect(action, &QAction::triggered, menu, [onCommand, id] { onCommand(id); });
    };
    add(tr("&Undo"), kUndo);
    menu->addSeparator();
    add(tr("Cu&t"), kCut);
    add(tr("&Copy"), kCopy);
    add(tr("&Paste"), kPaste);
    add(tr("&Delete"), kDelete);
    menu->addSeparator();
    add(tr("Select &All"), kSelectAll);
    return menu;
}

void CFieldEditMenu::Popup(QWidget* owner, QPoint globalPos, std::function<void(int)> onCommand) {
    QMenu* menu = Create(owner, std::move(onCommand));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

}  // namespace tabellan
