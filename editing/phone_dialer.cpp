/*
 * Checks for a usable dialer and places calls, reporting failures in message boxes. CanDial keeps
 * its first result in m_checked and m_canDial, while DialNumber probes again for each call.
 * DialRecord works on the current record: it settles on one Phone column, asks CanDial, then
 * passes the number to DialNumber.
 */
#include "editing/phone_dialer.h"

#include <QCoreApplication>

#include "editing/dial_number_dlg.h"
#include "field_options.h"
#include "platform/dialer.h"
#include "platform/message_box.h"
#include "platform/platform_services.h"
#include "tbl_database.h"

namespace tabellan {

namespace {

void Tell(QWidget* parent, const char* text) {
    ShowMessage(parent, QCoreApplication::translate("tabellan::CPhoneDialer", text),
                EMessageIcon::None);
}

// The device's library check: false, after the message when asked, when
// there is no usable dialer.
bool ProbeDialer(bool showMessages, QWidget* parent) {
    switch (CPlatformServices::Current().Dialer().Probe()) {
        case EDialerState::Ready:
            return true;
        case EDialerState::Missing:
            if (showMessages)
                Tell(parent, CPhoneDialer::kNoDialer);
            return false;
        case EDialerState::Broken:
            if (showMessages)
                Tell(parent, CPhoneDialer::kBrokenDialer);
            return false;
    }
    // Reached only for a state outside the three cases, which counts as having no dialer.
    return false;
}

}  // namespace

bool CPhoneDialer::CanDial(bool showMessages, QWidget* parent) {
    if (!m_checked) {
        m_canDial = ProbeDialer(showMessages, parent);
        m_checked = true;
    }
    return m_canDial;
}

bool CPhoneDialer::DialNumber(const QString& number, QWidget* parent) {
    // Probes instead of using m_canDial, so a dialer that has changed since the first check is
    // noticed and reported.
    if (!ProbeDialer(true, parent))
        return false;
    CPhoneCallRequest request;
    request.destination = number;
    const int code = CPlatformServices::Current().Dialer().PlaceCall(request);
    if (code != 0) {
        ShowMessage(parent,
                    QCoreApplication::translate("tabellan::CPhoneDialer", kCallFailed).arg(code),
                    EMessageIcon::None);
        return false;
    }
    return true;
}

void CPhoneDialer::DialRecord(CTBLDatabase& db, QWidget* parent) {
    int phoneFields = 0;
    int onlyField = -1;
    for (int i = 0; i < db.Columns().GetColumnCount(); ++i) {
        if (db.Columns().GetColumn(i)->GetType() == kFieldPhone) {
            ++phoneFields;
            // Holds the last Phone column seen, which is the only one when the count is 1. With
            // Phone columns 2 and 5 it ends as 5, and the dialog's choice replaces it.
            onlyField = i;
        }
    }
    if (phoneFields == 0) {
        Tell(parent, kNoPhoneColumns);
        return;
    }
    if (!CanDial(true, parent))
        return;
    int field = onlyField;
    if (phoneFields > 1) {
        CDialNumberDlg dialog(parent);
        dialog.SetDatabase(&db);
        if (dialog.exec() != QDialog::Accepted)
            return;
        field = db.Columns().FindColumn(dialog.ChosenField().toStdU16String());
        // The dialog returns a column name, so a name that matches no column ends the command
        // without a call.
        if (field < 0)
            return;
    }
    std::u16string number;
    db.Values().GetFieldValue(field, number, true);
    DialNumber(QString::fromStdU16String(number), parent);
}

}  // namespace tabellan
