#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace tabellan {

// The program's texts in the user's language: Tabellan's own translation
// and Qt's (the standard buttons of message boxes, the file dialog), loaded
// for the first of the user's languages that Tabellan has and installed
// into the application for as long as this object lives.
//
// English is the language of the source texts: a user who puts it before
// any language Tabellan has gets no translation. What the program writes
// into files never goes through translation.
//
// UI thread only; make it after the QApplication.
class CProgramTranslator {
public:
    CProgramTranslator() = default;
    ~CProgramTranslator();
    CProgramTranslator(const CProgramTranslator&) = delete;
    CProgramTranslator& operator=(const CProgramTranslator&) = delete;

    // Loads from `folder` the translation (tabellan_LANG.qm) for the first
    // of `languages` (in the order of QLocale::uiLanguages(): "de-DE",
    // "de", "en-US") that has one, and installs it. Returns the language
    // loaded ("de"), or an empty string when English comes first or none
    // has a translation. A second call replaces what the first installed.
    QString Load(const QStringList& languages, const QString& folder);

    // Load() for the desktop's languages (LANGUAGE, LC_MESSAGES, LANG) from
    // Folder().
    QString LoadForDesktop();

    // Where the .qm files are: share/tabellan/translations beside the
    // program's bin/ folder (the same in the build tree and installed), or
    // TABELLAN_TRANSLATIONS_DIR when that is set.
    static QString Folder();

private:
    void Remove();

    QTranslator m_program;
    QTranslator m_qt;
    bool m_installed = false;
};

}  // namespace tabellan
