#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace tabellan {

// The call request as the device's phone library takes it: six words, the
// request's size in bytes (24 on the device), the flags (1, the library's
// default behaviour), the destination number, and three texts that the
// program always leaves absent (application name, called party, comment).
struct CPhoneCallRequest {
    static constexpr uint32_t kDeviceSize = 24;
    static constexpr uint32_t kDefaultFlags = 1;

    uint32_t size = kDeviceSize;
    uint32_t flags = kDefaultFlags;
    QString destination;
    std::optional<QString> appName;
    std::optional<QString> calledParty;
    std::optional<QString> comment;
};

// What a look for the dialer finds: none at all (the device's "no phone
// library"), one that is named but cannot be used (the device's "library
// without its entry point"), or one that can place calls.
enum class EDialerState { Missing, Broken, Ready };

// The desktop's dialer, in place of the device's phone library.
class IDialer {
public:
    virtual ~IDialer() = default;
    // Looks for the dialer afresh.
    virtual EDialerState Probe() = 0;
    // Hands the request to the dialer. 0 when it was handed over, else the
    // dialer's failure code (see the implementation).
    virtual int PlaceCall(const CPhoneCallRequest& request) = 0;
};

// The desktop dialer. A command in the setting "DialerCommand" (a program
// and fixed arguments, split as a shell would split words, but never run
// through a shell) takes precedence: the number is passed to it as one more
// argument. Without one, the desktop's handler of "tel:" URLs (GNOME Calls,
// Plasma Dialer, KDE Connect …, found with `xdg-mime`) gets the URL
// "tel:" + the percent-encoded number, through xdg-open.
//
// Probe: a command whose program is not found is Broken; a "tel:" handler
// whose desktop entry is not installed is Broken; no command and no
// handler is Missing.
// PlaceCall: 0 when the command or the handler was started; 1 when it could
// not be started.
class CDesktopDialer : public IDialer {
public:
    static constexpr const char* kCommandKey = "DialerCommand";
    static constexpr int kStartFailed = 1;

    EDialerState Probe() override;
    int PlaceCall(const CPhoneCallRequest& request) override;

    // The "tel:" URL of a number: every character but the unreserved ones
    // and "+" percent-encoded, so that the number cannot add parameters.
    static QString TelUrl(const QString& number);
    // The program and arguments of a command text; empty when there is none.
    static QStringList SplitCommand(const QString& command);

private:
    static QString TelHandler();
};

}  // namespace tabellan
