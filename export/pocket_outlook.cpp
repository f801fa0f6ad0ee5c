/*
 * Carries a prepared export plan into the configured store and asks for a password when the server
 * refuses the one in use. Export repeats RunOnce until a run ends for some reason other than a
 * refusal, or the user gives up. Each attempt opens the store, begins a session and sends the plan
 * on a worker, leaving its outcome in m_tally and m_end, from which Summary and AllExported are
 * answered. A store that cannot be used at all still gets its records counted, as failures.
 */
#include "export/pocket_outlook.h"

#include <QCoreApplication>
#include <atomic>

#include "export/export_settings.h"
#include "export/export_summary.h"
#include "export/pim_session.h"
#include "export/server_password_dlg.h"
#include "platform/keyring.h"
#include "platform/message_box.h"
#include "platform/platform_services.h"
#include "widgets/wait_dlg.h"

namespace tabellan {

namespace {

// The context string must equal the one in the QT_TRANSLATE_NOOP marks, or the translations are
// not found.
QString Tr(const char* text) {
    return QCoreApplication::translate("tabellan::CPocketOutlook", text);
}

}  // namespace

CPocketOutlook::CPocketOutlook(QWidget* parent, EPimKind kind, std::u16string databaseName)
    : m_parent(parent), m_kind(kind), m_databaseName(std::move(databaseName)) {
    QString error;
    m_store = CExportSettings::MakeStore(kind, error);
    // The object stays usable without a store: Export then counts the records as failed with this
    // reason and shows no second message.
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
        // Records the plan merely keeps were not going to be exported, so they do not count as
        // failures.
        if (item.action != CExportItem::EAction::kKeep)
            m_tally.Count(CPutResult::Failed({CStatus::ECode::kIoError, reason}), item.record);
    }
}

bool CPocketOutlook::RunOnce(const CExportPlan& plan) {
    // Each attempt starts from zero; otherwise a run repeated with a new password would count its
    // records twice.
    m_tally = CExportTally();
    m_end = CExportEnd();
    std::atomic<bool> cancel{false};
    // Atomic because the worker stores the count while the dialog reads it.
    std::atomic<int> sent{0};
    CStatus failed;
    // Tells a failed logon from a run that ended later: once Begin has succeeded, the reason for
    // an early end is in m_end and no longer in failed.
    bool loggedOn = false;
    CWaitDlg::Run(m_parent, RunText(m_kind), cancel,
                  [&] {
                      failed = m_store->Open();
                      if (!failed.IsOk())
                          return;
                      CPimSession session(*m_store, m_databaseName, m_tally);
                      session.SetCancelFlag(&cancel);
                      failed = session.Begin();
                      if (failed.IsOk()) {
                          loggedOn = true;
                          m_end = CRecordExport::Send(session, plan,
                                                      [&sent](int count) { sent.store(count); });
                      }
                      // The store is a member and outlives this call, while the flag is a local of
                      // it; the store would be left pointing at a dead variable.
                      session.SetCancelFlag(nullptr);  // the flag goes with this run
                  },
                  {&sent, plan.Exports(), CountFormat(m_kind)});
    if (loggedOn)
        return true;
    if (CPutResult::EndsRun(failed)) {
        // Cancelled, not reached or refused while logging on: nothing sent.
        m_end.status = failed;
        // The session never got as far as sending, so everything the plan would have exported
        // counts as not sent. For a plan of 40 such records the summary is given 40.
        m_end.notSent = plan.ExportedRecords();
        return false;
    }
    // Other failures, such as a folder that cannot be used, belong to the store itself: they get
    // their own message and each record is counted as failed. m_end.status stays Ok, so Export
    // does not ask for a password.
    m_openError = QString::fromStdString(failed.Message());
    ShowMessage(m_parent, Tr(kLogonFailed));
    FailRecords(plan);
    return false;
}

void CPocketOutlook::Export(const CExportPlan& plan) {
    m_tally = CExportTally();
    m_end = CExportEnd();
    if (!m_store) {
        FailRecords(plan);
        return;
    }
    const QString user = CExportSettings::User();
    QString password;
    bool asked = false;
    bool keep = false;
    for (;;) {
        const bool loggedOn = RunOnce(plan);
        // Success, cancelling, an unreachable server and a store that would not open all leave the
        // loop here; only a refused logon goes on to the prompt.
        if (!m_end.status.Is(CStatus::ECode::kUnauthorized)) {
            // The server took the password asked for: kept when so chosen.
            if (asked && keep && loggedOn && !user.isEmpty()) {
                QString error;
                CPlatformServices::Current().Keyring().WritePassword(
                    CExportSettings::KeyringAccount(user), password, error);
            }
            break;
        }
        // Refused: the password once more, or the run ends as it is.
        if (user.isEmpty())
            break;
        CServerPasswordDlg prompt(CExportSettings::Url(m_kind), user, m_parent);
        // m_end still holds the refusal, so the summary can say why the run ended.
        if (prompt.exec() != QDialog::Accepted)
            break;
        password.fill(QChar(0));
        password = prompt.Password();
        keep = prompt.Keep();
        asked = true;
        QString error;
        // The password just typed is handed to the new store directly; it reaches the keyring only
        // after a run has shown that the server takes it.
        std::unique_ptr<IPimStore> store = CExportSettings::MakeStore(m_kind, error, &password);
        if (!store) {
            m_openError = error;
            ShowMessage(m_parent, Tr(kConstructorFailed));
            // Drops the refused attempt's counts and ending first, so that each record is counted
            // once, as failed for want of a store.
            m_tally = CExportTally();
            m_end = CExportEnd();
            FailRecords(plan);
            break;
        }
        m_store = std::move(store);
    }
    password.fill(QChar(0));
}

QString CPocketOutlook::Summary() const {
    return CExportSummary::Text(m_tally, m_kind, m_end);
}

bool CPocketOutlook::AllExported() const {
    // Both parts are needed: the failure that ends a run is kept out of the tally by the session,
    // so the tally alone could look like full success.
    return m_tally.AllExported() && m_end.status.IsOk();
}

}  // namespace tabellan
