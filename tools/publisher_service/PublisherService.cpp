#include "tools/publisher_service/PublisherService.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

namespace fl::tools {
namespace {

// A file that cannot be opened and an empty file both give an empty string, and the callers answer
// 404 for either.
std::string readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes form encoding: "a+b%21" becomes "a b!". A '%' without two hex digits after it is kept as
// it stands, so "50%" stays "50%".
std::string percentDecode(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out.push_back(' ');
        } else if (s[i] == '%' && i + 2 < s.size() && hexValue(s[i + 1]) >= 0 && hexValue(s[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2])));
            i += 2;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

// Splits before decoding, so an encoded "%26" or "%3D" stays inside its value. "a=1&b" gives (a,
// 1) and (b, empty). Order and duplicates are kept because the overseas check compares the names
// with an exact list.
std::vector<std::pair<std::string, std::string>> decodeForm(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> fields;
    while (!body.empty()) {
        const std::size_t amp = body.find('&');
        const std::string_view part = body.substr(0, amp);
        const std::size_t eq = part.find('=');
        fields.emplace_back(percentDecode(part.substr(0, eq)),
                            eq == std::string_view::npos ? std::string{} : percentDecode(part.substr(eq + 1)));
        if (amp == std::string_view::npos) break;
        body.remove_prefix(amp + 1);
    }
    return fields;
}

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty: it would match everywhere and the loop would not end.
void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

// A PNG header (signature and IHDR) that claims 100000 x 100000 pixels,
// followed by nothing a decoder could use.
std::string hugePngHeader() {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    png += std::string("\0\0\0\x0dIHDR", 8);
    // 100000 is 0x000186A0, so width and height are each written as 00 01 86 A0, highest byte
    // first as PNG wants it.
    const unsigned side = 100000;
    for (int k = 0; k < 2; ++k)
        for (int b = 3; b >= 0; --b) png.push_back(static_cast<char>((side >> (8 * b)) & 0xFF));
    png += std::string("\x08\x06\0\0\0", 5);
    png += std::string(4, '\0');  // CRC (wrong on purpose)
    png += std::string(64, '\x55');
    return png;
}

struct Canned {
    int status;
    std::string body;
    std::string contentType;
};

}  // namespace

// The route handlers capture a pointer to this object, so it must keep its address for as long as
// the server runs.
struct PublisherService::Impl {
    httplib::Server server;
    std::thread thread;
    // Read without the mutex: start() sets it before it launches the listening thread.
    int port = 0;
    // Guards stopping, settings, log, problems and canned. It is not recursive, so a method that
    // locks it must not be called with it held.
    mutable std::mutex mutex;
    std::condition_variable wake;
    // Set by stop() and never cleared; it is the condition that ends a wait in slowDown().
    bool stopping = false;
    ServiceSettings settings;
    std::vector<ServiceRequest> log;
    std::vector<std::string> problems;
    std::map<std::string, std::deque<Canned>> canned;

    // Returns a copy, so one request sees the same switches from start to end even when
    // setSettings() is called meanwhile.
    ServiceSettings current() const {
        std::lock_guard lock(mutex);
        return settings;
    }

    std::string base() const { return "http://127.0.0.1:" + std::to_string(port); }

    // The query is cut from the raw target and so stays undecoded, while the form is decoded only
    // for url-encoded bodies. The lock is taken last, for the append alone, so parsing does not
    // hold up other threads.
    void record(const httplib::Request& req, ServiceRequest r) {
        r.method = req.method;
        r.path = req.path;
        const std::size_t q = req.target.find('?');
        r.query = q == std::string::npos ? std::string{} : req.target.substr(q + 1);
        r.contentType = req.get_header_value("Content-Type");
        r.body = req.body;
        if (r.contentType.rfind("application/x-www-form-urlencoded", 0) == 0) r.form = decodeForm(req.body);
        std::lock_guard lock(mutex);
        log.push_back(std::move(r));
    }

    void problem(std::string text) {
        std::lock_guard lock(mutex);
        problems.push_back(std::move(text));
    }

    // Takes the oldest queued answer for the path. A used-up queue stays in the map, so an empty
    // one has to count as no answer too.
    std::optional<Canned> takeCanned(const std::string& path) {
        std::lock_guard lock(mutex);
        auto it = canned.find(path);
        if (it == canned.end() || it->second.empty()) return std::nullopt;
        Canned c = std::move(it->second.front());
        it->second.pop_front();
        return c;
    }

