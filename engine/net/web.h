#pragma once
// Web requests: GET text, form POSTs and picture downloads over http/https.
//
// The transfer runs on a worker thread; its result is handed back on the main
// thread through fl::main_queue, so a request becomes done (and its callback
// runs) only while the frame loop drains that queue. A request call therefore
// always returns at once, before the answer has come.
//
// Redirects: at most three, to http or https only, and never from an https
// address down to http.
//
// Every request has a connect time-out, a total time-out and a body size cap
// (see Limits). Only http and https addresses are fetched, redirects included;
// any other address fails at once with an error text and a warning log line.
// Nothing here throws; every failure ends in a Result with ok == false and a
// log line.
//
// Threading: call everything here from the main thread.
#include "engine/net/form.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace fl::web {

struct Limits {
    double connectSeconds = 5.0;
    double totalSeconds = 15.0;
    std::size_t maxBodyBytes = std::size_t{8} << 20;  // 8 MiB
};

// The limits used by requests that are not given their own.
void setDefaultLimits(const Limits& limits);
Limits defaultLimits();

struct Result {
    bool ok = false;    // transfer complete and HTTP status 2xx
    long status = 0;    // HTTP status, 0 when no answer came
    std::string body;   // the answer (also kept for a non-2xx status); empty on transport errors
    std::string error;  // why it failed; empty when ok
};

using Callback = std::function<void(const Result&)>;

namespace detail {
struct RequestAccess;
}

class Request {
public:
    Request(std::string method, std::string url, Callback onDone);
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    // True once the result is there (set on the main thread), or once cancelled.
    bool isDone() const { return done_; }
    bool isCancelled() const { return cancelled_.load(); }
    // The result; meaningful once isDone(). A cancelled request reads
    // ok == false, error "cancelled".
    const Result& result() const { return result_; }
    const std::string& url() const { return url_; }
    const std::string& method() const { return method_; }

    // Stops the request: the transfer is dropped and the callback never runs,
    // even when the answer is already waiting in the main queue.
    void cancel();

private:
    friend struct detail::RequestAccess;
    std::string method_;
    std::string url_;
    Callback onDone_;
    Result result_;
    bool done_ = false;
    std::atomic<bool> cancelled_{false};
};

using RequestPtr = std::shared_ptr<Request>;

// GET with the header "Content-Type: text/html;charset=UTF-8"; the body is the
// answer's UTF-8 text.
RequestPtr get(std::string_view url, Callback onDone = {}, std::optional<Limits> limits = std::nullopt);

// POST of an application/x-www-form-urlencoded body, fields in the order
// given (see formEncode).
RequestPtr postForm(std::string_view url, const FormFields& fields, Callback onDone = {},
                    std::optional<Limits> limits = std::nullopt);

// GET of raw bytes (pictures); the body holds them unchanged.
RequestPtr download(std::string_view url, Callback onDone = {}, std::optional<Limits> limits = std::nullopt);

// Blocking GET (same header as get()) for the few places that must have the
// answer before going on. Waits at most `timeoutSeconds` in all; returns the
// body of a 2xx answer, or an empty text (and an error log line) on any failure.
std::string getBlocking(std::string_view url, double timeoutSeconds = 3.0);

// Stops the worker thread and drops every running transfer (their requests
// never become done). Called at process exit on its own; calling it earlier
// is allowed, and a later request starts a new worker.
void shutdown();

}  // namespace fl::web
