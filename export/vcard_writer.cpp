/*
 * Serializes a contact record as the text of one vCard. Write creates a card object that borrows
 * the record and appends one property after another to a single string; each property goes through
 * Line, which folds it and ends it with CRLF. Escaping happens before that, on each text or
 * component by itself, so that the separators put between components stay unescaped. The order of
 * the calls in Write is the order of the lines in the card.
 */
#include "export/vcard_writer.h"

#include <cstdio>

#include "calendar.h"
#include "utf.h"

namespace tabellan {

namespace {

constexpr const char* kProductId = "-//Vantorel//Tabellan//EN";

// Builds the content lines of one card.
class CCard {
public:
    // Only a reference is stored, so the contact must outlive the card.
    explicit CCard(const CContactRecord& contact) : m_c(contact) {}

    const std::u16string& T(EContactProperty p) const { return m_c.Text(p); }
    bool Has(EContactProperty p) const { return !T(p).empty(); }

    // Writes the value as given: callers escape it first, and an empty value still gives a line.
    // Name and value are joined before folding, since the length limit holds for the whole line.
    void Line(std::string_view nameAndParams, std::string_view value) {
        std::string line(nameAndParams);
        line += ':';
        line += value;
        m_out += CVCardWriter::FoldLine(line);
    }
    // A text property written only when the text is not empty.
    void Text(std::string_view nameAndParams, EContactProperty p) {
        if (Has(p))
            Line(nameAndParams, CVCardWriter::EscapeText(T(p)));
    }
    // A structured value: components escaped and joined with ';', written
    // only when one of them is not empty.
    void Structured(std::string_view nameAndParams, std::initializer_list<std::u16string> parts) {
        // The separators are written for empty components too, because readers tell components by
        // position. A last name alone gives "Smith;;;;" for N, and a department without a company
        // gives ";Sales" for ORG. If all parts are empty, the line is left out.
        std::string value;
        bool any = false;
        bool first = true;
        for (const auto& part : parts) {
            if (!first)
                value += ';';
            first = false;
            any = any || !part.empty();
            value += CVCardWriter::EscapeText(part);
        }
        if (any)
            Line(nameAndParams, value);
    }
    void Address(std::string_view type, const std::u16string& extended, EContactProperty street) {
        // street, city, state, postal code and country follow each other.
        const auto at = [&](int offset) {
            // Relies on the order of the enumerators in EContactProperty: the four after a street
            // must be its city, state, postal code and country. Reordering them would put texts
            // into the wrong components without an error.
            return T(static_cast<EContactProperty>(street + offset));
        };
        std::string name = "ADR";
        if (!type.empty())
            name += ";TYPE=" + std::string(type);
        // The first component, the post office box, is left empty. A work address may read ";Room
        // 5;1 Main St;Springfield;IL;62701;USA".
        Structured(name, {u"", extended, at(0), at(1), at(2), at(3), at(4)});
    }
    // The line is left out both for a date not marked valid and for a day whose year cannot be
    // written.
    void Date(std::string_view name, bool valid, int64_t day) {
        if (!valid)
            return;
        const std::string value = CVCardWriter::DateValue(day);
        if (!value.empty())
            Line(name, value);
    }
    // VALUE=text is needed because the value is a plain name, while RELATED holds a URI by
    // default.
    void Related(std::string_view type, EContactProperty p) {
        if (Has(p))
            Line("RELATED;TYPE=" + std::string(type) + ";VALUE=text",
                 CVCardWriter::EscapeText(T(p)));
    }
    void Categories() {
        // A list of texts: the record's text is split at its commas, each
        // category trimmed and escaped on its own.
        const std::u16string& text = T(kCategories);
        std::string value;
        size_t start = 0;
        // "Work, Home," gives the pieces "Work", " Home" and "", and so the value "Work,Home". The
        // `<=` admits the empty piece after a last comma; the loop ends because `start` becomes
        // text.size() + 1 after the last piece.
        while (start <= text.size()) {
            size_t end = text.find(u',', start);
            if (end == std::u16string::npos)
                end = text.size();
            std::u16string one = text.substr(start, end - start);
            const size_t b = one.find_first_not_of(u" \t");
            const size_t e = one.find_last_not_of(u" \t");
            one = b == std::u16string::npos ? std::u16string() : one.substr(b, e - b + 1);
            if (!one.empty()) {
                if (!value.empty())
                    value += ',';
                // The comma added between categories is the list separator and must stay
                // unescaped; the pieces hold no commas themselves, having been split at them.
                value += CVCardWriter::EscapeText(one);
            }
            start = end + 1;
        }
        if (!value.empty())
            Line("CATEGORIES", value);
    }
    // Joins the name parts that are present with single spaces. Without any, the first text that
    // is not empty among the company and the three e-mail addresses stands in; if those are empty
    // too, the result is empty.
    std::string FormattedName() const {
        std::u16string name;
        for (EContactProperty p : {kFirstName, kMiddleName, kLastName}) {
            if (!Has(p))
                continue;
            if (!name.empty())
                name += u' ';
            name += T(p);
        }
        for (EContactProperty p : {kCompanyName, kEmail1Address, kEmail2Address, kEmail3Address}) {
            if (name.empty())
                name = T(p);
        }
        return CVCardWriter::EscapeText(name);
    }
    std::string& Out() { return m_out; }

private:
    const CContactRecord& m_c;
    std::string m_out;
};

}  // namespace

std::string CVCardWriter::EscapeText(std::u16string_view text) {
    const std::string utf8 = U16ToUtf8(text);
    std::string out;
    out.reserve(utf8.size());
    // Going byte by byte is enough: in UTF-8 the bytes of a character outside ASCII are all 0x80
    // or above, so none can be mistaken for a character escaped here.
    for (size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case ',':
                out += "\\,";
                break;
            case ';':
                out += "\\;";
                break;
            case '\r':
                // Steps over the LF of a CR LF pair, which would otherwise give two line breaks.
                if (i + 1 < utf8.size() && utf8[i + 1] == '\n')
                    ++i;
                out += "\\n";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// A line of 160 ASCII characters becomes pieces of 75, 74 and 11, the last two each after a space;
// one of exactly 75 is not folded.
std::string CVCardWriter::FoldLine(std::string_view line) {
    std::string out;
    size_t limit = kFoldOctets;
    size_t taken = 0;
    while (line.size() - taken > limit) {
        // `cut` is the index of the first byte of the next piece, and the loop condition
        // guarantees that it lies inside the line. If a two-byte character takes up bytes 74 and
        // 75, the cut moves from 75 back to 74 and the character starts the next line.
        size_t cut = taken + limit;
        // Never between the lead byte of a UTF-8 sequence and its
        // continuation bytes (10xxxxxx).
        while (cut > taken && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;
        if (cut == taken)
            cut = taken + limit;  // not UTF-8 at all: cut where the octets end
        out.append(line.substr(taken, cut - taken));
        out += "\r\n ";
        taken = cut;
        limit = kFoldOctets - 1;  // the leading space counts
    }
    out.append(line.substr(taken));
    out += "\r\n";
    return out;
}

std::string CVCardWriter::DateValue(int64_t days1904) {
    const CCivilDate d = CivilFromDays1904(days1904);
    // Keeps the year at four digits without a sign, so that the text has exactly 8 characters,
    // such as "19700305" for 5 March 1970.
    if (d.year < 0 || d.year > 9999)
        return {};
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", static_cast<int>(d.year), d.month, d.day);
    return text;
}

std::string CVCardWriter::Write(const CContactRecord& c, const std::string& uid,
                                const CItemMark& mark) {
    CCard card(c);
    card.Line("BEGIN", "VCARD");
    // vCard 4.0 requires VERSION right after BEGIN.
    card.Line("VERSION", "4.0");
    card.Line("PRODID", kProductId);
    card.Line("UID", "urn:uuid:" + uid);
    // Goes through Line, not Text, so that FN is written even when the name is empty.
    card.Line("FN", card.FormattedName());
    card.Structured("N", {c.Text(kLastName), c.Text(kFirstName), c.Text(kMiddleName), u"", u""});
    card.Structured("ORG", {c.Text(kCompanyName), c.Text(kDepartment)});
    card.Text("TITLE", kJobTitle);

    // PREF=1 marks the most preferred of several values; here it goes to the first business
    // number, and below to the first e-mail address.
    card.Text("TEL;TYPE=work,voice;PREF=1", kBusinessTelephoneNumber);
    card.Text("TEL;TYPE=work,voice", kBusiness2TelephoneNumber);
    card.Text("TEL;TYPE=work,fax", kBusinessFaxNumber);
    card.Text("TEL;TYPE=cell", kMobileTelephoneNumber);
    card.Text("TEL;TYPE=home,voice", kHomeTelephoneNumber);
    card.Text("TEL;TYPE=home,voice", kHome2TelephoneNumber);
    card.Text("TEL;TYPE=home,fax", kHomeFaxNumber);
    card.Text("TEL;TYPE=pager", kPagerNumber);
    card.Text("TEL;TYPE=voice,x-car", kCarTelephoneNumber);
    card.Text("TEL;TYPE=voice,x-radio", kRadioTelephoneNumber);
    card.Text("TEL;TYPE=voice,x-assistant", kAssistantTelephoneNumber);

    card.Text("EMAIL;PREF=1", kEmail1Address);
    card.Text("EMAIL", kEmail2Address);
    card.Text("EMAIL", kEmail3Address);

    card.Address("work", c.Text(kOfficeLocation), kBusinessAddressStreet);
    card.Address("home", u"", kHomeAddressStreet);
    card.Address("", u"", kOtherAddressStreet);

    card.Text("URL", kWebPage);
    card.Categories();
    card.Date("BDAY", c.birthdayValid, c.birthday);
    card.Date("ANNIVERSARY", c.anniversaryValid, c.anniversary);
    card.Related("spouse", kSpouse);
    card.Related("child", kChildren);
    card.Related("agent", kAssistantName);
    card.Text("NOTE", kBody);
    if (!mark.database.empty())
        card.Line(CItemMark::kDatabaseProperty, EscapeText(mark.database));
    // Unlike the database name, the fingerprint is written without escaping, so it must not hold
    // characters that need it.
    if (!mark.fingerprint.empty())
        card.Line(CItemMark::kFingerprintProperty, mark.fingerprint);
    card.Line("END", "VCARD");
    // Out() returns a reference, so without the move the whole text would be copied; the card is
    // not used again.
    return std::move(card.Out());
}

}  // namespace tabellan
