#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue_details.h"

namespace tabellan {

// One node of the catalogue's result tree: a top-level entry of a search
// (a single database file or an archive) or a member file of an archive.
// Texts are UTF-8, decoded from the server's code page. An item owns its
// members and its details; the client owns the top-level items.
class CCatalogueItem {
public:
    // Kinds of a top-level entry as the server sends them.
    static constexpr const char* kKindFile = "0";
    static constexpr const char* kKindArchive = "1";

    CCatalogueItem() = default;
    virtual ~CCatalogueItem() = default;
    CCatalogueItem(const CCatalogueItem&) = delete;
    CCatalogueItem& operator=(const CCatalogueItem&) = delete;

    bool IsMember() const { return m_parent != nullptr; }
    bool IsFile() const { return !IsMember() && m_kind == kKindFile; }
    // An archive whose members the list can show.
    bool IsOpenableArchive() const { return !IsMember() && m_kind == kKindArchive; }
    // A single file or a member whose name ends with ".txt" in any case.
    bool CanShowInformation() const;

    // The selection rule: sets the flag of this item (and of all its members
    // at every depth when withMembers), then walks up: an unselected item
    // unselects its parent; a selected one selects its parent exactly when
    // all of the parent's members are selected.
    void SetSelected(bool selected, bool withMembers);
    bool Selected() const { return m_selected; }

    // Appends a member; the item takes it over, becomes its parent, and the
    // member takes this item's selected value.
    CCatalogueItem& AddMember(std::unique_ptr<CCatalogueItem> member);
    const std::vector<std::unique_ptr<CCatalogueItem>>& Members() const { return m_members; }
    CCatalogueItem* Parent() const { return m_parent; }

    std::string m_name;
    std::string m_idOrPath;  // document id of an entry, path of a member
    std::string m_fileId;    // entries only
    std::string m_kind;      // entries only
    std::string m_size;      // kilobytes as sent; an opened archive's sum
    bool m_expanded = false;
    bool m_membersFetched = false;
    std::optional<CCatalogueDetails> m_details;

private:
    void SetSelectedDown(bool selected);
    void UpdateFromMembers();

    bool m_selected = false;
    CCatalogueItem* m_parent = nullptr;
    std::vector<std::unique_ptr<CCatalogueItem>> m_members;
};

}  // namespace tabellan
