#include "shell/csv_transfer.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <fstream>

#include "csv_reader.h"
#include "csv_writer.h"
#include "field_options.h"
#include "number_text.h"
#include "platform/message_box.h"
#include "shell/import_csv_dlg.h"
#include "tbl_database.h"
#include "text_stream.h"
#include "utf.h"
#include "value_reader.h"

namespace tabellan {

namespace {

// The most record data an import makes, as the command-line import.
constexpr size_t kMaxImportBytes = 128u << 20;

QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QString Q(const std::u16string& s) {
    return QString::fromStdU16String(s);
}

// "line 4, column 2 (Born)"
QString Place(int line, size_t column, const std::u16string& field) {
    QString place = QStringLiteral("line %1, column %2").arg(line).arg(column + 1);
    if (!field.empty())
        place += QStringLiteral(" (%1)").arg(Q(field));
    return place;
}

// The CSV file open for reading, closed with the object.
class CCsvFile {
public:
    explicit CCsvFile(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY)) {}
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

bool Fail(QWidget* parent, const QString& csvPath, const QString& what) {
    ShowMessage(
        parent,
        QStringLiteral("\"%1\" cannot be imported: %2.").arg(QFileInfo(csvPath).fileName(), what));
    return false;
}

bool OpenReader(QWidget* parent, const QString& csvPath, CCsvFile& file) {
    if (file.Fd() < 0 || !QFileInfo(csvPath).isFile())
        return Fail(parent, csvPath, QStringLiteral("the file cannot be read"));
    return true;
}

}  // namespace

bool CCsvTransfer::ReadFieldNames(QWidget* parent, const QString& csvPath,
                                  std::vector<std::u16string>& names) {
    CCsvFile file(csvPath);
    if (!OpenReader(parent, csvPath, file))
        return false;
    CTextStream stream(file.Fd(), "UTF-8");
    CCsvReader reader(stream, u',');
    names.clear();
    if (!reader.Next(names))
        return Fail(parent, csvPath,
                    reader.Failed() ? Q(reader.Error())
                                    : QStringLiteral("the file is empty; its first row must name "
                                                     "the fields"));
    if (names.size() > static_cast<size_t>(CTBLDatabase::kMaxColumns))
        return Fail(parent, csvPath,
                    QStringLiteral("it names %1 fields; a database holds at most %2")
                        .arg(names.size())
                        .arg(CTBLDatabase::kMaxColumns));
    return true;
}

bool CCsvTransfer::Import(QWidget* parent, const QString& csvPath,
                          const std::vector<std::u16string>& names, const std::vector<int>& types,
                          const QString& databasePath) {
    if (QFileInfo::exists(databasePath)) {
        ShowMessage(parent, QStringLiteral("A database named \"%1\" already exists.")
                                .arg(QFileInfo(databasePath).completeBaseName()));
        return false;
    }
    CCsvFile file(csvPath);
    if (!OpenReader(parent, csvPath, file))
        return false;
    CTextStream stream(file.Fd(), "UTF-8");
    CCsvReader reader(stream, u',');
    std::vector<std::u16string> row;
    if (!reader.Next(row) || row.size() != names.size())
        return Fail(parent, csvPath, QStringLiteral("its first row changed while it was read"));

    CTBLDatabase db;
    db.SetPath(QFile::encodeName(databasePath).toStdString());
    db.SetNameFromPath();
    db.InitNew(true);
    const CCodePage& cp = db.CodePage();
    std::vector<CSequenceOptions> sequences(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        if (cp.FirstUnencodable(names[i]) != std::u16string_view::npos)
            return Fail(parent, csvPath,
                        Place(1, i, {}) + QStringLiteral(": the field name \"%1\" holds a "
                                                         "character a database cannot store")
                                              .arg(Q(names[i])));
        CTBLColumn column(names[i]);
        column.SetType(types[i]);
        if (const auto* seq = column.OptionsAs<CSequenceOptions>())
            sequences[i] = *seq;
        if (const CStatus status = db.AppendColumn(std::move(column)); !status.IsOk())
            return Fail(parent, csvPath, Q(status.Message()));
    }

    std::vector<std::vector<std::u16string>> items(names.size());
    std::vector<std::u16string> stored(names.size());
    std::string why;
    size_t dataBytes = 0;
    while (reader.Next(row)) {
        if (row.size() == 1 && row[0].empty())
            continue;  // a blank line
        const int line = reader.Line();
        if (row.size() != names.size())
            return Fail(parent, csvPath,
                        QStringLiteral("line %1: %2 values, but the first row names %3 fields")
                            .arg(line)
                            .arg(row.size())
                            .arg(names.size()));
        if (!db.CanAddRecords(1))
            return Fail(parent, csvPath, QStringLiteral("line %1: the database is full").arg(line));
        for (size_t i = 0; i < names.size(); ++i) {
            if (!CValueReader::ToStored(types[i], row[i], stored[i], why))
                return Fail(parent, csvPath,
                            Place(line, i, names[i]) +
                                QStringLiteral(": %1: \"%2\"").arg(Q(why), Q(row[i])));
            if (types[i] == kFieldSequence) {
                // As the command-line import: an empty value takes the next
                // number, a given one moves the next number past it.
                CSequenceOptions& seq = sequences[i];
                int64_t taken = seq.m_nextValue;
                if (stored[i].empty())
                    stored[i] = FormatInt(taken);
                else
                    taken = std::max<int64_t>(ParseLeadingInt(stored[i]), seq.m_nextValue - 1);
                seq.m_nextValue = static_cast<int32_t>(
                    std::clamp<int64_t>(taken + seq.m_increment, INT32_MIN, INT32_MAX));
            }
            if (types[i] == kFieldList && !stored[i].empty()) {
                if (stored[i].find(u';') != std::u16string::npos)
                    return Fail(parent, csvPath,
                                Place(line, i, names[i]) +
                                    QStringLiteral(": a List item cannot contain \";\""));
                auto& list = items[i];
                if (std::find(list.begin(), list.end(), stored[i]) == list.end())
                    list.push_back(stored[i]);
            }
            if (cp.FirstUnencodable(stored[i]) != std::u16string_view::npos)
                return Fail(parent, csvPath,
                            Place(line, i, names[i]) +
                                QStringLiteral(": a character cannot be stored in a database"));
        }
        dataBytes += 2;
        for (const std::u16string& value : stored)
            dataBytes += value.size() + 2;
        if (dataBytes > kMaxImportBytes)
            return Fail(
                parent, csvPath,
                QStringLiteral("line %1: the records would take more than 128 MB").arg(line));
        if (const CStatus status = db.AddRecord(db.BuildRecord(stored)); !status.IsOk())
            return Fail(parent, csvPath,
                        QStringLiteral("line %1: %2").arg(line).arg(Q(status.Message())));
    }
    if (reader.Failed())
        return Fail(parent, csvPath, Q(reader.Error()));
    for (size_t i = 0; i < names.size(); ++i) {
        CStatus status;
        if (types[i] == kFieldSequence) {
            status = db.SetColumnOptions(static_cast<int>(i), sequences[i]);
        } else if (types[i] == kFieldList) {
            CListOptions list;
            list.m_items = std::move(items[i]);
            status = db.SetColumnOptions(static_cast<int>(i), list);
        }
        if (!status.IsOk())
            return Fail(parent, csvPath, Q(status.Message()));
    }
    if (const CStatus status = db.Save(); !status.IsOk()) {
        ShowMessage(parent, Q(status.Message()));
        return false;
    }
    return true;
}

QString CCsvTransfer::ImportWithDialog(QWidget* parent, const QString& csvPath,
                                       const QString& folder) {
    std::vector<std::u16string> names;
    if (!ReadFieldNames(parent, csvPath, names))
        return {};
    CImportCsvDlg dialog(names, QFileInfo(csvPath).completeBaseName(), parent);
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return {};
        const QString path = QDir(folder).filePath(dialog.DatabaseName() + QStringLiteral(".pdb"));
        if (Import(parent, csvPath, dialog.FieldNames(), dialog.FieldTypes(), path))
            return path;
        // A name already taken can be changed; other faults end the import.
        if (!QFileInfo::exists(path))
            return {};
    }
}

