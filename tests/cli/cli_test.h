#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "cli_runner.h"
#include "tbl_database.h"

namespace tabellan::test {

// A field of a fixture database: name and type code.
using CFieldDef = std::pair<std::u16string, int>;

// Base of the command-line tests: a fresh folder per test, fixtures made
// there through the engine, and runs of the tool in that folder.
class CCliTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string Path(const std::string& name) const { return m_dir + "/" + name; }
    void WriteFile(const std::string& name, const std::string& bytes) const;
    static std::string ReadFile(const std::string& path);
    static bool Exists(const std::string& path);

    // Runs the tool in the test's folder.
    CCliResult Run(const std::vector<std::string>& args, const std::string& input = {}) const;
    // dump --json of a database, parsed; fails the test when the dump fails.
    nlohmann::ordered_json Json(const std::string& name, const std::string& input = {}) const;
    // The display texts of one field of the visible records, from the JSON dump.
    std::vector<std::string> Column(const std::string& name, int field,
                                    const char* list = "records") const;

    // Makes a database file `name` with the fields and records (stored
    // texts); `adjust` may change the database before it is saved.
    std::string MakeDatabase(const std::string& name, const std::vector<CFieldDef>& fields,
                             const std::vector<std::vector<std::u16string>>& records,
                             const std::function<void(CTBLDatabase&)>& adjust = {}) const;
    // Loads a database; fails the test when it does not load.
    std::unique_ptr<CTBLDatabase> Load(const std::string& name) const;

private:
    std::string m_dir;
};

}  // namespace tabellan::test
