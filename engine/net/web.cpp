/*
 * Starts web requests and holds their default limits. The three asynchronous calls all go through
 * start, which checks the address and then either submits a transfer to the worker or refuses the
 * request; in both cases the callback comes later, from the main queue. getBlocking uses neither
 * worker nor queue and performs its transfer on the calling thread. The default limits sit behind
 * a mutex and are copied into a request's setup as it starts, so later changes do not reach it.
 */
#include "engine/net/web.h"

#include "engine/core/log.h"
#include "engine/core/main_queue.h"
#include "engine/net/address.h"
#include "engine/net/transfer.h"
#include "engine/net/web_worker.h"

#include <algorithm>
#include <mutex>

namespace fl::web {
namespace {

std::mutex g_limitsMutex;
Limits g_defaultLimits;

// Ends a request that cannot start: done at once, callback on the next drain.
RequestPtr refuse(RequestPtr request, const std::string& problem) {
    log::warn("web: {} {} refused: {}", request->method(), request->url(), problem);
    Result r;
    r.error = problem;
    detail::RequestAccess::complete(*request, std::move(r));
    // The captured pointer keeps the request alive until its callback has run, even if the caller
    // drops its own.
    main_queue::post([request] { detail::RequestAccess::runCallback(*request); });
    return request;
}

RequestPtr start(std::string method, std::string_view url, std::string postBody, bool textHeader, Callback onDone,
                 const std::optional<Limits>& limits) {
    // `method` is copied here because it is moved into the setup further down.
    auto request = std::make_shared<Request>(method, std::string(url), std::move(onDone));
    const std::string problem = addressProblem(url);
    if (!problem.empty()) return refuse(std::move(request), problem);
    detail::TransferSetup setup;
    setup.method = std::move(method);
    setup.url = std::string(url);
    setup.postBody = std::move(postBody);
    setup.textHeader = textHeader;
    setup.limits = limits.value_or(defaultLimits());
    detail::submit(request, std::move(setup));
    return request;
}

}  // namespace

void setDefaultLimits(const Limits& limits) {
    std::lock_guard lock(g_limitsMutex);
    g_defaultLimits = limits;
}

Limits defaultLimits() {
    std::lock_guard lock(g_limitsMutex);
    return g_defaultLimits;
}

Request::Request(std::string method, std::string url, Callback onDone)
    : method_(std::move(method)), url_(std::move(url)), onDone_(std::move(onDone)) {}

void Request::cancel() {
    // A second cancel does nothing. The flag is set before the worker is woken, so the worker
    // finds it when it looks for cancelled transfers.
    if (cancelled_.exchange(true)) return;
    // Let the callback go here, on the main thread, whatever it holds.
    onDone_ = nullptr;
    // A request that already has its answer keeps that result and only loses its callback.
    if (!done_) {
        result_ = Result{};
        result_.error = "cancelled";
        done_ = true;
    }
    detail::wakeWorker();
}

RequestPtr get(std::string_view url, Callback onDone, std::optional<Limits> limits) {
    return start("GET", url, {}, true, std::move(onDone), limits);
}

RequestPtr postForm(std::string_view url, const FormFields& fields, Callback onDone, std::optional<Limits> limits) {
    return start("POST", url, formEncode(fields), false, std::move(onDone), limits);
}

RequestPtr download(std::string_view url, Callback onDone, std::optional<Limits> limits) {
    return start("GET", url, {}, false, std::move(onDone), limits);
}

std::string getBlocking(std::string_view url, double timeoutSeconds) {
    const std::string problem = addressProblem(url);
    if (!problem.empty()) {
        log::error("web: blocking GET {} refused: {}", url, problem);
        return {};
    }
    detail::TransferSetup setup;
    setup.method = "GET";
    setup.url = std::string(url);
    setup.textHeader = true;
    setup.limits = defaultLimits();
    setup.limits.totalSeconds = timeoutSeconds > 0 ? timeoutSeconds : 3.0;
    // With a time-out of 2 seconds and a connect limit of 5, both become 2.
    setup.limits.connectSeconds = std::min(setup.limits.connectSeconds, setup.limits.totalSeconds);
    detail::Transfer transfer(std::move(setup));
    // Without a handle there is nothing to perform; finish then reports the set-up error, whatever
    // code it is given.
    const CURLcode code = transfer.handle() != nullptr ? curl_easy_perform(transfer.handle()) : CURLE_FAILED_INIT;
    Result r = transfer.finish(code);
    if (!r.ok) {
        log::error("web: blocking GET {} failed: {}", url, r.error);
        return {};
    }
    return std::move(r.body);
}

void shutdown() { detail::stopWorker(); }

}  // namespace fl::web
