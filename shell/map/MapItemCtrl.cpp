/*
 * Turns the stored progress into the state of the map scene. On start it shows the reached
 * landmarks, hooks their tap targets to scene loads and, after a delay, opens the bubble for the
 * next level. The table from landmarks() joins each landmark's display, tap targets and save mark,
 * so that Load and CreateBtn can walk it by landmark index up to the progress. The debug methods
 * that change the progress reload the map scene to show the result.
 */
#include "shell/map/MapItemCtrl.h"

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "runtime/touch/PointerDown.h"
#include "shell/map/MapLiZiDisplay.h"
#include "shell/map/MapMoGuDisplay.h"
#include "shell/map/MapNanGuaDisplay.h"
#include "shell/map/MapXiGuaDisplay.h"
#include "shell/map/MapZhuZiDisplay.h"
#include "shell/loader/MySceneLoader.h"
#include "shell/progress/PlayerSaveData.h"
#include "shell/progress/SaveData.h"
#include "runtime/MySuperInvoke.h"
#include "ui/helpers/MyUGUI.h"
#include "ui/views/ViewItemDisplay.h"

#include <algorithm>

namespace fl {

FL_REGISTER_COMPONENT(MapItemCtrl) {
    t.op("Load", &MapItemCtrl::Load);
    t.op("CreateBtn", &MapItemCtrl::CreateBtn);
    t.op("ShowXiangFa", &MapItemCtrl::ShowXiangFa);
    t.op("ToNextLevel", &MapItemCtrl::ToNextLevel);
    t.op("ClearData", &MapItemCtrl::ClearData);
    t.op("OpenAllLevel", &MapItemCtrl::OpenAllLevel);
    t.op("LevelUp", &MapItemCtrl::LevelUp);
    t.op("ClearSaveData", &MapItemCtrl::ClearSaveData);
}

namespace {

constexpr const char* kMapScene = "Map";
constexpr int kLastProgress = 4;

}  // namespace

std::string MapItemCtrl::LevelScene(int index) { return "Lv" + std::to_string(index + 1); }

// The row order is the landmark index that Load and CreateBtn compare with the progress, so it
// must follow the level order and hold kLandmarkCount rows. The pointers are taken from the
// handles at the moment of the call: use the table at once and do not keep it.
std::vector<MapItemCtrl::Landmark> MapItemCtrl::landmarks() const {
    auto objectOf = [](MapLandmarkDisplay* d) { return d ? &d->gameObject() : nullptr; };
    return {
        {xiGuaDisplay.get(), xiGuaInterBtn.get(), objectOf(xiGuaDisplay.get()), &SaveData::GetXiGuaUpdateMark,
         &SaveData::SetXiGuaUpdateMark, "watermelon"},
        {moGuDisplay.get(), moGuInterBtn.get(), objectOf(moGuDisplay.get()), &SaveData::GetMoGuUpdateMark,
         &SaveData::SetMoGuUpdateMark, "mushroom"},
        {nanGuaDisplay.get(), nanGuaInterBtn.get(), objectOf(nanGuaDisplay.get()), &SaveData::GetNanGuaUpdateMark,
         &SaveData::SetNanGuaUpdateMark, "pumpkin"},
        {liZiDisplay.get(), liZiInterBtn.get(), objectOf(liZiDisplay.get()), &SaveData::GetLiZiUpdateMark,
         &SaveData::SetLiZiUpdateMark, "chestnut"},
        {zhuZiDisplay.get(), zhuZiInterBtn.get(), zhuZiInterBtnSP.get(), &SaveData::GetZhuZiUpdateMark,
         &SaveData::SetZhuZiUpdateMark, "bamboo"},
    };
}

void MapItemCtrl::start() {
    Load();
    CreateBtn();
    // The map can be gone before the delay runs out; the handle then gives null and the call does
    // nothing.
    Handle<MapItemCtrl> self(this);
    MySuperInvoke::Run(kBubbleDelay, [self] {
        if (MapItemCtrl* map = self.get()) map->ShowXiangFa();
    });
}

// Progress -1 means that nothing is reached yet. Progress 2 shows landmarks 0, 1 and 2, and the
// count limit keeps a larger progress inside the table.
void MapItemCtrl::Load() {
    const int p = PlayerSaveData::GetPassedLevel();
    if (p < 0) return;
    const std::vector<Landmark> all = landmarks();
    for (int i = 0; i < kLandmarkCount && i <= p; ++i) {
        const Landmark& l = all[static_cast<std::size_t>(i)];
        ViewItemDisplay* badge = l.interBtn ? l.interBtn->getComponent<ViewItemDisplay>() : nullptr;
        if (l.interBtn && !badge)
            log::warn("MapItemCtrl: the {} enter badge \"{}\" has no ViewItemDisplay", l.name, l.interBtn->name());
        // A nonzero mark asks for the animated reveal. It is set to 0 here, so that the next Load
        // shows the landmark at once.
        if (l.getMark() != 0) {
            l.setMark(0);
            if (l.display)
                l.display->Show();
            else
                log::warn("MapItemCtrl: the {} landmark is not set; it cannot be revealed", l.name);
            if (badge) badge->Show();
        } else {
            if (l.display)
                l.display->ShowImmediate();
            else
                log::warn("MapItemCtrl: the {} landmark is not set; it cannot be shown", l.name);
            if (badge) badge->ShowImmediately();
        }
    }
}

void MapItemCtrl::CreateBtn() {
    const int p = PlayerSaveData::GetPassedLevel();
    // The flag keeps a second call from adding a second listener to each target. It is set only
    // after the progress check, so a call with nothing reached does not use it up.
    if (p < 0 || m_buttonsMade) return;
    m_buttonsMade = true;
    const std::vector<Landmark> all = landmarks();
    for (int i = 0; i < kLandmarkCount && i <= p; ++i) {
        const Landmark& l = all[static_cast<std::size_t>(i)];
        const std::string scene = LevelScene(i);
        for (GameObject* target : {l.tapArea, l.interBtn}) {
            if (!target) {
                log::warn("MapItemCtrl: a tap target of the {} landmark is not set", l.name);
                continue;
            }
            // The listener outlives this loop, so it holds its own copy of the scene name and
            // nothing of the map.
            target->getOrAddComponent<PointerDown>()->trigger.addListener([scene] { MySceneLoader::LoadScene(scene); });
        }
    }
}

void MapItemCtrl::ShowXiangFa() {
    const int p = PlayerSaveData::GetPassedLevel();
    // Progress 4 has no next level. Progress -1 shows picture 0 and leads to "Lv1"; progress 3
    // shows picture 4 and leads to "Lv5".
    if (p > kLastProgress - 1) return;
    for (std::size_t k = 0; k < xiangFaItemArray.size(); ++k) {
        if (GameObject* item = xiangFaItemArray[k].get())
            MyUGUI::FadeImmediate(item, static_cast<int>(k) == p + 1 ? 1.0f : 0.0f);
    }
    ViewItemDisplay* bubble = xiangFaView.get();
    if (!bubble) {
        log::warn("MapItemCtrl: there is no thought bubble to offer the next level in");
        return;
    }
    bubble->Show();
    // A repeated call may change the picture, but a second listener would start the load twice on
    // one tap.
    if (m_bubbleHooked) return;
    m_bubbleHooked = true;
    Handle<MapItemCtrl> self(this);
    bubble->gameObject().getOrAddComponent<PointerDown>()->trigger.addListener([self] {
        if (MapItemCtrl* map = self.get()) map->ToNextLevel();
    });
}

// The progress is read at the tap, not when the bubble opened.
void MapItemCtrl::ToNextLevel() { MySceneLoader::LoadScene(LevelScene(PlayerSaveData::GetPassedLevel() + 1)); }

void MapItemCtrl::ClearData() {
    PlayerSaveData::ClearPassedLevel();
    MySceneLoader::LoadScene(kMapScene);
}

void MapItemCtrl::OpenAllLevel() {
    PlayerSaveData::SetPassedLevel(kLastProgress);
    MySceneLoader::LoadScene(kMapScene);
}

void MapItemCtrl::LevelUp() {
    // From -1 this goes to 0, and at 4 it stays at 4.
    PlayerSaveData::SetPassedLevel(std::clamp(PlayerSaveData::GetPassedLevel() + 1, -1, kLastProgress));
    MySceneLoader::LoadScene(kMapScene);
}

void MapItemCtrl::ClearSaveData() {
    prefs().removeAll();
    log::info("MapItemCtrl: every stored preference is erased");
}

// A handle field added to the class needs its line here too, so that a cloned map works on its own
// objects.
void MapItemCtrl::remapAfterClone(const CloneMap& map) {
    xiangFaView = map.remap(xiangFaView);
    for (auto& h : xiangFaItemArray) h = map.remap(h);
    xiGuaDisplay = map.remap(xiGuaDisplay);
    moGuDisplay = map.remap(moGuDisplay);
    nanGuaDisplay = map.remap(nanGuaDisplay);
    liZiDisplay = map.remap(liZiDisplay);
    zhuZiDisplay = map.remap(zhuZiDisplay);
    xiGuaInterBtn = map.remap(xiGuaInterBtn);
    moGuInterBtn = map.remap(moGuInterBtn);
    nanGuaInterBtn = map.remap(nanGuaInterBtn);
    liZiInterBtn = map.remap(liZiInterBtn);
    zhuZiInterBtn = map.remap(zhuZiInterBtn);
    zhuZiInterBtnSP = map.remap(zhuZiInterBtnSP);
}

}  // namespace fl
