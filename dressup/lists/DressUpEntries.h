#pragma once
// What a scene builder does to put a decoration under a dress-up controller:
// a shown piece (its record, its DressUpEntityCtrl, its place in
// `entityDataList`) or an item button (its record, its DressUpClass2BtnClick,
// its place in `class2DataList`), named by type and item.
//
//   AddDressUpEntity(railing, dresser, "langan", "LanGan_Cross");
//   AddDressUpItemButton(card, dresser, "langan", "LanGan_Cross");
#include <string>

namespace fl {

class DressUpDataItem;
class DressUpSystemCreate2;
class GameObject;

DressUpDataItem* AddDressUpEntity(GameObject* piece, DressUpSystemCreate2* dresser, const std::string& type,
                                  const std::string& item);
DressUpDataItem* AddDressUpItemButton(GameObject* button, DressUpSystemCreate2* dresser, const std::string& type,
                                      const std::string& item);

}  // namespace fl
