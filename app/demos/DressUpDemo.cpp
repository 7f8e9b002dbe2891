// The dress-up corner, in two stages.
//
// First a little petal spirit is dressed from the typed catalogue
// (data/DressUp/Spirit.json): the category list slides in and sweeps through
// hats, scarves and wings, the hats open by themselves, and every card the
// child taps puts its piece on the spirit. Wings are painted on: the magic
// brush pops up with the first wings, and the child rubs it over the spirit
// to bring the chosen wings out (the old ones are rubbed away). Once a hat, a
// scarf and wings are chosen the done button pops up; the spirit's choice is stored
// ("SpiritDressUp") and the house comes in.
//
// Then a small bamboo house is dressed through the dress-up controller, one
// category after another as the bamboo level does it: railings, colour,
// ornaments. Each change brings a next button, the last one the finish
// button; finishing stores the choice ("DressUpData") and writes it on the
// board under the house. On a later visit both come back dressed as stored.
//
//   Canvas_Main
//     BG                                the meadow
//     SpiritStage                       DressUpGameController, SpiritWardrobe
//       Spirit                          DressModelManager, CharacterSampleAnim_idle
//         Wings/Wings_<id>              the pieces (DataInt TypeId = item id), behind the body;
//                                       the wings are painted in (ImageChange on a trigger area)
//         Body
//         Scarves/Scarf_<id>, Hats/Hat_<id>
//       Class1List                      the category list (Class1Cell_Other1 ...)
//       Class2List                      the item list (Class2Cell_<id>)
//       BrushSlot/Brush/Rub             the magic brush (a rub step over the wings)
//       SpiritDone                      shown by SpiritWardrobe when all three are chosen
//     HouseStage                        HouseSteps; comes in after the spirit
//       Dresser                         DressUpSystemCreate2 (autoLoad)
//         House/Back, Base, <item>/<place>  one entry per item, a picture per place
//         ItemList                      SampleScrollView2 of item buttons Btn_<item>
//         NextBtn, FinishBtn
//       StoredBoard/StoredText          the stored choice, once finished
#include "app/demo_scenes.h"
#include "dressup/controller/DressUpEntityCtrl.h"
#include "dressup/controller/ImageChangeReveal.h"
#include "dressup/controller/DressUpSystemCreate2.h"
#include "dressup/data/DressCatalogueFile.h"
#include "dressup/data/DressUpDataItem.h"
#include "dressup/lists/DressUpBtnClick.h"
#include "dressup/lists/DressClassManagers.h"
#include "dressup/lists/DressListTemplates.h"
#include "dressup/lists/DressUpEntries.h"
#include "dressup/lists/SampleScrollView2.h"
#include "dressup/typed/DressModelManager.h"
#include "dressup/typed/DressUpEvent.h"
#include "dressup/typed/DressUpGameController.h"
#include "dressup/typed/ModelScaleController.h"
#include "effects/ParticleManager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "interaction/drag/FollowMouse.h"
#include "interaction/image/ImageChange.h"
#include "interaction/info/DataInt.h"
#include "interaction/triggers/TriggerActivation.h"
#include "interaction/triggers/TriggerQuery.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "shell/map/DecorationCatalogue.h"
#include "sound/MyPlaySound.h"
#include "ui/helpers/MyUGUI.h"
#include "ui/helpers/UiBuild.h"
#include "ui/views/ViewItemDisplay.h"

#include <algorithm>
#include <set>

namespace fl::app {

// The spirit's finish check and its store: every item chosen is put on the
// spirit's record; with one of each category the done button pops up. The
// record is stored as "{<type>|<id>}&" texts and shown again on a later visit.
class SpiritWardrobe : public DressUpManagerBase {
    FL_COMPONENT(SpiritWardrobe, DressUpManagerBase)

    static constexpr const char* kKey = "SpiritDressUp";

    Handle<DressModelManager> model;
    Handle<ViewItemDisplay> doneBtn;
    // The magic brush: it comes with the first wings.
    Handle<ViewItemDisplay> brush;
    DressType paintedType = DressType::Other3;
    Handle<GameObject> houseStage;
    int typesToChoose = 3;
    DressType current = DressType::Error;
    std::vector<std::pair<DressType, int>> chosen;
    bool done = false;

