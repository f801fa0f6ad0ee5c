#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace tabellan {

// The desktop's file dialogs for choosing a file to read or a place to
// write one, one of the platform services (CPlatformServices::FileChooser),
// so that a test can answer them.
// Empty results mean the user cancelled.
class CFileChooser {
public:
    // (parent, caption, folder or suggested path, name filter) -> path
    using Chooser =
        std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;

    QString OpenFile(QWidget* parent, const QString& caption, const QString& start,
                     const QString& filter);
    QString SaveFile(QWidget* parent, const QString& caption, const QString& suggested,
                     const QString& filter);

    // Replacements (tests); empty functions restore the desktop dialogs.
    void SetOpen(Chooser chooser) { m_open = std::move(chooser); }
    void SetSave(Chooser chooser) { m_save = std::move(chooser); }

private:
    Chooser m_open;
    Chooser m_save;
};

}  // namespace tabellan
