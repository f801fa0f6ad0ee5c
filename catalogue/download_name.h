#pragma once

#include <optional>
#include <string>

namespace tabellan {

// File names for downloads. A name from the server never leaves the chosen
// folder: "\" and "/" become "-", ":" becomes "_", control characters
// become "_"; leading dots and blanks are dropped, so that a file is never
// hidden; a name that is then empty (before its suffix), or longer than a
// file name may be, is refused.

// The file name for a downloaded entry or member: the cleaned name and the
// suffix (".pdb" for a single database file, "" for a member). nullopt when
// refused.
std::optional<std::string> DownloadFileName(const std::string& name, const std::string& suffix);

// The first of "NAME (2).EXT", "NAME (3).EXT", ... that does not exist in
// the folder (which ends with "/"). The extension is what follows the
// last dot of the file name, when there is one.
std::string FreeFileName(const std::string& folder, const std::string& fileName);

}  // namespace tabellan
