#pragma once

#include <QString>

namespace tabellan {

// Renders the main screens to PNG files for the documentation and for
// looking at the program without a display: the document list
// (documents.png), the record list of every database in the documents
// folder (records-NAME.png, and records-NAME-right.png scrolled to its last
// columns), the About box (about.png), the start-up
// screen (splash.png), a dialog of the dialog base (password.png) and the
// Preferences dialog (preferences.png, preferences-program.png, and
// preferences-picker.png with the colour picker open).
// Runs its own application object; the settings are not touched.
class CScreenshotRenderer {
public:
    // REQUIRES: a QApplication. False when a file cannot be written.
    static bool Render(const QString& outFolder, const QString& documentsFolder);
};

}  // namespace tabellan
