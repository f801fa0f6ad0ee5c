#pragma once

#include <QFont>
#include <QString>

namespace tabellan::fonts {

// The program's font family: "Tahoma" when the font of that family shipped
// with Wine (package fonts-wine) is installed, which fontconfig does not
// search, else "Liberation Sans", whose widths are the same. Load() adds
// the Tahoma files to the application's fonts; call it once after the
// QApplication exists. Family() before Load() is "Liberation Sans".
void Load();
QString Family();
// The family at `points` (logical points of the handheld screen).
QFont Font(double points, bool bold = false);
// The font of the program's windows: 9 points, as on the handheld.
QFont UiFont();

}  // namespace tabellan::fonts
