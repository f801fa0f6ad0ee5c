/*
 * Passes requests for the on-screen keyboard to Qt's input method, while the hints are kept on the
 * edit widget itself, for the double too.
 */
#include "platform/input_panel.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QWidget>

namespace tabellan {

void CQtInputPanel::Show() {
    QGuiApplication::inputMethod()->show();
}

void CQtInputPanel::Hide() {
    QGuiApplication::inputMethod()->hide();
}

bool CQtInputPanel::IsVisible() const {
    return QGuiApplication::inputMethod()->isVisible();
}

Qt::InputMethodHints CQtInputPanel::Hints(const QWidget* edit) const {
    return edit->inputMethodHints();
}

void CQtInputPanel::SetHints(QWidget* edit, Qt::InputMethodHints hints) {
    edit->setInputMethodHints(hints);
    // The input method serves the focused widget, so a change to another edit needs no update now.
    if (edit->hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImHints);
}

Qt::InputMethodHints CInputPanelDouble::Hints(const QWidget* edit) const {
    return edit->inputMethodHints();
}

void CInputPanelDouble::SetHints(QWidget* edit, Qt::InputMethodHints hints) {
    edit->setInputMethodHints(hints);
}

}  // namespace tabellan
