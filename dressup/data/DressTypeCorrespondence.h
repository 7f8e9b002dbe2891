#pragma once
// Which dress type the custom names in object names and data stand for
// ("头发" is Hair). A correspondence left empty holds the game's default
// ten names.
//
// The shared correspondence is read once from the catalogue file at
// kBasePath (see DressCatalogueFile.h).
#include "dressup/data/DressType.h"

#include <string>
#include <utility>
#include <vector>

namespace fl {

struct DressTypeCorrespondenceItem {
    DressType dressType = DressType::Error;
    std::vector<std::string> customNameList;
};

// Names in the order they were added, each with its type.
using DressTypeRelationship = std::vector<std::pair<std::string, DressType>>;

struct DressTypeCorrespondence {
    static constexpr const char* kBasePath = "BaseData/DressTypeCorrespondenceBase";

    std::vector<DressTypeCorrespondenceItem> dataList;
    DressTypeRelationship result;

    // Fills an empty list with the default names.
    void OnEnable();
    static std::vector<DressTypeCorrespondenceItem> DefaultList();

    // The type of the first entry holding exactly this name; Error otherwise.
    DressType GetDress(const std::string& customName) const;
    // Rebuilds `result`: every name of every entry, in order. A name seen
    // before keeps its first type, and the duplicate is logged.
    const DressTypeRelationship& GetAllRelationship();
};

// The shared correspondence (loaded on first use); null when its file cannot
// be read.
DressTypeCorrespondence* SharedDressTypeCorrespondence();

}  // namespace fl
