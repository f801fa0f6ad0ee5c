#include "shell/csv_transfer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <sstream>

#include "byte_io.h"
#include "csv_exporter.h"
#include "csv_importer.h"
#include "file_io.h"
#include "platform/message_box.h"
#include "platform/wait_cursor.h"
#include "shell/import_csv_dlg.h"
#include "shell/tabellan_doc.h"
#include "tbl_database.h"
#include "text_stream.h"

namespace tabellan {

namespace {

QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The CSV file open for reading, closed with the object.
class CCsvFile {
public:
    explicit CCsvFile(const std::string& path)
        : m_fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)) {
        // Only a regular file, which then reads as usual: a FIFO or a device
        // would block the window.
        struct stat st {};
        if (m_fd >= 0 && (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode))) {
            ::close(m_fd);
            m_fd = -1;
        }
        if (m_fd >= 0)
            ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
    }
    ~CCsvFile() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CCsvFile(const CCsvFile&) = delete;
    CCsvFile& operator=(const CCsvFile&) = delete;
    int Fd() const { return m_fd; }

private:
    int m_fd;
};

void Fail(QWidget* parent, const QString& csvPath, const QString& what) {
    QString text = QCoreApplication::translate("CCsvTransfer", "\"%1\" cannot be imported: %2")
                       .arg(QFileInfo(csvPath).fileName(), what);
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    ShowMessage(parent, text);
}

}  // namespace

QString CCsvTransfer::ImportWithDialog(QWidget* parent, const QString& csvPath) {
    const std::string csv = QFile::encodeName(csvPath).toStdString();
    if (const CStatus status = CheckReadableFile(csv); !status.IsOk()) {
        Fail(parent, csvPath, Q(status.Message()));
        return {};
    }
    CCsvFile file(csv);
    if (file.Fd() < 0) {
        Fail(parent, csvPath, tr("the file cannot be read"));
        return {};
    }
    CTBLDatabase db;
    CTabellanDoc::PrepareDatabase(db);
    // The encoding (UTF-8, else the code page of the settings) and the
    // delimiter from the file's start, read without moving its offset.
    std::string start(CTextStream::kPieceBytes, '\0');
    const ssize_t got = ::pread(file.Fd(), start.data(), start.size(), 0);
    start.resize(got > 0 ? static_cast<size_t>(got) : 0);
    std::string encoding;
    char16_t delimiter = u',';
    CCsvImporter::GuessFormat(start, db.CodePage().Name(), encoding, delimiter);
    CTextStream stream(file.Fd(), encoding);
    CCsvImporter importer(stream, delimiter, db);
    std::vector<int> types;
    {
        CWaitCursorScope wait;
        if (const CStatus status = importer.ReadFieldNames(); !status.IsOk()) {
            wait.End();
            Fail(parent, csvPath, Q(status.Message()));
            return {};
        }
        types = importer.GuessTypes();
    }

    CImportCsvDlg dialog(importer.FieldNames(), types, QFileInfo(csvPath).completeBaseName(),
                         parent);
    std::string path;
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return {};
        // Field names the database cannot hold, a database name the path
        // rule refuses and a name already taken can be changed.
        CStatus status = importer.CheckFieldNames(dialog.FieldNames());
        if (status.IsOk())
            status = db.MakeDatabasePath(dialog.DatabaseName().toStdU16String(), path);
        if (status.IsOk() && PathExists(path))
            status = {CStatus::ECode::kExists, msg::kNameExists};
        if (status.IsOk())
            break;
        ShowMessage(parent, Q(status.Message()));
    }

    db.SetPath(path);
    db.SetNameFromPath();
    db.InitNew(true);
    CWaitCursorScope wait;
    if (const CStatus status = importer.Import(dialog.FieldNames(), dialog.FieldTypes());
        !status.IsOk()) {
        wait.End();
        Fail(parent, csvPath, Q(status.Message()));
        return {};
    }
    if (const CStatus status = db.Save(); !status.IsOk()) {
        wait.End();
        ShowMessage(parent, Q(status.Message()));
        return {};
    }
    return QFile::decodeName(QByteArray::fromStdString(path));
}

bool CCsvTransfer::Export(QWidget* parent, const CTBLDatabase& db, const QString& path, bool all) {
    CWaitCursorScope wait;
    std::ostringstream text;
    CCsvExporter::Write(text, db, ',', all);
    const std::string bytes = std::move(text).str();
    // Replaced safely: a failed export leaves the old file whole.
    CAtomicFileSink sink(QFile::encodeName(path).toStdString(), CAtomicFileSink::EMode::kReplace);
    CStatus status = sink.Open();
    if (status.IsOk())
        status = sink.Write(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (status.IsOk())
        status = sink.Commit();
    if (!status.IsOk()) {
        sink.Abort();
        wait.End();
        ShowMessage(parent, tr("\"%1\" cannot be written: %2").arg(path, Q(status.Message())));
        return false;
    }
    return true;
}

}  // namespace tabellan
