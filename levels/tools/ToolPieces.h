#pragma once
// What a tool leaves behind (a snipped-off bit, a stitch, a cherry): a copy
// of a template made where the tool lets it out.
namespace fl {

class GameObject;

namespace tools {

// A shown copy of `prefab` under `at`, at its origin (the template itself is
// usually kept hidden in the scene); null when either is missing.
GameObject* makePiece(GameObject* prefab, GameObject* at);

}  // namespace tools
}  // namespace fl
