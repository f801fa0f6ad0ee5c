#pragma once

#include <QCoreApplication>

#include "catalogue/download_choices.h"

namespace tabellan {

// The desktop's answers to a download's questions: the Save to Path dialog
// (CSaveToPathDlg), and a message box with the buttons
// "Replace", "Keep Both" and "Skip".
class CDesktopDownloadChoices : public IDownloadChoices {
    Q_DECLARE_TR_FUNCTIONS(CDesktopDownloadChoices)

public:
    QString ChooseFolder(QWidget* parent) override;
    IDownloadPrompts::EExisting AskExisting(QWidget* parent, const QString& path) override;
};

}  // namespace tabellan
