/*
 * Holds one open CSV file and reads it anew for each choice of encoding, delimiter and header.
 * Open makes the source, Guess looks at the first bytes, and Read builds a text stream and an
 * importer over the shared file descriptor. The getters give what the last successful Read stored.
 */
#include "shell/csv_import_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_io.h"
#include "tbl_database.h"
#include "text_stream.h"

namespace tabellan {

CStatus CCsvImportSource::Open(const std::string& path, CTBLDatabase& db,
                               std::unique_ptr<CCsvImportSource>& source) {
    if (CStatus status = CheckReadableFile(path); !status.IsOk())
        return status;
    // O_NONBLOCK lets the open of a FIFO return at once instead of waiting for a writer. The type
    // is then checked on the descriptor, so it is that of the file actually opened.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    // Only a regular file, which then reads as usual: a FIFO or a device
    // would block the window.
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        return {CStatus::ECode::kIoError, "the file cannot be read"};
    }
    if (fd < 0)
        return {CStatus::ECode::kIoError, "the file cannot be read"};
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // From here the source owns the descriptor and its destructor closes it.
    source.reset(new CCsvImportSource(fd, db));
    return {};
}

CCsvImportSource::~CCsvImportSource() {
    // Taken down in reverse order of use: the importer was built on the stream, and the stream on
    // the descriptor.
    m_importer.reset();
    m_stream.reset();
    ::close(m_fd);
}

void CCsvImportSource::Guess(std::string& encoding, char16_t& delimiter) const {
    std::string start(CTextStream::kPieceBytes, '\0');
    // pread leaves the file position alone, so guessing does not disturb a reading. An error
    // counts as an empty start.
    const ssize_t got = ::pread(m_fd, start.data(), start.size(), 0);
    start.resize(got > 0 ? static_cast<size_t>(got) : 0);
    CCsvImporter::GuessFormat(start, m_db.CodePage().Name(), encoding, delimiter);
}

CStatus CCsvImportSource::Read(const std::string& encoding, char16_t delimiter, bool header) {
    if (::lseek(m_fd, 0, SEEK_SET) != 0)
        return {CStatus::ECode::kIoError, "the file cannot be read"};
    auto stream = std::make_unique<CTextStream>(m_fd, encoding);
    if (!stream->IsKnown())
        return {CStatus::ECode::kInvalidArgument, "the encoding " + encoding + " is not known"};
    auto importer = std::make_unique<CCsvImporter>(*stream, delimiter, m_db);
    if (CStatus status = importer->ReadFieldNames(header); !status.IsOk())
        return status;
    m_types = importer->GuessTypes();
    // Members change only once every step has succeeded. The old importer is replaced before the
    // stream it was built on.
    m_importer = std::move(importer);
    m_stream = std::move(stream);
    m_encoding = encoding;
    m_delimiter = delimiter;
    m_header = header;
    return {};
}

const std::vector<std::u16string>& CCsvImportSource::FieldNames() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<std::u16string> kNone;
    return m_importer ? m_importer->FieldNames() : kNone;
}

}  // namespace tabellan
