/*
 * Carries one libcurl easy handle from set-up to Result. The constructor sets the options, the
 * owner performs the handle and passes the resulting code to finish, and onBody gathers the answer
 * in between. A failed set-up leaves the handle null and its reason in setupError_, which finish
 * then reports. libcurl keeps pointers into this object, so it must stay alive and in place while
 * the handle is in use.
 */
#include "engine/net/transfer.h"

#include "engine/core/log.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>

namespace fl::web::detail {
namespace {

struct CurlGlobal {
    bool ready = false;
    CurlGlobal() {
        ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (!ready) log::error("web: libcurl could not be set up");
    }
    ~CurlGlobal() {
        if (ready) curl_global_cleanup();
    }
};

long milliseconds(double seconds) {
    // At least 1 ms: 0 would mean "no time-out" to libcurl.
    return std::max(1L, static_cast<long>(seconds * 1000.0));
}

}  // namespace

// The static is built on the first call, even when several threads arrive together. Later calls do
// nothing, so a failed set-up is not tried again.
void ensureCurlReady() { static CurlGlobal global; }

Transfer::Transfer(TransferSetup setup) : setup_(std::move(setup)) {
    ensureCurlReady();
    easy_ = curl_easy_init();
    if (easy_ == nullptr) {
        setupError_ = "could not start a transfer";
        return;
    }
    const Limits& limits = setup_.limits;
    bool set = true;
    // Once one option fails, the && skips the rest and `set` stays false, so a single check at the
    // end is enough.
    auto opt = [&](CURLoption option, auto value) { set = set && curl_easy_setopt(easy_, option, value) == CURLE_OK; };
    opt(CURLOPT_URL, setup_.url.c_str());
    opt(CURLOPT_ERRORBUFFER, errorText_);
    // Keeps libcurl from using signals, which matters when transfers run on a thread of their own.
    opt(CURLOPT_NOSIGNAL, 1L);
    opt(CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect goes on to http or https only, and never from https down to http.
    const bool secure = setup_.url.size() >= 6 && curl_strnequal(setup_.url.c_str(), "https:", 6);
    opt(CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    opt(CURLOPT_FOLLOWLOCATION, 1L);
    opt(CURLOPT_MAXREDIRS, static_cast<long>(kMaxRedirects));
    opt(CURLOPT_CONNECTTIMEOUT_MS, milliseconds(std::min(limits.connectSeconds, limits.totalSeconds)));
    opt(CURLOPT_TIMEOUT_MS, milliseconds(limits.totalSeconds));
    opt(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    opt(CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    opt(CURLOPT_WRITEDATA, static_cast<void*>(this));
    if (setup_.textHeader) headers_ = curl_slist_append(headers_, "Content-Type: text/html;charset=UTF-8");
    if (setup_.method == "POST") {
        headers_ = curl_slist_append(headers_, "Content-Type: application/x-www-form-urlencoded");
        opt(CURLOPT_POST, 1L);
        opt(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(setup_.postBody.size()));
        // libcurl does not copy this body but reads it from setup_, so it must stay unchanged
        // until the transfer ends. The size is given separately, so a zero byte does not cut it
        // short.
        opt(CURLOPT_POSTFIELDS, setup_.postBody.c_str());
    }
    if (headers_ != nullptr) opt(CURLOPT_HTTPHEADER, headers_);
    if (!set) {
        setupError_ = "could not set the transfer up";
        curl_easy_cleanup(easy_);
        easy_ = nullptr;
    }
}

Transfer::~Transfer() {
    // The handle goes before the header list, which it still points to.
    if (easy_ != nullptr) curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
}

std::size_t Transfer::onBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    const std::size_t n = size * count;
    if (t->body_.size() + n > t->setup_.limits.maxBodyBytes) {
        // An answer without a length is stopped here, at the cap.
        t->overCap_ = true;
        // Taking fewer bytes than offered makes libcurl abort with a write error. A body that
        // lands exactly on the cap still passes.
        return 0;
    }
    t->body_.append(data, n);
    return n;
}

Result Transfer::finish(CURLcode code) {
    Result r;
    if (easy_ == nullptr) {
        r.error = setupError_;
        return r;
    }
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &r.status);
    const std::string detail = errorText_[0] != '\0' ? std::string(errorText_) : curl_easy_strerror(code);
    // Tested first because the abort from onBody arrives as a plain write error; only overCap_
    // tells that the cap was the cause.
    if (overCap_ || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = fmt::format("answer larger than the cap of {} bytes", setup_.limits.maxBodyBytes);
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        r.error = fmt::format("timed out: {}", detail);
    } else if (code == CURLE_UNSUPPORTED_PROTOCOL) {
        r.error = fmt::format("scheme not allowed (http and https only): {}", detail);
    } else if (code != CURLE_OK) {
        r.error = detail;
    } else if (r.status < 200 || r.status > 299) {
        r.error = fmt::format("HTTP status {}", r.status);
        r.body = std::move(body_);
    } else {
        r.ok = true;
        r.body = std::move(body_);
    }
    body_.clear();
    return r;
}

}  // namespace fl::web::detail
