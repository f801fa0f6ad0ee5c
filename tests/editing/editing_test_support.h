#pragma once

// Small databases for the editing tests, built in memory.

#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tbl_database.h"
#include "tests/support/gui_test.h"

class QWidget;

namespace tabellan::test {

struct CColumnDef {
    std::u16string name;
    int type = kFieldText;
    // Sets the column's options after the type (may be empty).
    std::function<void(CTBLColumn&)> setup;
};

// A database with these columns and records (stored texts per column),
// the last record current.
std::unique_ptr<CTBLDatabase> MakeDatabase(const std::vector<CColumnDef>& columns,
                                           const std::vector<std::vector<std::u16string>>& records);

// The stored text of field `field` of visible record `row`.
std::u16string Stored(const CTBLDatabase& db, int row, int field);

// Sends a key press and release to `widget` as the keyboard would.
void Key(QWidget* widget, int key, Qt::KeyboardModifiers mods = Qt::NoModifier);
// Types `text` into `widget`, one character at a time.
void Type(QWidget* widget, const QString& text);
// Gives `widget` the focus in an active window and lets the events run.
void Focus(QWidget* widget);

}  // namespace tabellan::test
