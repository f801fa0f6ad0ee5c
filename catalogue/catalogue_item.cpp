/*
 * Keeps the selection flags of a result tree consistent: a change spreads down through
 * SetSelectedDown when asked and then climbs the parent links, each ancestor recomputing its flag
 * from its direct members.
 */
#include "catalogue_item.h"

#include <algorithm>
#include <cctype>

namespace tabellan {

bool CCatalogueItem::CanShowInformation() const {
    if (IsFile())
        return true;
    if (m_name.size() < 4)
        return false;
    std::string tail = m_name.substr(m_name.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tail == ".txt";
}

void CCatalogueItem::SetSelected(bool selected, bool withMembers) {
    m_selected = selected;
    if (withMembers) {
        for (auto& member : m_members)
            member->SetSelectedDown(selected);
    }
    // Nearest parent first, since each ancestor reads the flag its child has just recomputed.
    for (CCatalogueItem* parent = m_parent; parent; parent = parent->m_parent)
        parent->UpdateFromMembers();
}

void CCatalogueItem::SetSelectedDown(bool selected) {
    m_selected = selected;
    for (auto& member : m_members)
        member->SetSelectedDown(selected);
}

void CCatalogueItem::UpdateFromMembers() {
    m_selected = std::all_of(m_members.begin(), m_members.end(),
                             [](const auto& member) { return member->m_selected; });
}

CCatalogueItem& CCatalogueItem::AddMember(std::unique_ptr<CCatalogueItem> member) {
    member->m_parent = this;
    CCatalogueItem& added = *member;
    m_members.push_back(std::move(member));
    // Runs after the push so that the parent's recount includes the newcomer; in an unselected
    // archive it is unselected, so the archive stays so.
    added.SetSelected(m_selected, false);
    return added;
}

}  // namespace tabellan
