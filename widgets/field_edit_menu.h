#pragma once

#include <QCoreApplication>
#include <QPoint>
#include <functional>

class QMenu;
class QWidget;

namespace tabellan {

// The tap-and-hold (and right-click) menu of the program's text edits:
// "Undo", a separator, "Cut", "Copy", "Paste", "Delete", a separator,
// "Select All". Every entry is enabled, also while the edit is read-only.
// Each action carries its command id as object name ("57643" …).
class CFieldEditMenu {
    Q_DECLARE_TR_FUNCTIONS(CFieldEditMenu)

public:
    enum ECommand : int {
        kUndo = 57643,
        kCut = 57635,
        kCopy = 57634,
        kPaste = 57637,
        kDelete = 57632,
        kSelectAll = 57642,
    };

    // A new menu owned by `owner` (deleted with it, or by the caller);
    // choosing an entry calls onCommand with its id.
    static QMenu* Create(QWidget* owner, std::function<void(int)> onCommand);

    // Opens the menu at a screen point (returns at once; the menu deletes
    // itself when it closes). Tests create the menu with Create() instead.
    static void Popup(QWidget* owner, QPoint globalPos, std::function<void(int)> onCommand);

    CFieldEditMenu() = delete;
};

}  // namespace tabellan
