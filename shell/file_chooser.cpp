/*
 * Gets a file path from the user for opening or saving, through a replacement function when one is
 * set and through Qt's file dialogs otherwise.
 */
#include "shell/file_chooser.h"

#include <QFileDialog>

#include "platform/platform_services.h"

namespace tabellan {

CFileChooser& CFileChooser::Current() {
    return CPlatformServices::Current().RoomState<CFileChooser>();
}

QString CFileChooser::OpenFile(QWidget* parent, const QString& caption, const QString& start,
                               const QString& filter) {
    // An empty std::function tests false, and calling one would throw.
    if (m_open)
        return m_open(parent, caption, start, filter);
    return QFileDialog::getOpenFileName(parent, caption, start, filter);
}

QString CFileChooser::SaveFile(QWidget* parent, const QString& caption, const QString& suggested,
                               const QString& filter) {
    if (m_save)
        return m_save(parent, caption, suggested, filter);
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
}

}  // namespace tabellan
