/*
 * Maps custom names to dress types and supplies the one shared table. That table is copied from
 * the cached catalogue, so rebuilding its `result` leaves the catalogue unchanged.
 */
#include "dressup/data/DressTypeCorrespondence.h"

#include "dressup/data/DressCatalogueFile.h"
#include "engine/core/log.h"

#include <algorithm>

namespace fl {

std::vector<DressTypeCorrespondenceItem> DressTypeCorrespondence::DefaultList() {
    return {
        {DressType::Coat, {"衣服"}},   {DressType::Earring, {"耳环"}},   {DressType::Eyebrow, {"眉毛"}},
        {DressType::Eyelash, {"睫毛"}}, {DressType::EyeShadow, {"眼影"}}, {DressType::Hair, {"头发"}},
        {DressType::Necklace, {"项链"}}, {DressType::Pants, {"裤子"}},   {DressType::Pupil, {"美瞳"}},
        {DressType::Shoe, {"鞋"}},
    };
}

void DressTypeCorrespondence::OnEnable() {
    if (dataList.empty()) dataList = DefaultList();
}

DressType DressTypeCorrespondence::GetDress(const std::string& customName) const {
    for (const auto& entry : dataList)
        if (std::ranges::find(entry.customNameList, customName) != entry.customNameList.end()) return entry.dressType;
    return DressType::Error;
}

// The reference returned is to the member `result`, which the next call clears and refills. If
// "Hat" is listed under Other1 and later under Other2, only the Other1 pair stays, which agrees
// with the first match `GetDress` returns.
const DressTypeRelationship& DressTypeCorrespondence::GetAllRelationship() {
    result.clear();
    for (const auto& entry : dataList) {
        for (const auto& name : entry.customNameList) {
            // The projection compares only the name of each pair.
            auto seen = std::ranges::find(result, name, &DressTypeRelationship::value_type::first);
            if (seen != result.end()) {
                log::error("定义错误，有重复的customName:{},dressType1:{},dressType2:{}", name,
                           DressTypeName(seen->second), DressTypeName(entry.dressType));
                continue;
            }
            result.emplace_back(name, entry.dressType);
        }
    }
    return result;
}

DressTypeCorrespondence* SharedDressTypeCorrespondence() {
    const DressCatalogue* base = DressCatalogueFile::Load(DressTypeCorrespondence::kBasePath);
    if (!base) return nullptr;
    // The file's own correspondence; a shared copy that the scan may rebuild.
    static DressTypeCorrespondence shared;
    static const DressCatalogue* loadedFrom = nullptr;
    // The copy is made only when `Load` answers with a different catalogue address; otherwise
    // callers get the same object with its current contents.
    if (loadedFrom != base) {
        shared = base->correspondence;
        // A file without a correspondence section leaves the list empty, and this fills in the
        // defaults.
        shared.OnEnable();
        loadedFrom = base;
    }
    return &shared;
}

}  // namespace fl
