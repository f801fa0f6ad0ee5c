#pragma once

#include "catalogue/download_choices.h"

namespace tabellan {

// The desktop's answers to a download's questions: the Save to Path dialog
// (CSaveToPathDlg), and a message box with the buttons
// "Replace", "Keep Both" and "Skip".
class CDesktopDownloadChoices : public IDownloadChoices {
public:
    QString ChooseFolder(QWidget* parent) override;
    IDownloadPrompts::EExisting AskExisting(QWidget* parent, const QString& path) override;
};

}  // namespace tabellan
