#pragma once

// The fixture of the command tests: the real application on the offscreen
// platform (CShellTest), a file sender double, and helpers that run a
// command of the open database's menus and look at the database.

#include <QByteArray>
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_sender_double.h"
#include "tests/shell/shell_test.h"

namespace tabellan {

class CCommandsTest : public CShellTest {
protected:
    void SetUp() override;

    CFileSenderDouble& Sender() { return m_sender; }

    // Writes a database into the test's folder and opens it.
    CTabellanView* OpenNew(const QString& name, const std::vector<test::CField>& fields,
                           const std::vector<std::vector<std::u16string>>& rows,
                           const std::function<void(CTBLDatabase&)>& tweak = {});
    QString PathOf(const QString& name) const;

    // The enabling of a command as the menus show it when they open.
    bool Enabled(int id);
    // Triggers a command's action; `interact` runs with the dialog it
    // opens (and must end it). True when a dialog was shown.
    bool Run(int id, const std::function<void(QDialog&)>& interact);
    // Triggers a command that opens no dialog of its own.
    void Run(int id);
    // Taps row `row` of the list and, in the Edit Record it opens, sets the
    // first field (a multi-line Text field) to `text` and presses OK. True
    // when the editor was shown.
    bool EditFirstField(int row, const QString& text);

    // The bytes of a file (empty when it cannot be read).
    static QByteArray FileBytes(const QString& path);
    // The stored texts of field `field` of every visible record, in order.
    static std::vector<std::u16string> Column(const CTBLDatabase& db, int field);
    // The same for the filtered-out records.
    static std::vector<std::u16string> HiddenColumn(const CTBLDatabase& db, int field);

private:
    CFileSenderDouble m_sender;
};

}  // namespace tabellan
