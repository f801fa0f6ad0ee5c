#pragma once

#include <QtGlobal>

#include <QString>
#include <memory>
#include <string>

#include "export/export_tally.h"
#include "export/pim_store.h"
#include "export/record_export.h"

class QWidget;

namespace tabellan {

// One export run of the window into the contacts-and-calendar store that the
// settings name (CExportSettings). Making it makes the store
// ("CPocketOutlook constructor Failed!!" when the settings name none);
// Export then logs on, that is opens the store and reads the items this
// database's exports made ("Could not log on to Pocket Outlook!" when that
// fails: a folder that cannot be written, a server that refuses the
// listing), and sends the plan's items. Either message is shown once, and a
// run that did not log on exports nothing.
//
// The logging on and the sending run on a worker thread while the window
// goes on painting: after a moment a dialog (CWaitDlg) shows how many items
// are done, and its Cancel ends the run within a second (the request in
// progress is abandoned, no further item is sent, nothing is removed). The
// plan was made from the database beforehand, on the window's thread; the
// worker touches no database and no widget.
//
// How a run ends early (CExportEnd): a server that cannot be reached ends it
// at its first failure, with one message (the summary, led by what
// happened); a server that refuses the user name and password (401) ends it
// at once, and the user is asked for the password (CServerPasswordDlg): the
// run then starts again with it, from the first record, and a password the
// server accepts is kept in the keyring when the user chose so; Cancel in
// the prompt ends the run.
//
// Every record is counted in the tally, with its name and why when it
// fails; Summary is the message that ends the run. UI thread only.
class CPocketOutlook {
public:
    static constexpr const char* kConstructorFailed =
        QT_TRANSLATE_NOOP("tabellan::CPocketOutlook", "CPocketOutlook constructor Failed!!");
    static constexpr const char* kLogonFailed =
        QT_TRANSLATE_NOOP("tabellan::CPocketOutlook", "Could not log on to Pocket Outlook!");

    // `parent` (may be null) is the parent of the messages and the dialogs.
    CPocketOutlook(QWidget* parent, EPimKind kind, std::u16string databaseName);
    ~CPocketOutlook();
    CPocketOutlook(const CPocketOutlook&) = delete;
    CPocketOutlook& operator=(const CPocketOutlook&) = delete;

    // The wait dialog's text for a run of the kind ("Exporting contacts...")
    // and its count's format ("%1 of %2 contacts done").
    static QString RunText(EPimKind kind);
    static QString CountFormat(EPimKind kind);

    // Why the store could not be made or opened; empty when it could.
    const QString& OpenError() const { return m_openError; }

    // Runs the plan (see above). When the store could not be made or
    // opened, each record that would have been exported is counted as
    // failed with the reason.
    void Export(const CExportPlan& plan);

    const CExportTally& Tally() const { return m_tally; }
    const CExportEnd& End() const { return m_end; }
    // The message that ends the run (CExportSummary), and whether it is
    // good news only.
    QString Summary() const;
    bool AllExported() const;

private:
    // One attempt: logs on and sends on the worker. True when it logged on.
    bool RunOnce(const CExportPlan& plan);
    // Counts the plan's records as failed with the reason the store could
    // not be used.
    void FailRecords(const CExportPlan& plan);

    QWidget* m_parent;
    EPimKind m_kind;
    std::u16string m_databaseName;
    std::unique_ptr<IPimStore> m_store;
    QString m_openError;
    CExportTally m_tally;
    CExportEnd m_end;
};

}  // namespace tabellan
