#pragma once

#include "byte_block.h"
#include "byte_io.h"
#include "status.h"

namespace tabellan {

class CTBLDatabase;
class CPdbReader;

// The database's settings and records in the file's terms: it makes a read
// file the database's columns, filter, sort keys, info text and records, and
// writes the database as the file's container (the filter and sort slots of
// the app-info block, the definition records, the data records).
class CDatabaseCodec {
public:
    // The database must outlive the codec.
    explicit CDatabaseCodec(CTBLDatabase& db) : m_db(db) {}
    CDatabaseCodec(const CDatabaseCodec&) = delete;
    CDatabaseCodec& operator=(const CDatabaseCodec&) = delete;

    // Takes the reader's header, app-info, fields, info text, filter, sort
    // keys and data records into the cleared database; records that read as
    // they are view `block` (the bytes the reader read). Returns the number
    // of damaged records (skipped by the reader, or cut short).
    int Read(const CPdbReader& reader, CByteBlock& block);
    // Writes the container to an opened sink.
    CStatus Write(CByteSink& sink);

private:
    // Makes the reader's data records the record lists. With `current`
    // false every record is visible. Returns the records cut short.
    int ReadRecords(const CPdbReader& reader, CByteBlock& block, bool current);
    void WriteSlots();

    CTBLDatabase& m_db;
};

}  // namespace tabellan
