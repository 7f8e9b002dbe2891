/*
 * Runs the web request functions against a real HTTP server on loopback. A request is started on
 * the test thread, its transfer runs in the background, and its result and callback arrive when
 * the main queue is drained. Tests drain by hand, mostly through drainUntil(); waitForLog()
 * watches the background work without draining, which lets a test act between the answer and its
 * delivery. The server's handlers run on other threads, so what they record for the tests is
 * guarded by a mutex. Refused addresses have a fixture of their own that needs no server.
 */
#include "engine/net/web.h"

#include "engine/core/log.h"
#include "engine/core/main_queue.h"
#include "loopback_server.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace {

using fl::web::Limits;
using fl::web::Result;

void pause5ms() { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }

// Drains the main queue, as the frame loop does, until `done` holds: a
// bounded wait, long enough for a busy machine, that ends as soon as it holds.
bool drainUntil(const std::function<bool()>& done) {
    // 3000 rounds of 5 ms make at least 15 s. The drain comes before the check because a finished
    // transfer is delivered by a drain.
    for (int i = 0; i < 3000; ++i) {
        fl::main_queue::drain();
        if (done()) return true;
        pause5ms();
    }
    return false;
}

// Waits for a log line without draining the main queue (bounded).
bool waitForLog(const std::string& text) {
    // 600 rounds of 5 ms make at least 3 s, which is longer than the 2 s that shortLimits() gives
    // a whole request.
    for (int i = 0; i < 600; ++i) {
        if (fl::log::contains(text)) return true;
        pause5ms();
    }
    return false;
}

// Sets just the two times; the size cap stays as Limits has it. The total of 2 s is below the 3 s
// after which hold() lets go by itself, so a held request meets the client's limit first.
Limits shortLimits() {
    Limits l;
    l.connectSeconds = 1.0;
    l.totalSeconds = 2.0;
    return l;
}

// Gives each test its own server, with the routes added before start(). The main queue and the log
// belong to the whole process, so they are emptied first; otherwise callbacks or lines left by an
// earlier test would show up in this one.
class NetWeb : public ::testing::Test {
protected:
    void SetUp() override {
        fl::main_queue::clear();
        fl::log::clear();
        auto& r = server_.routes();
        r.Get("/text", [this](const httplib::Request& req, httplib::Response& res) {
            // Handlers run on a server thread while the test body reads the same fields from its
            // own.
            std::lock_guard lock(seenMutex_);
            seenContentType_ = req.get_header_value("Content-Type");
            res.set_content("hello 世界", "text/plain; charset=utf-8");
        });
        // Answers after release(), or when the hold runs out, so a test can act while a transfer
        // is certainly under way.
        r.Get("/hold", [this](const httplib::Request&, httplib::Response& res) {
            server_.hold();
            res.set_content("late", "text/plain");
        });
        r.Post("/hold", [this](const httplib::Request&, httplib::Response& res) {
            server_.hold();
            res.set_content("late", "text/plain");
        });
        r.Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(seenMutex_);
            seenContentType_ = req.get_header_value("Content-Type");
            seenBody_ = req.body;
            // httplib has decoded the form by now, which gives the tests a decoder that is
            // independent of the encoder being checked.
            seenParams_ = req.params;
            res.set_content("stored", "text/plain");
        });
        // set_content() sends a Content-Length, so the client can learn the size before the body
        // comes.
        r.Get("/bytes", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.get_param_value("n")), 'x'), "application/octet-stream");
        });
        // No length is announced here, so a client has to count the bytes as they arrive to keep
        // to its cap.
        r.Get("/chunked", [](const httplib::Request& req, httplib::Response& res) {
            const std::size_t total = std::stoul(req.get_param_value("n"));
            res.set_chunked_content_provider("application/octet-stream",
                                             [total, sent = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
                                                 // Each call sends at most 100 bytes: n=1001 goes out
                                                 // as ten pieces of 100 and one of 1. The count sent
                                                 // lives in the lambda between calls, which is why it
                                                 // is mutable.
                                                 const std::size_t n = std::min<std::size_t>(100, total - sent);
                                                 if (n > 0) {
                                                     const std::string piece(n, 'y');
                                                     sink.write(piece.data(), piece.size());
                                                     sent += n;
                                                 }
                                                 // The call that sends the last piece also ends the
                                                 // body. Returning true tells httplib that the
                                                 // provider has not failed.
                                                 if (sent == total) sink.done();
                                                 return true;
                                             });
        });
        r.Get("/binary", [](const httplib::Request&, httplib::Response& res) {
            std::string all;
            // Holds each byte value once, NUL and line ends among them, so cutting at a NUL or
            // translating line ends would show.
            for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
            res.set_content(all, "image/png");
        });
        r.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        r.Get("/to-text", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text"); });
        // "/hops/N" redirects N more times before it lands on "/text".
        r.Get(R"(/hops/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            // /hops/3 leads to /hops/2, /hops/1 and then /text, which makes three redirects.
            const int n = std::stoi(req.matches[1].str());
            res.set_redirect(n <= 1 ? "/text" : "/hops/" + std::to_string(n - 1));
        });
        r.Get("/to-ftp", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("ftp://127.0.0.1:21/secret");
        });
        // When this fails, GoogleTest leaves out the test body but still calls TearDown().
        ASSERT_TRUE(server_.start());
    }

    void TearDown() override {
        // Stopping comes first: it releases held handlers and joins the server thread. The queue
        // is then cleared, not drained, because callbacks still in it may refer to locals of the
        // test body, which are gone.
        server_.stop();
        fl::main_queue::clear();
    }

    std::string url(const std::string& path) const { return server_.url(path); }

    // Returns a copy, so the lock is no longer held when the test compares the text.
    std::string seenContentType() {
        std::lock_guard lock(seenMutex_);
        return seenContentType_;
    }

    // Members are destroyed in reverse order, so this one goes last, after the mutex and strings
    // its handlers use. TearDown() must therefore have stopped it already.
    fl::test::LoopbackServer server_;
    // Guards the seen fields below.
    std::mutex seenMutex_;
    std::string seenContentType_;
    std::string seenBody_;
    httplib::Params seenParams_;
};

