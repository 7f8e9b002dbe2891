/*
 * Keeps one process-wide table of layer names, where a layer's index is its place and an empty
 * string marks a layer without a name. Registration and mask building both look names up through
 * layerIndex, and registration refuses a name held elsewhere, so a name leads to one index at
 * most.
 */
#include "engine/physics2d/layers.h"

#include "engine/core/log.h"

#include <array>

namespace fl::physics2d {

namespace {

std::array<std::string, kLayerCount>& names() {
    static std::array<std::string, kLayerCount> table = [] {
        std::array<std::string, kLayerCount> t;
        t[0] = "Default";
        return t;
    }();
    return table;
}

}  // namespace

bool registerLayer(int index, std::string_view name) {
    if (index < 0 || index >= kLayerCount) {
        log::error("layer \"{}\" not named: index {} is outside 0..{}", name, index, kLayerCount - 1);
        return false;
    }
    if (name.empty()) {
        log::error("layer {} not named: the name is empty", index);
        return false;
    }
    int existing = layerIndex(name);
    // Giving a layer the name it already has succeeds without a log line, so registration can be
    // repeated.
    if (existing == index) return true;
    if (existing >= 0) {
        log::error("layer \"{}\" not given to index {}: layer {} already has that name", name, index, existing);
        return false;
    }
    std::string& slot = names()[static_cast<std::size_t>(index)];
    if (!slot.empty()) log::info("layer {} renamed from \"{}\" to \"{}\"", index, slot, name);
    slot = std::string(name);
    return true;
}

int layerIndex(std::string_view name) {
    // An empty name would otherwise match the first unnamed slot.
    if (name.empty()) return -1;
    const auto& t = names();
    for (int i = 0; i < kLayerCount; ++i)
        if (t[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string layerName(int index) {
    if (index < 0 || index >= kLayerCount) return {};
    return names()[static_cast<std::size_t>(index)];
}

LayerMask layerBit(int index) {
    if (index < 0 || index >= kLayerCount) return 0;
    // The one is unsigned, so index 31 shifts cleanly to 0x80000000.
    return LayerMask{1} << index;
}

LayerMask layerMask(std::initializer_list<std::string_view> list) {
    LayerMask mask = 0;
    for (std::string_view n : list) {
        int i = layerIndex(n);
        if (i < 0) {
            log::warn("layer mask: no layer is named \"{}\"; it is left out", n);
            continue;
        }
        // Layers 0 and 3 give 1 | 8 = 9; a repeated name changes nothing.
        mask |= layerBit(i);
    }
    return mask;
}

void resetLayers() {
    auto& t = names();
    for (auto& n : t) n.clear();
    t[0] = "Default";
}

}  // namespace fl::physics2d
