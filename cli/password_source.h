#pragma once

#include <istream>
#include <ostream>
#include <string>

namespace tabellan::cli {

// Where passwords come from. Never the command line, where other users of
// the machine could read them: when standard input is a terminal, a prompt
// goes to the error stream and the password is typed without echo;
// otherwise each password is one line of standard input (a trailing CR is
// dropped). Passwords are never printed.
class CPasswordSource {
public:
    // `in` is standard input, `prompts` the stream for prompts (standard
    // error); both must outlive the source. `inFd` is the descriptor of `in`.
    CPasswordSource(std::istream& in, int inFd, std::ostream& prompts);
    virtual ~CPasswordSource() = default;
    CPasswordSource(const CPasswordSource&) = delete;
    CPasswordSource& operator=(const CPasswordSource&) = delete;

    // True when the passwords are typed at a terminal.
    bool FromTerminal() const { return m_terminal; }
    // Reads one password (UTF-8) into `password`. False at the end of the
    // input, when there is no password to read.
    virtual bool Read(const std::string& prompt, std::string& password);

    // Overwrites a password's bytes before it is released.
    static void Wipe(std::string& password);

private:
    std::istream& m_in;
    int m_fd;
    std::ostream& m_prompts;
    bool m_terminal;
};

}  // namespace tabellan::cli
