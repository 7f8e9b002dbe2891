/*
 * Checks how the bodies of publisher service answers become lists, adverts and policy texts, and
 * how store links and plugin texts are split. Two parameterized suites push whole bodies through
 * the readers and ask only whether a value comes back; the plain tests then look at the fields
 * inside. The bodies are literals or strings built in memory, so no service, frame or stored
 * setting is involved and the tests can run in any order.
 */
#include "publisher/web/PluginTexts.h"
#include "publisher/web/PublisherAnswers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace fl::publisher;

// One body and whether the readers must take it. The name becomes part of the gtest name, so it
// has to be unique in its suite and made of letters, digits and underscores.
struct BodyCase {
    const char* name;
    std::string body;
    bool accepted;
};

// nested(2) gives "[[]]". The brackets balance, so the JSON stays well formed and depth is the one
// thing that varies.
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

class DomesticListAnswer : public ::testing::TestWithParam<BodyCase> {};

TEST_P(DomesticListAnswer, IsReadOnlyWhenItIsASuccess) {
    // Only presence is compared: a success without apps counts as accepted, because an empty list
    // is still a value.
    EXPECT_EQ(readDomesticAppList(GetParam().body).has_value(), GetParam().accepted) << GetParam().body;
}

// The bracket cases sit inside two objects, so nested(60) makes 62 levels and must pass while
// nested(100) makes 102 and must not; 200 brackets inside a string pass because they are text, not
// structure. In InvalidUtf8 the byte C3 needs a continuation byte after it and 28 is a plain "(".
// OverTheCap is a good answer followed by blanks, which JSON permits, so its size alone is the
// reason to refuse it.
INSTANTIATE_TEST_SUITE_P(
    Bodies, DomesticListAnswer,
    ::testing::Values(
        BodyCase{"Success", R"({"status":"success","data":{"apps":[]}})", true},
        BodyCase{"SuccessWithoutApps", R"({"status":"success","data":{}})", true},
        BodyCase{"Empty", "", false}, BodyCase{"Null", "null", false},
        BodyCase{"HtmlErrorPage", "<html><body>502</body></html>", false},
        BodyCase{"Truncated", R"({"status":"success","data":{"apps":[{"app_na)", false},
        BodyCase{"StatusFail", R"({"status":"fail","data":{}})", false},
        BodyCase{"OverseasWordIsNotDomesticSuccess", R"({"status":"200","data":{}})", false},
        BodyCase{"StatusMissing", R"({"data":{}})", false},
        BodyCase{"DataMissing", R"({"status":"success"})", false},
        BodyCase{"DataNull", R"({"status":"success","data":null})", false},
        BodyCase{"DataArray", R"({"status":"success","data":[]})", false},
        BodyCase{"DataString", R"({"status":"success","data":"x"})", false},
        BodyCase{"InvalidUtf8", "{\"status\":\"success\",\"data\":{\"apps\":[{\"app_name\":\"\xC3\x28\"}]}}", false},
        BodyCase{"TooDeep", R"({"status":"success","data":{"x":)" + nested(100) + "}}", false},
        BodyCase{"DeepButWithinTheLimit", R"({"status":"success","data":{"x":)" + nested(60) + "}}", true},
        BodyCase{"BracketsInsideTextsDoNotCount",
                 R"({"status":"success","data":{"x":")" + std::string(200, '[') + R"("}})", true},
        BodyCase{"OverTheCap", R"({"status":"success","data":{"apps":[]}})" + std::string(kMaxAnswerBytes, ' '),
                 false}),
    [](const ::testing::TestParamInfo<BodyCase>& info) { return std::string(info.param.name); });

class OverseasAnswers : public ::testing::TestWithParam<BodyCase> {};

TEST_P(OverseasAnswers, NeedTheText200) {
    // The three overseas readers share one rule for status and data, so each body must get the
    // same verdict from all of them. An empty data object is enough for success.
    EXPECT_EQ(readOverseasAppList(GetParam().body).has_value(), GetParam().accepted);
    EXPECT_EQ(readAdvert(GetParam().body).has_value(), GetParam().accepted);
    EXPECT_EQ(readOverseasPolicy(GetParam().body).has_value(), GetParam().accepted);
}

