/*
 * Asks the user for a path to open or to save under, through the replacement function when one is
 * set and through Qt's own file dialogs otherwise, with the same four arguments either way.
 */
#include "platform/file_chooser.h"

#include <QFileDialog>

namespace tabellan {

QString CFileChooser::OpenFile(QWidget* parent, const QString& caption, const QString& start,
                               const QString& filter) {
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
