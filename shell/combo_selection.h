#pragma once

#include <QString>

class QComboBox;

namespace tabellan {

// The entry of a drop-down list that a remembered name selects, searched
// from entry `first` on: the first entry whose text equals the name
// exactly, else the first whose text begins with it ignoring case (the
// list's own prefix search, which also finds a name cut short when it was
// stored), else `fallback`. An empty name gives `fallback`.
int SelectionForName(const QComboBox& list, const QString& name, int first, int fallback);

}  // namespace tabellan