TEST_F(NetWeb, GetDeliversTheBodyAndSendsTheTextHeader) {
    // Callbacks run inside drain() on the test thread, so plain locals can be changed without a
    // lock.
    int calls = 0;
    Result seen;
    auto req = fl::web::get(url("/text"), [&](const Result& r) {
        ++calls;
        seen = r;
    });
    ASSERT_TRUE(drainUntil([&] { return req->isDone(); }));
    EXPECT_TRUE(req->result().ok);
    EXPECT_EQ(req->result().status, 200);
    EXPECT_EQ(req->result().body, "hello 世界");
    EXPECT_TRUE(req->result().error.empty());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen.body, "hello 世界");
    // The header goes out although a GET has no body.
    EXPECT_EQ(seenContentType(), "text/html;charset=UTF-8");
    // The callback runs once only, however often the queue is drained.
    fl::main_queue::drain();
    EXPECT_EQ(calls, 1);
}

TEST_F(NetWeb, RequestCallReturnsBeforeTheAnswerAndIsDoneOnlyAfterADrain) {
    // An empty callback is accepted; the test follows the request through isDone() instead.
    auto req = fl::web::get(url("/hold"), {}, shortLimits());
    EXPECT_FALSE(req->isDone());
    ASSERT_TRUE(server_.waitHolding(1));
    fl::main_queue::drain();
    EXPECT_FALSE(req->isDone()) << "the server has not answered yet";

    server_.release();
    // drainUntil() would deliver the answer and skip the state to be checked here, so the log
    // tells when it has come. The single drain below counts on the result being queued by the time
    // this line can be seen.
    ASSERT_TRUE(waitForLog("web: GET " + url("/hold") + " answered 200"));
    EXPECT_FALSE(req->isDone()) << "the answer came, but the main queue was not drained";
    fl::main_queue::drain();
    ASSERT_TRUE(req->isDone());
    EXPECT_EQ(req->result().body, "late");
}

