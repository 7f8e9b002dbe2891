/*
 * Sends the publisher's web requests to the fixture's test service and checks both ends: the
 * method, path and fields the service received, and what reached the callback. A call returns at
 * once, so a test issues its requests and then lets frames pass until a callback has run or the
 * service has recorded enough requests. Callbacks take an optional, and an empty one means that
 * nothing usable came back. Service settings, timeouts, hosts and consent are shared by the calls
 * of a test, so a test changes them before the requests they should affect. Consent is given
 * during set-up, and the consent tests at the end take it away again.
 */
#include "publisher_test_support.h"

#include "engine/core/log.h"
#include "publisher/web/PublisherWeb.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace fl::publisher;
using Form = std::vector<std::pair<std::string, std::string>>;

struct PublisherWeb : fltest::PublisherServiceTest {
    void SetUp() override {
        fltest::PublisherServiceTest::SetUp();
        // Without consent most of these calls send nothing, so the tests that look at traffic
        // would wait in vain. It comes after the base set-up so that nothing there can override
        // it.
        setConsentGiven(true);
    }
    // Lets frames pass until the service has seen `n` requests.
    bool serviceSaw(std::size_t n) {
        // Compares with >= because one frame may bring in several requests. Callers index
        // requests() right after this, so they must assert the result first.
        return fltest::framesUntil([&] { return service.requests().size() >= n; });
    }
};

// One row of the request table. `send` is a function so that building the table sends nothing; a
// row's request starts when the loop reaches it.
struct Sent {
    const char* name;
    std::function<void()> send;
    const char* method;
    const char* path;
    const char* query;
    // A vector of pairs rather than a map, so comparing it also checks the order of the fields and
    // would show a repeated one.
    Form form;
};

