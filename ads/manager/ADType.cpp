/*
 * Converts both enums to and from names by scanning one table for each; matches are exact,
 * including case, and the returned views point at string literals, so they outlive the call.
 */
#include "ads/manager/ADType.h"

#include <array>
#include <utility>

namespace fl {
namespace {

// The count must equal the rows: a spare entry would be Google with an empty name, and
// adTypeFromName("") would then return Google.
constexpr std::array<std::pair<ADType, std::string_view>, 7> kAdTypes{{
    {ADType::All, "All"},
    {ADType::Google, "Google"},
    {ADType::Tencent, "Tencent"},
    {ADType::Honor, "Honor"},
    {ADType::HonorHaiWai, "HonorHaiWai"},
    {ADType::Oppo, "Oppo"},
    {ADType::Vivo, "Vivo"},
}};

constexpr std::array<std::pair<CompanyType, std::string_view>, 4> kCompanies{{
    {CompanyType::brambix, "brambix"},
    {CompanyType::Tovamo, "Tovamo"},
    {CompanyType::kestrix, "kestrix"},
    {CompanyType::all, "all"},
}};

}  // namespace

std::string_view adTypeName(ADType type) {
    for (const auto& [t, n] : kAdTypes)
        if (t == type) return n;
    // Reached by a value cast from an unlisted number, such as 9.
    return {};
}

std::optional<ADType> adTypeFromName(std::string_view name) {
    for (const auto& [t, n] : kAdTypes)
        if (n == name) return t;
    return std::nullopt;
}

std::string_view companyTypeName(CompanyType company) {
    for (const auto& [c, n] : kCompanies)
        if (c == company) return n;
    return {};
}

std::optional<CompanyType> companyTypeFromName(std::string_view name) {
    for (const auto& [c, n] : kCompanies)
        if (n == name) return c;
    return std::nullopt;
}

}  // namespace fl
