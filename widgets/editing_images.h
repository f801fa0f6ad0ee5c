#pragma once

#include <QPixmap>

namespace tabellan {

// The images of the record editor, drawn for this program in code: the
// check box images, the link button images and the seven toolbar images.
// Each is made on first use, at the screen's device pixel ratio, and kept
// until the program ends. REQUIRES: a QGuiApplication exists.
class CEditingImages {
public:
    // Check images, 15 x 15: 201 checked, 202 unchecked, 199 checked
    // read-only, 198 unchecked read-only.
    enum ECheckImage : int {
        kCheckedReadOnly = 199,
        kUncheckedReadOnly = 198,
        kChecked = 201,
        kUnchecked = 202,
    };
    static constexpr int kCheckSize = 15;
    static const QPixmap& CheckImage(bool checked, bool readOnly);

    // Link button images, 24 x 23: 217 phone, 218 e-mail, 219 web.
    enum ELinkImage : int { kPhoneLink = 217, kMailLink = 218, kWebLink = 219 };
    static constexpr int kLinkWidth = 24;
    static constexpr int kLinkHeight = 23;
    static const QPixmap& LinkImage(int id);

    // Toolbar 174: seven 16 x 15 images in button order (0 New, 1 Duplicate,
    // 2 Delete, 3 Previous, 4 Next, 5 Export to Calendar, 6 Dial).
    static constexpr int kToolbarWidth = 16;
    static constexpr int kToolbarHeight = 15;
    static constexpr int kToolbarCount = 7;
    static const QPixmap& ToolbarImage(int position);

    CEditingImages() = delete;
};

}  // namespace tabellan