bool CCsvTransfer::Export(QWidget* parent, const CTBLDatabase& db, const QString& path, bool all) {
    // Written beside the target first, so that a failed export leaves no
    // half file in its place.
    const QString temporary = path + QStringLiteral(".part");
    {
        std::ofstream out(QFile::encodeName(temporary).toStdString(),
                          std::ios::binary | std::ios::trunc);
        if (!out) {
            ShowMessage(parent, QStringLiteral("\"%1\" cannot be written.").arg(path));
            return false;
        }
        CCsvWriter writer(out, ',');
        const int n = db.GetColumnCount();
        std::vector<std::u16string> row(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            row[static_cast<size_t>(i)] = db.GetColumn(i)->GetName();
        writer.WriteRow(row);
        auto writeRecord = [&](const CRecordBuffer& record) {
            for (int i = 0; i < n; ++i)
                db.GetValue(record, i, row[static_cast<size_t>(i)], true);
            writer.WriteRow(row);
        };
        for (int r = 0; r < db.GetRecordCount(); ++r)
            writeRecord(db.GetRecord(r));
        if (all) {
            for (int r = 0; r < db.GetFilteredOutCount(); ++r)
                writeRecord(db.GetFilteredOutRecord(r));
        }
        out.flush();
        if (!out) {
            out.close();
            QFile::remove(temporary);
            ShowMessage(
                parent,
                QStringLiteral("\"%1\" cannot be written (the disk may be full).").arg(path));
            return false;
        }
    }
    if (std::rename(QFile::encodeName(temporary).constData(),
                    QFile::encodeName(path).constData()) != 0) {
        QFile::remove(temporary);
        ShowMessage(parent, QStringLiteral("\"%1\" cannot be written.").arg(path));
        return false;
    }
    return true;
}

}  // namespace tabellan
