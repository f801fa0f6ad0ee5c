#pragma once

#include <QString>

namespace tabellan {

// Renders the main screens to PNG files for the documentation and for
// looking at the program without a display: the document list
// (documents.png), the record list of every database in the documents
// folder (records-NAME.png, and records-NAME-right.png scrolled to its last
// columns), the start-up screen (splash.png) and every dialog (edit-record,
// sort, filter, find, database-info, options, change-password, import-csv,
// export-contacts, export-calendar, about, password, save-to-path,
// create-database, field-definitions, field-type-TYPE, preferences and
// its pages, preferences-picker with the colour picker open, and the
// catalogue's when TABELLAN_SCREENSHOT_CATALOGUE names a catalogue), each
// at the handheld's 240 x 320. The window at a desktop's size and the
// dialogs over it come again as desktop-*.png. On a phone-sized screen
// only the phone's pictures are made: phone-*.png, the window over the
// whole screen and the dialogs over it.
// Runs its own application object; the settings are not touched.
class CScreenshotRenderer {
public:
    // REQUIRES: a QApplication. False when a file cannot be written.
    static bool Render(const QString& outFolder, const QString& documentsFolder);
};

}  // namespace tabellan