    void OnDressUpEvent(const DressUpEvent& e) override {
        if (e.EventName == "ChangeType") current = e.dressType;
        if (e.EventName != "ChangeItem" || current == DressType::Error || done) return;
        std::erase_if(chosen, [&](const auto& c) { return c.first == current; });
        chosen.emplace_back(current, e.itemId);
        if (current == paintedType && brush) brush->Show(true);
        if (static_cast<int>(chosen.size()) >= typesToChoose && doneBtn) doneBtn->Show(true);
    }

    void start() override {
        const std::string stored = prefs().getString(kKey);
        DressUpDataItem record;
        std::size_t from = 0;
        while (from < stored.size()) {
            std::size_t to = stored.find('&', from);
            if (to == std::string::npos) to = stored.size();
            if (record.FromJsonData(std::string_view(stored).substr(from, to - from)))
                if (auto type = DressTypeFromName(record.typeName); type && model) {
                    const int id = std::atoi(record.itemName.c_str());
                    model->ChangeDressUpItem(*type, id, false);
                    chosen.emplace_back(*type, id);
                    if (*type == paintedType) wholeAgain(*type);
                }
            from = to + 1;
        }
        // Dressed on an earlier visit: ready to go on at once.
        if (static_cast<int>(chosen.size()) >= typesToChoose && doneBtn) doneBtn->invoke("Show", 1.0f);
        if (GameObject* b = doneBtn ? &doneBtn->gameObject() : nullptr)
            b->getOrAddComponent<ui::Button>()->onClick.addListener([self = Handle<SpiritWardrobe>(this)] {
                if (self) self->Finish();
            });
    }

    // Stored painted pieces come back painted: the shown ones whole.
    void wholeAgain(DressType type) {
        for (const EntityPath& path : model->entityPaths) {
            if (path.dressType != type) continue;
            for (GameObject* parent : {path.transform1.get(), path.transform2.get(), path.transform3.get()})
                if (parent)
                    for (GameObject* piece : parent->children())
                        if (PictureReveal* p = ImageChangeReveal::Of(*piece); p && piece->activeSelf()) p->showFullPicture();
        }
        if (brush) brush->Show(true);
    }

    void Finish() {
        if (done) return;
        done = true;
        std::string text;
        for (const auto& [type, id] : chosen) text += DressUpDataItem(std::string(DressTypeName(type)), std::to_string(id)).ToJsonData() + "&";
        prefs().setString(kKey, text);
        MyPlaySound::Play("变身音效");
        if (doneBtn) doneBtn->Hide(true);
        if (brush) brush->Hide(true);
        if (auto* items = DressClass2Manager::Instance()) items->Hide();
        if (auto* categories = gameObject().getComponentInChildren<DressClass1Manager>())
            if (auto* v = categories->gameObject().getComponent<ViewItemDisplay>()) v->Hide(true);
        if (model) ParticleManager::Instance()->Success(&model->gameObject());
        invoke("ShowHouse", 1.5f);
    }

    void ShowHouse() {
        if (GameObject* h = houseStage.get()) h->setActive(true);
        gameObject().setActive(false);
    }
};

// The house's stages: each opens one category of the controller; a change
// brings the next button (the finish button after the last stage). When the
// controller has finished, the stored choice is written on the board.
class HouseSteps : public Component {
    FL_COMPONENT(HouseSteps, Component)

    Handle<DressUpSystemCreate2> dresser;
    Handle<ViewItemDisplay> nextBtn;
    Handle<GameObject> board;
    Handle<ui::Text> storedText;
    std::vector<std::string> stages;
    int stage = -1;

    void start() override {
        if (!dresser) return;
        dresser->dressUpChangeEvent.addListener([self = Handle<HouseSteps>(this)](std::string type, std::string) {
            if (HouseSteps* h = self.get()) h->Changed(type);
        });
        if (nextBtn)
            nextBtn->gameObject().getOrAddComponent<ui::Button>()->onClick.addListener([self = Handle<HouseSteps>(this)] {
                if (self) self->Next();
            });
        invoke("Next", 0.6f);
    }

    void Changed(const std::string& type) {
        if (stage < 0 || stage >= static_cast<int>(stages.size()) || type != stages[stage]) return;
        if (stage + 1 < static_cast<int>(stages.size())) {
            if (nextBtn) nextBtn->Show(true);
        } else if (dresser) {
            dresser->ShowFinishBtn();
        }
    }

