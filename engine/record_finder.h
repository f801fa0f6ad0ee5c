#pragma once

#include <string_view>
#include <vector>

namespace tabellan {

class CTBLDatabase;

// Find: the visible rows whose display text (its first line, as the list
// shows it) holds a text, ignoring case, in one field or in any.
class CRecordFinder {
public:
    // The database must outlive the finder (it owns it).
    explicit CRecordFinder(const CTBLDatabase& db) : m_db(db) {}
    CRecordFinder(const CRecordFinder&) = delete;
    CRecordFinder& operator=(const CRecordFinder&) = delete;

    // True when the upper-cased needle occurs in the first line of the text,
    // ignoring case.
    static bool CellMatches(std::u16string_view displayText, std::u16string_view upperNeedle);
    // The first visible row from `start` on with a match in field `field`
    // (-1: any field), or -1.
    int FindFrom(int start, int field, std::u16string_view upperNeedle) const;
    // Every visible row, in order, that FindFrom would stop at: the rows
    // with a match in field `field` (-1: any field).
    std::vector<int> FindAll(int field, std::u16string_view upperNeedle) const;

private:
    // FindFrom's search; with `all` it goes on to the end and collects every
    // matching row there, returning -1.
    int Find(int start, int field, std::u16string_view upperNeedle, std::vector<int>* all) const;

    const CTBLDatabase& m_db;
};

}  // namespace tabellan
