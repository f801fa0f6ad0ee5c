/*
 * Maps field type codes to names and back, and builds the options object for a code. The name
 * table is indexed by the code, so its order has to match EFieldType.
 */
#include "field_options.h"

#include <string_view>

namespace tabellan {

namespace {

constexpr const char* kTypeNames[kFieldTypeCount] = {
    "Text", "Number", "Sequence", "Checkbox", "Date", "Time", "List", "Phone", "E-Mail", "Web URL",
};

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

}  // namespace

const char* FieldTypeName(int type) {
    // kFieldNone is 10, one past the table, so it gives the empty string.
    return type >= 0 && type < kFieldTypeCount ? kTypeNames[type] : "";
}

int FieldTypeFromName(std::string_view name) {
    for (int t = 0; t < kFieldTypeCount; ++t) {
        const std::string_view candidate = kTypeNames[t];
        // Equal lengths keep the character loop inside both views.
        if (candidate.size() != name.size())
            continue;
        bool same = true;
        for (size_t i = 0; i < name.size() && same; ++i)
            same = LowerAscii(candidate[i]) == LowerAscii(name[i]);
        if (same)
            return t;
    }
    return -1;
}

std::unique_ptr<CFieldOptions> CFieldOptions::Create(int type) {
    switch (type) {
        case kFieldNumber:
        case kFieldEMail:
        case kFieldWebUrl:
            return std::unique_ptr<CFieldOptions>(new CFieldOptions(type));
        case kFieldSequence:
            return std::make_unique<CSequenceOptions>();
        case kFieldCheckbox:
            return std::make_unique<CCheckboxOptions>();
        case kFieldDate:
            return std::make_unique<CDateOptions>();
        case kFieldTime:
            return std::make_unique<CTimeOptions>();
        case kFieldList:
            return std::make_unique<CListOptions>();
        case kFieldPhone:
            return std::make_unique<CPhoneOptions>();
        default:
            // kFieldText has no case of its own and lands here with the unknown codes; the object
            // then reports type 0, not the code passed in.
            return std::make_unique<CTextOptions>();
    }
}

}  // namespace tabellan
