/*
 * Works out what a column's stored values become under a new type, and lets a caller see the
 * effect beforehand. ForColumn gathers the settings once, and Convert then chooses by the new type
 * between the stored text, the display text and a newly made one. CountValuesEmptied and
 * ConversionSamples run the same Convert over visible and filtered-out records, so they report by
 * the rules of the conversion itself. Neither writes to a record.
 */
#include "value_conversion.h"

#include "calendar.h"
#include "field_options.h"
#include "number_text.h"
#include "tbl_column.h"
#include "tbl_database.h"
#include "text_rules.h"
#include "value_text.h"

namespace tabellan {

namespace {

bool IsDateOrTime(int type) {
    return type == kFieldDate || type == kFieldTime;
}

// An optional sign and at least one digit, blanks around allowed.
bool IsWholeNumber(std::u16string_view text) {
    // A sign with nothing after it is refused, as is any point or separator: "+5" passes, "-" and
    // "1.5" do not.
    const std::u16string trimmed = Trim(text);
    size_t i = 0;
    if (i < trimmed.size() && (trimmed[i] == u'-' || trimmed[i] == u'+'))
        ++i;
    if (i == trimmed.size())
        return false;
    for (; i < trimmed.size(); ++i) {
        if (trimmed[i] < u'0' || trimmed[i] > u'9')
            return false;
    }
    return true;
}

}  // namespace

CValueConversion CValueConversion::ForColumn(const CTBLColumn& column, int oldType,
                                             bool longDates) {
    CValueConversion c;
    c.newType = column.GetType();
    c.oldType = oldType;
    c.longDates = longDates;
    // The year is read once per conversion, so all values converted with this object get their
    // century from the same year.
    c.currentYear = CurrentYear();
    if (const auto* date = column.OptionsAs<CDateOptions>()) {
        c.convertFrom = date->m_convertFrom != 0;
        c.dateOrder = date->m_convertFromOrder;
    }
    return c;
}

const std::u16string& CValueConversion::Convert(const std::u16string& stored,
                                                const std::u16string& shown,
                                                std::u16string& made) const {
    // Copying into made matters because FormatInt's result is a temporary: a reference to it would
    // dangle once Convert returns. The caller must keep stored, shown and made alive while it uses
    // the result.
    auto make = [&made](std::u16string_view text) -> const std::u16string& {
        made.assign(text);
        return made;
    };
    // This must come before the choice by type. An empty Date shows "No Date", and without this
    // test a change to Text would store those words.
    if (stored.empty())
        return stored;
    auto readDate = [&](const std::u16string& text) -> const std::u16string& {
        std::optional<int64_t> day;
        // The display forms are tried only without "Convert from", because they would read
        // 03/04/2004 as March 4 even when D.M.Y is chosen, where it means 3 April.
        if (!convertFrom)
            day = ReadDisplayDate(text);
        if (!day)
            day = ParseDateText(text, convertFrom ? dateOrder : kOrderMDY, currentYear);
        // A text that cannot be read becomes empty rather than an error; this is the loss
        // CountValuesEmptied counts.
        return make(day ? FormatInt(*day) : std::u16string());
    };
    auto readTime = [&](const std::u16string& text) -> const std::u16string& {
        const auto seconds = ReadTimeOfDay(text);
        return make(seconds ? FormatInt(*seconds) : std::u16string());
    };
    switch (newType) {
        case kFieldText:
            return shown;
        case kFieldNumber:
        case kFieldSequence:
            if (oldType == kFieldCheckbox)
                return make(shown == u"true" ? u"1" : u"0");
            // The count is taken, not the date text: day 256 becomes the number 256 and not
            // "09/13/1904".
            return IsDateOrTime(oldType) ? stored : shown;
        case kFieldCheckbox:
            if (oldType == kFieldCheckbox)
                return stored;
            return IsDateOrTime(oldType) ? make(u"false") : shown;
        case kFieldDate:
        case kFieldTime:
            // The bare count passes between Date and Time without scaling, so day 256 becomes 256
            // seconds, four minutes past midnight.
            if (IsDateOrTime(oldType))
                return stored;
            // Text and List are left out so that their values are always read as dates or times. A
            // Number "256" is kept as the count 256, while the Text "256" goes to the reader
            // below.
            if (oldType != kFieldText && oldType != kFieldList && IsWholeNumber(shown))
                return make(FormatInt(ParseLeadingInt(shown)));
            return newType == kFieldDate ? readDate(shown) : readTime(shown);
        default:
            return shown;
    }
}

std::u16string CValueConversion::Convert(const std::u16string& stored) const {
    // The display text is made in a copy, since Convert needs both forms. The result is returned
    // by value because it may refer to one of these locals.
    std::u16string shown = stored;
    ToDisplayText(shown, oldType, longDates);
    std::u16string made;
    return Convert(stored, shown, made);
}

int CountValuesEmptied(const CTBLDatabase& db, int oldIndex, const CTBLColumn& column, int* total) {
    const CTBLColumn* old = db.Columns().GetColumn(oldIndex);
    if (!old)
        return 0;
    const CValueConversion conversion =
        CValueConversion::ForColumn(column, old->GetType(), db.Info().GetLongDates());
    const int visible = db.Records().GetRecordCount();
    const int all = db.Records().GetTotalRecordCount();
    // Set before the type is compared, so the caller gets the total even when nothing changes.
    // When the old column does not exist, total is left untouched.
    if (total)
        *total = all;
    if (!conversion.ChangesType())
        return 0;
    int emptied = 0;
    std::u16string stored;
    for (int i = 0; i < all; ++i) {
        // One index runs through both lists, visible records first. With 3 visible of 5, i = 4
        // reads filtered-out record 1.
        const CRecordBuffer& record = i < visible ? db.Records().GetRecord(i)
                                                  : db.Records().GetFilteredOutRecord(i - visible);
        db.Values().GetValue(record, oldIndex, stored, false);
        // Values that were empty before are not counted, since the conversion takes nothing from
        // them.
        if (!stored.empty() && conversion.Convert(stored).empty())
            ++emptied;
    }
    return emptied;
}

std::vector<CConversionSample> ConversionSamples(const CTBLDatabase& db, int oldIndex,
                                                 const CTBLColumn& column, size_t count) {
    std::vector<CConversionSample> samples;
    const CTBLColumn* old = db.Columns().GetColumn(oldIndex);
    if (!old || count == 0)
        return samples;
    const CValueConversion conversion =
        CValueConversion::ForColumn(column, old->GetType(), db.Info().GetLongDates());
    if (!conversion.ChangesType())
        return samples;
    const int visible = db.Records().GetRecordCount();
    const int all = db.Records().GetTotalRecordCount();
    std::u16string stored;
    bool emptiedShown = false;
    std::vector<CConversionSample> spare;  // values given, beyond the first
    for (int i = 0; i < all && samples.size() < count; ++i) {
        const CRecordBuffer& record = i < visible ? db.Records().GetRecord(i)
                                                  : db.Records().GetFilteredOutRecord(i - visible);
        db.Values().GetValue(record, oldIndex, stored, false);
        if (stored.empty())
            continue;
        CConversionSample sample{stored, conversion.Convert(stored)};
        // Only now may before become display text; the conversion above had to start from the
        // stored form.
        ToDisplayText(sample.before, conversion.oldType, conversion.longDates);
        // An emptied value must stay empty here: as a Date it would turn into "No Date", and the
        // test for emptied below would miss it.
        if (!sample.after.empty())
            ToDisplayText(sample.after, conversion.newType, conversion.longDates);
        const bool emptied = sample.after.empty();
        // With count 2 and the Text values "12/31/2003", "01/02/2004" and "soon" made Date, the
        // first is taken, the second waits in spare and "soon" takes the second place as the first
        // one emptied. The scan goes on past the spare value because an emptied one may still
        // follow.
        if (samples.empty() || (emptied && !emptiedShown)) {
            emptiedShown = emptiedShown || emptied;
            samples.push_back(std::move(sample));
        } else if (spare.empty()) {
            spare.push_back(std::move(sample));
        }
    }
    // No value is emptied: the next value given fills the place.
    for (CConversionSample& sample : spare) {
        if (samples.size() < count)
            samples.push_back(std::move(sample));
    }
    return samples;
}

}  // namespace tabellan
