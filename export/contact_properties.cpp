/*
 * Holds the fixed table of contact properties and finds a property by its name. A row's position
 * is its EContactProperty value, and the mapping page and the contact builder index by it as well,
 * so the table and the enum must change together.
 */
#include "export/contact_properties.h"

#include <strings.h>

#include <string>

namespace tabellan {

const std::array<CContactPropertyInfo, kContactPropertyCount>& ContactProperties() {
    // Rows match the enum by position alone: kEmail1Address is 13, and row 13 is "Email1Address".
    // A row left out would still compile, shifting the later ones and leaving null pointers in the
    // last. The ids do not follow the row order (row 13 has 1011, row 9 has 1012), so an id cannot
    // be worked out from an index.
    static const std::array<CContactPropertyInfo, kContactPropertyCount> kTable = {{
        {"LastName", u"Last Name:", 1002},
        {"FirstName", u"First Name:", 1003},
        {"MiddleName", u"Middle Name:", 1004},
        {"JobTitle", u"Job Title:", 1005},
        {"Department", u"Department", 1006},
        {"CompanyName", u"Company:", 1007},
        {"BusinessTelephoneNumber", u"Work Tel:", 1008},
        {"BusinessFaxNumber", u"Work Fax:", 1009},
        {"BusinessAddressStreet", u"Work Addr:", 1010},
        {"BusinessAddressCity", u"Work City:", 1012},
        {"BusinessAddressState", u"Work State:", 1013},
        {"BusinessAddressPostalCode", u"Work Zip:", 1014},
        {"BusinessAddressCountry", u"Work Country:", 1015},
        {"Email1Address", u"E-Mail", 1011},
        {"MobileTelephoneNumber", u"Mobile Tel:", 1016},
        {"WebPage", u"Web Page:", 1017},
        {"OfficeLocation", u"Office Loc:", 1018},
        {"HomeTelephoneNumber", u"Home Tel:", 1019},
        {"HomeAddressStreet", u"Home Addr:", 1020},
        {"HomeAddressCity", u"Home City:", 1021},
        {"HomeAddressState", u"Home State:", 1022},
        {"HomeAddressPostalCode", u"Home Zip:", 1023},
        {"HomeAddressCountry", u"Home Country:", 1024},
        {"Categories", u"Category:", 1025},
        {"OtherAddressStreet", u"Other Addr:", 1026},
        {"OtherAddressCity", u"Other City:", 1027},
        {"OtherAddressState", u"Other State:", 1028},
        {"OtherAddressPostalCode", u"Other Zip:", 1029},
        {"OtherAddressCountry", u"Other Country:", 1030},
        {"PagerNumber", u"Pager:", 1031},
        {"CarTelephoneNumber", u"Car Tel:", 1032},
        {"HomeFaxNumber", u"Home Fax:", 1033},
        {"Business2TelephoneNumber", u"Work2 Tel:", 1034},
        {"Home2TelephoneNumber", u"Home2 Tel:", 1035},
        {"RadioTelephoneNumber", u"Radio Tel:", 1036},
        {"Email2Address", u"E-Mail2:", 1037},
        {"Email3Address", u"E-Mail3:", 1038},
        {"AssistantName", u"Assistant:", 1039},
        {"AssistantTelephoneNumber", u"Assistant Tel:", 1040},
        {"Birthday", u"Birthday:", 1041},
        {"Anniversary", u"Anniversary:", 1042},
        {"Spouse", u"Spouse:", 1043},
        {"Children", u"Children:", 1044},
        {"Body", u"Notes:", 1045},
    }};
    return kTable;
}

int FindContactProperty(std::string_view name) {
    // strcasecmp needs a terminated string, which a string_view does not promise, hence the copy.
    const std::string key(name);
    const auto& table = ContactProperties();
    for (int i = 0; i < kContactPropertyCount; ++i) {
        // The whole name has to match apart from case: "birthday" finds 39, "Birth" finds nothing.
        if (::strcasecmp(table[static_cast<size_t>(i)].name, key.c_str()) == 0)
            return i;
    }
    return -1;
}

}  // namespace tabellan
