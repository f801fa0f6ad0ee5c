#pragma once

#include <QtGlobal>

#include <QString>
#include <memory>
#include <string>

#include <vector>

#include "export/pim_store.h"

class QWidget;

namespace tabellan {

class CAppointmentBuilder;
class CContactBuilder;
class CExportTally;
class CPimSession;
class CTBLDatabase;

// One session with the contacts-and-calendar store that the settings name
// (CExportSettings). Opening makes the store ("CPocketOutlook constructor
// Failed!!" when the settings name none) and logs on, that is opens it and
// reads the items this database's exports made ("Could not log on to Pocket
// Outlook!" when that fails: a folder that cannot be written, a server that
// does not answer); either message is shown once, and a session that did
// not open exports nothing. Every record is counted in the tally the caller
// gives, with its name and why when it fails. Closing is destruction. UI
// thread only.
class CPocketOutlook {
public:
    static constexpr const char* kConstructorFailed =
        QT_TRANSLATE_NOOP("tabellan::CPocketOutlook", "CPocketOutlook constructor Failed!!");
    static constexpr const char* kLogonFailed =
        QT_TRANSLATE_NOOP("tabellan::CPocketOutlook", "Could not log on to Pocket Outlook!");

    // `parent` (may be null) is the messages' parent; the tally is not
    // owned and must outlive the session.
    CPocketOutlook(QWidget* parent, EPimKind kind, const std::u16string& databaseName,
                   CExportTally& tally);
    ~CPocketOutlook();
    CPocketOutlook(const CPocketOutlook&) = delete;
    CPocketOutlook& operator=(const CPocketOutlook&) = delete;

    bool IsOpen() const { return static_cast<bool>(m_session); }
    // Why the session did not open; empty when it did.
    const QString& OpenError() const { return m_openError; }
    // Why the last export ended before its end (CRecordExport); Ok when it
    // did not.
    const CStatus& Ended() const { return m_ended; }

    // The records of the database into the store (CRecordExport); when the
    // session did not open, each record that would have been exported is
    // counted as failed with the reason.
    void ExportContacts(const CTBLDatabase& db, const CContactBuilder& builder,
                        const std::vector<int>& key, bool prune);
    // `dateDoesNotRead` is why a record without a readable date is skipped.
    void ExportAppointments(const CTBLDatabase& db, const CAppointmentBuilder& builder,
                            const std::vector<int>& key, int row, bool prune,
                            const std::string& dateDoesNotRead);

private:
    // Counts the visible records from `first` to before `end` as failed.
    void FailRecords(const CTBLDatabase& db, int first, int end);

    CExportTally& m_tally;
    std::unique_ptr<IPimStore> m_store;
    std::unique_ptr<CPimSession> m_session;
    QString m_openError;
    CStatus m_ended;
};

}  // namespace tabellan
