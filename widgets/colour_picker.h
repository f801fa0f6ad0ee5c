#pragma once

#include <QPointer>
#include <QPushButton>
#include <QString>
#include <cstdint>

#include "widgets/colour_popup.h"

namespace tabellan {

// A push button that shows a colour and, when tapped, drops down the colour
// popup (CColourPopup) of 40 colours below itself. Colours are COLORREF
// words (0x00BBGGRR); colours::kDefaultColour stands for the default colour
// and draws as the button face.
//
// The picker tells its parent through five signals, each with the colour
// and the picker's control id (its object name as a number); on the handheld
// these were the messages in brackets:
//   selChange    (2025) the highlight moved while the popup is open
//   dropDown     (2026) the popup opened
//   closeUp      (2027) the popup closed, before the end signal
//   selEndOk     (2028) a colour was chosen; GetColour() returns it
//   selEndCancel (2029) the popup was dismissed; the colour is as before
// A tap while the popup is open closes it (closeUp and selEndCancel with
// the initial colour). From the keyboard, Space, Alt+Down or F4 opens it.
//
// The custom box (text "Cancel" by default) offers the colour in force when
// the popup opened. With SetCustomOpensDialog(true) it asks the desktop's
// colour dialog for any colour instead; cancelling that dialog is
// selEndCancel. UI thread only.
class CColourPicker : public QPushButton {
    Q_OBJECT
public:
    // What the chosen colour is: the text colour or the background colour.
    enum class ESelectionMode { Text = 1, Background = 2 };

    static constexpr int kSelChange = 2025;
    static constexpr int kDropDown = 2026;
    static constexpr int kCloseUp = 2027;
    static constexpr int kSelEndOk = 2028;
    static constexpr int kSelEndCancel = 2029;

    explicit CColourPicker(QWidget* parent = nullptr);
    ~CColourPicker() override;

    // The text colour in the Text mode, else the background colour.
    uint32_t GetColour() const;
    // Stores the colour in the field of the current mode and repaints.
    void SetColour(uint32_t colour);
    uint32_t BackgroundColour() const { return m_background; }
    uint32_t TextColour() const { return m_text; }

    ESelectionMode SelectionMode() const { return m_mode; }
    void SetSelectionMode(ESelectionMode mode) { m_mode = mode; }
    // Whether the button's colour follows the popup's highlight (off at first).
    void SetTrackSelection(bool on) { m_trackSelection = on; }
    bool TrackSelection() const { return m_trackSelection; }

    // The texts of the popup's default box (empty: not shown; the default)
    // and custom box ("Cancel" by default). A null text becomes empty.
    void SetDefaultText(const QString& text) { m_defaultText = text.isNull() ? QString() : text; }
    void SetCustomText(const QString& text) { m_customText = text.isNull() ? QString() : text; }
    QString DefaultText() const { return m_defaultText; }
    QString CustomText() const { return m_customText; }
    void SetCustomOpensDialog(bool on) { m_customOpensDialog = on; }

    // True while the popup (or the colour dialog it led to) is open.
    bool IsActive() const { return m_active; }
    // The open popup; null when none.
    CColourPopup* Popup() const { return m_popup; }

    // The width of the drop-down arrow at the right.
    static int ArrowWidth();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void selChange(uint32_t colour, int id);
    void dropDown(uint32_t colour, int id);
    void closeUp(uint32_t colour, int id);
    void selEndOk(uint32_t colour, int id);
    void selEndCancel(uint32_t colour, int id);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Alt+Down and F4 open the popup too, as they drop down a list.
    void keyPressEvent(QKeyEvent* event) override;

private:
    int Id() const;
    void OnClicked();
    void OnPopupSelChange(uint32_t colour);
    void OnPopupSelEndOk(uint32_t colour);
    void OnPopupSelEndCancel(uint32_t colour);
    void OnCustomBoxChosen();

    bool m_active = false;
    bool m_trackSelection = false;
    uint32_t m_background;
    uint32_t m_text;
    ESelectionMode m_mode = ESelectionMode::Background;
    uint32_t m_initial = 0;
    QString m_defaultText;
    QString m_customText;
    bool m_customOpensDialog = false;
    QPointer<CColourPopup> m_popup;
};

}  // namespace tabellan
