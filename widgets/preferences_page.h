#pragma once

#include <QString>
#include <QWidget>

namespace tabellan {

// One extra page of the Preferences dialog, provided by a room that has
// settings of its own (the export store, the catalogue servers). The shell
// hands such pages to the dialog when it opens it, so the settings room
// knows none of them.
//
// The dialog owns the pages it is given (they become its children). When
// the user taps OK, the dialog calls Validate on every page first; only when
// every page accepts does it call Apply on each, so a refused value stores
// nothing anywhere. Cancel calls neither. UI thread only.
class CPreferencesPage : public QWidget {
public:
    using QWidget::QWidget;
    ~CPreferencesPage() override = default;

    // The page's title, as its tab shows it.
    virtual QString Title() const = 0;
    // True when every value on the page may be stored. Otherwise sets
    // *message to a text for the user (the dialog shows it and stays open)
    // and may move the focus to the offending control.
    virtual bool Validate(QString* message) = 0;
    // Stores the page's values in the settings.
    virtual void Apply() = 0;
};

}  // namespace tabellan
