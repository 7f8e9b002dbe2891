/*
 * Checks the lenient JSON readers: a member that is absent or of an unfit kind, or a document that
 * is no object, gives the caller's fallback or an empty array instead of an exception. Tables pair
 * a small document with the outcome expected for the key "v". The parse tests feed what parseJson
 * returns, discarded values included, back into a reader, and clear the shared log first so that a
 * line found there comes from their own call.
 */
#include "engine/net/json_util.h"

#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

TEST(NetJsonString, ReadsTextsAndNumbersElseTheFallback) {
    struct Case {
        const char* doc;
        const char* expected;
    };
    // A number gives its printed form, so 7 becomes "7". An empty string is a value in its own
    // right and does not bring in the fallback.
    const Case cases[] = {
        {R"({"v":"abc"})", "abc"},  {R"({"v":""})", ""},       {R"({"v":7})", "7"},
        {R"({"v":-3})", "-3"},      {R"({"v":1.5})", "1.5"},   {R"({"v":null})", "fb"},
        {R"({"v":true})", "fb"},    {R"({"v":[1]})", "fb"},    {R"({"v":{}})", "fb"},
        {R"({"other":"x"})", "fb"}, {R"(["v"])", "fb"},        {R"("v")", "fb"},
    };
    for (const Case& c : cases) EXPECT_EQ(fl::jsonString(json::parse(c.doc), "v", "fb"), c.expected) << c.doc;
    EXPECT_EQ(fl::jsonString(json(json::value_t::discarded), "v", "fb"), "fb");
}

TEST(NetJsonInt, ReadsIntegersAndIntegerTextsElseTheFallback) {
    struct Case {
        const char* doc;
        int expected;
    };
    // Here -1 is the fallback. 200.0 counts as whole while 1.5 does not. A text may have a sign
    // and spaces around it but must otherwise be an integer throughout, so "12abc" and "1.0" fail.
    // 3000000000 is above the 32-bit maximum of 2147483647 and falls back instead of wrapping.
    const Case cases[] = {
        {R"({"v":200})", 200},          {R"({"v":"200"})", 200},       {R"({"v":" 42 "})", 42},
        {R"({"v":"-7"})", -7},          {R"({"v":"+5"})", 5},          {R"({"v":-2147483648})", -2147483648},
        {R"({"v":200.0})", 200},        {R"({"v":1.5})", -1},          {R"({"v":"12abc"})", -1},
        {R"({"v":""})", -1},            {R"({"v":"1.0"})", -1},        {R"({"v":true})", -1},
        {R"({"v":null})", -1},          {R"({"v":[200]})", -1},        {R"({"x":200})", -1},
        {R"({"v":3000000000})", -1},    {R"({"v":"3000000000"})", -1}, {R"({"v":-3000000000})", -1},
        {R"({"v":1e300})", -1},         {R"([200])", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(fl::jsonInt(json::parse(c.doc), "v", -1), c.expected) << c.doc;
}

TEST(NetJsonArray, GivesTheArrayOrAnEmptyOne) {
    struct Case {
        const char* doc;
        std::size_t size;
    };
    const Case cases[] = {
        {R"({"v":[1,2,3]})", 3}, {R"({"v":[]})", 0},   {R"({"v":"x"})", 0},
        {R"({"v":null})", 0},    {R"({"v":{}})", 0},   {R"({"x":[1]})", 0},
        {R"([[1]])", 0},
    };
    for (const Case& c : cases) {
        const json a = fl::jsonArray(json::parse(c.doc), "v");
        EXPECT_TRUE(a.is_array()) << c.doc;
        EXPECT_EQ(a.size(), c.size) << c.doc;
    }
    // The elements come through with their content, not just in the right number.
    EXPECT_EQ(fl::jsonArray(json::parse(R"({"v":[{"id":"9"}]})"), "v")[0]["id"], "9");
}

TEST(NetParseJson, WellFormedTextParses) {
    fl::log::clear();
    const json doc = fl::parseJson(R"({"code":"200","list":[1]})", "games");
    ASSERT_FALSE(doc.is_discarded());
    EXPECT_EQ(fl::jsonInt(doc, "code"), 200);
    EXPECT_FALSE(fl::log::contains("games"));
}

TEST(NetParseJson, MalformedTextIsDiscardedWithAWarning) {
    const char* bad[] = {"", "{", R"({"a":)", "{} trailing", "<html>error</html>", "[1,]"};
    for (const char* text : bad) {
        fl::log::clear();
        const json doc = fl::parseJson(text, "game list");
        EXPECT_TRUE(doc.is_discarded()) << text;
        // This has to be an ASSERT, because back() on an empty list of lines is undefined.
        ASSERT_TRUE(fl::log::contains("game list: not valid JSON")) << text;
        EXPECT_EQ(fl::log::lines().back().level, fl::log::Level::Warn);
        // Readers accept the discarded value and fall back.
        EXPECT_EQ(fl::jsonInt(doc, "code", 5), 5);
    }
}

}  // namespace
