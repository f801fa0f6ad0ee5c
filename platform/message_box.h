#pragma once

#include <QString>

class QWidget;

namespace tabellan {

// The buttons of a message box. Yes/No has Yes as its default button
// (Return presses it); YesNoDefaultNo has No, for questions whose Yes cannot
// be undone; SaveDiscardCancel asks what becomes of unsaved changes (Save
// is the default, Escape cancels).
enum class EMessageButtons { Ok, YesNo, OkCancel, YesNoDefaultNo, SaveDiscardCancel };
// The icon of a message box (none for plain notices).
enum class EMessageIcon { None, Information, Question, Warning, Error };
// The button the user pressed. Closing the box without a button counts as
// No (the Yes/No boxes) or Cancel (OkCancel, SaveDiscardCancel).
enum class EMessageAnswer { Ok, Cancel, Yes, No, Save, Discard };

// Modal message boxes with the program's exact texts. Every user-visible
// message of the program goes through the installed implementation
// (CPlatformServices::Current().MessageBox()), so that tests can answer them.
class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    // Shows `text` modally over `parent` (may be null) and returns the
    // pressed button. The caption is the program's name.
    virtual EMessageAnswer Show(QWidget* parent, const QString& text, EMessageButtons buttons,
                                EMessageIcon icon) = 0;
};

// The desktop implementation: a QMessageBox captioned "Tabellan".
class CMessageBox : public IMessageBox {
public:
    // The distance of the text's lines, in percent of the font's height.
    static constexpr int kLineHeightPercent = 135;

    EMessageAnswer Show(QWidget* parent, const QString& text, EMessageButtons buttons,
                        EMessageIcon icon) override;
    // The box's label text for `text`: shown as it is (never as markup),
    // each line break kept, the lines kLineHeightPercent apart.
    static QString LabelText(const QString& text);
};

// Shorthands over CPlatformServices::Current().MessageBox().
// A notice with an OK button (warning icon, as the handheld showed errors).
void ShowMessage(QWidget* parent, const QString& text, EMessageIcon icon = EMessageIcon::Warning);
// A question with Yes and No buttons; true on Yes.
bool AskYesNo(QWidget* parent, const QString& question);
// A question with OK and Cancel buttons and a question icon; true on OK.
bool AskOkCancel(QWidget* parent, const QString& question);
// A question with Yes and No buttons whose default is No; true on Yes.
bool AskYesNoDefaultNo(QWidget* parent, const QString& question);
// Save, Discard or Cancel for unsaved changes.
EMessageAnswer AskSaveDiscardCancel(QWidget* parent, const QString& question);

}  // namespace tabellan
