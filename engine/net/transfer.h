#pragma once
// One libcurl transfer (engine-internal, used by the web worker and by the
// blocking GET): sets the options every request shares (limits, allowed
// schemes for the address and for redirects, headers), collects the body
// under its cap, and turns the outcome into a Result.
#include "engine/net/web.h"

#include <curl/curl.h>

#include <string>

namespace fl::web::detail {

// Redirects followed at most, per request.
inline constexpr int kMaxRedirects = 3;

// Sets libcurl up once for the process and cleans it up at exit. Call it
// before any other use of libcurl.
void ensureCurlReady();

struct TransferSetup {
    std::string method;    // "GET" or "POST"
    std::string url;
    std::string postBody;  // sent as application/x-www-form-urlencoded when method is POST
    bool textHeader = false;  // send "Content-Type: text/html;charset=UTF-8"
    Limits limits;
};

class Transfer {
public:
    explicit Transfer(TransferSetup setup);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // The handle ready to perform, or null when it could not be set up (the
    // Result from finish() then says why).
    CURL* handle() const { return easy_; }
    const TransferSetup& setup() const { return setup_; }

    // The outcome once libcurl reports `code` for this transfer.
    Result finish(CURLcode code);

private:
    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self);

    TransferSetup setup_;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    std::string body_;
    bool overCap_ = false;
    std::string setupError_;
    char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace fl::web::detail