    // Waits `seconds`, or less when the service stops.
    void slowDown(double seconds) {
        // The wait releases the mutex, so other requests and the calling thread go on while this
        // answer is held back.
        std::unique_lock lock(mutex);
        wake.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping; });
    }

    // The answer for a JSON route from its fixture, with the switches applied.
    void answerJson(const httplib::Request& req, httplib::Response& res, const std::string& fixture) {
        const ServiceSettings s = current();
        // An empty `only` makes the switches apply to every path; otherwise the path must begin
        // with it.
        const bool faulty = s.only.empty() || req.path.rfind(s.only, 0) == 0;
        // Comes before the switches, so a queued answer is sent at once and unchanged even when
        // slowness or an error status is set.
        if (auto c = takeCanned(req.path)) {
            res.status = c->status;
            res.set_content(c->body, c->contentType);
            return;
        }
        if (faulty && s.slowSeconds > 0) slowDown(s.slowSeconds);
        if (faulty && s.errorStatus != 0) {
            res.status = s.errorStatus;
            res.set_content("<html><body><h1>Service unavailable</h1></body></html>", "text/html");
            return;
        }
        std::string body = readFile(s.fixtures + "/" + fixture);
        if (body.empty()) {
            res.status = 404;
            res.set_content("{\"status\":\"fail\"}", "application/json");
            return;
        }
        // Done before cutting and padding, so both of those work on the length the client would
        // really receive.
        replaceAll(body, "{{HOST}}", base());
        // Half is rounded down: 101 bytes become 50. With padTo set as well, the blanks follow the
        // cut text.
        if (faulty && s.brokenJson) body.resize(body.size() / 2);
        // Blanks after a JSON value are still valid JSON, so padding alone changes the size and
        // not the content.
        if (faulty && s.padTo > body.size()) body.append(s.padTo - body.size(), ' ');
        res.set_content(body, "application/json;charset=UTF-8");
    }

    // httplib tries the routes in the order they were added, so the catch-all patterns have to be
    // registered last.
    void routes() {
        // Domestic: GET, the list by its type.
        server.Get("/port/api/appList", [this](const httplib::Request& req, httplib::Response& res) {
            record(req, {});
            const std::string type = req.get_param_value("type");
            // The type becomes part of the fixture's file name below, so just these three values
            // get through.
            if (type != "1" && type != "2" && type != "5") {
                problem("appList with type '" + type + "'");
                res.status = 400;
                return;
            }
            const std::string source = req.get_param_value("source_id");
            // source_id may be left out. has_param() is needed because a missing parameter and an
            // empty one both read as an empty string, and an empty one is refused.
            if (req.has_param("source_id") && source != "3" && source != "4") {
                problem("appList with source_id '" + source + "'");
                res.status = 400;
                return;
            }
            answerJson(req, res, "domestic_applist_type" + type + ".json");
        });
        server.Get("/port/api/protocal", [this](const httplib::Request& req, httplib::Response& res) {
            record(req, {});
            if (req.get_param_value("p_type") != "1") problem("protocal without p_type=1");
            answerJson(req, res, "domestic_policy.json");
        });
        // Overseas: form POSTs with exactly their fields.
        for (const auto& [path, fields] : overseasFields()) {
            // The handler outlives this loop, so it captures its own copies of the path and the
            // field names.
            const std::string p = path;
            const std::vector<std::string> expected = fields;
            auto handler = [this, p, expected](const httplib::Request& req, httplib::Response& res) {
                record(req, {});
                std::string wrong;
                if (req.method != "POST") wrong = "method " + req.method;
                else if (req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) != 0)
                    wrong = "content type '" + req.get_header_value("Content-Type") + "'";
                else {
                    std::vector<std::string> names;
                    // Names must match in number, order and spelling; values are not looked at.
                    // For /v1/api/appList, "country=US&id=1&limit=9" passes, and the same fields
                    // with id first do not.
                    for (const auto& f : decodeForm(req.body)) names.push_back(f.first);
                    if (names != expected) wrong = "fields '" + req.body.substr(0, 200) + "'";
                }
                if (!wrong.empty()) {
                    problem(p + ": " + wrong);
                    res.status = 400;
                    res.set_content("{\"status\":\"400\"}", "application/json");
                    return;
                }
                answerJson(req, res, fixtureOf(p));
            };
            // The same handler serves GET, so a GET to one of these paths is reported as a wrong
            // method with 400 instead of falling through to the unknown-path 404.
            server.Post(p, handler);
            server.Get(p, handler);
        }
        // Pictures.
        server.Get(R"(/img/([A-Za-z0-9_.-]+))", [this](const httplib::Request& req, httplib::Response& res) {
            record(req, {});
            const ServiceSettings s = current();
            const bool faulty = s.only.empty() || req.path.rfind(s.only, 0) == 0;
            if (faulty && s.slowSeconds > 0) slowDown(s.slowSeconds);
            if (faulty && s.errorStatus != 0) {
                res.status = s.errorStatus;
                return;
            }
            std::string bytes;
            // The file is not read in this case: a name containing "land" gets the header with the
            // huge size, any other name a PNG signature followed by junk.
            if (faulty && s.badPictures) {
                bytes = req.matches[1].str().find("land") != std::string::npos ? hugePngHeader()
                                                                                : std::string("\x89PNG\r\n\x1a\nbroken", 14);
            } else {
                bytes = readFile(s.fixtures + "/img/" + req.matches[1].str());
            }
            if (bytes.empty()) {
                res.status = 404;
                return;
            }
            if (faulty && s.padTo > bytes.size()) bytes.append(s.padTo - bytes.size(), '\0');
            res.set_content(bytes, "image/png");
        });
        // Anything else is not a path of either service.
        auto unknown = [this](const httplib::Request& req, httplib::Response& res) {
            record(req, {});
            problem("unknown path " + req.method + " " + req.path);
            res.status = 404;
        };
        // These patterns match every path, so they catch what the routes above did not.
        server.Get(".*", unknown);
        server.Post(".*", unknown);
    }

    // Paths are compared with case: /v1/api/advert has its own fixture, while /v1/api/Advert falls
    // through to the report answer, as do the other paths not named here.
    static std::string fixtureOf(const std::string& path) {
        if (path == "/v1/api/appList") return "overseas_applist.json";
        if (path == "/v1/api/advert") return "overseas_advert.json";
        if (path == "/v1/api/protocolTovamo") return "overseas_policy_tovamo.json";
        if (path == "/v1/api/protocolKestrix") return "overseas_policy_kestrix.json";
        return "overseas_report.json";
    }
};

