/*
 * Pins how policy HTML becomes the plain text on the screen. The domestic converter splits the
 * text into lines and ends each with a newline, while the overseas one cuts tags and entities and
 * joins what is left. Tables of input and expected text cover the ordinary rules, and the last
 * tests build long inputs from kMaxPolicyCuts to check where cutting stops.
 */
#include "publisher/consent/PolicyText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using fl::publisher::domesticPolicyText;
using fl::publisher::kMaxPolicyCuts;
using fl::publisher::overseasPolicyText;

// Named because it looks like an ordinary blank in a failure message, yet the domestic text must
// hold this one.
const std::string nb = "\u00A0";

struct Case {
    const char* name;
    std::string html;
    std::string shown;
};

std::string repeat(const std::string& s, std::size_t n) {
    std::string out;
    out.reserve(s.size() * n);
    for (std::size_t i = 0; i < n; ++i) out += s;
    return out;
}

class DomesticPolicy : public ::testing::TestWithParam<Case> {};

TEST_P(DomesticPolicy, ShowsThePlainText) { EXPECT_EQ(domesticPolicyText(GetParam().html), GetParam().shown); }

// A cut runs from the first "<" to the next ">", so "a<<b>>c" loses "<<b>" and shows "a>c". Empty
// pieces are dropped before tags are cut: "<br><br/>" leaves no line, but a line holding only
// "<b></b>" remains as an empty one. An unclosed "<" stays, and ends cutting in its own line only.
INSTANTIATE_TEST_SUITE_P(
    Cases, DomesticPolicy,
    ::testing::Values(
        Case{"EntityBreakAndTagPair", "a&nbsp;b<br>c<b>d</b>", "a" + nb + "b\ncd\n"},
        Case{"BlanksBecomeNoBreakSpaces", "one two", "one" + nb + "two\n"},
        Case{"EveryLineEndSplits", "a<br/>b</p>c<br>d", "a\nb\nc\nd\n"},
        Case{"EmptyPiecesAreDropped", "<br><br/>a</p></p><br>b<br>", "a\nb\n"},
        Case{"ParagraphsAndAttributes", "<p class=\"x\">Hello world</p>", "Hello" + nb + "world\n"},
        Case{"UnclosedMarkKeepsTheRestOfTheLine", "a<b>b<c and more", "ab<c" + nb + "and" + nb + "more\n"},
        Case{"UnclosedMarkEndsCuttingOnlyInItsLine", "x<y<br>z<i>w</i>", "x<y\nzw\n"},
        Case{"ChineseText", "<p>隐私&nbsp;政策</p><p>欢迎</p>", "隐私" + nb + "政策\n欢迎\n"},
        Case{"NestedMarksCutFromTheFirstOpening", "a<<b>>c", "a>c\n"},
        Case{"LineOfOnlyTagsStaysAsAnEmptyLine", "<b></b><br>x", "\nx\n"},
        Case{"NothingAtAll", "", ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

class OverseasPolicy : public ::testing::TestWithParam<Case> {};

TEST_P(OverseasPolicy, ShowsThePlainText) { EXPECT_EQ(overseasPolicyText(GetParam().html), GetParam().shown); }

// Entities are removed, not decoded: "Q&amp;A &#169; &#x2F;end" becomes "QA  end", with both
// blanks left. An ampersand followed by a blank, or by twelve letters before the semicolon, does
// not count as an entity and stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverseasPolicy,
    ::testing::Values(Case{"ParagraphsAndSpacesGo", "<p>Policy&emsp;text</p><p>&nbsp;more</p>", "Policytextmore"},
                      Case{"OtherTagsAreCut", "<b>Bold</b> and <a href='x'>link</a>", "Bold and link"},
                      Case{"RealEntitiesAreCut", "Q&amp;A &#169; &#x2F;end", "QA  end"},
                      Case{"LoneAmpersandStays", "Parents & carers; welcome", "Parents & carers; welcome"},
                      Case{"OverlongEntityStays", "&abcdefghijkl; x", "&abcdefghijkl; x"},
                      Case{"UnclosedMarkKeepsTheRest", "a<b>b<c d", "ab<c d"},
                      Case{"LineBreaksAreTagsToo", "one<br>two", "onetwo"},
                      Case{"ChineseText", "<p>隐私政策&nbsp;欢迎</p>", "隐私政策欢迎"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(PolicyText, AtMostTheCapOfTagsIsCutAndTheRestStays) {
    const std::string html = repeat("<i>", kMaxPolicyCuts + 2) + "x";
    // Cutting goes from the front, so with two tags over the cap the last two remain as text.
    EXPECT_EQ(domesticPolicyText(html), "<i><i>x\n");
    EXPECT_EQ(overseasPolicyText(html), "<i><i>x");
}

TEST(PolicyText, AtMostTheCapOfEntitiesIsCut) {
    // One entity over the cap, so exactly one is left before the "y".
    const std::string html = repeat("&amp;", kMaxPolicyCuts + 1) + "y";
    EXPECT_EQ(overseasPolicyText(html), "&amp;y");
}

TEST(PolicyText, TheCapCountsInEachDomesticLineAlone) {
    // Each line uses up the whole cap. A count kept across the text would leave the tags of the
    // second line standing.
    const std::string line = repeat("<i>", kMaxPolicyCuts) + "a";
    EXPECT_EQ(domesticPolicyText(line + "<br>" + line), "a\na\n");
}

}  // namespace
