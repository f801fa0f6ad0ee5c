#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "status.h"

namespace tabellan::cli {

// One SQLite value as the export writes it and the import reads it.
struct CSqlValue {
    enum EKind { kNull, kInteger, kReal, kText };
    EKind kind = kNull;
    int64_t integer = 0;
    double real = 0;
    std::string text;  // UTF-8

    static CSqlValue Integer(int64_t i) { return {kInteger, i, 0, {}}; }
    static CSqlValue Real(double r) { return {kReal, 0, r, {}}; }
    static CSqlValue Text(std::string t) { return {kText, 0, 0, std::move(t)}; }
};

// The typed SQLite form of stored values, by field type, and back:
//   Number    INTEGER when the column is whole, else REAL; empty is NULL
//   Sequence  INTEGER
//   Checkbox  INTEGER 1 or 0 (what the value shows)
//   Date      TEXT YYYY-MM-DD (the day the value shows); empty is NULL
//   Time      TEXT HH:MM:SS; empty is NULL
//   others    TEXT as stored
// A stored text that its typed form does not give back exactly (12.50,
// abc in a Number field, YES in a Checkbox) is kept word for word beside
// the table: FromSql(ToSql(x)) != x tells which.
class CSqlValueMapper {
public:
    // True for the field types whose values are SQLite text as stored, and
    // back (Text, List, Phone, E-Mail, Web URL).
    static bool IsPlainText(int type);
    // True when the stored Number text is a whole number within 64 bits
    // (texts that are no number do not count against it).
    static bool IsWholeOrNoNumber(std::u16string_view stored);
    // The declared column type of a field type: "INTEGER", "REAL" or "TEXT".
    static const char* ColumnType(int type, bool wholeNumbers);
    // The value for a field of the type (`integerColumn`: a Number field
    // stored as INTEGER).
    static CSqlValue ToSql(int type, bool integerColumn, std::u16string_view stored);
    // The stored text of a value read for a field of the type.
    // kInvalidArgument, the message saying what the value is not ("not a
    // number"), when it is not one the field can take.
    static CStatus FromSql(int type, const CSqlValue& value, std::u16string& stored);
};

}  // namespace tabellan::cli
