#pragma once

#include <string>

#include "command.h"

namespace CLI {
class Option;
}

namespace tabellan::cli {

// info-text FILE [--set TEXT | --lock | --unlock]: prints the database's
// info text, or changes it, or locks or unlocks it as the Database Info
// dialog does. A locked text can be read but not changed. The lock
// password is typed at the terminal without echo (twice when locking), or
// read as one line of standard input.
class CInfoTextCommand : public CCommand {
public:
    CInfoTextCommand();
    int Run(CCliContext& context) override;

protected:
    void AddOptions(CLI::App& command) override;

private:
    std::string m_file;
    std::string m_text;
    CLI::Option* m_setOption = nullptr;
    bool m_lock = false;
    bool m_unlock = false;
};

}  // namespace tabellan::cli
