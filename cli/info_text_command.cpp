/*
 * Prints, replaces, locks or unlocks the info text of a database. Run opens the file for reading
 * or for change depending on the options, handles at most one of the three changes and otherwise
 * prints the text. Each change is made on the database in memory and then written by the same
 * opener that opened the file. The lock is a stored hash: 0 means unlocked, and the lock state
 * read once after opening steers all three changes.
 */
#include "info_text_command.h"

#include <CLI/CLI.hpp>

#include "cli_context.h"
#include "database_opener.h"
#include "password_hash.h"
#include "password_source.h"
#include "storable_text.h"
#include "tbl_database.h"
#include "utf.h"

namespace tabellan::cli {

namespace {

constexpr const char* kName = "info-text";
constexpr const char* kIncorrect = "You have entered an incorrect password.";

// Wipes the passwords however the command ends.
struct CLockPasswords {
    std::string typed, again;
    ~CLockPasswords() {
        CPasswordSource::Wipe(typed);
        CPasswordSource::Wipe(again);
    }
};

}  // namespace

CInfoTextCommand::CInfoTextCommand()
    : CCommand(kName, "Show or change the info text of a database, or lock or unlock it.") {}

void CInfoTextCommand::AddOptions(CLI::App& command) {
    command.add_option("FILE", m_file, "The database file")->required();
    auto* set =
        command.add_option("--set", m_text, "Make TEXT the info text (it may hold line breaks)")
            ->option_text("TEXT");
    // The option itself is kept because its count tells an empty TEXT from no --set at all. With
    // only m_text, --set "" could not be used to clear the info text.
    m_setOption = set;
    auto* lock = command.add_flag("--lock", m_lock, "Lock the info text with a password");
    auto* unlock = command.add_flag("--unlock", m_unlock, "Unlock the info text");
    // These three exclusions cover every pair, so the order of the branches in Run does not decide
    // between options.
    set->excludes(lock)->excludes(unlock);
    lock->excludes(unlock);
    command.footer(
        "Without an option the info text is printed. The lock password is typed without echo "
        "at a terminal (twice when locking), otherwise it is one line of standard input, after "
        "the database password when the database has one. A locked text cannot be changed "
        "until it is unlocked.");
}

int CInfoTextCommand::Run(CCliContext& context) {
    CTBLDatabase db;
    CDatabaseOpener opener(context);
    const bool change = m_lock || m_unlock || m_setOption->count() > 0;
    // The kind of opening has to be settled before the file is read, since each changing branch
    // ends in a Save through this opener.
    const int status = change ? opener.OpenForChange(m_file, db) : opener.Open(m_file, db);
    if (status != kExitOk)
        return status;
    const bool locked = db.Passwords().GetInfoLockHash() != 0;
    CPasswordSource& source = context.Passwords();
    CLockPasswords p;
    if (m_lock) {
        if (locked)
            return context.FileError(m_file, "the info text is locked already");
        // The second prompt comes only at a terminal, where a typing mistake cannot be seen. From
        // other input one line is read and p.again stays empty, which is why the comparison below
        // asks for a terminal too.
        if (!source.Read("Info text password: ", p.typed) ||
            (source.FromTerminal() && !source.Read("Retype info text password: ", p.again)))
            return context.FileError(m_file, "a password is needed to lock the info text",
                                     kExitPassword);
        if (source.FromTerminal() && p.typed != p.again)
            return context.FileError(m_file, "The new passwords are different.", kExitPassword);
        const std::u16string typed = Utf8ToU16(p.typed);
        if (typed.empty())
            return context.FileError(m_file, "an empty password locks nothing", kExitPassword);
        const CCodePage& cp = db.CodePage();
        // This test comes before the length test because the length is that of the encoded
        // password. The limit counts bytes in the database's code page, not characters, and the
        // longest password accepted is one byte below kMaxPasswordBytes.
        if (!cp.CanEncode(typed))
            return context.FileError(m_file,
                                     "the password holds a character that cannot be stored in "
                                     "a database (code page " +
                                         cp.Name() + ")");
        if (cp.Encode(typed).size() >= kMaxPasswordBytes)
            return context.FileError(m_file, "the password is too long: at most " +
                                                 std::to_string(kMaxPasswordBytes - 1) + " bytes");
        // The hash doubles as the lock flag. A password that hashes to 0 would be stored as no
        // lock while the command reported success, so it is turned down.
        const int32_t hash = db.Passwords().HashLockPassword(typed);
        if (hash == 0)
            return context.FileError(m_file,
                                     "this password cannot be used (its hash means \"not "
                                     "locked\"); choose another one");
        db.Passwords().SetInfoLockHash(hash);
        return opener.Save(m_file, db);
    }
    if (m_unlock) {
        // Unlocking an unlocked text succeeds without asking for a password and without saving the
        // file.
        if (!locked)
            return kExitOk;
        if (!source.Read("Info text password: ", p.typed))
            return context.FileError(m_file, "a password is needed to unlock the info text",
                                     kExitPassword);
        // The typed password is checked against the stored hash before that hash is cleared. A
        // wrong one returns with the database unchanged.
        if (!db.Passwords().CheckLockPassword(db.Passwords().GetInfoLockHash(), Utf8ToU16(p.typed)))
            return context.FileError(m_file, kIncorrect, kExitPassword);
        db.Passwords().SetInfoLockHash(0);
        return opener.Save(m_file, db);
    }
    if (m_setOption->count() > 0) {
        if (locked)
            return context.FileError(m_file,
                                     "the info text is locked; unlock it first with "
                                     "info-text --unlock",
                                     kExitPassword);
        // Line breaks are converted first, so that the check sees exactly the text that will be
        // stored.
        std::u16string text = WithCrLf(Utf8ToU16(m_text));
        if (const CStatus storable = db.CodePage().CheckStorable(text); !storable.IsOk())
            return context.FileError(m_file, "the info text: " + storable.Message());
        db.Info().SetInfoText(std::move(text));
        return opener.Save(m_file, db);
    }
    // Shown with the line breaks of this system.
    std::string shown;
    // The lock state is not looked at here: it bars changes, while a locked text is still printed.
    const std::string text = U16ToUtf8(db.Info().GetInfoText());
    // A CR before an LF is dropped and the LF copied on the next turn; a lone CR becomes an LF.
    // "a\r\nb\rc" gives "a\nb\nc". Working on bytes is fine in UTF-8, where the bytes of longer
    // characters are never CR or LF.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        shown += text[i] == '\r' ? '\n' : text[i];
    }
    context.Out() << shown;
    // Ends the output with a line break unless the text has one. An empty info text prints nothing
    // at all.
    if (!shown.empty() && shown.back() != '\n')
        context.Out() << '\n';
    return context.FinishOutput();
}

}  // namespace tabellan::cli
