/*
 * Gives each command-line test a temporary folder of its own and the helpers that work in it.
 * Databases are made and loaded in the test process through the engine, while Run, Json and Column
 * look at them through the tool, so what one side writes can be checked with the other. Everything
 * depends on SetUp having filled m_dir first.
 */
#include "cli_test.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tabellan::test {

void CCliTest::SetUp() {
    std::string templ = (std::filesystem::temp_directory_path() / "tabellan-cli-XXXXXX").string();
    // If this fails, googletest skips the test body and m_dir stays empty.
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    m_dir = templ;
}

void CCliTest::TearDown() {
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
}

void CCliTest::WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream f(Path(name), std::ios::binary);
    f << bytes;
    // A failed ASSERT returns from this helper only; the calling test goes on, marked as failed.
    ASSERT_TRUE(f.good());
}

std::string CCliTest::ReadFile(const std::string& path) {
    // A file that cannot be opened gives an empty string, not a failure.
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

bool CCliTest::Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

CCliResult CCliTest::Run(const std::vector<std::string>& args, const std::string& input) const {
    return CCliRunner::Run(args, input, m_dir);
}

nlohmann::ordered_json CCliTest::Json(const std::string& name, const std::string& input) const {
    const CCliResult r = Run({"dump", name, "--json"}, input);
    // ASSERT needs a function that returns void, so the failure is recorded here and a null
    // document is returned below.
    EXPECT_EQ(r.status, 0) << r.err;
    if (r.status != 0)
        return {};
    return nlohmann::ordered_json::parse(r.out);
}

std::vector<std::string> CCliTest::Column(const std::string& name, int field,
                                          const char* list) const {
    std::vector<std::string> values;
    const nlohmann::ordered_json doc = Json(name);
    // The list is a key of the dump, "records" or "filteredOut", and the field counts from 0.
    for (const auto& record : doc[list])
        values.push_back(record["display"][static_cast<size_t>(field)]);
    return values;
}

std::string CCliTest::MakeDatabase(const std::string& name, const std::vector<CFieldDef>& fields,
                                   const std::vector<std::vector<std::u16string>>& records,
                                   const std::function<void(CTBLDatabase&)>& adjust) const {
    CTBLDatabase db;
    db.File().SetPath(Path(name));
    db.File().SetNameFromPath();
    db.NewFile().InitNew(false);
    for (const auto& [field, type] : fields) {
        auto column = std::make_unique<CTBLColumn>(field);
        column->SetType(type);
        db.Columns().AppendColumn(std::move(column)).IgnoreError();
    }
    for (const auto& record : records)
        db.Changes().AddRecord(db.Changes().BuildRecord(record)).IgnoreError();
    // The default is an empty function, which tests false and must not be called.
    if (adjust)
        adjust(db);
    EXPECT_TRUE(db.File().Save().IsOk());
    return Path(name);
}

std::unique_ptr<CTBLDatabase> CCliTest::Load(const std::string& name) const {
    auto db = std::make_unique<CTBLDatabase>();
    // The database is returned even when loading failed, so the caller never gets a null pointer.
    EXPECT_TRUE(db->File().Load(Path(name)).IsOk());
    return db;
}

}  // namespace tabellan::test