TEST_F(PublisherWeb, EveryRequestGoesToItsPathWithItsFieldsInOrder) {
    // GET rows carry their data in the query and leave the form empty; POST rows do the reverse.
    // The list kind picks `type` and a store other than Plain adds `source_id`, so Sub with Oppo
    // gives "type=5&source_id=3" while Top with Plain gives just "type=2". Paths are compared
    // exactly, case included: "/v1/api/advert" fetches an advert and "/v1/api/Advert" reports one.
    // Tovamo and Brambix share one policy path, Kestrix has its own.
    const std::vector<Sent> cases{
        {"top list", [] { requestDomesticAppList(DomesticList::Top, DomesticStore::Plain, {}); }, "GET",
         "/port/api/appList", "type=2", {}},
        {"sub list oppo", [] { requestDomesticAppList(DomesticList::Sub, DomesticStore::Oppo, {}); }, "GET",
         "/port/api/appList", "type=5&source_id=3", {}},
        {"dialog list vivo", [] { requestDomesticAppList(DomesticList::Dialog, DomesticStore::Vivo, {}); }, "GET",
         "/port/api/appList", "type=1&source_id=4", {}},
        {"domestic policy", [] { requestDomesticPolicy({}); }, "GET", "/port/api/protocal", "p_type=1", {}},
        {"overseas list", [] { requestOverseasAppList("US", 11, {}); }, "POST", "/v1/api/appList", "",
         {{"country", "US"}, {"id", "11"}, {"limit", "1000"}}},
        {"advert", [] { requestAdvert("US", "A1", "39751234567891", {}); }, "POST", "/v1/api/advert", "",
         {{"country", "US"}, {"app_code", "A1"}, {"mac_ip", "39751234567891"}}},
        {"policy tovamo", [] { requestOverseasPolicy(Brand::Tovamo, "en-US", {}); }, "POST",
         "/v1/api/protocolTovamo", "", {{"country", "en-US"}}},
        {"policy brambix", [] { requestOverseasPolicy(Brand::Brambix, "en-US", {}); }, "POST",
         "/v1/api/protocolTovamo", "", {{"country", "en-US"}}},
        {"policy kestrix", [] { requestOverseasPolicy(Brand::Kestrix, "zh-CN", {}); }, "POST",
         "/v1/api/protocolKestrix", "", {{"country", "zh-CN"}}},
        {"advert report", [] { reportAdvert("US", "A1", "k"); }, "POST", "/v1/api/Advert", "",
         {{"country", "US"}, {"app_code", "A1"}, {"mac_ip", "k"}}},
        {"advert shown", [] { reportAdvertSuccess("US", "A1", "k", "77"); }, "POST", "/v1/api/AdvertSuccess", "",
         {{"country", "US"}, {"app_code", "A1"}, {"mac_ip", "k"}, {"advert_id", "77"}}},
        {"advert tapped", [] { reportClick("US", "A1", "77"); }, "POST", "/v1/api/Click", "",
         {{"country", "US"}, {"app_code", "A1"}, {"advert_id", "77"}}},
        {"more games", [] { reportMoreClick("US", "A1"); }, "POST", "/v1/api/MoreClick", "",
         {{"country", "US"}, {"app_code", "A1"}}},
        {"rating", [] { reportCommentClick("US", "A1"); }, "POST", "/v1/api/CommentClick", "",
         {{"country", "US"}, {"app_code", "A1"}}},
        {"policy report", [] { reportProtocol("US"); }, "POST", "/v1/api/Protocol", "", {{"country", "US"}}},
        {"check code", [] { reportCheckCode("A1", "com.pub.a"); }, "POST", "/v1/api/checkCode", "",
         {{"app_code", "A1"}, {"app_bag", "com.pub.a"}}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Sent& c = cases[i];
        c.send();
        // Waiting for request i + 1 before the next send keeps requests()[i] tied to case i. Sent
        // together, the requests could arrive in another order.
        ASSERT_TRUE(serviceSaw(i + 1)) << c.name;
        const fl::tools::ServiceRequest r = service.requests()[i];
        EXPECT_EQ(r.method, c.method) << c.name;
        EXPECT_EQ(r.path, c.path) << c.name;
        EXPECT_EQ(r.query, c.query) << c.name;
        EXPECT_EQ(r.form, c.form) << c.name;
        // Made into a std::string because comparing two const char* would compare addresses, not
        // text.
        if (std::string(c.method) == "POST")
            EXPECT_EQ(r.contentType, "application/x-www-form-urlencoded") << c.name;
        else
            EXPECT_EQ(r.contentType, "text/html;charset=UTF-8") << c.name;
    }
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(service.problems().empty()) << service.problems().front();
}

// A plain TEST, since the id is worked out from the arguments and needs no service. With false
// both brands tried give 3; with true the brand decides, and All shares 10 with Brambix.
TEST(PublisherWebIds, OverseasListIdByBackEndAndBrand) {
    EXPECT_EQ(overseasListId(false, Brand::Kestrix), 3);
    EXPECT_EQ(overseasListId(false, Brand::Tovamo), 3);
    EXPECT_EQ(overseasListId(true, Brand::Tovamo), 2);
    EXPECT_EQ(overseasListId(true, Brand::Kestrix), 11);
    EXPECT_EQ(overseasListId(true, Brand::Brambix), 10);
    EXPECT_EQ(overseasListId(true, Brand::All), 10);
}

TEST_F(PublisherWeb, AnswersArriveReadOnALaterFrame) {
    std::optional<std::vector<DomesticApp>> top;
    std::optional<std::vector<OverseasApp>> overseas;
    std::optional<Advert> advert;
    std::optional<std::string> policy;
    // The flags are separate from the results because an empty optional alone could mean either
    // "not answered yet" or "answered with nothing".
    bool topDone = false, overseasDone = false, advertDone = false, policyDone = false;
    // The callbacks write to locals of this test, so it has to wait for all four before it ends
    // normally.
    requestDomesticAppList(DomesticList::Top, DomesticStore::Plain, [&](auto a) { top = a, topDone = true; });
    requestOverseasAppList("US", 3, [&](auto a) { overseas = a, overseasDone = true; });
    requestAdvert("US", "A1", "1", [&](auto a) { advert = a, advertDone = true; });
    requestDomesticPolicy([&](auto a) { policy = a, policyDone = true; });
    EXPECT_FALSE(topDone || overseasDone || advertDone || policyDone);  // the calls returned at once
    ASSERT_TRUE(fltest::framesUntil([&] { return topDone && overseasDone && advertDone && policyDone; }));
    ASSERT_TRUE(top);
    EXPECT_EQ(top->size(), 12u);
    // Picture addresses come back absolute, in the form requestPicture takes.
    EXPECT_EQ(top->front().app_image, service.baseUrl() + "/img/icon1.png");
    ASSERT_TRUE(overseas);
    EXPECT_EQ(overseas->size(), 12u);
    ASSERT_TRUE(advert);
    EXPECT_EQ(advert->advert_id, "77");
    ASSERT_TRUE(policy);
    // Looks for one phrase, so the rest of the policy text can change without breaking the test.
    EXPECT_NE(policy->find("隐私政策"), std::string::npos);
}

TEST_F(PublisherWeb, FormValuesFromOutsideAddNoField) {
    // Both values contain the separators of a form body. Sent unescaped, "A1&mac_ip=1" would
    // arrive as app_code "A1" plus an extra field mac_ip "1"; escaped, the service reads back two
    // fields with their text intact.
    reportCheckCode("A1&mac_ip=1", "com.a=b&c");
    ASSERT_TRUE(serviceSaw(1));
    EXPECT_EQ(service.requests()[0].form, (Form{{"app_code", "A1&mac_ip=1"}, {"app_bag", "com.a=b&c"}}));
    EXPECT_TRUE(service.problems().empty());
}

// The game goes on after every kind of bad answer: the caller gets nothing.
struct Misbehaviour {
    const char* name;
    // Applied before the first request of the test, so each of the five readers meets the same
    // fault.
    std::function<void(fl::tools::ServiceSettings&)> set;
};

class PublisherWebFailures : public PublisherWeb, public ::testing::WithParamInterface<Misbehaviour> {};

TEST_P(PublisherWebFailures, EveryReaderGetsNothingAndTheGameGoesOn) {
    // Well below the 3 seconds of the Slow case, so the requests give up before that answer comes.
    setTimeouts(0.5, 0.5);
    settings(GetParam().set);
    int answered = 0;
    bool anyRead = false;
    // Counts callbacks, and remembers a success even if later ones fail. Every reader has to
    // report back, empty-handed or not, or the count stays below 5 and the wait fails.
    auto note = [&](bool read) {
        ++answered;
        anyRead = anyRead || read;
    };
    requestDomesticAppList(DomesticList::Top, DomesticStore::Plain, [&](auto a) { note(a.has_value()); });
    requestDomesticPolicy([&](auto a) { note(a.has_value()); });
    requestOverseasAppList("US", 3, [&](auto a) { note(a.has_value()); });
    requestAdvert("US", "A1", "1", [&](auto a) { note(a.has_value()); });
    requestOverseasPolicy(Brand::Tovamo, "US", [&](auto a) { note(a.has_value()); });
    ASSERT_TRUE(fltest::framesUntil([&] { return answered == 5; }));
    EXPECT_FALSE(anyRead);
}

// Oversized is one byte past the limit, the smallest answer that must be refused. In the two
// status cases the overseas readers fail on the body rather than on the status, since a readable
// body sent with status 500 is accepted, as the next test shows. The row names become test names,
// so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Answers, PublisherWebFailures,
    ::testing::Values(Misbehaviour{"Slow", [](auto& s) { s.slowSeconds = 3; }},
                      Misbehaviour{"ServerError", [](auto& s) { s.errorStatus = 500; }},
                      Misbehaviour{"NotFound", [](auto& s) { s.errorStatus = 404; }},
                      Misbehaviour{"BrokenJson", [](auto& s) { s.brokenJson = true; }},
                      Misbehaviour{"Oversized", [](auto& s) { s.padTo = kMaxAnswerBytes + 1; }},
                      Misbehaviour{"NoFixtures", [](auto& s) { s.fixtures = "/nonexistent"; }}),
    [](const ::testing::TestParamInfo<Misbehaviour>& info) { return std::string(info.param.name); });