// No lock is needed yet, since no server thread exists before start().
PublisherService::PublisherService(ServiceSettings settings) : impl_(std::make_unique<Impl>()) {
    impl_->settings = std::move(settings);
    impl_->routes();
}

// The thread must be joined before Impl goes, because destroying a joinable std::thread ends the
// program.
PublisherService::~PublisherService() { stop(); }

bool PublisherService::start(int port) {
    // One answer per connection, so stopping never waits on an idle one.
    impl_->server.set_keep_alive_max_count(1);
    // Binding happens on the calling thread, so a port already in use is reported by the return
    // value. For port 0 the system picks one, and a negative result means that failed.
    impl_->port = port == 0 ? impl_->server.bind_to_any_port("127.0.0.1") : port;
    if (port != 0 && !impl_->server.bind_to_port("127.0.0.1", port)) return false;
    if (impl_->port <= 0) return false;
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
    // Waits up to 400 times 5 ms, about 2 seconds, so that after a true result the server is
    // accepting requests.
    for (int i = 0; i < 400 && !impl_->server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return impl_->server.is_running();
}

// The flag is set under the mutex so that a handler about to wait cannot miss the wake-up. The
// mutex is released before the join, because handlers still need it to finish.
void PublisherService::stop() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    // Must come before the join: a handler held in slowDown() would otherwise delay it for its
    // full time.
    impl_->wake.notify_all();
    // Not joinable when never started or already stopped, so a repeated stop(), such as the
    // destructor's, does nothing more here.
    if (impl_->thread.joinable()) {
        impl_->server.stop();
        impl_->thread.join();
    }
}

int PublisherService::port() const { return impl_->port; }
std::string PublisherService::baseUrl() const { return impl_->base(); }

// Requests that have already taken their copy of the settings finish with the old ones.
void PublisherService::setSettings(ServiceSettings settings) {
    std::lock_guard lock(impl_->mutex);
    impl_->settings = std::move(settings);
}

// Several calls for one path queue up and are used in the order they were added.
void PublisherService::answerOnce(const std::string& path, int status, std::string body, std::string contentType) {
    std::lock_guard lock(impl_->mutex);
    impl_->canned[path].push_back(Canned{status, std::move(body), std::move(contentType)});
}

std::vector<ServiceRequest> PublisherService::requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->log;
}

// Filters a copy made by the other overload, which does the locking; taking the mutex here as well
// would deadlock.
std::vector<ServiceRequest> PublisherService::requests(const std::string& path) const {
    std::vector<ServiceRequest> out;
    for (auto& r : requests())
        if (r.path == path) out.push_back(r);
    return out;
}

std::vector<std::string> PublisherService::problems() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->problems;
}

// Also drops queued answers that were not used yet, so call answerOnce() after this and not
// before. The settings stay.
void PublisherService::clearRecords() {
    std::lock_guard lock(impl_->mutex);
    impl_->log.clear();
    impl_->problems.clear();
    impl_->canned.clear();
}

const std::map<std::string, std::vector<std::string>>& PublisherService::overseasFields() {
    // Built once on first use and alive until the program ends, so the returned reference stays
    // valid. routes() registers one handler for each entry.
    static const std::map<std::string, std::vector<std::string>> fields{
        {"/v1/api/appList", {"country", "id", "limit"}},
        {"/v1/api/advert", {"country", "app_code", "mac_ip"}},
        {"/v1/api/protocolTovamo", {"country"}},
        {"/v1/api/protocolKestrix", {"country"}},
        {"/v1/api/Advert", {"country", "app_code", "mac_ip"}},
        {"/v1/api/AdvertSuccess", {"country", "app_code", "mac_ip", "advert_id"}},
        {"/v1/api/Click", {"country", "app_code", "advert_id"}},
        {"/v1/api/MoreClick", {"country", "app_code"}},
        {"/v1/api/CommentClick", {"country", "app_code"}},
        {"/v1/api/Protocol", {"country"}},
        {"/v1/api/checkCode", {"app_code", "app_bag"}},
    };
    return fields;
}

}  // namespace fl::tools
