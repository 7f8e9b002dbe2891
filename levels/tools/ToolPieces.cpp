/*
 * Copies a template under a given object and activates the copy, whatever state the template was
 * in.
 */
#include "levels/tools/ToolPieces.h"

#include "ui/helpers/GameObjectTools.h"

namespace fl::tools {

GameObject* makePiece(GameObject* prefab, GameObject* at) {
    if (!prefab || !at) return nullptr;
    GameObject* piece = GameObjectTools::CreateEntity(prefab, at);
    if (piece) piece->setActive(true);
    return piece;
}

}  // namespace fl::tools
