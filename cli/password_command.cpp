#include "password_command.h"

#include <CLI/CLI.hpp>

#include "cli_context.h"
#include "database_opener.h"
#include "password_hash.h"
#include "password_source.h"
#include "tbl_database.h"
#include "utf.h"

namespace tabellan::cli {

namespace {

constexpr const char* kWrongPassword =
    "The password you have entered does not match the database password.";
constexpr const char* kDifferent = "The new passwords are different.";

// Wipes the three passwords however the command ends.
struct CPasswords {
    std::string old, fresh, again;
    ~CPasswords() {
        CPasswordSource::Wipe(old);
        CPasswordSource::Wipe(fresh);
        CPasswordSource::Wipe(again);
    }
};

}  // namespace

CPasswordCommand::CPasswordCommand()
    : CCommand("password", "Set, change or remove the password of a database.") {}

void CPasswordCommand::AddOptions(CLI::App& command) {
    command.add_option("FILE", m_file, "The database file")->required();
    command.footer(
        "At a terminal the passwords are typed without echo. Otherwise standard input gives "
        "one line each: the old password (only when one is set; an empty line for none is "
        "accepted too), the new one and the new one again. An empty new password removes the "
        "password.");
}

int CPasswordCommand::Run(CCliContext& context) {
    CTBLDatabase db;
    // The lock is held while the passwords are read: piped input is read
    // at once, and at a terminal another writer is told the file is busy.
    CDatabaseOpener opener(context);
    const int status = opener.OpenForChange(m_file, db, false);
    if (status != kExitOk)
        return status;
    CPasswordSource& source = context.Passwords();
    CPasswords p;
    // Without a password there is no old one to ask for. From piped input
    // an empty first line is still taken as the old password (an empty new
    // one would change nothing), so that input made for the three lines
    // reads as before.
    const bool askOld = db.Passwords().HasPassword();
    bool read = !askOld || source.Read("Old password: ", p.old);
    read = read && source.Read("New password: ", p.fresh);
    if (read && !askOld && !source.FromTerminal() && p.fresh.empty())
        read = source.Read("New password: ", p.fresh);
    if (!read || !source.Read("Retype new password: ", p.again))
        return context.FileError(m_file, askOld ? "three passwords are needed: the old one, the "
                                                  "new one and the new one again"
                                                : "two passwords are needed: the new one and the "
                                                  "new one again");
    if (!db.Passwords().CheckPassword(Utf8ToU16(p.old)))
        return context.FileError(m_file, kWrongPassword, kExitPassword);
    if (p.fresh != p.again)
        return context.FileError(m_file, kDifferent);
    const std::u16string fresh = Utf8ToU16(p.fresh);
    const CCodePage& cp = db.CodePage();
    if (!cp.CanEncode(fresh))
        return context.FileError(m_file,
                                 "the new password holds a character that cannot be "
                                 "stored in a database (code page " +
                                     cp.Name() + ")");
    if (cp.Encode(fresh).size() >= kMaxPasswordBytes)
        return context.FileError(m_file, "the new password is too long: at most " +
                                             std::to_string(kMaxPasswordBytes - 1) + " bytes");
    db.Passwords().SetPassword(fresh);
    if (!fresh.empty() && !db.Passwords().HasPassword())
        return context.FileError(m_file,
                                 "this password cannot be used (its hash means \"no "
                                 "password\"); choose another one");
    return opener.Save(m_file, db);
}

}  // namespace tabellan::cli