TEST_F(PublisherWeb, OverseasBodiesAreReadWhateverTheHttpStatusButDomesticOnesAreNot) {
    // Both answers carry status 500 and one app, and each has the "status" text its own reader
    // expects, so the HTTP status is what separates the outcomes.
    service.answerOnce("/v1/api/appList", 500, R"({"status":"200","data":{"apps":[{"app_name":"X"}]}})");
    service.answerOnce("/port/api/appList", 500, R"({"status":"success","data":{"apps":[{"app_name":"X"}]}})");
    std::optional<std::vector<OverseasApp>> overseas;
    // Starts out filled, so the final check proves that the callback emptied it; an optional that
    // began empty would pass even if nothing had been assigned.
    std::optional<std::vector<DomesticApp>> domestic{std::vector<DomesticApp>{}};
    int answered = 0;
    requestOverseasAppList("US", 3, [&](auto a) { overseas = a, ++answered; });
    requestDomesticAppList(DomesticList::Top, DomesticStore::Plain, [&](auto a) { domestic = a, ++answered; });
    ASSERT_TRUE(fltest::framesUntil([&] { return answered == 2; }));
    ASSERT_TRUE(overseas);
    EXPECT_EQ(overseas->size(), 1u);
    EXPECT_FALSE(domestic);
}

