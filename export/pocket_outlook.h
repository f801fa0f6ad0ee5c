#pragma once

#include <QtGlobal>

#include <QString>
#include <memory>
#include <string>

#include "export/appointment_record.h"
#include "export/contact_record.h"
#include "export/pim_store.h"

class QWidget;

namespace tabellan {

class CExportTally;
class CPimSession;

// One session with the contacts-and-calendar store that the settings name
// (CExportSettings). Opening makes the store ("CPocketOutlook constructor
// Failed!!" when the settings name none) and logs on, that is opens it
// ("Could not log on to Pocket Outlook!" when that fails, a folder that
// cannot be written for instance); either message is shown once, and a
// session that did not open adds nothing. Every item added is counted in
// the tally the caller gives, with the record's name when it fails.
// Closing is destruction. UI thread only.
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

    // 1 when the contact is in the store (added now, or there already), 0
    // when it was not added. `record` names the record in the tally.
    int AddContact(const CContactRecord& contact, const std::string& record);
    int AddAppointment(const CAppointmentRecord& appointment, const std::string& record);

private:
    int Count(const CPutResult& result, const std::string& record);

    CExportTally& m_tally;
    std::unique_ptr<IPimStore> m_store;
    std::unique_ptr<CPimSession> m_session;
    QString m_openError;
};

}  // namespace tabellan
