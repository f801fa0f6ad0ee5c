#pragma once

namespace tabellan {

// A window that keeps count of its Date pickers that hold a date (the Edit
// Record dialog, for its Export to Calendar button). A CFieldDateTimeCtrl
// with the date flag finds it as its top-level window and reports each
// change of its own state, +1 when it gains a date, -1 when it loses it.
class IDatedFieldCounter {
public:
    virtual ~IDatedFieldCounter() = default;
    virtual void AdjustDatedFieldCount(int delta) = 0;
};

}  // namespace tabellan