// The status must be the text "200". The number 200 is refused here, although a number in an
// ordinary field is read as its text.
INSTANTIATE_TEST_SUITE_P(
    Bodies, OverseasAnswers,
    ::testing::Values(BodyCase{"Text200", R"({"status":"200","data":{}})", true},
                      BodyCase{"Number200", R"({"status":200,"data":{}})", false},
                      BodyCase{"Text500", R"({"status":"500","data":{}})", false},
                      BodyCase{"DomesticWord", R"({"status":"success","data":{}})", false},
                      BodyCase{"DataMissing", R"({"status":"200"})", false},
                      BodyCase{"Broken", R"({"status":"200","data":{)", false}),
    [](const ::testing::TestParamInfo<BodyCase>& info) { return std::string(info.param.name); });

// The array holds seven entries, of which three are objects. The number, text, null and inner
// array are skipped without failing the answer, and the objects keep their order.
TEST(PublisherAnswers, DomesticListKeepsObjectsInOrderAndReadsOddFieldsAsEmpty) {
    const auto apps = readDomesticAppList(R"({"status":"success","data":{"num":99,"apps":[
        {"app_name":"Game A","app_image":"http://h/a.png","app_link":"market://details?id=com.pub.a","is_recommend":"1"},
        7, "text", null, [1],
        {"app_name":null,"app_image":{"x":1},"app_link":["l"],"is_recommend":2},
        {}]}})");
    // ASSERT leaves the test here on a refused answer; going on would dereference an empty
    // optional.
    ASSERT_TRUE(apps);
    ASSERT_EQ(apps->size(), 3u);  // by the list's own length of objects, not "num"
    EXPECT_EQ((*apps)[0].app_name, "Game A");
    EXPECT_EQ((*apps)[0].app_image, "http://h/a.png");
    EXPECT_EQ((*apps)[0].app_link, "market://details?id=com.pub.a");
    EXPECT_EQ((*apps)[0].is_recommend, "1");
    // Null, an object and an array in a text field each read as empty, and the entry itself is
    // kept.
    EXPECT_EQ((*apps)[1].app_name, "");
    EXPECT_EQ((*apps)[1].app_image, "");
    EXPECT_EQ((*apps)[1].app_link, "");
    EXPECT_EQ((*apps)[1].is_recommend, "2");  // a number reads as its text
    EXPECT_EQ((*apps)[2].app_name, "");
}

// A wrong type under "apps" is milder than a wrong type under "data": the first gives a present
// but empty list, the second refuses the whole answer.
TEST(PublisherAnswers, AppsThatAreNotAListGiveAnEmptyList) {
    const auto apps = readDomesticAppList(R"({"status":"success","data":{"apps":{"a":1}}})");
    ASSERT_TRUE(apps);
    EXPECT_TRUE(apps->empty());
}

TEST(PublisherAnswers, OverseasListAdvertAndPoliciesReadTheirFields) {
    const auto apps = readOverseasAppList(R"({"status":"200","data":{"apps":[{"app_bag":"com.pub.a","tag_name":"2",
        "app_name":"Game A","app_image":"http://h/a.png","app_url":"market://details?id=com.pub.a","app_code":"A1"}]}})");
    ASSERT_TRUE(apps);
    ASSERT_EQ(apps->size(), 1u);
    const OverseasApp& a = apps->front();
    // Joining the six fields with bars lets one comparison cover them all, and two swapped fields
    // would show in the failure text.
    EXPECT_EQ(a.app_bag + "|" + a.tag_name + "|" + a.app_name + "|" + a.app_image + "|" + a.app_url + "|" + a.app_code,
              "com.pub.a|2|Game A|http://h/a.png|market://details?id=com.pub.a|A1");

    const auto ad = readAdvert(R"({"status":"200","data":{"advert_id":77,"advert_bag":"com.pub.b","ios_id":"1",
        "landscape_image":"http://h/l.png","portrait_image":"http://h/p.png"}})");
    ASSERT_TRUE(ad);
    // The service sends this id as a number here; the field is text, so 77 arrives as "77".
    EXPECT_EQ(ad->advert_id, "77");
    EXPECT_EQ(ad->advert_bag, "com.pub.b");
    EXPECT_EQ(ad->ios_id, "1");
    EXPECT_EQ(ad->landscape_image, "http://h/l.png");
    EXPECT_EQ(ad->portrait_image, "http://h/p.png");

    // Comparing the optional directly also checks presence, since an empty optional equals no
    // text.
    EXPECT_EQ(readOverseasPolicy(R"({"status":"200","data":{"content":"<p>Policy</p>"}})"), "<p>Policy</p>");
    EXPECT_EQ(readDomesticPolicy(R"({"status":"success","data":{"p_content":"<p>政策</p>"}})"), "<p>政策</p>");
    EXPECT_EQ(readDomesticPolicy(R"({"status":"success","data":{"p_content":5}})"), "5");
    // A missing policy field gives an empty text, which is different from the empty optional of a
    // refused answer.
    EXPECT_EQ(readDomesticPolicy(R"({"status":"success","data":{}})"), "");
}

