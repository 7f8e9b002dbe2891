#pragma once
// The scene "Lv5_part2" loaded in a test engine, as the child enters it
// (with the progress and the houses stored so far), and what the tests look
// at and tap in it.
#include "dressup/controller/DressUpSystemCreate2.h"
#include "effects/ParticleTemplates.h"
#include "engine/core/game_object.h"
#include "engine/platform/prefs.h"
#include "levels/lv5_2/Lv5_2GameManager.h"
#include "levels/lv5_2/Lv5_2Scene.h"
#include "shell/progress/PlayerSaveData.h"
#include "shell/progress/SaveData.h"
#include "sound/MyPlaySound.h"
#include "tests/support/finger.h"
#include "tests/support/game_test.h"
#include "tests/support/prefs_folder.h"
#include "ui/results/VictoryViewTemplate.h"
#include "ui/views/ViewItemDisplay.h"

#include <string>
#include <vector>

namespace fltest {

using Names = std::vector<std::string>;

struct BambooHouseTest : GameTest, Finger<BambooHouseTest> {
    PrefsFolder folder;
    fl::Lv5_2GameManager* level = nullptr;

    BambooHouseTest() {
        fl::registerParticleTemplates(engine);
        fl::VictoryViewTemplate::Register(engine);
        engine.registerScene("Lv5_part2", fl::buildLv5Part2Scene);
    }
    // The scene as the child enters it, with the progress and stored houses given.
    void enter(int progress) {
        fl::prefs().setInt(fl::PlayerSaveData::PassedLevelKey, progress);
        fl::SaveData::SaveXiGua("MenChuang_Arch", "YanTong_Leaf");
        fl::SaveData::SaveMoGu("HuaWen_Stars");
        fl::SaveData::SaveNanGua("CheJia_Silver", "CheChuang_Star", "CheLun_Candy");
        fl::SaveData::SaveLiZi("ZuoDian_Cloud");
        engine.loadScene("Lv5_part2");
        frame(2);
        level = find("Logic")->getComponent<fl::Lv5_2GameManager>();
    }
    fl::GameObject* find(const std::string& path) const {
        for (fl::GameObject* root : engine.activeScene()->roots())
            if (fl::GameObject* o = root->name() == path ? root : root->find(path)) return o;
        return nullptr;
    }
    fl::GameObject* house(const std::string& part) const { return find("Canvas_Main")->find("World/House/" + part); }
    fl::GameObject* card(const std::string& item) const {
        return find("Canvas_Main")->find("DressUp/ItemList/Viewport/Content/Item_" + item);
    }
    fl::GameObject* finishBtn() const { return find("Canvas_Main")->find("FinishBtn"); }
    bool finishShowing() const { return finishBtn()->getComponent<fl::ViewItemDisplay>()->isShowing(); }
    // The cards the item list offers now.
    Names offered() const {
        Names out;
        for (fl::GameObject* c : find("Canvas_Main")->find("DressUp/ItemList/Viewport/Content")->children())
            if (c->activeSelf()) out.push_back(c->name());
        return out;
    }
    // The styles shown on the house under `parent`.
    Names shownIn(const std::string& parent) const {
        Names out;
        for (fl::GameObject* s : house(parent)->children())
            if (s->activeSelf()) out.push_back(s->name());
        return out;
    }
    void pick(const std::string& item) {
        tap(card(item));
        run(0.5f);
    }
    // Finish pressed, and the next round's list open.
    void finishRound() {
        tap(finishBtn());
        run(3.5f);
    }
    // The closing dialogue tapped through: its first bubble is there 1.5 s
    // after the finish, and takes a tap a second after it appears.
    void talkThrough() {
        run(4.0f);
        for (int i = 0; i < 2; ++i) {
            tap(find("Canvas_Main")->find("PlotEnd/nextBtn"));
            run(2.6f);
        }
        run(2.0f);
    }
    static float shown(const fl::GameObject* o) { return o ? fl::ui::effectiveAlpha(*o) : 0.0f; }
    static std::string name(fl::SoundName s) { return std::string(fl::MyPlaySound::NameOf(s)); }
};

}  // namespace fltest
