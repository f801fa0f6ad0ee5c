#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace tabellan {

class CDocListWnd;
class CMainFrame;
class CTabellanDoc;

// Ties the document list, the database document, the main frame and the
// record list together, and keeps files that are not databases out of the
// document list.
//
// The refresh flag (the template's own, for the run): while set, the next clean-up checks
// every listed file with IsDatabaseFile and removes the items that fail (the files stay); while
// clear, the clean-up only sizes the columns. It is set when the program shows the list, on a
// refresh or a change in a listed folder, and when a catalogue download ends without opening a
// file.
class CMyDocListTemplate : public QObject {
    Q_OBJECT
public:
    // Parameters of the one document template.
    static constexpr const char* kFilter = "Tabellan Files|*.pdb|AllFiles|*.*||";
    static constexpr const char* kFolderLabel = "All Folders";

    // `frame` is not owned and must outlive the template.
    explicit CMyDocListTemplate(CMainFrame* frame, QObject* parent = nullptr);

    bool RefreshFlag() const { return m_refresh; }
    void SetRefreshFlag(bool on) { m_refresh = on; }

    // The folders the list searches (documents folder, cards), asked at
    // each showing. Defaults to the platform's storage locations.
    void SetRootsProvider(std::function<QStringList()> provider);

    // Sets the refresh flag, shows the list in the frame (closing a shown
    // database), fills it and runs the clean-up.
    void ShowDocumentList();
    // See the class comment.
    void CleanUp();
    void SuspendRedraw();
    void ResumeRedraw();

    // Opens `path` as a document and shows it in the frame. Returns the
    // document (owned by the frame), or null when the file was refused (its
    // message has been shown); the frame is then as it was.
    CTabellanDoc* OpenDocumentFile(const QString& path);

    // Counts the IsDatabaseFile checks of the clean-ups (for tests).
    int CheckedFiles() const { return m_checked; }

private:
    CDocListWnd* DocList() const;
    QStringList Roots() const;

    CMainFrame* m_frame;
    bool m_refresh = false;
    std::function<QStringList()> m_roots;
    int m_checked = 0;
};

}  // namespace tabellan
