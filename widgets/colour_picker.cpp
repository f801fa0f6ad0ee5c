/*
 * Draws a button split into a colour field and a drop-down arrow, and runs one colour choice at a
 * time. A click records the current colour and opens the popup, whose signals come back to the
 * slots here; these update the colour and pass the event on with the picker's id. m_active spans
 * the whole choice, colour dialog included, while m_popup is dropped as soon as the popup ends,
 * and the two together decide what a click does. Both endings settle this state before they emit,
 * so a receiver already reads the final colour.
 */
#include "widgets/colour_picker.h"

#include <qdrawutil.h>
#include <QColorDialog>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "widgets/colour_popup.h"
#include "widgets/colour_table.h"

namespace tabellan {

namespace {

// The system edge width of the handheld, in both directions.
constexpr int kEdge = 2;

}  // namespace

CColourPicker::CColourPicker(QWidget* parent)
    : QPushButton(parent),
      m_background(colours::ToColourRef(palette().color(QPalette::Button))),
      m_text(colours::ToColourRef(palette().color(QPalette::ButtonText))),
      m_customText(tr("Cancel")) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(this, &QPushButton::clicked, this, &CColourPicker::OnClicked);
}

CColourPicker::~CColourPicker() {
    // As a child the popup would be deleted later by the base class. Cutting it off and deleting
    // it here keeps its signals from reaching slots of a partly destroyed picker.
    if (m_popup) {
        m_popup->disconnect(this);
        delete m_popup.data();
    }
}

int CColourPicker::Id() const {
    // An object name that is not a number gives 0.
    return objectName().toInt();
}

uint32_t CColourPicker::GetColour() const {
    return m_mode == ESelectionMode::Text ? m_text : m_background;
}

// Emits no signal, so setting the colour from code does not look like a user's choice. A colour
// with no name is described in hex: 0x000080FF, with red in the low byte, reads "#ff8000".
void CColourPicker::SetColour(uint32_t colour) {
    if (m_mode == ESelectionMode::Text)
        m_text = colour;
    else
        m_background = colour;
    // What a screen reader says of the colour shown.
    if (const char* name = colours::NameOf(colour))
        setAccessibleDescription(colours::SpokenName(name));
    else if (colour == colours::kDefaultColour)
        setAccessibleDescription(m_defaultText.isEmpty() ? tr("Default") : m_defaultText);
    else
        setAccessibleDescription(colours::FromColourRef(colour).name());
    update();
}

int CColourPicker::ArrowWidth() {
    // With kEdge at 2 the floor decides: 5 * 2 = 10 gives way to 16.
    return std::max(16, 5 * kEdge);
}

QSize CColourPicker::minimumSizeHint() const {
    return QSize(2 * (ArrowWidth() + kEdge), ArrowWidth() + 2 * kEdge);
}

QSize CColourPicker::sizeHint() const {
    const int textWidth = text().isEmpty() ? 0 : fontMetrics().horizontalAdvance(text()) + 12;
    const QSize least = minimumSizeHint();
    return QSize(std::max(least.width(), textWidth + ArrowWidth() + 2 * kEdge), least.height());
}

void CColourPicker::OnClicked() {
    // Cancel() comes back through OnPopupSelEndCancel(), which clears m_popup and restores
    // m_initial.
    if (m_popup) {
        m_popup->Cancel();
        return;
    }
    if (m_active)
        return;  // the colour dialog is open
    m_active = true;
    // Kept for the cancel path: with tracking on, each highlighted colour overwrites the current
    // one, and this value undoes that.
    m_initial = GetColour();
    const QRect picker(mapToGlobal(QPoint(0, 0)), size());
    const QRect screenRect = screen() ? screen()->availableGeometry() : QRect();
    m_popup = new CColourPopup(picker, screenRect, m_initial, m_defaultText, m_customText, this);
    m_popup->SetCustomOpensDialog(m_customOpensDialog);
    connect(m_popup, &CColourPopup::selChange, this, &CColourPicker::OnPopupSelChange);
    connect(m_popup, &CColourPopup::selEndOk, this, &CColourPicker::OnPopupSelEndOk);
    connect(m_popup, &CColourPopup::selEndCancel, this, &CColourPicker::OnPopupSelEndCancel);
    connect(m_popup, &CColourPopup::customBoxChosen, this, &CColourPicker::OnCustomBoxChosen);
    m_popup->show();
    m_popup->setFocus(Qt::PopupFocusReason);
    update();
    // Sent last, so that a receiver finds IsActive() true and Popup() set.
    emit dropDown(m_initial, Id());
}

