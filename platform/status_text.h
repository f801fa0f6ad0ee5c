#pragma once

#include <QString>

namespace tabellan {

class CStatus;

// The message of a failure of the code without Qt, as the window shows it:
// in the user's language when it is one of the texts that code marks for
// translation (TBL_TRANSLATE_NOOP, context "engine"), else as written (a
// message naming a file or a system error keeps its English words).
class CStatusText {
public:
    static QString Message(const CStatus& status);
};

}  // namespace tabellan
