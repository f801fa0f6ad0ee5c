#pragma once

#include <QDialog>
#include <QString>
#include <QVBoxLayout>
#include <cstdint>

class QScrollArea;

namespace tabellan {

class CTBLDatabase;
class CTitleBanner;

// The base of the program's full-screen dialogs. A dialog covers the main
// window exactly (on a phone shell that is the whole screen), carries the
// title banner (control 1000) at its top and shows the input panel while it
// is open unless told otherwise.
//
// Derived dialogs, as in this sketch:
//
//   CSortDlg::CSortDlg(QWidget* parent) : CTBLDialog(139, parent) {
//       SetTitle("Sort Records");
//       SetHelpTopic("Tabellan.htm#Sort_Records");
//       BodyLayout()->addWidget(...);        // controls, object name = id
//   }
//   bool CSortDlg::OnInitDialog() {
//       if (!CTBLDialog::OnInitDialog()) return false;
//       ...                                  // after the data exchange
//       return true;
//   }
//   bool CSortDlg::DoDataExchange(bool save) { ... }  // members <-> controls
//
// and run it with exec(). Opening (each exec(), or a show() in tests):
// OnInitDialog(), whose base moves the members into the controls
// (DoDataExchange(false)), covers the main window, brings the dialog to the
// front and shows the input panel when ShowInputPanel() is on. When the data
// exchange fails, exec() returns -1 without showing the dialog. Closing, by
// any way: the input panel is hidden.
//
// OK (the banner's "ok", Return) calls OnOK(): DoDataExchange(true), then
// accept() when that succeeded; a wrong entry shows its message in
// DoDataExchange and the dialog stays open. Cancel (the banner's "x",
// Escape, the window's close button) calls OnCancel(): reject(). Help (the
// banner's "?", F1) opens the help topic in the help viewer. The focus
// starts on the first control below the banner; Tab goes from the last one
// to the banner's OK, Cancel and Help. The dialog's accessible name is its
// title.
class CTBLDialog : public QDialog {
    Q_OBJECT
public:
    // The widest the controls below the banner get; a wider dialog keeps
    // them in its middle.
    static constexpr int kMaxBodyWidth = 560;

    // `resourceId` becomes the dialog's object name ("139").
    CTBLDialog(int resourceId, QWidget* parent);
    ~CTBLDialog() override;

    int ResourceId() const { return m_resourceId; }

    // The database the dialog works on; not owned. Set before exec().
    void SetDatabase(CTBLDatabase* db) { m_db = db; }
    CTBLDatabase* Database() const { return m_db; }

    // Runs the dialog modally; -1 when its initial data exchange failed.
    int exec() override;
    // Cancel from anywhere (Escape, the window's close button) goes to OnCancel().
    void reject() override;
    void done(int result) override;

    CTitleBanner* Banner() const { return m_banner; }
    // The scrolling area below the banner that holds the controls.
    QScrollArea* BodyArea() const { return m_bodyArea; }
    QString Title() const;
    // The help topic, for example "Tabellan.htm#Sort_Records".
    const QString& HelpTopic() const { return m_helpTopic; }

    // Opens the help topic (the banner's "?"). True when it was handed to
    // the help viewer.
    bool OnHelp();

    // Word completion of the input panel, for password and name edits.
    // Suspend keeps the edit's present input flags and turns completion off;
    // Restore puts the kept flags back. Both force the panel down and up so
    // that it re-reads them.
    void SuspendWordCompletion(QWidget* edit);
    void RestoreWordCompletion(QWidget* edit);
    // Makes `edit` suspend word completion (and raise the panel) when it
    // gains the focus and restore it when it loses the focus.
    void WatchWordCompletion(QWidget* edit);

protected:
    // Set by derived constructors.
    void SetTitle(const QString& title);
    void SetHelpTopic(const QString& topic) { m_helpTopic = topic; }
    // 0 makes the dialog open with the input panel unchanged (it is still
    // hidden at closing).
    void SetShowInputPanel(int show) { m_showInputPanel = show; }
    int ShowInputPanelFlag() const { return m_showInputPanel; }

    // The layout below the banner, for the dialog's controls (margins of 4
    // logical pixels). The dialog's own layout holds the banner and, below
    // it, an area (BodyArea()) holding the controls, which scrolls when the
    // dialog is smaller than they need.
    QVBoxLayout* BodyLayout() const { return m_body; }
    // Whether the controls keep to kMaxBodyWidth (on at first). A dialog
    // whose controls keep a readable width of their own turns it off.
    void SetReadableWidth(bool on);

    // Dialog initialisation, at every opening (a dialog run twice is
    // initialised twice, as a new window would be); derived versions call
    // the base first and stop with false when it fails.
    virtual bool OnInitDialog();
    // Moves member values into the controls (save false) or back with
    // validation (save true). False: the exchange failed (a message has
    // been shown when the user must correct an entry).
    virtual bool DoDataExchange(bool save);
    bool UpdateData(bool save) { return DoDataExchange(save); }
    virtual void OnOK();
    virtual void OnCancel();

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

    // Places the dialog over the main window (the parent's window, else the
    // application's visible main window); without one it takes the whole
    // screen of a phone and the handheld's 240 x 320 elsewhere.
    void CoverMainWindow();
    // On a phone-sized screen: the banner's buttons and every control and
    // list row at least a touch target high (CTouchTargets). Runs at every
    // showing and when the layout changes while shown.
    void FitTouchTargets();

private:
    bool Initialise();
    void FocusFirstControl();
    // The visible window the dialog covers (its parent's, else the main
    // window), or null.
    QWidget* WindowBelow() const;

    int m_resourceId;
    uint32_t m_savedInputPanelFlags = 0;
    int m_showInputPanel = 1;
    CTBLDatabase* m_db = nullptr;
    CTitleBanner* m_banner;
    QScrollArea* m_bodyArea;
    QVBoxLayout* m_body;
    QString m_helpTopic;
    enum class EInit { kNotYet, kDone, kFailed } m_init = EInit::kNotYet;
};

}  // namespace tabellan
