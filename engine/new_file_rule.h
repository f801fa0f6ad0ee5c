#pragma once

#include <string>

#include "status.h"
#include "storage_locations.h"

namespace tabellan {

class CTBLDatabase;

// New databases: the defaults of a new file, where a new database of a name
// goes (the documents folder or the chosen storage card), whether the name
// is free, and creating the file.
class CNewFileRule {
public:
    // The database must outlive the rule (it owns it).
    explicit CNewFileRule(CTBLDatabase& db) : m_db(db) {}
    CNewFileRule(const CNewFileRule&) = delete;
    CNewFileRule& operator=(const CNewFileRule&) = delete;

    // Storage locations for MakeDatabasePath; not owned. Without them new
    // databases go to the current folder.
    void SetStorageLocations(const IStorageLocations* locations) { m_locations = locations; }
    // The header and app-info block of a new file (name, attributes, type
    // and creator, category names, empty sort slots), and the is-new mark.
    void InitNew(bool isNew);
    // The path of a new database of this name by the storage rule; not ok
    // (kInvalidArgument) when the name is empty or unusable.
    CStatus MakeDatabasePath(const std::u16string& name, std::string& path) const;
    // Not ok when the path rule fails, the file exists or one whose name
    // differs only in case (kExists), or the folder cannot take a new file.
    CStatus IsNameAvailable(const std::u16string& name) const;
    // Not ok (kExists) when a file is at `path`, or one whose name differs
    // from its name only in case: on the handheld and on a storage card
    // "books.pdb" beside "Books.pdb" is the same file.
    static CStatus IsPathAvailable(const std::string& path);
    // Places and writes a new database (is-new must be set).
    CStatus CreateFile(const std::u16string& name);

private:
    CTBLDatabase& m_db;
    const IStorageLocations* m_locations = nullptr;
};

}  // namespace tabellan
