#pragma once

#include <string>
#include <vector>

namespace tabellan {

class CTBLColumn;
class CTBLDatabase;

// How the values of a kept column change when a schema change gives it a
// new type. Each value is converted from its old stored text and its display
// text under the old type:
//
//   - an empty value stays empty under every conversion;
//   - Text: the display text;
//   - Number, Sequence: from Checkbox "1" for "true" else "0"; from Date or
//     Time the stored count; else the display text;
//   - Checkbox: from Checkbox the stored text; from Date or Time "false";
//     else the display text;
//   - Date, from Text or List: the date text read (below), else empty;
//     from Date or Time the stored count; from any other type a whole number
//     keeps its count, a date text is read, anything else becomes empty;
//   - Time, from Text or List: the time of day read, else empty; from Date
//     or Time the stored count; from any other type a whole number keeps its
//     count, a time text is read, anything else becomes empty;
//   - List, Phone, E-Mail, Web URL: the display text.
//
// Date texts: with the Date options' "Convert from" ticked, in the order
// chosen there (M/D/Y, D.M.Y or Y-M-D; "-" and "." count as "/", two-digit
// years get the current century). Without it, in the forms the program shows
// dates in (short, long and ISO), then as M/D/Y, so that a Date field made
// Text and back keeps every value.
struct CValueConversion {
    int oldType = 0;
    int newType = 0;
    bool convertFrom = false;  // Date: read in dateOrder only
    int dateOrder = 0;
    int currentYear = 2000;
    bool longDates = false;  // the database's long-date flag (display texts)

    // The conversion of a kept column of type `oldType` to `column`'s
    // definition (new type and date reading from its options).
    static CValueConversion ForColumn(const CTBLColumn& column, int oldType, bool longDates);

    // True when values pass unchanged or by their display text alone.
    bool ChangesType() const { return oldType != newType; }

    // The new stored value: one of `stored` and `shown`, or a text made in
    // `made`; the result refers to one of the three.
    const std::u16string& Convert(const std::u16string& stored, const std::u16string& shown,
                                  std::u16string& made) const;
    // The same from the stored text alone.
    std::u16string Convert(const std::u16string& stored) const;
};

// How many values of the database's column `oldIndex`, in both record
// lists, hold text that converting them to `column`'s definition would
// empty.
// `total` receives the number of records. Records are not changed.
int CountValuesEmptied(const CTBLDatabase& db, int oldIndex, const CTBLColumn& column,
                       int* total = nullptr);

// One value before and after a type change, both as the list shows them
// (`after` empty when the value is emptied).
struct CConversionSample {
    std::u16string before;
    std::u16string after;
};

// Up to `count` values of the database's column `oldIndex` as converting
// them to `column`'s definition changes them, so that the user sees what a
// type change does before it is made ("256" becoming "09/13/1904"): the
// first value given, and the first one emptied when there is one, else the
// next value given. None when the type does not change or no record holds
// a value. Records are not changed.
std::vector<CConversionSample> ConversionSamples(const CTBLDatabase& db, int oldIndex,
                                                 const CTBLColumn& column, size_t count = 2);

}  // namespace tabellan
