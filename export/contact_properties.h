#pragma once

#include <array>
#include <string_view>

namespace tabellan {

// The 44 contact properties a record can fill, in the order in which the
// mapping page shows them and the contact record holds their values.
enum EContactProperty : int {
    kLastName,
    kFirstName,
    kMiddleName,
    kJobTitle,
    kDepartment,
    kCompanyName,
    kBusinessTelephoneNumber,
    kBusinessFaxNumber,
    kBusinessAddressStreet,
    kBusinessAddressCity,
    kBusinessAddressState,
    kBusinessAddressPostalCode,
    kBusinessAddressCountry,
    kEmail1Address,
    kMobileTelephoneNumber,
    kWebPage,
    kOfficeLocation,
    kHomeTelephoneNumber,
    kHomeAddressStreet,
    kHomeAddressCity,
    kHomeAddressState,
    kHomeAddressPostalCode,
    kHomeAddressCountry,
    kCategories,
    kOtherAddressStreet,
    kOtherAddressCity,
    kOtherAddressState,
    kOtherAddressPostalCode,
    kOtherAddressCountry,
    kPagerNumber,
    kCarTelephoneNumber,
    kHomeFaxNumber,
    kBusiness2TelephoneNumber,
    kHome2TelephoneNumber,
    kRadioTelephoneNumber,
    kEmail2Address,
    kEmail3Address,
    kAssistantName,
    kAssistantTelephoneNumber,
    kBirthday,
    kAnniversary,
    kSpouse,
    kChildren,
    kBody,
    kContactPropertyCount
};

// One contact property: its name ("LastName"), the label of its list on the
// mapping page ("Last Name:") and the id of that list.
struct CContactPropertyInfo {
    const char* name;
    const char* label;  // English, UTF-8; the window shows it translated
    int controlId;
};

// The table, indexed by EContactProperty.
const std::array<CContactPropertyInfo, kContactPropertyCount>& ContactProperties();

// The property of this name, compared ignoring ASCII case; -1 when none.
int FindContactProperty(std::string_view name);

}  // namespace tabellan