void CColourPicker::keyPressEvent(QKeyEvent* event) {
    const bool altDown = event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier);
    if (altDown || event->key() == Qt::Key_F4) {
        OnClicked();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CColourPicker::OnPopupSelChange(uint32_t colour) {
    if (m_trackSelection)
        SetColour(colour);
    emit selChange(colour, Id());
}

void CColourPicker::OnPopupSelEndOk(uint32_t colour) {
    m_active = false;
    m_popup.clear();  // it deletes itself
    SetColour(colour);
    emit closeUp(colour, Id());
    emit selEndOk(colour, Id());
}

// The argument is ignored: the popup was given m_initial and sends that same colour back.
void CColourPicker::OnPopupSelEndCancel(uint32_t) {
    m_active = false;
    m_popup.clear();
    SetColour(m_initial);
    emit closeUp(m_initial, Id());
    emit selEndCancel(m_initial, Id());
}

void CColourPicker::OnCustomBoxChosen() {
    // m_active stays true here, so a click during the dialog finds no popup to cancel and stops at
    // the m_active check in OnClicked().
    m_popup.clear();
    const QColor start = m_initial == colours::kDefaultColour ? palette().color(QPalette::Button)
                                                              : colours::FromColourRef(m_initial);
    // exec() runs an event loop in which the picker can be deleted; after that no member may be
    // touched.
    QPointer<CColourPicker> self(this);
    QColorDialog dialog(start, window());
    dialog.setWindowTitle(text().isEmpty() ? tr("Select Color") : text());
    const bool chosen = dialog.exec() == QDialog::Accepted;
    if (!self)
        return;
    if (chosen)
        OnPopupSelEndOk(colours::ToColourRef(dialog.selectedColor()));
    else
        OnPopupSelEndCancel(m_initial);
}

void CColourPicker::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    // QRect::right() is the last pixel inside, hence the + 1 in the arrow's position. On a 36 x 20
    // button the arrow starts at 35 - 2 - 16 + 1 = 18 and covers 18 to 33, which leaves 2 to 17
    // for the colour.
    const QRect whole = rect();
    const bool enabled = isEnabled();

    // The drop-down arrow at the right, pushed while pressed or open.
    const QRect arrow(whole.right() - kEdge - ArrowWidth() + 1, whole.top() + kEdge, ArrowWidth(),
                      whole.height() - 2 * kEdge);
    const bool pushed = isDown() || m_active;
    qDrawShadePanel(&p, arrow, pal, pushed, 1, &pal.brush(QPalette::Button));
    QStyleOption arrowOption;
    arrowOption.initFrom(this);
    arrowOption.rect = arrow.adjusted(3, 3, -3, -3).translated(pushed ? 1 : 0, pushed ? 1 : 0);
    if (!enabled)
        arrowOption.state &= ~QStyle::State_Enabled;
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrowOption, &p, this);

    // The colour, stopping at the arrow.
    QRect colourRect(whole.left() + kEdge, whole.top() + kEdge, arrow.left() - whole.left() - kEdge,
                     whole.height() - 2 * kEdge);
    const bool plain = !enabled || m_background == colours::kDefaultColour;
    p.fillRect(colourRect,
               plain ? pal.color(QPalette::Button) : colours::FromColourRef(m_background));

    if (!text().isEmpty()) {
        p.setFont(font());
        if (enabled) {
            p.setPen(colours::FromColourRef(m_text));
            p.drawText(colourRect, Qt::AlignCenter, text());
        } else {
            // A light copy one pixel down and right under the dark text gives the engraved look of
            // a disabled control.
            p.setPen(pal.color(QPalette::Light));
            p.drawText(colourRect.translated(1, 1), Qt::AlignCenter, text());
            p.setPen(pal.color(QPalette::Dark));
            p.drawText(colourRect, Qt::AlignCenter, text());
        }
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = colourRect.adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
    // A sunken edge around the whole button.
    qDrawShadePanel(&p, whole, pal, true, kEdge);
}

}  // namespace tabellan