// With a repeated key the last value wins, so "fail" followed by "success" is a success.
TEST(PublisherAnswers, DuplicateKeysAndEscapedZerosDoNotBreakTheReader) {
    const auto apps =
        readDomesticAppList(R"({"status":"fail","status":"success","data":{"apps":[{"app_name":"a\u0000b"}]}})");
    ASSERT_TRUE(apps);
    ASSERT_EQ(apps->size(), 1u);
    // The length 3 is needed: built from the bare literal, the string would end at the zero after
    // "a".
    EXPECT_EQ(apps->front().app_name, std::string("a\0b", 3));
    EXPECT_FALSE(readDomesticAppList(R"({"status":"success","data":{"apps":[{"app_name":"\ud800"}]}})"));
}

struct LinkCase {
    const char* link;
    const char* package;
};

TEST(PublisherAnswers, PackageOfAStoreLink) {
    // The package is what follows the first "=", up to a "&" if there is one: "id=com.a.b&x=y"
    // gives "com.a.b" and "a=b=c" gives "b=c". Text without "=" is taken whole, while nothing
    // after "=" gives an empty package, not the link.
    const LinkCase cases[] = {
        {"market://details?id=com.pub.a", "com.pub.a"},
        {"market://details?id=com.a.b&x=y", "com.a.b"},
        {"com.pub.ok", "com.pub.ok"},
        {"https://store.example/app?id=", ""},
        {"", ""},
        {"a=b=c", "b=c"},
    };
    for (const LinkCase& c : cases) EXPECT_EQ(packageOfLink(c.link), c.package) << c.link;
}

TEST(PluginTexts, AppParametersSplitAtTheFirstBar) {
    struct ParaCase {
        const char* text;
        const char* code;
        const char* bag;
    };
    // Later bars belong to the bag, so "A1|b|c" gives "A1" and "b|c". Without a bar the whole text
    // is the code and the bag is empty.
    const ParaCase cases[] = {
        {"A1|com.pub.a", "A1", "com.pub.a"}, {"A1", "A1", ""},       {"|com.pub.a", "", "com.pub.a"},
        {"A1|b|c", "A1", "b|c"},             {"", "", ""},           {"A1|", "A1", ""},
    };
    for (const ParaCase& c : cases) {
        const AppPara p = readAppPara(c.text);
        EXPECT_EQ(p.appCode, c.code) << c.text;
        EXPECT_EQ(p.appBag, c.bag) << c.text;
    }
}

TEST(PluginTexts, InstalledAppsDropEmptyPiecesAndBlanks) {
    // Blanks around a name are trimmed and the empty piece between the two commas is dropped, so
    // four pieces give three names.
    EXPECT_EQ(readInstalledApps("com.a, com.b ,,com.c"), (std::vector<std::string>{"com.a", "com.b", "com.c"}));
    EXPECT_TRUE(readInstalledApps(",,,").empty());
    EXPECT_TRUE(readInstalledApps("").empty());
}

}  // namespace
