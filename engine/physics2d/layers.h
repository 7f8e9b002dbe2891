#pragma once
// Collision layers by name. Every object sits on one layer (GameObject::layer,
// 0..31); queries take a mask of the layers they look at. Layer 0 is
// "Default"; the game names the others once at start-up.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace fl::physics2d {

using LayerMask = std::uint32_t;
constexpr int kLayerCount = 32;
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

// Names a layer. Fails (false, with a log line) for an index outside 0..31,
// an empty name, or a name another layer already has. Renaming a layer is
// allowed and logged.
bool registerLayer(int index, std::string_view name);
// The index of a named layer, or -1 when no layer has that name.
int layerIndex(std::string_view name);
// The name of a layer ("" when it has none).
std::string layerName(int index);
// The mask of one layer index (0 for an index outside 0..31).
LayerMask layerBit(int index);
// The mask of the named layers; unknown names are logged and left out.
LayerMask layerMask(std::initializer_list<std::string_view> names);
// Forgets every name but "Default" (for tests and tools).
void resetLayers();

}  // namespace fl::physics2d
