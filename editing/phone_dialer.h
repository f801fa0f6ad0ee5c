#pragma once

#include <QtGlobal>

#include <QString>

class QWidget;

namespace tabellan {

class CTBLDatabase;

// The program's dialing operations over the installed dialer
// (CPlatformServices::Current().Dialer()), with the device's messages, all plain boxes with an
// OK button:
// "Device does not support automated dialing." (no dialer),
// "Phone DLL has been modified on this device." (a dialer that cannot be
// used) and "Call Failed! Return Code: %d".
//
// One per run: the main frame keeps it and hands it to the Edit Record
// dialog, which hands it to its form (a dialog made without one keeps its
// own). UI thread only.
class CPhoneDialer {
public:
    static constexpr const char* kNoDialer =
        QT_TRANSLATE_NOOP("tabellan::CPhoneDialer", "Device does not support automated dialing.");
    static constexpr const char* kBrokenDialer =
        QT_TRANSLATE_NOOP("tabellan::CPhoneDialer", "Phone DLL has been modified on this device.");
    static constexpr const char* kCallFailed =
        QT_TRANSLATE_NOOP("tabellan::CPhoneDialer", "Call Failed! Return Code: %1");
    static constexpr const char* kNoPhoneColumns =
        QT_TRANSLATE_NOOP("tabellan::CPhoneDialer", "No Phone columns in this record.");

    CPhoneDialer() = default;
    CPhoneDialer(const CPhoneDialer&) = delete;
    CPhoneDialer& operator=(const CPhoneDialer&) = delete;

    // Whether calls can be placed. The first call of the run looks for the
    // dialer (and shows why not, when `showMessages`); every later call
    // returns that result without looking again and without a message.
    bool CanDial(bool showMessages, QWidget* parent = nullptr);
    // Looks for the dialer again (messages as above) and hands it the
    // number; a failure code is shown as "Call Failed! Return Code: %d".
    // True when the call was handed over.
    bool DialNumber(const QString& number, QWidget* parent = nullptr);

    // The Edit Record dialog's Dial command for the current record of `db`
    // as last stored: "No Phone columns in this record." without a Phone
    // field; else CanDial with messages; the only Phone field's display
    // value, or the one the user picks in CDialNumberDlg when there are
    // several (Cancel dials nothing), goes to DialNumber.
    void DialRecord(CTBLDatabase& db, QWidget* parent);

private:
    bool m_checked = false;
    bool m_canDial = false;
};

}  // namespace tabellan
