#pragma once
// What the game reads from the publisher's answers. The answers come from
// outside the game and are trusted in nothing: a body over the cap, nested
// too deep, not valid UTF-8 or not JSON is a failure; a `status` other than
// the service's success word is a failure; a `data` that is not an object is
// a failure. Inside, a field that is missing or of the wrong kind reads as
// empty, a list element that is not an object is skipped, and a list is read
// by its own length (the count the service sends beside it is ignored).
//
// The domestic service's success is the text "success", the overseas
// service's the text "200" (a number 200 is not taken for it).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fl::publisher {

// Bodies larger than this are not read.
inline constexpr std::size_t kMaxAnswerBytes = std::size_t{2} << 20;  // 2 MiB
// Objects and lists nested deeper than this are not read.
inline constexpr int kMaxAnswerDepth = 64;

// One game of the domestic service's lists.
struct DomesticApp {
    std::string app_name;
    std::string app_image;     // picture address
    std::string app_link;      // store link; the package name follows the "="
    std::string is_recommend;  // "1" or "2"
};

// One game of the overseas service's list.
struct OverseasApp {
    std::string app_bag;  // package name
    std::string tag_name;
    std::string app_name;
    std::string app_image;
    std::string app_url;
    std::string app_code;
};

// The overseas house advert.
struct Advert {
    std::string advert_id;
    std::string advert_bag;
    std::string ios_id;
    std::string landscape_image;
    std::string portrait_image;
};

// Each gives nothing when the answer is a failure (see above).
std::optional<std::vector<DomesticApp>> readDomesticAppList(std::string_view body);
std::optional<std::string> readDomesticPolicy(std::string_view body);  // data.p_content
std::optional<std::vector<OverseasApp>> readOverseasAppList(std::string_view body);
std::optional<Advert> readAdvert(std::string_view body);
std::optional<std::string> readOverseasPolicy(std::string_view body);  // data.content

// The package name in a store link: the text after the first "=", up to the
// next "&" ("market://details?id=com.pub.a&x=y" -> "com.pub.a"); a link
// without "=" is taken as the package itself.
std::string packageOfLink(std::string_view link);

}  // namespace fl::publisher
