#pragma once

#include "editing/typed_control.h"

namespace tabellan {

class CFieldEdit;

// What the Phone, E-Mail and Web URL controls share: a one-line edit that
// shows the value's display text from its start (a new record: empty) and
// stores its text, with a link button beside it that acts on that text.
class CLinkedControl : public CTypedControl {
public:
    void Load(const std::u16string& stored, const std::u16string& shown) override;
    std::u16string Value() const override;
    // The edit ends 1 pixel before the link button; the button is as wide
    // as its image and at least as high as the row. Without a button the
    // edit takes the whole area.
    void Place(const QRect& area, int linkLeft) override;
    CLinkButton* Link() const override { return m_link; }

protected:
    // `edit` is the edit that this control is; it takes the look's font.
    CLinkedControl(CFieldEdit* edit, const CLook& look);

    // Makes `link` this control's button, working on the edit, its name for
    // screen readers `action` (with "%1" for the field's name) applied to
    // `fieldName`. Returns `link`.
    CLinkButton* Attach(CLinkButton* link, const char* action, const QString& fieldName);

private:
    CFieldEdit* m_edit;
    CLinkButton* m_link = nullptr;
};

}  // namespace tabellan
