#pragma once
// The two lists of the typed catalogue as templates loaded by path: the
// category list (a tall scroll view of round tabs with a DressClass1Manager)
// and the item list (a tall scroll view of item cards, the chosen one
// glowing, with a DressClass2Manager). Both enter and leave through their
// ViewItemDisplay and keep their cells in a RecyclingList.
#include <string>

namespace fl {

class Engine;
class GameObject;

inline constexpr const char* kClass1ListPath = "DressUp/Class1List";
inline constexpr const char* kClass2ListPath = "DressUp/Class2List";

// Registers both (again: replaces them).
void RegisterDressListTemplates(Engine& engine);
// A copy of a list template under `parent`, registering the templates first
// when the engine has none.
GameObject* InstantiateDressList(const std::string& path, GameObject* parent);

}  // namespace fl
