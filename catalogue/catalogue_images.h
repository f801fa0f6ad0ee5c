#pragma once

#include <QPixmap>

namespace tabellan {

// The images of the catalogue results list, drawn for this program in code:
// the check boxes (11 x 11: 183 unchecked, 182 checked), the entry symbols
// (16 x 16: 206 a single database, 207 a closed archive, 209 an opened
// archive, 208 blank) and the heading sort arrows (171 ascending, 170
// descending). Made on first use and kept. REQUIRES: a QGuiApplication.
class CCatalogueImages {
public:
    enum EImage : int {
        kArrowDescending = 170,
        kArrowAscending = 171,
        kChecked = 182,
        kUnchecked = 183,
        kEntry = 206,
        kArchiveClosed = 207,
        kBlank = 208,
        kArchiveOpened = 209,
    };
    static constexpr int kBoxSize = 11;
    static constexpr int kSymbolSize = 16;

    static const QPixmap& Image(int id);

    CCatalogueImages() = delete;
};

}  // namespace tabellan
