#include "export/pocket_outlook.h"

#include <QCoreApplication>
#include <atomic>

#include "export/export_settings.h"
#include "export/export_summary.h"
#include "export/pim_session.h"
#include "platform/message_box.h"
#include "widgets/wait_dlg.h"

namespace tabellan {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("tabellan::CPocketOutlook", text);
}

}  // namespace

CPocketOutlook::CPocketOutlook(QWidget* parent, EPimKind kind, std::u16string databaseName)
    : m_parent(parent), m_kind(kind), m_databaseName(std::move(databaseName)) {
    QString error;
    m_store = CExportSettings::MakeStore(kind, error);
    if (!m_store) {
        m_openError = error;
        ShowMessage(parent, Tr(kConstructorFailed));
    }
}

CPocketOutlook::~CPocketOutlook() = default;

QString CPocketOutlook::RunText(EPimKind kind) {
    return kind == EPimKind::kContacts
               ? Tr(QT_TRANSLATE_NOOP("tabellan::CPocketOutlook", "Exporting contacts..."))
               : Tr(QT_TRANSLATE_NOOP("tabellan::CPocketOutlook", "Exporting appointments..."));
}

QString CPocketOutlook::CountFormat(EPimKind kind) {
    return kind == EPimKind::kContacts
               ? Tr(QT_TRANSLATE_NOOP("tabellan::CPocketOutlook", "%1 of %2 contacts done"))
               : Tr(QT_TRANSLATE_NOOP("tabellan::CPocketOutlook", "%1 of %2 appointments done"));
}

void CPocketOutlook::FailRecords(const CExportPlan& plan) {
    const std::string reason = m_openError.isEmpty() ? std::string("the store could not be opened")
                                                     : m_openError.toStdString();
    for (const CExportItem& item : plan.items) {
        if (item.action != CExportItem::EAction::kKeep)
            m_tally.Count({EPutOutcome::kFailed, reason}, item.record);
    }
}

void CPocketOutlook::Export(const CExportPlan& plan) {
    m_tally = CExportTally();
    m_end = CExportEnd();
    if (!m_store) {
        FailRecords(plan);
        return;
    }
    std::atomic<bool> cancel{false};
    std::atomic<int> sent{0};
    bool loggedOn = false;
    std::string reason;
    const auto work = [&] {
        if (!m_store->Open(reason))
            return;
        CPimSession session(*m_store, m_databaseName, m_tally);
        if (!session.Begin(reason))
            return;
        loggedOn = true;
        m_end =
            CRecordExport::Send(session, plan, &cancel, [&sent](int count) { sent.store(count); });
    };
    const bool finished = CWaitDlg::Run(m_parent, RunText(m_kind), cancel, work,
                                        {&sent, plan.Exports(), CountFormat(m_kind)});
    if (loggedOn)
        return;
    if (!finished) {
        // Cancelled while logging on: nothing was sent.
        m_end.reason = CExportEnd::EReason::kCancelled;
        for (const CExportItem& item : plan.items) {
            if (item.action == CExportItem::EAction::kExport)
                m_end.notSent.push_back(item.record);
        }
        return;
    }
    m_openError = QString::fromStdString(reason);
    ShowMessage(m_parent, Tr(kLogonFailed));
    FailRecords(plan);
}

QString CPocketOutlook::Summary() const {
    return CExportSummary::Text(m_tally, m_kind, m_end);
}

bool CPocketOutlook::AllExported() const {
    return m_tally.AllExported() && m_end.notSent.empty();
}

}  // namespace tabellan
