/*
 * Vets typed names, list items and sequence numbers, returning at the first rule broken. Each text
 * check ends in CheckStorable, which asks the code page, after any tests of its own for characters
 * that are refused whatever the code page. Failures are built by Refused, so they share one status
 * code and differ in message.
 */
#include "schema_rules.h"

#include "code_page.h"
#include "text_rules.h"
#include "utf.h"

namespace tabellan {

namespace {

CStatus Refused(std::string message) {
    return {CStatus::ECode::kInvalidArgument, std::move(message)};
}

// `what` cannot contain the first character of `text` the code page cannot
// hold; ok when there is none.
CStatus CheckStorable(const CCodePage& cp, std::u16string_view text, const std::string& what) {
    const size_t bad = cp.FirstUnencodable(text);
    if (bad == std::u16string_view::npos)
        return {};
    return Refused(what + " cannot contain the character " +
                   CCodePage::DescribeCharacter(text, bad) + ": the code page " + cp.Name() +
                   " cannot hold it.");
}

std::string Quoted(std::u16string_view text) {
    return '"' + U16ToUtf8(text) + '"';
}

}  // namespace

CStatus CheckDatabaseName(const CCodePage& cp, std::u16string_view name) {
    // Trimming serves this test only; the checks below see the name as typed. Returning here for
    // an empty name is also what lets front() be called further down.
    if (Trim(name).empty())
        return Refused("You must provide a database name before continuing.");
    if (name.find(u'/') != std::u16string_view::npos ||
        name.find(u'\0') != std::u16string_view::npos)
        return Refused("A database name cannot contain the character \"/\".");
    if (name.front() == u'.')
        return Refused("A database name cannot start with \".\": the file would be hidden.");
    return CheckStorable(cp, name, "A database name");
}

CStatus CheckFieldName(const CCodePage& cp, std::u16string_view name) {
    return CheckStorable(cp, name, "The field name " + Quoted(name));
}

CStatus CheckListItem(const CCodePage& cp, std::u16string_view item) {
    if (item.find(u';') != std::u16string_view::npos)
        return Refused("The list item " + Quoted(item) +
                       " cannot contain \";\": it separates the items in the file.");
    if (item.find_first_of(u"\r\n") != std::u16string_view::npos)
        return Refused("A list item holds one line.");
    return CheckStorable(cp, item, "The list item " + Quoted(item));
}

CStatus ReadSequenceNumber(std::u16string_view text, int32_t& value) {
    const std::u16string trimmed = Trim(text);
    if (trimmed.empty()) {
        value = 1;
        return {};
    }
    // 64 bits leave room for one digit too many: the limit is tested after each digit, so n is at
    // most 2147483647 before the next multiplication. For "2147483648", n is 214748364 after nine
    // digits, and the tenth takes it past the limit. Leading zeros add nothing: "007" gives 7.
    int64_t n = 0;
    for (const char16_t c : trimmed) {
        if (c < u'0' || c > u'9' || (n = n * 10 + (c - u'0')) > INT32_MAX)
            return Refused(
                "The first value and the increment of a Sequence are whole numbers "
                "from 0 to 2147483647, digits only: " +
                Quoted(trimmed) + " is not one.");
    }
    // Reached only when every character passed; a refusal leaves the caller's value untouched.
    value = static_cast<int32_t>(n);
    return {};
}

}  // namespace tabellan
