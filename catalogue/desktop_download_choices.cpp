/*
 * Asks with modal dialogs and turns the result into the plain answers a download needs: a folder
 * text, or one of three choices.
 */
#include "catalogue/desktop_download_choices.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "settings/save_to_path_dlg.h"

namespace tabellan {

QString CDesktopDownloadChoices::ChooseFolder(QWidget* parent) {
    CSaveToPathDlg dlg(parent);
    // Leaving the dialog without accepting gives the empty text that callers read as cancelled.
    if (dlg.exec() != QDialog::Accepted)
        return {};
    return dlg.GetPath();
}

IDownloadPrompts::EExisting CDesktopDownloadChoices::AskExisting(QWidget* parent,
                                                                 const QString& path) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Tabellan"),
                    tr("A file named \"%1\" already exists in this folder.\n"
                       "Replace it, keep both files, or skip this download?")
                        .arg(QFileInfo(path).fileName()),
                    QMessageBox::NoButton, parent);
    QPushButton* replace = box.addButton(tr("&Replace"), QMessageBox::DestructiveRole);
    QPushButton* both = box.addButton(tr("&Keep Both"), QMessageBox::AcceptRole);
    QPushButton* skip = box.addButton(tr("&Skip"), QMessageBox::RejectRole);
    // Enter picks Keep Both, so a hasty key press does not choose to overwrite, and Escape picks
    // Skip.
    box.setDefaultButton(both);
    box.setEscapeButton(skip);
    box.exec();
    if (box.clickedButton() == replace)
        return IDownloadPrompts::EExisting::kReplace;
    if (box.clickedButton() == both)
        return IDownloadPrompts::EExisting::kKeepBoth;
    // Any other way out of the box lands here, so kReplace is returned only after Replace was
    // clicked.
    return IDownloadPrompts::EExisting::kSkip;
}

}  // namespace tabellan
