/*
 * Sends the game's requests and reports to the two services and turns their answers into
 * callbacks. A public request builds a path or form and wraps the caller's callback around the
 * matching reader; domesticGet or overseasPost then checks consent, looks up the host and starts
 * the transfer. Hosts, consent and time-outs live in one mutex-guarded state and are read when a
 * request is made, so they must be set beforehand. The mutex is not recursive, so code here lets
 * go of it before calling a helper that locks again. Pictures take their own route, with the same
 * consent gate and a check of the PNG header.
 */
#include "publisher/web/PublisherWeb.h"

#include "ads/plugin/AdPlugin.h"
#include "engine/core/log.h"
#include "engine/core/main_queue.h"
#include "engine/render/picture_size.h"

#include <spdlog/fmt/fmt.h>

#include <cstdint>
#include <mutex>
#include <span>
#include <utility>

namespace fl::publisher {
namespace {

// Bodies are logged up to this many bytes.
constexpr std::size_t kLoggedBodyBytes = 2048;

// Consent and the held countries share one lock, so a report cannot slip into the list after
// setConsentGiven(true) has emptied it.
struct State {
    std::mutex mutex;
    ServiceHosts hosts;
    bool consent = false;
    double connectSeconds = kConnectSeconds;
    double totalSeconds = kTotalSeconds;
    std::vector<std::string> heldProtocolCountries;
};

State& state() {
    static State s;
    return s;
}

web::Limits limits(std::size_t maxBytes) {
    web::Limits l;
    // Reads both time-outs under one lock, so a request never mixes values from two setTimeouts
    // calls. The caller must not hold the mutex.
    std::lock_guard lock(state().mutex);
    l.connectSeconds = state().connectSeconds;
    l.totalSeconds = state().totalSeconds;
    l.maxBodyBytes = maxBytes;
    return l;
}

// A request that is not sent still answers, with an empty body, on the next
// frame, so its caller goes on as after any failure.
web::RequestPtr notSent(std::string_view path, std::string_view why, std::function<void(std::string_view)> onBody) {
    log::info("publisher: {} not sent: {}", path, why);
    // Posting keeps the callback from running inside the caller's own request call. The null
    // return leaves nothing to cancel, so the posted callback still comes.
    if (onBody) main_queue::post([onBody = std::move(onBody)] { onBody({}); });
    return nullptr;
}

// The address of `path` on a service, or empty when it has no host.
std::string address(bool overseas, std::string_view path) {
    // Works on a copy, so the lock is already released. The paths start with "/", which is why the
    // stored bases must not end with one.
    const ServiceHosts h = serviceHosts();
    const std::string& base = overseas ? h.overseas : h.domestic;
    if (base.empty()) return {};
    return base + std::string(path);
}

// GET on the domestic service. A non-2xx answer or any failure reads as an
// empty body, which no reader takes for a success.
web::RequestPtr domesticGet(std::string path, bool policy, std::function<void(std::string_view)> onBody) {
    // onBody is moved only on a branch that returns, so it is still whole for the next step.
    if (!policy && !consentGiven()) return notSent(path, "no privacy consent yet", std::move(onBody));
    const std::string url = address(false, path);
    if (url.empty()) return notSent(path, "no domestic service is set", std::move(onBody));
    return web::get(
        url,
        [onBody = std::move(onBody)](const web::Result& r) {
            // No null test is needed: both callers pass a lambda, which tests the game's own
            // callback itself. An empty view fails in the JSON parser and so reaches the game as
            // nothing.
            onBody(r.ok ? std::string_view(r.body) : std::string_view{});
        },
        limits(kMaxAnswerBytes));
}

// Form POST on the overseas service; the answer is logged (error, status,
// body) and its body read whatever the HTTP status: the JSON status decides.
web::RequestPtr overseasPost(std::string_view path, const web::FormFields& fields, bool policy,
                             std::function<void(std::string_view)> onBody) {
    if (!policy && !consentGiven()) return notSent(path, "no privacy consent yet", std::move(onBody));
    const std::string url = address(true, path);
    if (url.empty()) return notSent(path, "no overseas service is set", std::move(onBody));
    // The answer comes in a later frame, when the view may no longer be valid, so the lambda keeps
    // its own string of the path for the log line.
    return web::postForm(
        url, fields,
        [p = std::string(path), onBody = std::move(onBody)](const web::Result& r) {
            log::info("publisher: {} error \"{}\" status {} body \"{}\"", p, ads::safeText(r.error, kLoggedBodyBytes), r.status,
                      ads::safeText(r.body, kLoggedBodyBytes));
            // Reports pass an empty function, and calling that would throw.
            if (onBody) onBody(r.body);
        },
        limits(kMaxAnswerBytes));
}

// Without consent a report ends in notSent and is dropped. reportProtocol does its own holding
// before it gets here.
void report(std::string_view path, const web::FormFields& fields) { overseasPost(path, fields, false, {}); }

}  // namespace

void setServiceHosts(ServiceHosts hosts) {
    auto trim = [](std::string& s) {
        while (!s.empty() && s.back() == '/') s.pop_back();
    };
    trim(hosts.domestic);
    trim(hosts.overseas);
    std::lock_guard lock(state().mutex);
    state().hosts = std::move(hosts);
}

ServiceHosts serviceHosts() {
    std::lock_guard lock(state().mutex);
    return state().hosts;
}

void setConsentGiven(bool given) {
    std::vector<std::string> held;
    {
        std::lock_guard lock(state().mutex);
        state().consent = given;
        // The swap also empties the stored list, so a second setConsentGiven(true) sends nothing
        // again. Passing false leaves the held countries in place.
        if (given) held.swap(state().heldProtocolCountries);
    }
    // Must run after the lock is released, since report reads the consent, hosts and time-outs
    // through the same mutex. Each held call is sent, duplicates included, in the order it came.
    for (const std::string& country : held) report(path::Protocol, {{"country", country}});
}

bool consentGiven() {
    std::lock_guard lock(state().mutex);
    return state().consent;
}

void setTimeouts(double connectSeconds, double totalSeconds) {
    std::lock_guard lock(state().mutex);
    state().connectSeconds = connectSeconds;
    state().totalSeconds = totalSeconds;
}

void resetPublisherWeb() {
    // The service hosts are left as they are.
    std::lock_guard lock(state().mutex);
    state().connectSeconds = kConnectSeconds;
    state().totalSeconds = kTotalSeconds;
    state().consent = false;
    state().heldProtocolCountries.clear();
}

// ---------------------------------------------------------------- domestic

std::string domesticAppListPath(DomesticList list, DomesticStore store) {
    // The enum values go into the query as they stand, so renumbering them changes the request.
    // Top with Oppo gives "type=2&source_id=3"; Plain adds no source_id.
    std::string p = fmt::format("/port/api/appList?type={}", static_cast<int>(list));
    if (store != DomesticStore::Plain) p += fmt::format("&source_id={}", static_cast<int>(store));
    return p;
}

web::RequestPtr requestDomesticAppList(DomesticList list, DomesticStore store, DomesticAppsCallback onDone) {
    return domesticGet(domesticAppListPath(list, store), false, [onDone = std::move(onDone)](std::string_view body) {
        if (onDone) onDone(readDomesticAppList(body));
    });
}

web::RequestPtr requestDomesticPolicy(TextCallback onDone) {
    return domesticGet(kDomesticPolicyPath, true, [onDone = std::move(onDone)](std::string_view body) {
        if (onDone) onDone(readDomesticPolicy(body));
    });
}

// ---------------------------------------------------------------- overseas

Brand brandOf(CompanyType company) {
    switch (company) {
        case CompanyType::brambix: return Brand::Brambix;
        case CompanyType::kestrix: return Brand::Kestrix;
        case CompanyType::all: return Brand::All;
        // Any company not named above counts as Tovamo, so on Google it gets list 2.
        default: return Brand::Tovamo;
    }
}

int overseasListId(bool google, Brand brand) {
    // The brand matters only on Google: Kestrix gives 11 there and 3 elsewhere.
    if (!google) return 3;
    switch (brand) {
        case Brand::Tovamo: return 2;
        case Brand::Kestrix: return 11;
        default: return 10;
    }
}

web::RequestPtr requestOverseasAppList(const std::string& country, int id, OverseasAppsCallback onDone) {
    const web::FormFields fields{{"country", country}, {"id", std::to_string(id)}, {"limit", "1000"}};
    return overseasPost(path::AppList, fields, false, [onDone = std::move(onDone)](std::string_view body) {
        if (onDone) onDone(readOverseasAppList(body));
    });
}

web::RequestPtr requestAdvert(const std::string& country, const std::string& appCode, const std::string& macIp,
                              AdvertCallback onDone) {
    const web::FormFields fields{{"country", country}, {"app_code", appCode}, {"mac_ip", macIp}};
    return overseasPost(path::FetchAdvert, fields, false, [onDone = std::move(onDone)](std::string_view body) {
        if (onDone) onDone(readAdvert(body));
    });
}

web::RequestPtr requestOverseasPolicy(Brand brand, const std::string& country, TextCallback onDone) {
    const char* p = brand == Brand::Kestrix ? path::PolicyKestrix : path::PolicyTovamo;
    return overseasPost(p, {{"country", country}}, true, [onDone = std::move(onDone)](std::string_view body) {
        if (onDone) onDone(readOverseasPolicy(body));
    });
}

void reportAdvert(const std::string& country, const std::string& appCode, const std::string& macIp) {
    // This path differs from requestAdvert's only in the capital "A", and the answer is logged but
    // not read.
    report(path::AdvertReport, {{"country", country}, {"app_code", appCode}, {"mac_ip", macIp}});
}

void reportAdvertSuccess(const std::string& country, const std::string& appCode, const std::string& macIp,
                         const std::string& advertId) {
    report(path::AdvertSuccess,
           {{"country", country}, {"app_code", appCode}, {"mac_ip", macIp}, {"advert_id", advertId}});
}

void reportClick(const std::string& country, const std::string& appCode, const std::string& advertId) {
    report(path::Click, {{"country", country}, {"app_code", appCode}, {"advert_id", advertId}});
}

void reportMoreClick(const std::string& country, const std::string& appCode) {
    report(path::MoreClick, {{"country", country}, {"app_code", appCode}});
}

void reportCommentClick(const std::string& country, const std::string& appCode) {
    report(path::CommentClick, {{"country", country}, {"app_code", appCode}});
}

void reportProtocol(const std::string& country) {
    {
        // Testing and storing under one lock means a country is either held before consent opens
        // or sent below. The block ends before report, which locks again.
        std::lock_guard lock(state().mutex);
        if (!state().consent) {
            log::info("publisher: {} kept until the privacy consent", path::Protocol);
            state().heldProtocolCountries.push_back(country);
            return;
        }
    }
    report(path::Protocol, {{"country", country}});
}

void reportCheckCode(const std::string& appCode, const std::string& appBag) {
    report(path::CheckCode, {{"app_code", appCode}, {"app_bag", appBag}});
}

// ---------------------------------------------------------------- pictures

bool pictureBytesAcceptable(std::string_view bytes, std::string_view what) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const std::optional<PictureSize> size = declaredPngSize(std::span<const std::uint8_t>(data, bytes.size()));
    if (!size) {
        log::warn("publisher: picture {} is not a PNG", what);
        return false;
    }
    constexpr auto side = static_cast<double>(kMaxPublisherPictureSide);
    // A side of 4096 passes and 4097 fails, as does zero. What passes must still satisfy
    // pictureSizeAllowed.
    if (size->width <= 0 || size->height <= 0 || size->width > side || size->height > side) {
        log::warn("publisher: picture {} declares {}x{}, over {} a side", what, size->width, size->height,
                  kMaxPublisherPictureSide);
        return false;
    }
    return pictureSizeAllowed(*size, what);
}

web::RequestPtr requestPicture(const std::string& url, std::size_t maxBytes, PictureCallback onDone) {
    // Both early exits answer through the queue, as notSent does, so the callback never runs
    // before this function returns.
    if (url.empty()) {
        log::info("publisher: a picture with no address is not fetched");
        if (onDone) main_queue::post([onDone = std::move(onDone)] { onDone(std::nullopt); });
        return nullptr;
    }
    if (!consentGiven()) {
        log::info("publisher: picture not fetched: no privacy consent yet");
        if (onDone) main_queue::post([onDone = std::move(onDone)] { onDone(std::nullopt); });
        return nullptr;
    }
    return web::download(
        url,
        [url, onDone = std::move(onDone)](const web::Result& r) {
            if (!onDone) return;
            // r.ok comes first, so the body of a failed transfer is not examined. The address is
            // cut and escaped because it goes into the log.
            if (!r.ok || !pictureBytesAcceptable(r.body, ads::safeText(url, 256))) {
                onDone(std::nullopt);
                return;
            }
            // The result is const, so the callback gets its own copy of the bytes.
            onDone(r.body);
        },
        limits(maxBytes));
}

}  // namespace fl::publisher