    void Next() {
        if (nextBtn && nextBtn->isShowing()) nextBtn->Hide(true);
        if (!dresser || stage + 1 >= static_cast<int>(stages.size())) return;
        ++stage;
        DressUpDataItem typeOnly(stages[stage], "");
        dresser->ChangeClass1(&typeOnly);
    }

    // The finish notice of the controller.
    void Select() {
        if (ui::Text* t = storedText.get()) t->text = prefs().getString(DressUpSystemCreate2::kDefaultDataKey);
        if (GameObject* b = board.get()) MyUGUI::Fade(b, 1.0f, 0.5f);
    }
};

FL_REGISTER_COMPONENT(SpiritWardrobe) { t.op("ShowHouse", &SpiritWardrobe::ShowHouse); }
FL_REGISTER_COMPONENT(HouseSteps) {
    t.op("Next", &HouseSteps::Next);
    t.op("Select", &HouseSteps::Select);
}

namespace {

const Color kInk = Color::hex(0x5B3A29);

ViewItemDisplay* popButton(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 pos) {
    GameObject* b = build::picture(name, parent, sprite, pos, {180, 180});
    b->addComponent<ui::Button>();
    auto* v = b->addComponent<ViewItemDisplay>();
    v->displayAnimType = DisplayAnimType::Scale;
    return v;
}

// A piece the child paints in with the magic brush: the picture on a trigger
// area of its own size, brought out where the brush goes.
void paintable(GameObject* piece) {
    piece->addComponent<TriggerActivation>();
    triggers::addArea(piece, piece->transform().sizeDelta());
    auto* change = piece->addComponent<ImageChange>();
    if (const auto* image = piece->getComponent<ui::Image>(); image && image->sprite.picture) {
        change->width = image->sprite.picture->width();
        change->height = image->sprite.picture->height();
    }
    change->Hide2Display = true;
    change->drawRange = std::max(8, change->width / 5);  // a fat brush for small hands
    change->completionStandard = 0.9f;
    piece->addComponent<ImageChangeReveal>();
}

// Where the wings lie behind the spirit (its own units), in the order a
// finger sweeps them: the left pair, then the right pair. The play script
// paints along them; nothing else reads them.
void paintSpots(GameObject* breath) {
    GameObject* spots = build::stretched("PaintSpots", breath);
    const Vec2 at[] = {{-125, 45}, {-35, 45}, {-35, -45}, {-125, -45}, {125, -45}, {35, -45}, {35, 45}, {125, 45}};
    int i = 0;
    for (Vec2 p : at) build::node("WingSpot_" + std::to_string(i++), spots, p, {10, 10});
}

// The magic brush: pressed and rubbed over the spirit it paints the chosen
// wings in where the finger holds it (and the old ones out); let go, it hops
// back to its slot.
ViewItemDisplay* magicBrush(GameObject* stage, GameObject* spirit) {
    GameObject* slot = build::node("BrushSlot", stage, {610, 170}, {200, 220});
    GameObject* brush = build::picture("Brush", slot, "dressup/wand", {}, {160, 200});
    brush->addComponent<UIInteractiveManager>();
    auto* rub = GameObject::createUI("Rub", brush)->addComponent<FollowMouse>();
    rub->followStartType = FollowStartType::ClickStart;
    rub->isTriggerCheck = true;
    rub->NotCancel = true;
    rub->positionResetWhenUntouch = true;
    rub->checkDistance = 10;
    rub->triggerSound = "shua";
    if (GameObject* wings = spirit->find("Breath/Wings"))
        for (GameObject* piece : wings->children())
            if (piece->getComponent<DataInt>()) rub->targetTriggers.emplace_back(piece);
    auto* v = slot->addComponent<ViewItemDisplay>();
    v->displayAnimType = DisplayAnimType::Scale;
    return v;
}

// The spirit with its pieces: a parent per category, a piece per item.
GameObject* spirit(GameObject* stage, const DressCatalogue* catalogue, DressModelManager*& manager) {
    GameObject* s = build::node("Spirit", stage, {340, -10}, {300, 360});
    s->transform().setLocalScale({1.6f, 1.6f, 1});
    manager = s->addComponent<DressModelManager>();
    // It breathes inside its own scale.
    GameObject* breath = build::stretched("Breath", s);
    auto* idle = breath->addComponent<CharacterSampleAnim_idle>();
    idle->timeMin = 2;
    idle->timeMax = 3;
    idle->sizeMin = 0.985f;
    idle->sizeMax = 1.015f;
    auto piecesOf = [&](const char* name, DressType type) {
        GameObject* parent = build::stretched(name, breath);
        if (catalogue)
            for (const DressDataList& list : catalogue->dressData.dataList) {
                if (list.type != type) continue;
                for (const DressDataItem& item : list.dressItems) {
                    GameObject* p = build::picture(std::string(name) + "_" + std::to_string(item.id), parent, item.prefab,
                                                   {}, {300, 360});
                    p->getComponent<ui::Image>()->raycastTarget = false;
                    p->addComponent<DataInt>()->TypeId = item.id;
                    if (type == DressType::Other3) paintable(p);
                    p->setActive(false);
                }
            }
        manager->entityPaths.push_back({type, Handle<GameObject>(parent), {}, {}});
    };
    piecesOf("Wings", DressType::Other3);
    paintSpots(breath);
    build::picture("Body", breath, "dressup/spirit_body", {}, {300, 360})->getComponent<ui::Image>()->raycastTarget = false;
    piecesOf("Scarves", DressType::Other2);
    piecesOf("Hats", DressType::Other1);
    if (catalogue) manager->dressData = catalogue->dressData;
    return s;
}

void spiritStage(GameObject* canvas, GameObject* houseStage) {
    const DressCatalogue* catalogue = DressCatalogueFile::Load("DressUp/Spirit");
    GameObject* stage = build::stretched("SpiritStage", canvas);
    DressModelManager* model = nullptr;
    GameObject* s = spirit(stage, catalogue, model);

    GameObject* categories = InstantiateDressList(kClass1ListPath, stage);
    categories->transform().setAnchoredPosition({-560, -30});
    GameObject* items = InstantiateDressList(kClass2ListPath, stage);
    items->transform().setAnchoredPosition({-250, -30});
    if (catalogue) {
        categories->getComponent<DressClass1Manager>()->dressClass1Data = catalogue->dressClass1Data;
        auto* m = items->getComponent<DressClass2Manager>();
        m->dressClass2Data = catalogue->dressClass2Data;
        m->dressData = catalogue->dressData;
    }

    auto* game = stage->addComponent<DressUpGameController>();
    auto* wardrobe = stage->addComponent<SpiritWardrobe>();
    wardrobe->model = Handle<DressModelManager>(model);
    wardrobe->doneBtn = Handle<ViewItemDisplay>(popButton("SpiritDone", stage, "common/btn_done", {600, -405}));
    wardrobe->houseStage = Handle<GameObject>(houseStage);
    wardrobe->brush = Handle<ViewItemDisplay>(magicBrush(stage, s));
    game->invoke("Play", 0.5f);
}

// The house's pictures for one item: every place of the item's group.
GameObject* houseItem(GameObject* house, const std::string& type, const DecorationGroup& group, int index,
                      DressUpSystemCreate2* dresser, float scale) {
    const std::string& name = group.items[static_cast<std::size_t>(index)];
    GameObject* entry = build::stretched(name, house);
    for (const DecorationPlace& place : group.places) {
        GameObject* p = build::picture(place.name, entry, place.spriteOf(index), place.offset * scale, place.size * scale);
        p->getComponent<ui::Image>()->raycastTarget = false;
    }
    AddDressUpEntity(entry, dresser, type, name);
    return entry;
}

GameObject* itemButton(const std::string& name, const std::string& type, const std::string& icon, GameObject* content,
                       DressUpSystemCreate2* dresser) {
    GameObject* b = build::picture("Btn_" + name, content, "dressup/card", {}, {220, 220});
    auto* layout = b->addComponent<ui::LayoutElement>();
    layout->preferredWidth = 220;
    layout->preferredHeight = 200;
    GameObject* pic = build::picture("Icon", b, icon, {0, 6});
    const Vec2 size = pic->transform().sizeDelta();
    const float k = std::min(150.0f / size.x, 150.0f / size.y);
    pic->transform().setSizeDelta(size * k);
    pic->getComponent<ui::Image>()->raycastTarget = false;
    AddDressUpItemButton(b, dresser, type, name);
    return b;
}

void houseStage(GameObject* stage) {
    const LandmarkDecorations& zhuzi = landmarkDecorations(Landmark::ZhuZi);
    constexpr float kScale = 2.0f;
    GameObject* root = build::stretched("Dresser", stage);
    auto* dresser = root->addComponent<DressUpSystemCreate2>();
    dresser->autoLoad = true;

    GameObject* house = build::node("House", root, {300, 30}, zhuzi.baseSize * kScale);
    build::picture("Back", house, zhuzi.backSprite, {}, zhuzi.baseSize * kScale);
    build::picture("Base", house, zhuzi.baseSprite, {}, zhuzi.baseSize * kScale);
    // Colours first, then railings and ornaments over them (as the map draws them).
    const std::pair<const char*, const char*> types[] = {{"yanse", "YanSe"}, {"langan", "LanGan"}, {"zhuangshi", "ZhuangShi"}};
    for (auto [type, groupName] : types) {
        const DecorationGroup* g = zhuzi.group(groupName);
        for (int i = 0; i < kItemsPerGroup; ++i) houseItem(house, type, *g, i, dresser, kScale);
    }
    // The railings may also be left off.
    GameObject* noRailing = build::stretched("LanGan_None", house);
    AddDressUpEntity(noRailing, dresser, "langan", "Clear");
    // The defaults: straight railings, yellow, the bell; everything else starts hidden.
    for (const auto& h : dresser->entityDataList) {
        const std::string& item = h->itemName;
        h->gameObject().setActive(item == "LanGan_Straight" || item == "YanSe_Yellow" || item == "ZhuangShi_Bell");
    }

    // The item list: the cards of every category, the open one's shown.
    GameObject* list = build::picture("ItemList", root, "dressup/list_panel", {-560, -30}, {280, 860});
    GameObject* content = AddVerticalScrollArea(list, {260, 800}, 20, {10, 10, 20, 20});
    auto* listView = list->addComponent<ViewItemDisplay>();
    listView->displayAnimType = DisplayAnimType::Move;
    auto* items = list->addComponent<SampleScrollView2>();
    items->padding = 0;
    dresser->class2View = Handle<SampleScrollView2>(items);
    for (auto [type, groupName] : {std::pair{"langan", "LanGan"}, {"yanse", "YanSe"}, {"zhuangshi", "ZhuangShi"}}) {
        const DecorationGroup* g = zhuzi.group(groupName);
        for (int i = 0; i < kItemsPerGroup; ++i)
            itemButton(g->items[static_cast<std::size_t>(i)], type, g->places.back().spriteOf(i), content, dresser);
        if (std::string(type) == "langan") itemButton("Clear", type, "dressup/clear", content, dresser);
    }

    auto* steps = stage->addComponent<HouseSteps>();
    steps->dresser = Handle<DressUpSystemCreate2>(dresser);
    steps->stages = {"langan", "yanse", "zhuangshi"};
    steps->nextBtn = Handle<ViewItemDisplay>(popButton("NextBtn", root, "common/btn_next", {590, -390}));
    ViewItemDisplay* finish = popButton("FinishBtn", root, "common/btn_done", {590, -390});
    dresser->finishBtn = Handle<GameObject>(&finish->gameObject());
    dresser->finMsg = MyMessage(stage, "Select", "HouseSteps");

    GameObject* board = build::picture("StoredBoard", stage, "dressup/stored_note", {160, -455}, {900, 150});
    board->getComponent<ui::Image>()->raycastTarget = false;
    MyUGUI::FadeImmediate(board, 0.0f);
    ui::Text* text = build::text("StoredText", board, "", 30, {0, 0}, {760, 110}, kInk);
    steps->board = Handle<GameObject>(board);
    steps->storedText = Handle<ui::Text>(text);
    stage->setActive(false);
}

}  // namespace

FL_DEMO_SCENE("Demo_DressUp") {
    GameObject* canvas = build::rootCanvas("Canvas_Main", 0);
    build::background("BG", canvas, "map/bg");
    GameObject* house = build::stretched("HouseStage", canvas);
    houseStage(house);
    spiritStage(canvas, house);
    house->transform().setAsLastSibling();
}

}  // namespace fl::app
