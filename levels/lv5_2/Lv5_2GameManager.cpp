/*
 * Runs the three decorating rounds of the bamboo house and then its ending. A round's view step
 * opens one type in the dress-up controller and subscribes a Select method; the first pick of that
 * type binds the shared finish button to the closing step, and endRound reaches the next view step
 * by timer. The third round closes through DressUpGameOver instead, which saves and leaves the
 * rest to the closing dialogue. m_steps lets a named step through once, and showFinishBtn1 to 3 do
 * the same for the picks.
 */
#include "levels/lv5_2/Lv5_2GameManager.h"

#include "dressup/controller/DressUpSystemCreate2.h"
#include "dressup/data/DressUpDataItem.h"
#include "effects/ParticleManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "levels/kit/ActiveStyle.h"
#include "levels/kit/After.h"
#include "runtime/ObjectLook.h"
#include "runtime/touch/PointerDown.h"
#include "shell/progress/PlayerSaveData.h"
#include "shell/progress/SaveData.h"
#include "sound/MyPlaySound.h"
#include "ui/dialogue/PlotDialogueDisplayCreater.h"
#include "ui/results/VictoryView.h"
#include "ui/tweens/UIMovePath.h"
#include "ui/views/ViewItemDisplay.h"

namespace fl {

FL_REGISTER_COMPONENT(Lv5_2GameManager) {
    t.op("ShowLanGanView", &Lv5_2GameManager::ShowLanGanView);
    t.op("ShowLanGan", &Lv5_2GameManager::ShowLanGan);
    t.op("ShowYanSeView", &Lv5_2GameManager::ShowYanSeView);
    t.op("ShowYanSe", &Lv5_2GameManager::ShowYanSe);
    t.op("ShowZhuangShiView", &Lv5_2GameManager::ShowZhuangShiView);
    t.op("DressUpGameOver", &Lv5_2GameManager::DressUpGameOver);
    t.op("Save", &Lv5_2GameManager::Save);
    t.op("ScreenShotStart", &Lv5_2GameManager::ScreenShotStart);
    t.op("ChangeType", &Lv5_2GameManager::ChangeType);
}

namespace {

// The big burst over the house and a sound.
void celebrate(SoundName sound) {
    if (ParticleManager* particles = ParticleManager::Instance()) particles->BigSuccess();
    MyPlaySound::PlayDef(sound);
}

}  // namespace

void Lv5_2GameManager::start() {
    // The pieces only turn transparent here; endRound later fades them to 1, so a piece belongs in
    // the list of the round that should reveal it.
    for (const auto& list : {&lanGanArray, &YanSeArray})
        for (const Handle<GameObject>& piece : *list)
            if (GameObject* p = piece.get()) look::setAlpha(p, 0.0f);
    ShowLanGanView();
}

void Lv5_2GameManager::ChangeType(const std::string& typeName) {
    DressUpSystemCreate2* dresser = modelManager.get();
    if (!dresser) {
        log::warn("Lv5_2GameManager: there is no dress-up controller to open \"{}\" with", typeName);
        return;
    }
    DressUpDataItem typeOnly(typeName, "");
    dresser->ChangeClass1(&typeOnly);
}

void Lv5_2GameManager::listen(Select select) {
    // The subscription is not removed when a round ends, so in the third round a change reaches
    // all three Select methods, and each must filter by type. The handle skips the call once the
    // level is gone.
    if (DressUpSystemCreate2* dresser = modelManager.get())
        dresser->dressUpChangeEvent.addListener(
            [self = Handle<Lv5_2GameManager>(this), select](std::string type, std::string item) {
                if (Lv5_2GameManager* level = self.get()) (level->*select)(type, item);
            });
}

void Lv5_2GameManager::showFinish(Step step) {
    ViewItemDisplay* button = finishBtn.get();
    if (!button) {
        log::warn("Lv5_2GameManager: the scene has no finish button");
        return;
    }
    button->Show(true);
    auto* press = button->gameObject().getOrAddComponent<PointerDown>();
    // The button serves each round in turn and keeps its PointerDown. Without clearing, a press
    // would also call the step bound by the round before.
    press->trigger.removeAllListeners();
    press->trigger.addListener([self = Handle<Lv5_2GameManager>(this), step] {
        if (Lv5_2GameManager* level = self.get()) (level->*step)();
    });
}

void Lv5_2GameManager::endRound(const std::vector<Handle<GameObject>>& pieces, Step next) {
    if (ViewItemDisplay* list = class2View.get(); list && list->isShowing()) list->Hide(true);
    for (const Handle<GameObject>& piece : pieces)
        if (GameObject* p = piece.get()) look::fade(p, 1.0f, kPiecesFade);
    if (ViewItemDisplay* button = finishBtn.get(); button && button->isShowing()) button->Hide(true);
    // Both timers count from the press and not from each other: the fade ends and the cheer sounds
    // at 2 s, and the next round opens at 3 s.
    kit::after(this, kCheerDelay, [](Lv5_2GameManager&) { celebrate(SoundName::Cheer); });
    kit::after(this, kNextRoundDelay, [next](Lv5_2GameManager& l) { (l.*next)(); });
}

void Lv5_2GameManager::openRound(const std::string& step, const char* type, Select select) {
    // A repeated call stops here, before it could subscribe the Select method a second time and
    // have it called twice for one pick.
    if (!m_steps.first(step)) return;
    ChangeType(type);
    listen(select);
}

bool Lv5_2GameManager::firstPick(const std::string& type, const char* roundType, bool& finishShown) {
    // The type is tested before the flag is set, so a change of another type does not use up the
    // round's first pick. In the colour round a late "langan" change fails the type test for
    // SelectYanSe, and SelectLanGan fails on its flag, already true.
    if (type != roundType || finishShown) return false;
    finishShown = true;
    return true;
}

void Lv5_2GameManager::ShowLanGanView() { openRound("ShowLanGanView", kLanGan, &Lv5_2GameManager::SelectLanGan); }

void Lv5_2GameManager::SelectLanGan(const std::string& type, const std::string&) {
    if (firstPick(type, kLanGan, showFinishBtn1)) showFinish(&Lv5_2GameManager::ShowLanGan);
}

void Lv5_2GameManager::ShowLanGan() {
    if (m_steps.first("ShowLanGan")) endRound(lanGanArray, &Lv5_2GameManager::ShowYanSeView);
}

void Lv5_2GameManager::ShowYanSeView() { openRound("ShowYanSeView", kYanSe, &Lv5_2GameManager::SelectYanSe); }

void Lv5_2GameManager::SelectYanSe(const std::string& type, const std::string&) {
    if (firstPick(type, kYanSe, showFinishBtn2)) showFinish(&Lv5_2GameManager::ShowYanSe);
}

void Lv5_2GameManager::ShowYanSe() {
    if (m_steps.first("ShowYanSe")) endRound(YanSeArray, &Lv5_2GameManager::ShowZhuangShiView);
}

void Lv5_2GameManager::ShowZhuangShiView() {
    openRound("ShowZhuangShiView", kZhuangShi, &Lv5_2GameManager::SelectZhuangShi);
}

void Lv5_2GameManager::SelectZhuangShi(const std::string& type, const std::string&) {
    // Stands outside firstPick so that later ornament picks celebrate too; the type test keeps out
    // the railing and colour changes this listener also hears.
    if (type == kZhuangShi) celebrate(SoundName::SmallSuccess);
    if (firstPick(type, kZhuangShi, showFinishBtn3)) showFinish(&Lv5_2GameManager::DressUpGameOver);
}

void Lv5_2GameManager::DressUpGameOver() {
    if (!m_steps.first("DressUpGameOver")) return;
    if (ViewItemDisplay* list = class2View.get(); list && list->isShowing()) list->Hide(true);
    if (ViewItemDisplay* button = finishBtn.get(); button && button->isShowing()) button->Hide(true);
    for (UIMovePath* path : {jingLing1MoveIn.get(), jingLing2MoveIn.get()})
        if (path) path->Move();
    Save();
    kit::after(this, kPlotEndDelay, [](Lv5_2GameManager& l) {
        PlotDialogueDisplayCreater* plot = l.plotEnd.get();
        if (!plot) {
            log::warn("Lv5_2GameManager: there is no closing dialogue; the victory follows at once");
            l.ScreenShotStart();
            return;
        }
        // Set before Play so the dialogue has its message when it ends. The step is addressed by
        // string, so the name must match the one registered above.
        plot->finMsg = MyMessage(&l.gameObject(), "ScreenShotStart", "Lv5_2GameManager");
        plot->Play();
    });
}

void Lv5_2GameManager::Save() {
    if (!m_steps.first("Save")) return;
    const std::string lanGan = GetActiveTranName(lanGanParent.get());
    const std::string yanSe = GetActiveTranName(yanSeParent.get());
    const std::string zhuangShi = GetActiveTranName(zhuangShiParent.get());
    // All or nothing: with a railing and a colour but no ornament, neither the house nor the
    // progress is written, yet the level still goes on to its dialogue.
    if (lanGan.empty() || yanSe.empty() || zhuangShi.empty()) {
        log::error("Lv5_2GameManager: the bamboo house is not stored: a railing, colour or ornament is missing "
                   "(\"{},{},{}\")",
                   lanGan, yanSe, zhuangShi);
        return;
    }
    SaveData::SaveZhuZi(lanGan, yanSe, zhuangShi);
    PlayerSaveData::SetPassedLevel(4);
    log::info("Lv5_2GameManager: the bamboo house is stored as \"{},{},{}\"", lanGan, yanSe, zhuangShi);
}

void Lv5_2GameManager::ScreenShotStart() {
    if (!m_steps.first("ScreenShotStart")) return;
    if (VictoryView* victory = VictoryView::Instance.get())
        victory->Victory();
    else
        log::warn("Lv5_2GameManager: the scene has no victory view");
}

std::string Lv5_2GameManager::GetActiveTranName(GameObject* parent) { return kit::ActiveStyleName(parent); }

// A handle left out here would keep pointing at the source of the clone, so a new handle field
// needs its own line.
void Lv5_2GameManager::remapAfterClone(const CloneMap& map) {
    modelManager = map.remap(modelManager);
    class2View = map.remap(class2View);
    finishBtn = map.remap(finishBtn);
    for (auto& h : lanGanArray) h = map.remap(h);
    for (auto& h : YanSeArray) h = map.remap(h);
    plotEnd = map.remap(plotEnd);
    jingLing1MoveIn = map.remap(jingLing1MoveIn);
    jingLing2MoveIn = map.remap(jingLing2MoveIn);
    lanGanParent = map.remap(lanGanParent);
    yanSeParent = map.remap(yanSeParent);
    zhuangShiParent = map.remap(zhuangShiParent);
    screenShotBtn = map.remap(screenShotBtn);
    MapBtn = map.remap(MapBtn);
}

}  // namespace fl
