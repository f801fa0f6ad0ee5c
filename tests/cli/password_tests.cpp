// Locked databases and the password command.
#include "cli_test.h"

namespace tabellan::test {
namespace {

// Drives locked databases through the command line, where passwords arrive as lines on standard
// input. A missing or wrong password gives status 3, while a password change refused for another
// reason gives status 1. The tests compare the file's bytes around refused runs and check that
// passwords do not show up in the output or the messages.
class PasswordTest : public CCliTest {
protected:
    std::string MakeLocked(const std::string& name, const std::u16string& password) const {
        return MakeDatabase(name, {{u"Name", kFieldText}, {u"Age", kFieldNumber}},
                            {{u"Ann", u"30"}, {u"Bob", u"9"}},
                            [&](CTBLDatabase& db) { db.Passwords().SetPassword(password); });
    }
};

TEST_F(PasswordTest, LockedDatabaseAsksForThePassword) {
    MakeLocked("Locked.pdb", u"s3cret");
    std::string before = ReadFile(Path("Locked.pdb"));
    const std::vector<std::string> commands[] = {
        {"info", "Locked.pdb"},
        {"dump", "Locked.pdb", "--json"},
        {"dump", "Locked.pdb", "--csv"},
        {"sort", "Locked.pdb", "--by", "Age"},
        {"filter", "Locked.pdb", "--where", "Age greater than 10"},
        {"show-all", "Locked.pdb"},
    };
    for (const auto& args : commands) {
        // No input at all, the right letters in the wrong case, and a wrong line followed by the
        // right one. The last shows that only the first line counts: there is no second try.
        for (const char* input : {"", "S3CRET\n", "nope\ns3cret\n"}) {
            const CCliResult r = Run(args, input);
            EXPECT_EQ(r.status, 3) << args[0] << " with " << input;
            EXPECT_EQ(r.out, "") << args[0];
            // An empty input must be told that the database is locked, any other that its password
            // does not match.
            EXPECT_NE(r.err.find(*input ? "does not match the database password"
                                        : "This database is locked."),
                      std::string::npos)
                << r.err;
            EXPECT_EQ(r.err.find("s3cret"), std::string::npos);
        }
        EXPECT_EQ(ReadFile(Path("Locked.pdb")), before) << args[0];
        // The password line may end in CR LF; the CR is not taken as part of the password.
        const CCliResult ok = Run(args, "s3cret\r\n");
        EXPECT_EQ(ok.status, 0) << args[0] << "\n" << ok.err;
        EXPECT_EQ(ok.out.find("s3cret"), std::string::npos);
        // Commands such as sort and filter may rewrite the file, so the next command is measured
        // against the file as it is now.
        before = ReadFile(Path("Locked.pdb"));
    }
    EXPECT_EQ(Json("Locked.pdb", "s3cret\n")["passwordSet"], true);
    // check reads no record and asks nothing.
    EXPECT_EQ(Run({"check", "Locked.pdb"}).status, 0);
}

TEST_F(PasswordTest, PasswordCommandSetsChangesAndRemoves) {
    MakeDatabase("Db.pdb", {{u"Name", kFieldText}}, {{u"Ann"}});
    auto password = [&](const std::string& input) { return Run({"password", "Db.pdb"}, input); };

    // The lines are the old password, the new one and the new one again. This database has no
    // password yet, so the first line is empty.
    ASSERT_EQ(password("\nfirst\nfirst\n").status, 0);
    EXPECT_EQ(Run({"dump", "Db.pdb"}).status, 3);
    EXPECT_EQ(Run({"dump", "Db.pdb"}, "first\n").status, 0);
    // Without a password no old one is asked for: two lines do.
    MakeDatabase("Two.pdb", {{u"Name", kFieldText}}, {{u"Ann"}});
    const CCliResult two = Run({"password", "Two.pdb"}, "second\nsecond\n");
    EXPECT_EQ(two.status, 0) << two.err;
    EXPECT_EQ(Run({"dump", "Two.pdb"}, "second\n").status, 0);
    // The database is locked by now, so two lines no longer do.
    EXPECT_EQ(Run({"password", "Db.pdb"}, "first\nthird\n").status, 1);  // a line short

    const std::string before = ReadFile(Path("Db.pdb"));
    struct {
        std::string input;
        int status;
        std::string message;
    } refused[] = {
        {"wrong\nsecond\nsecond\n", 3,
         "The password you have entered does not match the database password."},
        {"FIRST\nsecond\nsecond\n", 3, "does not match"},
        {"first\nsecond\nSecond\n", 1, "The new passwords are different."},
        {"first\nsecond\n", 1, "three passwords are needed"},
        {"first\n\xE4\xB8\xAD\n\xE4\xB8\xAD\n", 1, "cannot be stored"},
        {"first\n" + std::string(256, 'x') + "\n" + std::string(256, 'x') + "\n", 1, "too long"},
    };
    // These cases run in sequence on one file locked with "first". Each must leave the bytes as
    // they were, or the next would start from another password.
    for (const auto& c : refused) {
        const CCliResult r = password(c.input);
        EXPECT_EQ(r.status, c.status) << c.input;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.find("second"), std::string::npos);
        EXPECT_EQ(ReadFile(Path("Db.pdb")), before);
    }

    ASSERT_EQ(password("first\nsecond\nsecond\n").status, 0);
    EXPECT_EQ(Run({"dump", "Db.pdb"}, "first\n").status, 3);
    EXPECT_EQ(Run({"dump", "Db.pdb"}, "second\n").status, 0);

    // An empty new password, given twice, removes the lock; the dump below then needs no input.
    ASSERT_EQ(password("second\n\n\n").status, 0);
    const CCliResult open = Run({"dump", "Db.pdb", "--json"});
    ASSERT_EQ(open.status, 0) << open.err;
    EXPECT_EQ(nlohmann::ordered_json::parse(open.out)["passwordSet"], false);
}

}  // namespace
}  // namespace tabellan::test