TEST_F(NetWeb, FormPostSendsFieldsInOrderAndTheyArriveDecoded) {
    // The values hold characters with a meaning in form text, a space, multi-byte characters and
    // nothing at all.
    const fl::web::FormFields fields = {
        {"name", "Lily & Tom"}, {"city", "上海"}, {"note", "100% = a+b?"}, {"empty", ""}};
    auto req = fl::web::postForm(url("/form"), fields, {}, shortLimits());
    ASSERT_TRUE(drainUntil([&] { return req->isDone(); }));
    ASSERT_TRUE(req->result().ok) << req->result().error;
    EXPECT_EQ(req->result().body, "stored");

    std::lock_guard lock(seenMutex_);
    EXPECT_EQ(seenContentType_, "application/x-www-form-urlencoded");
    EXPECT_EQ(seenBody_, fl::web::formEncode(fields));
    // The order is checked in the raw body, because httplib::Params is a multimap and does not
    // keep the order of sending.
    EXPECT_LT(seenBody_.find("name="), seenBody_.find("city="));
    EXPECT_LT(seenBody_.find("city="), seenBody_.find("note="));
    // An & or = left unescaped in a value would split it and change this count or the values
    // below.
    ASSERT_EQ(seenParams_.size(), 4u);
    for (const auto& [key, value] : fields) {
        auto it = seenParams_.find(key);
        ASSERT_NE(it, seenParams_.end()) << key;
        EXPECT_EQ(it->second, value) << key;
    }
}

TEST_F(NetWeb, DownloadKeepsEveryByte) {
    auto req = fl::web::download(url("/binary"), {}, shortLimits());
    ASSERT_TRUE(drainUntil([&] { return req->isDone(); }));
    ASSERT_TRUE(req->result().ok) << req->result().error;
    ASSERT_EQ(req->result().body.size(), 256u);
    // Plain char may be signed, in which case byte 200 would compare as -56 without the cast.
    for (int i = 0; i < 256; ++i) EXPECT_EQ(static_cast<unsigned char>(req->result().body[i]), i);
}

TEST_F(NetWeb, NonSuccessStatusIsAFailureThatKeepsTheBody) {
    auto req = fl::web::get(url("/missing"), {}, shortLimits());
    ASSERT_TRUE(drainUntil([&] { return req->isDone(); }));
    // ok stands for the status as well as the transfer. The server did answer, so the status and
    // the body stay available to the caller.
    EXPECT_FALSE(req->result().ok);
    EXPECT_EQ(req->result().status, 404);
    EXPECT_EQ(req->result().body, "no such page");
    EXPECT_NE(req->result().error.find("404"), std::string::npos);
}

TEST_F(NetWeb, TimeOutEndsTheRequestWithAnError) {
    Limits limits = shortLimits();
    // Far below the 3 s of hold(), so it is the client's limit that ends the request. The handler
    // is still held then and is let go by the stop in TearDown().
    limits.totalSeconds = 0.3;
    auto req = fl::web::get(url("/hold"), {}, limits);
    ASSERT_TRUE(drainUntil([&] { return req->isDone(); }));
    EXPECT_FALSE(req->result().ok);
    EXPECT_TRUE(req->result().body.empty());
    EXPECT_NE(req->result().error.find("timed out"), std::string::npos) << req->result().error;
    EXPECT_TRUE(fl::log::contains("web: GET " + url("/hold") + " failed"));
}

TEST_F(NetWeb, DefaultLimitsApplyToRequestsWithoutTheirOwn) {
    // The defaults are shared by the whole process, hence the copy to put back. The values
    // expected below also presume that no earlier test left other limits in place.
    const Limits saved = fl::web::defaultLimits();
    EXPECT_DOUBLE_EQ(saved.connectSeconds, 5.0);
    EXPECT_DOUBLE_EQ(saved.totalSeconds, 15.0);
    EXPECT_EQ(saved.maxBodyBytes, 8u * 1024 * 1024);

    Limits small = shortLimits();
    // The cap is inclusive: a body of exactly 10 bytes fits and one of 11 does not.
    small.maxBodyBytes = 10;
    fl::web::setDefaultLimits(small);
    auto tooBig = fl::web::get(url("/bytes?n=11"));
    auto fits = fl::web::get(url("/bytes?n=10"));
    ASSERT_TRUE(drainUntil([&] { return tooBig->isDone() && fits->isDone(); }));
    // Put back once both requests are done, so neither can pick up the old values halfway.
    fl::web::setDefaultLimits(saved);
    EXPECT_FALSE(tooBig->result().ok);
    EXPECT_TRUE(fits->result().ok) << fits->result().error;
}

