#include "export/pocket_outlook.h"

#include <QCoreApplication>

#include "export/export_settings.h"
#include "export/export_tally.h"
#include "export/pim_session.h"
#include "export/record_export.h"
#include "platform/message_box.h"
#include "tbl_database.h"

namespace tabellan {

CPocketOutlook::CPocketOutlook(QWidget* parent, EPimKind kind, const std::u16string& databaseName,
                               CExportTally& tally)
    : m_tally(tally) {
    QString error;
    m_store = CExportSettings::MakeStore(kind, error);
    if (!m_store) {
        m_openError = error;
        ShowMessage(parent,
                    QCoreApplication::translate("tabellan::CPocketOutlook", kConstructorFailed));
        return;
    }
    if (const CStatus opened = m_store->Open(); !opened.IsOk()) {
        m_openError = QString::fromStdString(opened.Message());
        ShowMessage(parent, QCoreApplication::translate("tabellan::CPocketOutlook", kLogonFailed));
        return;
    }
    auto session = std::make_unique<CPimSession>(*m_store, databaseName, m_tally);
    if (const CStatus began = session->Begin(); !began.IsOk()) {
        m_openError = QString::fromStdString(began.Message());
        ShowMessage(parent, QString::fromLatin1(kLogonFailed));
        return;
    }
    m_session = std::move(session);
}

CPocketOutlook::~CPocketOutlook() = default;

void CPocketOutlook::FailRecords(const CTBLDatabase& db, int first, int end) {
    const std::string reason = m_openError.isEmpty() ? std::string("the store could not be opened")
                                                     : m_openError.toStdString();
    for (int row = first; row < end && row < db.GetRecordCount(); ++row)
        m_tally.Count(CPutResult::Failed({CStatus::ECode::kIoError, reason}),
                      CExportTally::RecordName(db, row));
}

void CPocketOutlook::ExportContacts(const CTBLDatabase& db, const CContactBuilder& builder,
                                    const std::vector<int>& key, bool prune) {
    if (m_session)
        m_ended = CRecordExport::Contacts(*m_session, db, builder, key, prune);
    else
        FailRecords(db, 0, db.GetRecordCount());
}

void CPocketOutlook::ExportAppointments(const CTBLDatabase& db, const CAppointmentBuilder& builder,
                                        const std::vector<int>& key, int row, bool prune,
                                        const std::string& dateDoesNotRead) {
    if (m_session)
        m_ended =
            CRecordExport::Appointments(*m_session, db, builder, key, row, prune, dateDoesNotRead);
    else if (row == CRecordExport::kAllRecords)
        FailRecords(db, 0, db.GetRecordCount());
    else
        FailRecords(db, row, row + 1);
}

}  // namespace tabellan