TEST_F(PublisherWeb, CancelledRequestNeverCallsBack) {
    // Keeps the first request unanswered long enough for cancel() to reach it in flight.
    settings([](auto& s) { s.slowSeconds = 0.3; });
    bool called = false;
    auto r = requestDomesticAppList(DomesticList::Top, DomesticStore::Plain, [&](auto) { called = true; });
    ASSERT_TRUE(r);
    r->cancel();
    bool later = false;
    // Serves as a clock: it is sent later and delayed just as long, so once it has answered, the
    // cancelled request would have had its time too.
    requestDomesticPolicy([&](auto) { later = true; });
    ASSERT_TRUE(fltest::framesUntil([&] { return later; }));
    EXPECT_FALSE(called);
}

TEST_F(PublisherWeb, OverseasAnswersAreLoggedCutAndOnOneLineButFormValuesAreNot) {
    // The line break tests the escaping and the long tail tests the cutting. The body is 5028
    // bytes: 16 of JSON, the break, 11 of text and 5000 of filler.
    service.answerOnce("/v1/api/advert", 200, "{\"status\":\"200\"}\nFORGED LINE" + std::string(5000, 'x'));
    bool done = false;
    requestAdvert("US", "A1", "3975000111222", [&](auto) { done = true; });
    ASSERT_TRUE(fltest::framesUntil([&] { return done; }));
    EXPECT_TRUE(fl::log::contains("publisher: /v1/api/advert error \"\" status 200 body \"{\"status\""));
    // In the log the break has become two characters, a backslash and an n.
    EXPECT_TRUE(fl::log::contains("\\nFORGED LINE"));
    // This is the mac_ip value that was posted; the log names the path and the answer, not the
    // form.
    EXPECT_FALSE(fl::log::contains("3975000111222"));
    for (const auto& line : fl::log::lines()) {
        EXPECT_EQ(line.text.find('\n'), std::string::npos);
        // Less than half of the 5028-byte body, so a line this short proves the cut.
        EXPECT_LT(line.text.size(), 2300u);
    }
}

TEST_F(PublisherWeb, NoHostMeansNothingIsSentAndTheCallerStillHearsBack) {
    // Empties the domestic and the overseas host alike; one request of each kind follows.
    setServiceHosts({"", ""});
    int answered = 0;
    // An empty answer adds 1 and a real one adds 10, so exactly 2 is reached by two empty answers.
    // One real answer would overshoot and make the wait fail.
    requestDomesticPolicy([&](auto a) { answered += a ? 10 : 1; });
    requestOverseasPolicy(Brand::Tovamo, "US", [&](auto a) { answered += a ? 10 : 1; });
    ASSERT_TRUE(fltest::framesUntil([&] { return answered == 2; }));
    EXPECT_TRUE(service.requests().empty());
}

// ---------------------------------------------------------------- pictures

struct PictureCase {
    const char* name;
    std::string path;  // on the service; empty: the address below as it stands
    std::string address;
    std::function<void(fl::tools::ServiceSettings&)> set;
    bool accepted;
    // Tells a refusal before sending from an answer that was fetched and then rejected; both give
    // the caller nothing.
    bool reachesTheService;
};

class PublisherPictures : public PublisherWeb, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PublisherPictures, OnlyBoundedPngsComeBack) {
    const PictureCase& c = GetParam();
    settings(c.set);
    const std::string url = c.path.empty() ? c.address : service.baseUrl() + c.path;
    // The outer optional says whether the callback has run, the inner one whether it brought
    // bytes. A single optional could not tell a refusal from a callback still to come.
    std::optional<std::optional<std::string>> got;
    requestPicture(url, kMaxIconBytes, [&](std::optional<std::string> bytes) { got = std::move(bytes); });
    ASSERT_TRUE(fltest::framesUntil([&] { return got.has_value(); }));
    EXPECT_EQ(got->has_value(), c.accepted);
    if (c.accepted) {
        // A PNG file starts with one non-text byte followed by the letters "PNG", hence the offset
        // of 1.
        EXPECT_EQ(got->value().substr(1, 3), "PNG");
    }
    EXPECT_EQ(!service.requests().empty(), c.reachesTheService);
}

