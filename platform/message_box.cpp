#include "platform/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QMessageBox>

#include "platform/platform_services.h"

namespace tabellan {

namespace {

QMessageBox::Icon ToQtIcon(EMessageIcon icon) {
    switch (icon) {
        case EMessageIcon::Information:
            return QMessageBox::Information;
        case EMessageIcon::Question:
            return QMessageBox::Question;
        case EMessageIcon::Warning:
            return QMessageBox::Warning;
        case EMessageIcon::Error:
            return QMessageBox::Critical;
        case EMessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

QString CMessageBox::LabelText(const QString& text) {
    // The lines stand apart by a third of the font's height more than the
    // font gives (its own line spacing lets descenders touch the next line).
    // The text is the program's own, shown as it is: escaped, its line
    // breaks kept.
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<p style=\"line-height: %1%; white-space: pre-wrap\">%2</p>")
        .arg(kLineHeightPercent)
        .arg(escaped);
}

EMessageAnswer CMessageBox::Show(QWidget* parent, const QString& text, EMessageButtons buttons,
                                 EMessageIcon icon) {
    QMessageBox box(ToQtIcon(icon), QStringLiteral("Tabellan"), QString(), QMessageBox::NoButton,
                    parent);
    box.setText(LabelText(text));
    switch (buttons) {
        case EMessageButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            box.setDefaultButton(QMessageBox::Ok);
            break;
        case EMessageButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            box.setEscapeButton(QMessageBox::No);
            break;
        case EMessageButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case EMessageButtons::YesNoDefaultNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::No);
            box.setEscapeButton(QMessageBox::No);
            break;
        case EMessageButtons::SaveDiscardCancel:
            box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
            // Alt keys for the answers (Qt's own texts have none).
            box.button(QMessageBox::Save)
                ->setText(QCoreApplication::translate("CMessageBox", "&Save"));
            box.button(QMessageBox::Discard)
                ->setText(QCoreApplication::translate("CMessageBox", "&Discard"));
            box.setDefaultButton(QMessageBox::Save);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
    }
    // The box sizes itself to its text (wrapping long ones): a minimum width
    // or padding set on its label would make it cut the text instead. The
    // text is the program's own, shown as it is (LabelText escapes it).
    box.setTextFormat(Qt::RichText);
    // A wait cursor of the operation that reports must not cover the box.
    const bool waiting = QApplication::overrideCursor() != nullptr;
    if (waiting)
        QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    const int result = box.exec();
    if (waiting)
        QApplication::restoreOverrideCursor();
    // The window below takes the keys again at once.
    if (parent && parent->window()->isVisible())
        parent->window()->activateWindow();
    switch (result) {
        case QMessageBox::Ok:
            return EMessageAnswer::Ok;
        case QMessageBox::Yes:
            return EMessageAnswer::Yes;
        case QMessageBox::No:
            return EMessageAnswer::No;
        case QMessageBox::Save:
            return EMessageAnswer::Save;
        case QMessageBox::Discard:
            return EMessageAnswer::Discard;
        default:
            break;
    }
    if (buttons == EMessageButtons::YesNo || buttons == EMessageButtons::YesNoDefaultNo)
        return EMessageAnswer::No;
    if (buttons == EMessageButtons::SaveDiscardCancel)
        return EMessageAnswer::Cancel;
    if (buttons == EMessageButtons::OkCancel)
        return EMessageAnswer::Cancel;
    return EMessageAnswer::Ok;
}

void ShowMessage(QWidget* parent, const QString& text, EMessageIcon icon) {
    CPlatformServices::Current().MessageBox().Show(parent, text, EMessageButtons::Ok, icon);
}

bool AskYesNo(QWidget* parent, const QString& question) {
    return CPlatformServices::Current().MessageBox().Show(parent, question, EMessageButtons::YesNo,
                                                          EMessageIcon::Question) ==
           EMessageAnswer::Yes;
}

bool AskOkCancel(QWidget* parent, const QString& question) {
    return CPlatformServices::Current().MessageBox().Show(
               parent, question, EMessageButtons::OkCancel, EMessageIcon::Question) ==
           EMessageAnswer::Ok;
}

bool AskYesNoDefaultNo(QWidget* parent, const QString& question) {
    return CPlatformServices::Current().MessageBox().Show(
               parent, question, EMessageButtons::YesNoDefaultNo, EMessageIcon::Question) ==
           EMessageAnswer::Yes;
}

EMessageAnswer AskSaveDiscardCancel(QWidget* parent, const QString& question) {
    return CPlatformServices::Current().MessageBox().Show(
        parent, question, EMessageButtons::SaveDiscardCancel, EMessageIcon::Question);
}

}  // namespace tabellan
