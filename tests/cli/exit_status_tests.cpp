// Exit statuses, --help and --version, and check.
#include "cli_test.h"

namespace tabellan::test {
namespace {

class ExitStatusTest : public CCliTest {};

TEST_F(ExitStatusTest, UsageHelpAndVersion) {
    // Status 2 stands for wrong usage. It is given before files matter: "a.pdb" and "b.pdb" do not
    // exist, yet two names for dump give 2 and not the 1 of a missing file.
    struct {
        std::vector<std::string> args;
        int status;
        std::string out;  // a text standard output must hold
    } cases[] = {
        {{}, 2, ""},
        {{"frobnicate"}, 2, ""},
        {{"--help"}, 0, "Usage: tabellan-cli"},
        {{"--version"}, 0, "tabellan-cli 4.1"},
        {{"dump"}, 2, ""},
        {{"dump", "a.pdb", "b.pdb"}, 2, ""},
        {{"info", "--help"}, 0, "FILE"},
        {{"dump", "--help"}, 0, "--json"},
        {{"import", "--help"}, 0, "NAME:TYPE"},
        {{"check", "--help"}, 0, "FILE"},
        {{"sort", "--help"}, 0, "FIELD[:desc]"},
        {{"filter", "--help"}, 0, "--on-filtered"},
        {{"show-all", "--help"}, 0, "FILE"},
        {{"password", "--help"}, 0, "only when one is set"},
        {{"find", "--help"}, 0, "--from"},
        {{"create", "--help"}, 0, "items=A;B;C"},
        {{"add", "--help"}, 0, "NAME=VALUE"},
        {{"set", "--help"}, 0, "--where"},
        {{"delete", "--help"}, 0, "--record"},
        {{"fields", "--help"}, 0, "--rename"},
        {{"info-text", "--help"}, 0, "--unlock"},
        {{"export", "--help"}, 0, "--sqlite"},
        {{"import", "--help"}, 0, "--sqlite"},
        {{"info", "--help"}, 0, "--json"},
    };
    for (const auto& c : cases) {
        const CCliResult r = Run(c.args);
        // The first case has no arguments, so there is no first one to name it by.
        const std::string what = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(r.status, c.status) << what << "\n" << r.err;
        // An empty text is found in any output, so for the usage errors this line proves nothing;
        // the block below checks that the message went to standard error alone.
        EXPECT_NE(r.out.find(c.out), std::string::npos) << what << "\n" << r.out;
        if (c.status != 0) {
            EXPECT_EQ(r.out, "") << what;
            EXPECT_FALSE(r.err.empty()) << what;
        }
    }
}

TEST_F(ExitStatusTest, CheckGivesTheReadersReason) {
    // The damaged files are made from these bytes, each changed in one place, so the reason given
    // can only come from that change.
    const std::string good = ReadFile(MakeDatabase("Good.pdb", {{u"A", kFieldText}}, {{u"x"}}));
    std::string version1 = good;
    // The version is a two-byte number at offset 34 with the high byte first, so setting its low
    // byte at 35 makes it 1.
    version1[35] = 1;
    std::string noTypes = good;
    // The entries start right after the 78-byte header, and the attribute byte follows the four
    // bytes of an entry's offset: 78 + 4 = 82.
    noTypes[78 + 4] = 0x07;  // the field types entry gets an attribute the reader ignores
    WriteFile("v1.pdb", version1);
    WriteFile("notypes.pdb", noTypes);
    WriteFile("short.pdb", "TBL");
    // The record count is the last two bytes of the header. Cutting at 76 and adding two zero
    // bytes leaves a whole header that announces no records, so the reader gets past the length
    // check and stops at the missing labels.
    WriteFile("nolabels.pdb", good.substr(0, 76) + std::string(2, '\0'));
    // The engine saves a database without fields, but check refuses it, with a message that does
    // not call the file invalid.
    MakeDatabase("Nofields.pdb", {}, {});

    struct {
        std::string file;
        std::string err;
    } cases[] = {
        {"Good.pdb", ""},
        {"v1.pdb",
         "tabellan-cli: v1.pdb: Invalid database file. (Unsupported header version 1 at offset 34 "
         "(only 0 is read).)\n"},
        {"notypes.pdb",
         "tabellan-cli: notypes.pdb: Invalid database file. (No Data Type Record.)\n"},
        {"short.pdb",
         "tabellan-cli: short.pdb: Invalid database file. (File of 3 bytes is too short for the "
         "78-byte header.)\n"},
        {"nolabels.pdb",
         "tabellan-cli: nolabels.pdb: Invalid database file. (No Field Labels Record.)\n"},
        {"Nofields.pdb", "tabellan-cli: Nofields.pdb: No fields defined.\n"},
    };
    for (const auto& c : cases) {
        const CCliResult r = Run({"check", c.file});
        // An empty message stands for the good file, so the expected status follows from it.
        EXPECT_EQ(r.status, c.err.empty() ? 0 : 1) << c.file;
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
    const CCliResult missing = Run({"check", "missing.pdb"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "tabellan-cli: missing.pdb: The file \"missing.pdb\" does not exist.\n");

    // Every other command refuses the same files with the program's message.
    const CCliResult dump = Run({"dump", "v1.pdb"});
    EXPECT_EQ(dump.status, 1);
    EXPECT_EQ(dump.err,
              "tabellan-cli: v1.pdb: Invalid database file. (Unsupported header version 1 at "
              "offset 34 (only 0 is read).)\n");
    // A refused file must keep its bytes. This counts even more for sort below, which would have
    // written the file had it been accepted.
    EXPECT_EQ(ReadFile(Path("v1.pdb")), version1);
    EXPECT_EQ(Run({"sort", "notypes.pdb", "--by", "A"}).status, 1);
    EXPECT_EQ(ReadFile(Path("notypes.pdb")), noTypes);
}

// Words the tool could take for something else: an unknown subcommand is
// named with the nearest one; "-" reads a database from standard input for
// the commands that only read, and is refused where a file is written.
TEST_F(ExitStatusTest, UnknownSubcommandsAndTheDash) {
    // The whole file goes in as standard input, zero bytes included, since the string carries its
    // length.
    const std::string db = ReadFile(MakeDatabase("In.pdb", {{u"A", kFieldText}}, {{u"x"}}));
    WriteFile("x.csv", "A\ny\n");
    struct {
        std::vector<std::string> args;
        std::string input;
        int status;
        std::string out;  // standard output, whole
        std::string err;  // a text standard error must hold
    } cases[] = {
        {{"nosuch"}, "", 2, "", "unknown subcommand \"nosuch\"; the nearest is \"dump\""},
        {{"inof", "In.pdb"}, "", 2, "", "unknown subcommand \"inof\"; the nearest is \"info\""},
        {{"dump", "-"}, db, 0, "A\r\nx\r\n", ""},
        {{"check", "-"}, db, 0, "", ""},
        {{"dump", "-"}, "not a database", 1, "", "tabellan-cli: -: "},
        {{"sort", "-", "--by", "A"}, db, 2, "", "standard input can only be read"},
        {{"import", "x.csv", "-o", "-"}, "", 2, "", "-o -: a database is written to a file"},
    };
    for (const auto& c : cases) {
        const CCliResult r = Run(c.args, c.input);
        EXPECT_EQ(r.status, c.status) << c.args[0] << "\n" << r.err;
        EXPECT_EQ(r.out, c.out) << c.args[0];
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
    // The tool runs in the test's folder, so treating "-" as an ordinary name for the output would
    // have left a file here.
    EXPECT_FALSE(Exists(Path("-")));
}

TEST_F(ExitStatusTest, DamagedRecordsAreReportedButTheFileOpens) {
    std::string bytes = ReadFile(MakeDatabase("D.pdb", {{u"A", kFieldText}}, {{u"x"}, {u"y"}}));
    // The last entry (the second data record) points past the end of the file.
    const size_t entry = 78 + 5 * 8;
    // Fills the entry's four offset bytes, giving 0x7F7F7F7F, over two thousand million and far
    // beyond this small file.
    for (int i = 0; i < 4; ++i)
        bytes[entry + i] = static_cast<char>(0x7F);
    WriteFile("D.pdb", bytes);
    const char* warning = "tabellan-cli: warning: D.pdb: 1 damaged record could not be read";
    const CCliResult check = Run({"check", "D.pdb"});
    EXPECT_EQ(check.status, 0);
    // rfind from position 0 matches only at the very start, so more text may follow the warning
    // but none may come before it.
    EXPECT_EQ(check.err.rfind(warning, 0), 0u) << check.err;
    const CCliResult dump = Run({"dump", "D.pdb"});
    EXPECT_EQ(dump.status, 0);
    // The undamaged record is still written, and the warning stays out of standard output, where
    // it would spoil the CSV.
    EXPECT_EQ(dump.out, "A\r\nx\r\n");
    EXPECT_EQ(dump.err.rfind(warning, 0), 0u) << dump.err;
    // --quiet keeps the count to itself, not the exit status.
    const CCliResult quiet = Run({"check", "--quiet", "D.pdb"});
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.err, "");
}

}  // namespace
}  // namespace tabellan::test
