#pragma once

#include <QString>

namespace tabellan {

// What became of a request to send a file.
enum class ESendResult {
    Started,      // the sending program was started (it reports for itself)
    Unavailable,  // this system has no program for this way of sending
    Failed,       // the program exists but could not be started
    NoHandler,    // the program exists but has nothing to hand the file to
                  // (no mail program set up)
};

// Sends a database file to someone else: as the attachment of a new mail
// in the user's mail program, or to a nearby device (infrared on the
// handheld; Bluetooth OBEX here). The sending program runs as a separate
// process; the caller does not wait for it.
class IFileSender {
public:
    virtual ~IFileSender() = default;
    // `path` is the file to send; it is handed over as one argument.
    virtual ESendResult SendByEmail(const QString& path) = 0;
    virtual ESendResult SendByInfrared(const QString& path) = 0;
};

// The desktop implementation: `xdg-email --attach FILE` for mail and
// `bluetooth-sendto FILE` for a nearby device, each found on the PATH and
// started directly (no shell) with the file's absolute path. Mail is
// NoHandler while the desktop has no program for e-mail links, as
// xdg-email would only fail with a line on stderr.
class CDesktopFileSender : public IFileSender {
public:
    static constexpr const char* kMailProgram = "xdg-email";
    static constexpr const char* kNearbyProgram = "bluetooth-sendto";

    ESendResult SendByEmail(const QString& path) override;
    ESendResult SendByInfrared(const QString& path) override;

private:
    static ESendResult Start(const char* program, const QStringList& arguments);
};

}  // namespace tabellan
