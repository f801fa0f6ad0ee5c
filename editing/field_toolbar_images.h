#pragma once

#include <QIcon>

namespace tabellan {

// The images of the two list toolbars of field editing, drawn in code at
// 16 x 15: toolbar 146 of Field Definitions (Insert Field, Remove Field,
// Move Up, Move Down) and toolbar 164 of the list items page (Add, Delete,
// Move Up, Move Down), which share the four pictures.
// REQUIRES: a QGuiApplication exists.
class CFieldToolbarImages {
public:
    enum EImage : int { kInsert = 0, kRemove = 1, kMoveUp = 2, kMoveDown = 3 };
    static constexpr int kWidth = 16;
    static constexpr int kHeight = 15;

    static QIcon Icon(EImage image);

    CFieldToolbarImages() = delete;
};

}  // namespace tabellan
