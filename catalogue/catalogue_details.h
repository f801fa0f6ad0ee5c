#pragma once

#include <string>

namespace tabellan {

// The details of one single-file catalogue entry, in the order of the
// details reply. UTF-8. The rating is already in its shown form ("4.00").
struct CCatalogueDetails {
    std::string author;
    std::string category;
    std::string description;
    std::string language;
    std::string lastUpdated;
    std::string notes;
    std::string rating;
    std::string downloads;
};

}  // namespace tabellan
