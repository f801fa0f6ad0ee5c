#include "export/pocket_outlook.h"

#include <QCoreApplication>

#include "export/export_settings.h"
#include "export/export_tally.h"
#include "export/pim_session.h"
#include "platform/message_box.h"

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
    std::string reason;
    if (!m_store->Open(reason)) {
        m_openError = QString::fromStdString(reason);
        ShowMessage(parent, QCoreApplication::translate("tabellan::CPocketOutlook", kLogonFailed));
        return;
    }
    m_session = std::make_unique<CPimSession>(*m_store, databaseName);
}

CPocketOutlook::~CPocketOutlook() = default;

int CPocketOutlook::Count(const CPutResult& result, const std::string& record) {
    m_tally.Count(result, record);
    return result.outcome == EPutOutcome::kFailed ? 0 : 1;
}

int CPocketOutlook::AddContact(const CContactRecord& contact, const std::string& record) {
    if (!m_session)
        return Count({EPutOutcome::kFailed, m_openError.toStdString()}, record);
    return Count(m_session->AddContact(contact), record);
}

int CPocketOutlook::AddAppointment(const CAppointmentRecord& appointment,
                                   const std::string& record) {
    if (!m_session)
        return Count({EPutOutcome::kFailed, m_openError.toStdString()}, record);
    return Count(m_session->AddAppointment(appointment), record);
}

}  // namespace tabellan
