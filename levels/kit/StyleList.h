#pragma once
// A level's style choice: "pick a style from a list, then press done".
//
//   Styles (on the landmark)   a look changer (ChangeDisplayManager) whose
//     <style> ...              children are the styles, named as they are
//                              stored and shown on the map, transparent
//                              until picked (each with its own fade group)
//   <List> (the list panel)    ViewItemDisplay (slides in from the right) +
//                              ScrollViewWithDressUpBtn {the styles, Done, finMsg}
//     Viewport/Content
//       Slot_<style> ...       a card
//         Item_<style>         the whole card is the tap target: it shows that
//           Icon               style on the landmark (sparkles, the change
//                              sound, the glow behind the icon)
//     Done                     pops up after the first pick; pressing it
//                              sends finMsg once and the list slides away
//
//   ChangeDisplayManager* doors = kit::buildStyles("MenChuang", house, {0, -85}, {600, 350}, choices);
//   kit::StyleList list = kit::buildStyleList("MenChuangView", canvas, {550, 0}, doors, choices,
//                                             MyMessage(logic, "MenChuangSelect"), kit::StyleListLook{...});
//   list.view->Play();   // the level opens it
#include "engine/core/math.h"
#include "runtime/MyMessage.h"

#include <string>
#include <vector>

namespace fl {

enum class Landmark;
class ChangeDisplayManager;
class GameObject;
class ScrollViewWithDressUpBtn;

namespace kit {

struct StyleChoice {
    std::string name;    // the stored name: the style object's and its card's
    std::string sprite;  // the style's picture (also the card's icon)
};

// The pictures and sizes of a list.
struct StyleListLook {
    std::string panel;            // the list panel
    std::string card;             // behind each icon
    std::string done;             // the done button
    Vec2 panelSize{300, 680};
    Vec2 cardSize{180, 180};
    float iconScale = 0.8f;       // of the card, along its longer side
    float spacing = 24;
    Vec2 donePos{-230, -300};     // from the panel's centre
    Vec2 doneSize{180, 110};
};

struct StyleList {
    GameObject* root = nullptr;
    ScrollViewWithDressUpBtn* view = nullptr;
    GameObject* done = nullptr;
    std::vector<GameObject*> items;  // the tap targets Item_<style>, in list order
};

// A decoration group of the map's catalogue as a level's styles: its three
// items, each with its picture in the named place ("front", "back", ...; the
// group's first place when empty). Nothing for an unknown group or place.
std::vector<StyleChoice> catalogueStyles(Landmark landmark, const std::string& group, const std::string& place = {});

// Where a place of a catalogue group stands on a landmark a level draws as the
// map does but `scale` times larger: the place's offset from the base's
// centre and its size, both times `scale` (UI units). An unknown group or
// place stands nowhere and has no size.
struct StylePlace {
    Vec2 pos;
    Vec2 size;
};
StylePlace cataloguePlace(Landmark landmark, const std::string& group, const std::string& place, float scale);

// The styles on the landmark: a node at `pos` of `size` in `parent` with its
// look changer; every style fills the node and starts transparent.
ChangeDisplayManager* buildStyles(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                                  const std::vector<StyleChoice>& styles);

// One card of a list: the card picture at `pos` in `parent`, on it the tap
// target "Item_<style>" (the whole card; its GameObjectInfo names the style)
// holding the style's icon, with the glow of the picked item behind it. A
// tap sends `click` with the tap target as its value.
GameObject* styleCard(GameObject* parent, const StyleChoice& style, Vec2 pos, const StyleListLook& look,
                      MyMessage click);

// The list of `styles` for the look changer `target`, hidden until played.
StyleList buildStyleList(const std::string& name, GameObject* parent, Vec2 pos, ChangeDisplayManager* target,
                         const std::vector<StyleChoice>& styles, const MyMessage& finMsg, const StyleListLook& look);

}  // namespace kit
}  // namespace fl