// The route decides whether the size is announced, and ok says whether that many bytes fit under
// the cap the test sets.
struct SizeCase {
    const char* route;
    std::size_t bytes;
    bool ok;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of SizeCase. It makes
// a failure name the route and the size.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.route << " " << c.bytes << " bytes"; }

class NetWebSizeCap : public NetWeb, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(NetWebSizeCap, AnswerOverTheCapIsAnErrorNotATruncatedSuccess) {
    const SizeCase& c = GetParam();
    Limits limits = shortLimits();
    limits.maxBodyBytes = 1000;
    auto req = fl::web::download(url(std::string(c.route) + "?n=" + std::to_string(c.bytes)), {}, limits);
    ASSERT_TRUE(drainUntil([&] { return req->isDone(); }));
    EXPECT_EQ(req->result().ok, c.ok) << req->result().error;
    if (c.ok) {
        EXPECT_EQ(req->result().body.size(), c.bytes);
    } else {
        // The bytes received before the cap was hit are dropped, so a caller cannot take them for
        // a whole answer.
        EXPECT_TRUE(req->result().body.empty());
        EXPECT_NE(req->result().error.find("larger than the cap"), std::string::npos) << req->result().error;
    }
}

// The cap in the test is 1000, so 1000 and 1001 sit on either side of it, once with an announced
// length and once without. 50000 goes far past it.
INSTANTIATE_TEST_SUITE_P(NetWithAndWithoutLength, NetWebSizeCap,
                         ::testing::Values(SizeCase{"/bytes", 1000, true}, SizeCase{"/bytes", 1001, false},
                                           SizeCase{"/bytes", 50000, false}, SizeCase{"/chunked", 1000, true},
                                           SizeCase{"/chunked", 1001, false}, SizeCase{"/chunked", 50000, false}),
                         [](const ::testing::TestParamInfo<SizeCase>& info) {
                             // Test names may hold letters, digits and underscores, so the leading
                             // slash is skipped: "/bytes" with 1000 becomes "bytes_1000".
                             return std::string(info.param.route + 1) + "_" + std::to_string(info.param.bytes);
                         });

TEST_F(NetWeb, RedirectsAreFollowedOnlyToHttp) {
    auto good = fl::web::get(url("/to-text"), {}, shortLimits());
    auto bad = fl::web::get(url("/to-ftp"), {}, shortLimits());
    ASSERT_TRUE(drainUntil([&] { return good->isDone() && bad->isDone(); }));
    EXPECT_TRUE(good->result().ok) << good->result().error;
    EXPECT_EQ(good->result().body, "hello 世界");
    EXPECT_FALSE(bad->result().ok);
    // The error speaks of the scheme, which tells a redirect turned down for its target from one
    // that was followed and could not connect.
    EXPECT_NE(bad->result().error.find("scheme"), std::string::npos) << bad->result().error;
    EXPECT_TRUE(fl::log::contains("web: GET " + url("/to-ftp") + " failed"));
}

TEST_F(NetWeb, AtMostThreeRedirectsAreFollowed) {
    auto three = fl::web::get(url("/hops/3"), {}, shortLimits());
    auto four = fl::web::get(url("/hops/4"), {}, shortLimits());
    ASSERT_TRUE(drainUntil([&] { return three->isDone() && four->isDone(); }));
    EXPECT_TRUE(three->result().ok) << three->result().error;
    EXPECT_EQ(three->result().body, "hello 世界");
    // The redirect past the limit is an error; its answer is not handed over as a success.
    EXPECT_FALSE(four->result().ok);
    EXPECT_TRUE(four->result().body.empty());
}

TEST_F(NetWeb, UnreachableHostIsAnError) {
    // A bound socket that never listens: connecting to it is refused.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname() then reads back. The socket
    // stays open until the request is done, so the port remains taken.
    addr.sin_port = 0;
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    const std::string address = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/";

    // The failure's warning is in the log by the time the request is done
    // and its callback runs, however the worker and the main thread happen
    // to be scheduled.
    const std::string warning = "web: GET " + address + " failed";
    int calls = 0;
    bool loggedBeforeTheCallback = false;
    auto req = fl::web::get(address,
                            [&](const Result&) {
                                ++calls;
                                loggedBeforeTheCallback = fl::log::contains(warning);
                            },
                            shortLimits());
    // Both outcomes are stored first, so that the socket is closed before the ASSERT below can
    // leave the test.
    const bool done = drainUntil([&] { return req->isDone(); });
    const bool loggedWhenDone = fl::log::contains(warning);
    ::close(fd);
    ASSERT_TRUE(done);
    EXPECT_FALSE(req->result().ok);
    // Status 0 means that no HTTP answer came at all.
    EXPECT_EQ(req->result().status, 0);
    EXPECT_FALSE(req->result().error.empty());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(loggedWhenDone);
    EXPECT_TRUE(loggedBeforeTheCallback);
}

// why is a part of the error text expected for the address, not the whole of it.
struct RefusedCase {
    const char* url;
    const char* why;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << '"' << c.url << '"'; }

// Not built on NetWeb, because these addresses are turned down before anything is sent. The test
// therefore clears the queue and the log itself.
class NetWebRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(NetWebRefused, FailsAtOnceWithAnErrorAndAWarning) {
    fl::main_queue::clear();
    fl::log::clear();
    const RefusedCase& c = GetParam();
    using Start = std::function<fl::web::RequestPtr(fl::web::Callback)>;
    // Brings the three ways to start a request under one signature, so the same checks run on
    // each.
    const Start starts[] = {
        [&](fl::web::Callback cb) { return fl::web::get(c.url, std::move(cb)); },
        [&](fl::web::Callback cb) { return fl::web::postForm(c.url, {{"a", "1"}}, std::move(cb)); },
        [&](fl::web::Callback cb) { return fl::web::download(c.url, std::move(cb)); },
    };
    for (const Start& start : starts) {
        int calls = 0;
        auto req = start([&](const Result& r) {
            ++calls;
            EXPECT_FALSE(r.ok);
        });
        // A refused request is done without a drain, unlike one that was sent; its callback still
        // waits for the queue.
        ASSERT_TRUE(req->isDone());
        EXPECT_FALSE(req->result().ok);
        EXPECT_NE(req->result().error.find(c.why), std::string::npos) << req->result().error;
        EXPECT_EQ(calls, 0) << "callbacks run from the main queue, never inside the call";
        fl::main_queue::drain();
        // The drain has to happen within this round, because the callback refers to the round's
        // own calls.
        EXPECT_EQ(calls, 1);
    }
    // One line for each way of starting; the log was cleared at the top, so nothing else is
    // counted.
    EXPECT_EQ(fl::log::count("refused"), 3u);
    for (const auto& line : fl::log::lines()) {
        if (line.text.find("refused") != std::string::npos) {
            EXPECT_EQ(line.level, fl::log::Level::Warn);
        }
    }
}

// The FTP row expects 'ftp', so the scheme is reported in lower case however it was written.
// Addresses hold characters that a test name may not, so the cases are named by their index.
INSTANTIATE_TEST_SUITE_P(
    NetSchemesAndMalformed, NetWebRefused,
    ::testing::Values(RefusedCase{"ftp://127.0.0.1/file.txt", "scheme 'ftp'"},
                      RefusedCase{"file:///etc/hostname", "scheme 'file'"},
                      RefusedCase{"gopher://127.0.0.1/", "scheme 'gopher'"},
                      RefusedCase{"FTP://127.0.0.1/", "scheme 'ftp'"}, RefusedCase{"", "not a valid address"},
                      RefusedCase{"just some words", "not a valid address"},
                      RefusedCase{"http://", "not a valid address"},
                      RefusedCase{"http://[::1", "not a valid address"},
                      RefusedCase{"://127.0.0.1/", "not a valid address"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(NetWeb, CancelWhileRunningMeansNoCallbackAndANewPostStillWorks) {
    int cancelledCalls = 0;
    auto first = fl::web::postForm(url("/hold"), {{"try", "1"}}, [&](const Result&) { ++cancelledCalls; },
                                   shortLimits());
    // Waits for the handler to be entered, so that cancel() meets a running transfer and not one
    // that has yet to start.
    ASSERT_TRUE(server_.waitHolding(1));
    first->cancel();
    // cancel() settles the request at once on the calling thread; there has been no drain since
    // the start.
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(first->isCancelled());
    EXPECT_FALSE(first->result().ok);
    EXPECT_EQ(first->result().error, "cancelled");
    // Seen before the server is released, so it was the cancel that ended the transfer and not an
    // answer.
    ASSERT_TRUE(waitForLog("web: POST " + url("/hold") + " cancelled"));
    server_.release();

    int calls = 0;
    auto second = fl::web::postForm(url("/form"), {{"try", "2"}}, [&](const Result&) { ++calls; }, shortLimits());
    ASSERT_TRUE(drainUntil([&] { return calls == 1; }));
    EXPECT_TRUE(second->result().ok);
    EXPECT_EQ(cancelledCalls, 0);
    // The drains above would have delivered a late result of the first request; its cancelled one
    // must still stand.
    EXPECT_EQ(first->result().error, "cancelled");
    std::lock_guard lock(seenMutex_);
    EXPECT_EQ(seenBody_, "try=2");
}

TEST_F(NetWeb, CancelAfterTheAnswerCameButBeforeTheDrainMeansNoCallback) {
    int calls = 0;
    auto req = fl::web::get(url("/text"), [&](const Result&) { ++calls; }, shortLimits());
    // The answer has arrived but is undelivered, since nothing has drained the queue yet.
    ASSERT_TRUE(waitForLog("web: GET " + url("/text") + " answered 200"));
    req->cancel();
    fl::main_queue::drain();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(req->isDone());
    EXPECT_EQ(req->result().error, "cancelled");
    // The body had already been received; cancelling drops it.
    EXPECT_TRUE(req->result().body.empty());
}

TEST_F(NetWeb, ShutdownDropsRunningTransfersAndALaterRequestStartsAgain) {
    int calls = 0;
    auto held = fl::web::get(url("/hold"), [&](const Result&) { ++calls; }, shortLimits());
    ASSERT_TRUE(server_.waitHolding(1));
    fl::web::shutdown();  // must return without waiting for the held answer
    server_.release();
    fl::main_queue::drain();
    // A request caught by a shutdown is dropped, not failed: it never becomes done here and its
    // callback stays silent, so callers must not wait on it.
    EXPECT_FALSE(held->isDone());
    EXPECT_EQ(calls, 0);

    // No call is needed to start up again; the next request does that itself.
    auto again = fl::web::get(url("/text"), {}, shortLimits());
    ASSERT_TRUE(drainUntil([&] { return again->isDone(); }));
    EXPECT_TRUE(again->result().ok) << again->result().error;
}

TEST_F(NetWeb, GetBlockingReturnsTheBody) {
    // The body comes back as the return value, without a drain of the main queue. The second
    // argument is the time limit in seconds.
    EXPECT_EQ(fl::web::getBlocking(url("/text"), 2.0), "hello 世界");
    EXPECT_EQ(seenContentType(), "text/html;charset=UTF-8");
}

TEST_F(NetWeb, GetBlockingGivesEmptyTextOnAStalledServer) {
    // The return value alone cannot tell a failure from an empty page; the log line can.
    EXPECT_EQ(fl::web::getBlocking(url("/hold"), 0.3), "");
    EXPECT_TRUE(fl::log::contains("web: blocking GET " + url("/hold") + " failed"));
}

TEST_F(NetWeb, GetBlockingGivesEmptyTextOnErrors) {
    // The last address does reach the server and gets a 404. Its body is not returned, whereas
    // get() keeps it in the result.
    const std::string refused[] = {"ftp://127.0.0.1/x", "file:///etc/hostname", "not an address", url("/missing")};
    for (const std::string& address : refused) {
        fl::log::clear();
        EXPECT_EQ(fl::web::getBlocking(address, 1.0), "") << address;
        EXPECT_TRUE(fl::log::contains("web: blocking GET " + address)) << address;
    }
}

}  // namespace
