/*
 * Builds databases for the engine tests in two ways: through the engine's own calls, and as raw
 * container bytes that can be made wrong on purpose. Image and Reload carry a database to bytes
 * and back without touching the disk, and Column and FilteredColumn turn the visible and the
 * filtered-out records into plain lists to compare. CPdbBytes is filled in first and laid out by
 * Build. Tests that do write files take their paths from CTempDir.
 */
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "byte_io.h"
#include "pdb_format.h"
#include "tbl_database.h"

namespace tabellan::test {

// `type` takes the kField constants and goes straight to SetType.
struct CFieldDef {
    std::u16string name;
    int type;
};

// A database in memory with the given columns and rows of stored texts.
inline std::unique_ptr<CTBLDatabase> MakeDb(const std::vector<CFieldDef>& fields,
                                            const std::vector<std::vector<std::u16string>>& rows) {
    auto db = std::make_unique<CTBLDatabase>();
    // The directory is not meant to exist, so a test that saves must set a real path first. The
    // name is derived from the path, hence the order of these two calls.
    db->File().SetPath("/nonexistent/Test.pdb");
    db->File().SetNameFromPath();
    db->NewFile().InitNew(false);
    for (const auto& f : fields) {
        auto c = std::make_unique<CTBLColumn>(f.name);
        c->SetType(f.type);
        db->Columns().AppendColumn(std::move(c)).IgnoreError();
    }
    // Records are built after the columns are in place. Errors are dropped here and in the column
    // loop, so a row that fails shows up only in the caller's own checks.
    for (const auto& r : rows)
        db->Changes().AddRecord(db->Changes().BuildRecord(r)).IgnoreError();
    return db;
}

// The file image a database saves.
inline std::vector<uint8_t> Image(CTBLDatabase& db) {
    CMemorySink sink;
    db.File().SaveTo(sink).IgnoreError();
    return sink.Bytes();
}

// Loads a database from bytes.
inline std::unique_ptr<CTBLDatabase> Reload(const std::vector<uint8_t>& bytes) {
    auto db = std::make_unique<CTBLDatabase>();
    CMemorySource source(bytes);
    // A failed load gives a null pointer, which callers must check before use. The path is only a
    // label, as the bytes come from `source`.
    if (!db->File().LoadFrom(source, "/mem/Reloaded.pdb").IsOk())
        return nullptr;
    return db;
}

// Stored texts of column `field` of the visible records, in order.
inline std::vector<std::u16string> Column(const CTBLDatabase& db, int field) {
    std::vector<std::u16string> out;
    for (int i = 0; i < db.Records().GetRecordCount(); ++i) {
        // Declared inside the loop so that a field GetValue does not fill yields an empty text and
        // not the previous record's value.
        std::u16string v;
        db.Values().GetValue(db.Records().GetRecord(i), field, v, false);
        out.push_back(v);
    }
    return out;
}

// Follows the order of the filtered-out list, which can differ from the order in which the records
// were added.
inline std::vector<std::u16string> FilteredColumn(const CTBLDatabase& db, int field) {
    std::vector<std::u16string> out;
    for (int i = 0; i < db.Records().GetFilteredOutCount(); ++i) {
        std::u16string v;
        db.Values().GetValue(db.Records().GetFilteredOutRecord(i), field, v, false);
        out.push_back(v);
    }
    return out;
}

// Builds container files byte by byte, for tests where the bytes are the point.
class CPdbBytes {
public:
    struct CRecord {
        uint8_t attribute;
        std::vector<uint8_t> body;  // after the 6-byte prefix
        // With -1 Build appends the body and notes its real offset. A value of 0 or more is
        // written to the entry as it stands, and the body is then left out.
        int64_t offsetOverride = -1;
    };

    std::vector<CRecord> records;
    uint16_t version = 0;
    bool appInfo = true;
    // Used only while `appInfoBytes` is empty; given bytes are taken whole.
    uint16_t settingsVersion = 3;
    int16_t countOverride = 0;
    // A separate flag, because 0 is itself a count worth forcing. A negative override wraps, so -1
    // is written as 65535.
    bool useCountOverride = false;
    std::vector<uint8_t> appInfoBytes;  // defaults to a 428-byte block with settingsVersion

