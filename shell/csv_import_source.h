#pragma once

#include <memory>
#include <string>
#include <vector>

#include "csv_importer.h"
#include "status.h"
#include "text_stream.h"

namespace tabellan {

class CTBLDatabase;

// A CSV file read for the Import CSV dialog in a chosen encoding, delimiter
// and header choice: its field names, the types their values suggest and
// the importer that then makes the database. Each Read starts again from
// the file's start, so the user can try another choice. Owns the open
// file; the database must outlive the source.
class CCsvImportSource {
public:
    // Opens the file (regular files only, so that a FIFO cannot block the
    // window). Not ok with the reason when it cannot be read.
    static CStatus Open(const std::string& path, CTBLDatabase& db,
                        std::unique_ptr<CCsvImportSource>& source);
    ~CCsvImportSource();
    CCsvImportSource(const CCsvImportSource&) = delete;
    CCsvImportSource& operator=(const CCsvImportSource&) = delete;

    // The encoding and delimiter the file's start suggests (UTF-8, else the
    // database's code page).
    void Guess(std::string& encoding, char16_t& delimiter) const;
    // Reads the field names (or names them, without a header) and guesses
    // their types from the first rows. Not ok when the file does not read
    // this way (an encoding it is not written in, …).
    CStatus Read(const std::string& encoding, char16_t delimiter, bool header);

    const std::string& Encoding() const { return m_encoding; }
    char16_t Delimiter() const { return m_delimiter; }
    bool Header() const { return m_header; }
    // Of the last successful Read.
    const std::vector<std::u16string>& FieldNames() const;
    const std::vector<int>& GuessedTypes() const { return m_types; }
    // The importer of the last successful Read (CCsvImporter::Preview,
    // Import). REQUIRES: a successful Read.
    CCsvImporter& Importer() { return *m_importer; }
    const CTBLDatabase& Database() const { return m_db; }

private:
    CCsvImportSource(int fd, CTBLDatabase& db) : m_fd(fd), m_db(db) {}

    int m_fd;
    CTBLDatabase& m_db;
    std::string m_encoding;
    char16_t m_delimiter = u',';
    bool m_header = true;
    std::unique_ptr<CTextStream> m_stream;
    std::unique_ptr<CCsvImporter> m_importer;
    std::vector<int> m_types;
};

}  // namespace tabellan
