#pragma once
// The build's ad back-end and publisher brand.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fl {

enum class ADType : std::int32_t {
    All = -1,  // only the ad-aware views use it, to mean every back-end
    Google = 0,
    Tencent = 1,
    Honor = 2,
    HonorHaiWai = 3,
    Oppo = 4,
    Vivo = 5,
};

enum class CompanyType : std::int32_t { brambix = 0, Tovamo = 1, kestrix = 2, all = 3 };

// "Google", "Honor", ... as written above; empty for an unknown name.
std::string_view adTypeName(ADType type);
std::optional<ADType> adTypeFromName(std::string_view name);
std::string_view companyTypeName(CompanyType company);
std::optional<CompanyType> companyTypeFromName(std::string_view name);

}  // namespace fl