    // A definition or data body from texts: 00 then (index, text, 00)…, FF.
    static std::vector<uint8_t> Body(const std::vector<std::string>& texts) {
        // The texts "A" and "B" give 00, 00 'A' 00, 01 'B' 00, FF. The index is a single byte, so
        // it wraps after 255.
        std::vector<uint8_t> b{0};
        for (size_t i = 0; i < texts.size(); ++i) {
            b.push_back(static_cast<uint8_t>(i));
            b.insert(b.end(), texts[i].begin(), texts[i].end());
            b.push_back(0);
        }
        b.push_back(0xFF);
        return b;
    }

    // A minimal sound database: labels, types, lengths for the given names.
    static CPdbBytes Minimal(const std::vector<std::string>& names,
                             const std::vector<std::string>& types) {
        CPdbBytes f;
        // Sized from `names`, so `types` should have the same length for the three definitions to
        // agree.
        std::vector<std::string> widths(names.size(), "80");
        f.records.push_back({pdb::kCatFieldTypes, Body(types)});
        f.records.push_back({pdb::kCatFieldLabels, Body(names)});
        f.records.push_back({pdb::kCatFieldLengths, Body(widths)});
        return f;
    }

    std::vector<uint8_t> Build() const {
        const size_t n = records.size();
        // Header and entry table are reserved up front and zeroed, with two bytes after them, so
        // bodies can be appended while the entries are filled in. Without `appInfo` its offset
        // simply stays 0.
        std::vector<uint8_t> out(pdb::kHeaderSize + n * pdb::kEntrySize + 2, 0);
        out[pdb::kHdrVersion] = static_cast<uint8_t>(version >> 8);
        out[pdb::kHdrVersion + 1] = static_cast<uint8_t>(version);
        const uint16_t count =
            useCountOverride ? static_cast<uint16_t>(countOverride) : static_cast<uint16_t>(n);
        pdb::Put16(out.data() + pdb::kHdrRecordCount, count);
        std::copy_n("Tbl1Tbl1", 8, out.begin() + pdb::kHdrType);
        if (appInfo) {
            // The size before the insert is the offset at which the block will start, so this must
            // precede the append.
            pdb::Put32(out.data() + pdb::kHdrAppInfoOffset, static_cast<uint32_t>(out.size()));
            std::vector<uint8_t> ai = appInfoBytes;
            if (ai.empty()) {
                ai.assign(pdb::kAppInfoSize, 0);
                pdb::Put16(ai.data() + pdb::kAiSettingsVersion, settingsVersion);
                for (int k = 0; k < 3; ++k)
                    ai[pdb::kAiSortSlots + k * 4] = 0xFF;
            }
            out.insert(out.end(), ai.begin(), ai.end());
        }
        for (size_t i = 0; i < n; ++i) {
            const uint32_t offset = records[i].offsetOverride >= 0
                                        ? static_cast<uint32_t>(records[i].offsetOverride)
                                        : static_cast<uint32_t>(out.size());
            // Computed anew for each record and used before the inserts below, since growing `out`
            // may move its storage and leave the pointer dangling.
            uint8_t* e = out.data() + pdb::kHeaderSize + i * pdb::kEntrySize;
            pdb::Put32(e, offset);
            e[4] = records[i].attribute;
            if (records[i].offsetOverride < 0) {
                out.insert(out.end(), pdb::kRecordPrefix, pdb::kRecordPrefix + 6);
                out.insert(out.end(), records[i].body.begin(), records[i].body.end());
            }
        }
        return out;
    }
};

// A private temporary folder, removed with its files at the end of the test.
class CTempDir {
public:
    CTempDir() {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char templ[] = "/tmp/tabellan-test-XXXXXX";
        m_path = mkdtemp(templ);
    }
    ~CTempDir() {
        const std::string command = "rm -rf '" + m_path + "'";
        (void)!system(command.c_str());
    }
    const std::string& Path() const { return m_path; }
    // Only joins the path; no file is created.
    std::string File(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

}  // namespace tabellan::test
