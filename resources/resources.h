#pragma once

namespace tabellan {

// Registers the program's compiled-in images (":/images/..."). The images
// live in the static application library, whose linker would otherwise drop
// them: call once at start, before any image is used.
void InitResources();

}  // namespace tabellan