// Rows with a path are fetched from the service. The last three leave it empty and use the address
// as written: an empty one and the file and data schemes are turned down without a request, yet
// the callback still runs. OverTheCap pads a good picture to one byte past the limit.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PublisherPictures,
    ::testing::Values(
        PictureCase{"Icon", "/img/icon1.png", "", [](auto&) {}, true, true},
        PictureCase{"Corrupt", "/img/corrupt.png", "", [](auto&) {}, false, true},
        PictureCase{"BrokenBytes", "/img/icon1.png", "", [](auto& s) { s.badPictures = true; }, false, true},
        PictureCase{"HeaderClaimsHundredThousandSquare", "/img/land.png", "", [](auto& s) { s.badPictures = true; },
                    false, true},
        PictureCase{"OverTheCap", "/img/icon1.png", "", [](auto& s) { s.padTo = kMaxIconBytes + 1; }, false, true},
        PictureCase{"Missing", "/img/none.png", "", [](auto&) {}, false, true},
        PictureCase{"EmptyAddress", "", "", [](auto&) {}, false, false},
        PictureCase{"FileAddress", "", "file:///etc/passwd", [](auto&) {}, false, false},
        PictureCase{"DataAddress", "", "data:image/png;base64,AAAA", [](auto&) {}, false, false}),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- consent

TEST_F(PublisherWeb, BeforeConsentOnlyThePolicyTextsLeaveAndThePolicyReportWaits) {
    setConsentGiven(false);
    // Of the 13 calls below, six take a callback and seven are reports without one. The blocked
    // readers must still hear back, so the wait is for all six.
    int answered = 0;
    int read = 0;
    auto note = [&](bool r) {
        ++answered;
        read += r ? 1 : 0;
    };
    requestDomesticAppList(DomesticList::Top, DomesticStore::Plain, [&](auto a) { note(a.has_value()); });
    requestOverseasAppList("US", 3, [&](auto a) { note(a.has_value()); });
    requestAdvert("US", "A1", "1", [&](auto a) { note(a.has_value()); });
    requestPicture(service.baseUrl() + "/img/icon1.png", kMaxIconBytes, [&](auto a) { note(a.has_value()); });
    reportAdvert("US", "A1", "1");
    reportAdvertSuccess("US", "A1", "1", "77");
    reportClick("US", "A1", "77");
    reportMoreClick("US", "A1");
    reportCommentClick("US", "A1");
    reportCheckCode("A1", "com.pub.a");
    reportProtocol("US");
    requestDomesticPolicy([&](auto a) { note(a.has_value()); });
    requestOverseasPolicy(Brand::Tovamo, "US", [&](auto a) { note(a.has_value()); });
    ASSERT_TRUE(fltest::framesUntil([&] { return answered == 6; }));
    EXPECT_EQ(read, 2);  // the two policies
    std::vector<std::string> paths;
    for (const auto& r : service.requests()) paths.push_back(r.path);
    // The two policy requests may arrive in either order.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{"/port/api/protocal", "/v1/api/protocolTovamo"}));

    setConsentGiven(true);
    // The policy report was held and goes out once consent is given. The other six reports were
    // made earlier than it, so had they been held too, one of them could turn up at index 2
    // instead.
    ASSERT_TRUE(serviceSaw(3));
    EXPECT_EQ(service.requests()[2].path, "/v1/api/Protocol");
    EXPECT_EQ(service.requests()[2].form, (Form{{"country", "US"}}));
}

TEST_F(PublisherWeb, APolicyReportHeldWhenConsentNeverComesIsNeverSent) {
    setConsentGiven(false);
    reportProtocol("US");
    resetPublisherWeb();  // the person refused: the game ends
    setConsentGiven(true);
    bool done = false;
    // A later request used as a marker: when its answer is in, a report still held would have had
    // its chance to leave, so exactly one request proves that the reset dropped it.
    requestDomesticPolicy([&](auto) { done = true; });
    ASSERT_TRUE(fltest::framesUntil([&] { return done; }));
    ASSERT_EQ(service.requests().size(), 1u);
    EXPECT_EQ(service.requests()[0].path, "/port/api/protocal");
}

}  // namespace
