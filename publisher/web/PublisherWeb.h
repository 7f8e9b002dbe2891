#pragma once
// The publisher's two web services, as the game talks to them.
//
// The domestic service answers GETs on "/port/api/..." with JSON; the
// overseas service takes url-encoded form POSTs on "/v1/api/..." (its paths
// are case-sensitive: "advert" and "Advert" are two endpoints). Where each
// service lives is configuration (setServiceHosts; the --publisher option of
// the desktop build).
//
// Every request returns at once: the transfer runs on the web worker and its
// answer is read and handed to the callback on the main thread, in a later
// frame. Each is bounded (connect and total time-outs, a byte cap) and can be
// cancelled through the request it returns; a cancelled request never calls
// back. A callback gets the answer as the game reads it (PublisherAnswers.h)
// or nothing on any failure; reports have no answer.
//
// Nothing leaves the game before the privacy consent: until
// setConsentGiven(true) every request but the policy texts is refused (the
// callback gets nothing, on the next frame) and logged; the report that goes
// with the overseas policy ("/v1/api/Protocol") is kept and sent once consent
// is given, and dropped if it never is.
//
// Logs: the overseas answers are logged as the service's own log asks (error,
// status and body), the body cut to 2 KiB and escaped to one line
// (ads::safeText). Form
// values are never logged: they carry the device key.
#include "ads/manager/ADType.h"
#include "engine/net/web.h"
#include "publisher/web/PublisherAnswers.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fl::publisher {

// Base addresses of the services ("https://host" or "http://127.0.0.1:8080",
// no trailing slash). Empty: that service is not used (requests fail).
struct ServiceHosts {
    std::string domestic;
    std::string overseas;
};
void setServiceHosts(ServiceHosts hosts);
ServiceHosts serviceHosts();

// Consent gate (see above). Starts closed.
void setConsentGiven(bool given);
bool consentGiven();

// Bounds of every request: time-outs, and the byte cap of each kind.
inline constexpr double kConnectSeconds = 4.0;
inline constexpr double kTotalSeconds = 5.0;
// Other time-outs (tests that must not wait five seconds).
void setTimeouts(double connectSeconds, double totalSeconds);
inline constexpr std::size_t kMaxIconBytes = std::size_t{4} << 20;
inline constexpr std::size_t kMaxAdvertPictureBytes = std::size_t{8} << 20;
inline constexpr std::size_t kMaxPublisherPictureSide = 4096;

// ---------------------------------------------------------------- domestic
// The three lists of the domestic service ("type" of the query).
enum class DomesticList { Dialog = 1, Top = 2, Sub = 5 };
// The store's own mark in the query ("source_id"): none, Oppo 3, Vivo 4.
enum class DomesticStore { Plain = 0, Oppo = 3, Vivo = 4 };

// "/port/api/appList?type=2" (+ "&source_id=3" or "&source_id=4").
std::string domesticAppListPath(DomesticList list, DomesticStore store);
inline constexpr const char* kDomesticPolicyPath = "/port/api/protocal?p_type=1";

using DomesticAppsCallback = std::function<void(std::optional<std::vector<DomesticApp>>)>;
using TextCallback = std::function<void(std::optional<std::string>)>;
using OverseasAppsCallback = std::function<void(std::optional<std::vector<OverseasApp>>)>;
using AdvertCallback = std::function<void(std::optional<Advert>)>;

web::RequestPtr requestDomesticAppList(DomesticList list, DomesticStore store, DomesticAppsCallback onDone);
// The policy text as sent (light HTML): data.p_content.
web::RequestPtr requestDomesticPolicy(TextCallback onDone);

// ---------------------------------------------------------------- overseas
namespace path {
inline constexpr const char* AppList = "/v1/api/appList";
inline constexpr const char* FetchAdvert = "/v1/api/advert";
inline constexpr const char* PolicyTovamo = "/v1/api/protocolTovamo";
inline constexpr const char* PolicyKestrix = "/v1/api/protocolKestrix";
inline constexpr const char* AdvertReport = "/v1/api/Advert";
inline constexpr const char* AdvertSuccess = "/v1/api/AdvertSuccess";
inline constexpr const char* Click = "/v1/api/Click";
inline constexpr const char* MoreClick = "/v1/api/MoreClick";
inline constexpr const char* CommentClick = "/v1/api/CommentClick";
inline constexpr const char* Protocol = "/v1/api/Protocol";
inline constexpr const char* CheckCode = "/v1/api/checkCode";
}  // namespace path

// The publisher brands that have their own overseas policy and list id.
enum class Brand { Brambix, Tovamo, Kestrix, All };
Brand brandOf(CompanyType company);

// The `id` of the overseas list: 3 on every back-end but Google; on Google by
// brand: Tovamo 2, Kestrix 11, the others 10.
int overseasListId(bool google, Brand brand);

// Form `country`, `id`, `limit` = 1000.
web::RequestPtr requestOverseasAppList(const std::string& country, int id, OverseasAppsCallback onDone);
// Form `country`, `app_code`, `mac_ip`.
web::RequestPtr requestAdvert(const std::string& country, const std::string& appCode, const std::string& macIp,
                              AdvertCallback onDone);
// "/v1/api/protocolKestrix" for Kestrix, "/v1/api/protocolTovamo" for the
// others; form `country`. The text as sent: data.content.
web::RequestPtr requestOverseasPolicy(Brand brand, const std::string& country, TextCallback onDone);

// Reports: fire and forget.
void reportAdvert(const std::string& country, const std::string& appCode, const std::string& macIp);
void reportAdvertSuccess(const std::string& country, const std::string& appCode, const std::string& macIp,
                         const std::string& advertId);
void reportClick(const std::string& country, const std::string& appCode, const std::string& advertId);
void reportMoreClick(const std::string& country, const std::string& appCode);
void reportCommentClick(const std::string& country, const std::string& appCode);
// Kept until consent is given (see above).
void reportProtocol(const std::string& country);
void reportCheckCode(const std::string& appCode, const std::string& appBag);

// ---------------------------------------------------------------- pictures
// A picture from the publisher (icons, the house advert): http/https only,
// at most `maxBytes`, and at most kMaxPublisherPictureSide pixels a side as the PNG's
// header declares it (checked before anything is decoded). The callback gets
// the PNG's bytes, or nothing on any failure. An empty address fails without
// a request.
using PictureCallback = std::function<void(std::optional<std::string>)>;
web::RequestPtr requestPicture(const std::string& url, std::size_t maxBytes, PictureCallback onDone);
// True when the bytes are a PNG whose declared size is within the bounds.
bool pictureBytesAcceptable(std::string_view bytes, std::string_view what);

// Forgets the kept report, closes the consent gate and restores the
// time-outs (tests, a fresh run).
void resetPublisherWeb();

}  // namespace fl::publisher
