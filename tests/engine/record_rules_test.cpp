// The rules every way of adding or storing values shares: the next Sequence
// value, auto-capitalisation, what a code page can store and which pages
// iconv offers, and trimming.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "code_page.h"
#include "field_options.h"
#include "sequence_rule.h"
#include "tbl_column.h"
#include "text_rules.h"

using namespace tabellan;

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(SequenceRule, MovesOnByTheIncrementAndRefusesPastEitherEnd) {
    struct Case {
        int32_t next, increment;
        bool ok;
        int32_t after;  // the next value afterwards (unchanged when refused)
    };
    const Case cases[] = {
        {7, 2, true, 9},
        {-3, -5, true, -8},
        {5, 0, true, 5},
        {kMax - 1, 1, true, kMax},
        {kMax, 1, false, kMax},  // the last number is never handed out twice
        {kMax - 2, 3, false, kMax - 2},
        {kMax, -1, true, kMax - 1},
        {kMin + 1, -1, true, kMin},
        {kMin, -1, false, kMin},
        {kMin, kMin, false, kMin},
        {0, kMax, true, kMax},
    };
    for (const Case& c : cases) {
        CSequenceOptions seq;
        seq.m_nextValue = c.next;
        seq.m_increment = c.increment;
        const CStatus status = CSequenceRule::Advance(seq);
        EXPECT_EQ(status.IsOk(), c.ok) << c.next << " + " << c.increment;
        EXPECT_EQ(seq.m_nextValue, c.after) << c.next << " + " << c.increment;
        if (!c.ok) {
            EXPECT_TRUE(status.Is(CStatus::ECode::kDatabaseFull));
            EXPECT_STREQ(status.Message().c_str(), CSequenceRule::kNoNextValue);
        }
    }
}

TEST(SequenceRule, MovesPastAGivenNumberWithinThirtyTwoBits) {
    CSequenceOptions seq;
    seq.m_increment = 10;
    ASSERT_TRUE(CSequenceRule::MovePast(seq, 40).IsOk());
    EXPECT_EQ(seq.m_nextValue, 50);
    for (int64_t taken : {int64_t{kMax}, int64_t{kMax} + 1, int64_t{kMin} - 1,
                          std::numeric_limits<int64_t>::max()}) {
        EXPECT_FALSE(CSequenceRule::MovePast(seq, taken).IsOk()) << taken;
        EXPECT_EQ(seq.m_nextValue, 50);
    }
}

TEST(AutoCapitalize, OnlyTheFirstCharacterOfATextFieldWithTheOptionOn) {
    CTBLColumn on(u"Title");
    CTBLColumn off(u"Note");
    off.OptionsAs<CTextOptions>()->m_autoCapitalize = 0;
    CTBLColumn number(u"Pages");
    number.SetType(kFieldNumber);
    CTBLColumn phone(u"Phone");
    phone.SetType(kFieldPhone);
    struct Case {
        const CTBLColumn* column;
        std::u16string typed, stored;
    };
    const Case cases[] = {
        {&on, u"apple pie", u"Apple pie"}, {&on, u" apple", u" apple"}, {&on, u"", u""},
        {&on, u"élan", u"Élan"},           {&off, u"apple", u"apple"},  {&number, u"e5", u"e5"},
        {&phone, u"call", u"call"},
    };
    for (const Case& c : cases) {
        std::u16string value = c.typed;
        c.column->AutoCapitalize(value);
        EXPECT_EQ(value, c.stored);
    }
}

TEST(CodePage, NamesEachUnstorableCharacterOnceInOrder) {
    const auto cp = CCodePage::Get("ISO-8859-1");
    ASSERT_TRUE(cp);
    EXPECT_TRUE(cp->UnstorableCharacters(u"Café").empty());
    // A pair (U+1F600) is one character; the Greek capital epsilon is told
    // from the Latin E by its name; repeats are named once.
    EXPECT_EQ(cp->UnstorableCharacters(u"E\u0395x\U0001F600\u0395\u20AC"),
              (std::vector<std::string>{"\"\u0395\" (U+0395 GREEK CAPITAL LETTER EPSILON)",
                                        "\"\U0001F600\" (U+1F600 GRINNING FACE)",
                                        "\"\u20AC\" (U+20AC EURO SIGN)"}));
    // A lone surrogate and a control character are named by their code.
    EXPECT_EQ(cp->UnstorableCharacters(std::u16string{u'a', char16_t{0xD800}, u'b', u'\0'}),
              (std::vector<std::string>{"U+D800", "U+0000"}));
}

TEST(CodePage, ProbesWhatEachByteOfAPageIs) {
    const auto windows = CCodePage::ProbeBytes("WINDOWS-1252");
    ASSERT_TRUE(windows);
    EXPECT_EQ((*windows)['A'], U'A');
    EXPECT_EQ((*windows)[0x80], U'\u20AC');
    EXPECT_EQ((*windows)[0x81], CCodePage::kUndefinedByte);
    const auto utf8 = CCodePage::ProbeBytes("UTF-8");
    ASSERT_TRUE(utf8);
    EXPECT_EQ((*utf8)[0xC3], CCodePage::kNotSingleByte);  // starts a longer sequence
    EXPECT_FALSE(CCodePage::ProbeBytes("NO-SUCH-PAGE"));
    EXPECT_TRUE(CCodePage::IsKnown("UTF-8"));
    EXPECT_FALSE(CCodePage::IsKnown("NO-SUCH-PAGE"));
    EXPECT_FALSE(CCodePage::IsKnown(""));
    // The undefined byte decodes to the control character of its value.
    EXPECT_EQ(CCodePage::Get("WINDOWS-1252")->DecodeByte(0x81), u'\u0081');
}

TEST(TextRules, TrimmedRemovesBlanksTabsAndLineBreaksAtBothEnds) {
    EXPECT_EQ(Trimmed(" \t a b \r\n"), "a b");
    EXPECT_EQ(Trimmed("\r\n \t"), "");
    EXPECT_EQ(Trimmed("x"), "x");
    EXPECT_EQ(Trimmed("\va\f"), "\va\f");  // only the four
}

}  // namespace
