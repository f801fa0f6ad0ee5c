#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "status.h"

namespace tabellan {

// A single-byte code page: converts the engine's wide texts to the bytes
// stored in database files and back. The tables are built once through iconv.
//
// Decoding never fails: a byte the code page leaves undefined decodes to the
// control character of the same value (U+0080 to U+009F), and encodes back to
// that byte, so bytes from the file survive a load and a save unchanged.
//
// Encoding replaces what cannot be stored: a character the code page has no
// byte for, U+0000 and any character whose byte would be 0xFF (the record end
// marker; 'ÿ' in Windows-1252) become '?'. CanEncode() tells beforehand.
//
// Thread-safe once constructed (immutable).
class CCodePage {
public:
    // The code page in use when nothing else is chosen.
    static constexpr const char* kDefaultName = "WINDOWS-1252";

    // Returns the code page of the given iconv name (for example
    // "WINDOWS-1252", "ISO-8859-15"), or null when iconv does not know it or
    // it is not a single-byte code page. Pages are built once and shared.
    static std::shared_ptr<const CCodePage> Get(const std::string& name);
    // The default page; never null.
    static std::shared_ptr<const CCodePage> Default();

    // What iconv makes of each byte of the page `name` on its own: the
    // byte's character, kUndefinedByte where the page has none, or
    // kNotSingleByte where the byte starts a longer sequence or gives other
    // than one character. Nothing when iconv does not know the name. Get()
    // builds its pages from it; the code page list of the settings sorts the
    // single-byte pages out with it.
    static constexpr char32_t kUndefinedByte = 0xFFFFFFFF;
    static constexpr char32_t kNotSingleByte = 0xFFFFFFFE;
    using CByteTable = std::array<char32_t, 256>;
    static std::optional<CByteTable> ProbeBytes(const std::string& name);
    // True when iconv knows the name at all (single-byte or not).
    static bool IsKnown(const std::string& name);

    const std::string& Name() const { return m_name; }

    std::u16string Decode(std::string_view bytes) const;
    void DecodeAppend(std::string_view bytes, std::u16string& out) const;
    char16_t DecodeByte(uint8_t b) const { return m_decode[b]; }
    // The upper-case form of each byte's character (text_rules.h's ToUpperChar).
    char16_t DecodeUpperByte(uint8_t b) const { return m_decodeUpper[b]; }
    // True when the bytes of digits, signs, '.', 'e', 'E' and the ASCII
    // blanks decode to those characters and no other byte does: numbers
    // then read from the stored bytes exactly as from the decoded text.
    bool DecodesNumbersAsAscii() const { return m_asciiNumbers; }

    // Encodes with the replacements described above.
    std::string Encode(std::u16string_view text) const;
    // Encodes into `out`, reusing its storage.
    void EncodeInto(std::u16string_view text, std::string& out) const;
    // Encodes into at most maxBytes bytes, cutting at a character boundary.
    std::string EncodeCut(std::u16string_view text, size_t maxBytes) const;
    // True when every character of the text can be stored unchanged.
    bool CanEncode(std::u16string_view text) const;

    // Straight between the code page and UTF-8, without a UTF-16 text in
    // between (for exchanging many values with UTF-8 formats), into `out`:
    // DecodeUtf8Into gives what U16ToUtf8(Decode(bytes)) gives, and
    // EncodeUtf8Into what EncodeInto(Utf8ToU16(utf8)) gives, returning
    // whether every character could be stored unchanged (as CanEncode).
    void DecodeUtf8Into(std::string_view bytes, std::string& out) const;
    // The same written at `out`, which has room for 3 × bytes.size();
    // returns the bytes written.
    size_t DecodeUtf8To(std::string_view bytes, char* out) const;
    // True when bytes 0x01 to 0x7F are their ASCII characters both ways.
    bool AsciiSame() const { return m_asciiSame; }
    bool EncodeUtf8Into(std::string_view utf8, std::string& out) const;
    // The first character that cannot be stored, or npos.
    size_t FirstUnencodable(std::u16string_view text) const;
    // Ok when every character of the text can be stored; otherwise
    // kInvalidArgument saying why: "the character "Ε" (U+0395 GREEK CAPITAL
    // LETTER EPSILON) cannot be stored in a database (code page …)" for its
    // first such character.
    CStatus CheckStorable(std::u16string_view text) const;
    // The character that starts at text[at] as messages name it: in quotes,
    // then its code point and Unicode name, so that a look-alike ("Ε",
    // Greek) is told from the letter it resembles ("E"). A control
    // character is named by its code point alone. REQUIRES: at < size.
    static std::string DescribeCharacter(std::u16string_view text, size_t at);
    // Each character of the text that cannot be stored, named as
    // DescribeCharacter names it, once, in the order they first occur (a
    // surrogate pair is one character); empty when all can be stored.
    std::vector<std::string> UnstorableCharacters(std::u16string_view text) const;

    CCodePage(const CCodePage&) = delete;
    CCodePage& operator=(const CCodePage&) = delete;

    explicit CCodePage(std::string name);  // use Get()
    bool Build();

private:
    // 0 in m_encode means "no byte".
    uint8_t EncodeChar(char16_t c) const { return m_encode[c]; }

    std::string m_name;
    std::array<char16_t, 256> m_decode{};
    std::array<char16_t, 256> m_decodeUpper{};
    bool m_asciiNumbers = false;
    // Each byte's character in UTF-8: up to three bytes, then their count.
    std::array<std::array<char, 4>, 256> m_utf8{};
    std::vector<uint8_t> m_encode;  // 65536 entries
    // Bytes 0x01 to 0x7F are ASCII both ways (in every page used in practice).
    bool m_asciiSame = false;
};

}  // namespace tabellan
