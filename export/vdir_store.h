#pragma once

#include <string>

#include "export/pim_store.h"

namespace tabellan {

// A vdir folder (the layout khard, khal and vdirsyncer read): one file per
// item, named after its UID with the extension of its kind, written
// atomically (a temporary file renamed into place). An item's version is
// its file's identity (device, inode, size, modification time), so a file
// that another program rewrote since it was listed is neither replaced nor
// removed. A cancelled run stops between two files: each item is written
// whole or not at all.
class CVdirStore : public IPimStore {
public:
    // Larger files are not read as items.
    static constexpr size_t kMaxItemBytes = 1 << 20;

    CVdirStore(std::string folder, EPimKind kind) : m_folder(std::move(folder)), m_kind(kind) {}

    EPimKind Kind() const override { return m_kind; }
    // Creates the folder and its missing parents (mode 0700) and checks that
    // it is a folder this user may write.
    CStatus Open() override;
    CStatus List(const std::string& uidPrefix, std::vector<CStoredItem>& items) override;
    CPutResult Put(const std::string& uid, const std::string& content,
                   const std::string& version) override;
    CPutResult Remove(const std::string& uid, const std::string& version) override;
    std::string Location() const override { return m_folder; }

    // The file an item of this UID lives in.
    std::string ItemPath(const std::string& uid) const;

private:
    std::string m_folder;
    EPimKind m_kind;
};

}  // namespace tabellan
