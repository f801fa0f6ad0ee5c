/*
 * Builds the edit menu and reports the chosen entry as a command id through a callback, leaving
 * the work to the caller.
 */
#include "widgets/field_edit_menu.h"

#include <QMenu>
#include <QWidget>

namespace tabellan {

QMenu* CFieldEditMenu::Create(QWidget* owner, std::function<void(int)> onCommand) {
    auto* menu = new QMenu(owner);
    auto add = [&](const char* text, int id) {
        QAction* action = menu->addAction(QString::fromUtf8(text));
        action->setObjectName(QString::number(id));
        // Each action keeps its own copy of the callback, since Create() has returned long before
        // an entry is chosen.
        QObject::connect(action, &QAction::triggered, menu, [onCommand, id] { onCommand(id); });
    };
    add("Undo", kUndo);
    menu->addSeparator();
    add("Cut", kCut);
    add("Copy", kCopy);
    add("Paste", kPaste);
    add("Delete", kDelete);
    menu->addSeparator();
    add("Select All", kSelectAll);
    return menu;
}

void CFieldEditMenu::Popup(QWidget* owner, QPoint globalPos, std::function<void(int)> onCommand) {
    QMenu* menu = Create(owner, std::move(onCommand));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

}  // namespace tabellan
