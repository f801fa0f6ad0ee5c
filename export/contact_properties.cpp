/*
 * Holds the fixed table that ties each contact property to its name, its label and the id of its
 * list, and finds a property by name. A row's position is the property's number: the mapping page,
 * the builder and the contact record all index by it. A row and its enum constant must therefore
 * be added, moved or removed together.
 */
#include "export/contact_properties.h"

#include <strings.h>

#include <string>

#include "translatable.h"

namespace tabellan {

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Its size comes from the enum: a row too many does not compile, but a row too few
// does, and leaves a null name at the end that FindContactProperty would pass to strcasecmp.
const std::array<CContactPropertyInfo, kContactPropertyCount>& ContactProperties() {
    // A list's id cannot be computed from its row: "Email1Address" is row 13 with id 1011, while
    // 1002 + 13 = 1015 belongs to "BusinessAddressCountry". The "contacts" context has to match
    // the one the mapping page passes to translate, or the labels stay in English.
    static const std::array<CContactPropertyInfo, kContactPropertyCount> kTable = {{
        {"LastName", TBL_TRANSLATE_NOOP("contacts", "Last Name:"), 1002},
        {"FirstName", TBL_TRANSLATE_NOOP("contacts", "First Name:"), 1003},
        {"MiddleName", TBL_TRANSLATE_NOOP("contacts", "Middle Name:"), 1004},
        {"JobTitle", TBL_TRANSLATE_NOOP("contacts", "Job Title:"), 1005},
        {"Department", TBL_TRANSLATE_NOOP("contacts", "Department"), 1006},
        {"CompanyName", TBL_TRANSLATE_NOOP("contacts", "Company:"), 1007},
        {"BusinessTelephoneNumber", TBL_TRANSLATE_NOOP("contacts", "Work Tel:"), 1008},
        {"BusinessFaxNumber", TBL_TRANSLATE_NOOP("contacts", "Work Fax:"), 1009},
        {"BusinessAddressStreet", TBL_TRANSLATE_NOOP("contacts", "Work Addr:"), 1010},
        {"BusinessAddressCity", TBL_TRANSLATE_NOOP("contacts", "Work City:"), 1012},
        {"BusinessAddressState", TBL_TRANSLATE_NOOP("contacts", "Work State:"), 1013},
        {"BusinessAddressPostalCode", TBL_TRANSLATE_NOOP("contacts", "Work Zip:"), 1014},
        {"BusinessAddressCountry", TBL_TRANSLATE_NOOP("contacts", "Work Country:"), 1015},
        {"Email1Address", TBL_TRANSLATE_NOOP("contacts", "E-Mail"), 1011},
        {"MobileTelephoneNumber", TBL_TRANSLATE_NOOP("contacts", "Mobile Tel:"), 1016},
        {"WebPage", TBL_TRANSLATE_NOOP("contacts", "Web Page:"), 1017},
        {"OfficeLocation", TBL_TRANSLATE_NOOP("contacts", "Office Loc:"), 1018},
        {"HomeTelephoneNumber", TBL_TRANSLATE_NOOP("contacts", "Home Tel:"), 1019},
        {"HomeAddressStreet", TBL_TRANSLATE_NOOP("contacts", "Home Addr:"), 1020},
        {"HomeAddressCity", TBL_TRANSLATE_NOOP("contacts", "Home City:"), 1021},
        {"HomeAddressState", TBL_TRANSLATE_NOOP("contacts", "Home State:"), 1022},
        {"HomeAddressPostalCode", TBL_TRANSLATE_NOOP("contacts", "Home Zip:"), 1023},
        {"HomeAddressCountry", TBL_TRANSLATE_NOOP("contacts", "Home Country:"), 1024},
        {"Categories", TBL_TRANSLATE_NOOP("contacts", "Category:"), 1025},
        {"OtherAddressStreet", TBL_TRANSLATE_NOOP("contacts", "Other Addr:"), 1026},
        {"OtherAddressCity", TBL_TRANSLATE_NOOP("contacts", "Other City:"), 1027},
        {"OtherAddressState", TBL_TRANSLATE_NOOP("contacts", "Other State:"), 1028},
        {"OtherAddressPostalCode", TBL_TRANSLATE_NOOP("contacts", "Other Zip:"), 1029},
        {"OtherAddressCountry", TBL_TRANSLATE_NOOP("contacts", "Other Country:"), 1030},
        {"PagerNumber", TBL_TRANSLATE_NOOP("contacts", "Pager:"), 1031},
        {"CarTelephoneNumber", TBL_TRANSLATE_NOOP("contacts", "Car Tel:"), 1032},
        {"HomeFaxNumber", TBL_TRANSLATE_NOOP("contacts", "Home Fax:"), 1033},
        {"Business2TelephoneNumber", TBL_TRANSLATE_NOOP("contacts", "Work2 Tel:"), 1034},
        {"Home2TelephoneNumber", TBL_TRANSLATE_NOOP("contacts", "Home2 Tel:"), 1035},
        {"RadioTelephoneNumber", TBL_TRANSLATE_NOOP("contacts", "Radio Tel:"), 1036},
        {"Email2Address", TBL_TRANSLATE_NOOP("contacts", "E-Mail2:"), 1037},
        {"Email3Address", TBL_TRANSLATE_NOOP("contacts", "E-Mail3:"), 1038},
        {"AssistantName", TBL_TRANSLATE_NOOP("contacts", "Assistant:"), 1039},
        {"AssistantTelephoneNumber", TBL_TRANSLATE_NOOP("contacts", "Assistant Tel:"), 1040},
        {"Birthday", TBL_TRANSLATE_NOOP("contacts", "Birthday:"), 1041},
        {"Anniversary", TBL_TRANSLATE_NOOP("contacts", "Anniversary:"), 1042},
        {"Spouse", TBL_TRANSLATE_NOOP("contacts", "Spouse:"), 1043},
        {"Children", TBL_TRANSLATE_NOOP("contacts", "Children:"), 1044},
        {"Body", TBL_TRANSLATE_NOOP("contacts", "Notes:"), 1045},
    }};
    return kTable;
}

int FindContactProperty(std::string_view name) {
    // The copy supplies the terminating zero that strcasecmp needs and a string_view does not
    // promise.
    const std::string key(name);
    const auto& table = ContactProperties();
    for (int i = 0; i < kContactPropertyCount; ++i) {
        // The whole name has to match: "birthday" gives 39, "birth" gives -1.
        if (::strcasecmp(table[static_cast<size_t>(i)].name, key.c_str()) == 0)
            return i;
    }
    return -1;
}

}  // namespace tabellan
