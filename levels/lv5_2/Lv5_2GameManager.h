#pragma once
// The steps of the bamboo house's second scene ("Lv5_part2"): by the river,
// the child decorates the new bamboo house in three rounds through the
// dress-up controller, railings ("langan"), colour ("yanse") and ornaments
// ("zhuangshi"), each closed with the finish button.
//
//   ShowLanGanView     (scene start) the railing items open
//   SelectLanGan       a railing is picked: the first time the finish button pops
//                      up, bound to ShowLanGan alone
//   ShowLanGan         finish: the list goes, the posts fade in, a cheer 2 s later,
//                      and 3 s later ShowYanSeView
//   ShowYanSeView, SelectYanSe, ShowYanSe     the same with the colours (the ridge
//                      pole fades in), then ShowZhuangShiView
//   ShowZhuangShiView  the ornament items open
//   SelectZhuangShi    every ornament picked bursts and chimes; the first time the
//                      finish button pops up, bound to DressUpGameOver
//   DressUpGameOver    finish: the list and the button go, the spirits fly in,
//                      Save, and 1.5 s later the closing dialogue
//   Save               the shown railing, colour and ornament are stored as the
//                      bamboo house (SaveData.SaveZhuZi) and the level is passed
//                      (progress 4, never lowered)
//   ScreenShotStart    (the dialogue's end) the victory view, on to the map
//
// Every named step runs once: a second press of the finish button (before it
// has hidden) or a late message changes nothing, so the choice is stored once
// and the dialogue and the victory show once. A round hears only changes of
// its own type: a change of another type (a late tap on the list of the
// round before) neither brings the finish button nor ends the round, so no
// type is ever stored unchosen. When a type has nothing shown at Save,
// nothing is stored (the scene shows no piece before the child picks it).
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "levels/kit/StepsRun.h"

#include <string>
#include <vector>

namespace fl {

class DressUpSystemCreate2;
class GameObject;
class PlotDialogueDisplayCreater;
class UIMovePath;
class ViewItemDisplay;

class Lv5_2GameManager : public Component {
    FL_COMPONENT(Lv5_2GameManager, Component)

    static constexpr float kPiecesFade = 2.0f;
    static constexpr float kCheerDelay = 2.0f;
    static constexpr float kNextRoundDelay = 3.0f;
    static constexpr float kPlotEndDelay = 1.5f;
    static constexpr const char* kLanGan = "langan";
    static constexpr const char* kYanSe = "yanse";
    static constexpr const char* kZhuangShi = "zhuangshi";

    Handle<DressUpSystemCreate2> modelManager;
    Handle<ViewItemDisplay> class2View;  // the item list
    Handle<ViewItemDisplay> finishBtn;   // one button, bound anew for each round
    std::vector<Handle<GameObject>> lanGanArray;  // fade in after the railings
    std::vector<Handle<GameObject>> YanSeArray;   // fade in after the colour
    Handle<PlotDialogueDisplayCreater> plotEnd;
    Handle<UIMovePath> jingLing1MoveIn, jingLing2MoveIn;
    Handle<GameObject> lanGanParent, yanSeParent, zhuangShiParent;
    // Held for the scene; no step uses them.
    Handle<ViewItemDisplay> screenShotBtn, MapBtn;
    bool showFinishBtn1 = false;
    bool showFinishBtn2 = false;
    bool showFinishBtn3 = false;

    void start() override;

    void ShowLanGanView();
    void SelectLanGan(const std::string& type, const std::string& item);
    void ShowLanGan();
    void ShowYanSeView();
    void SelectYanSe(const std::string& type, const std::string& item);
    void ShowYanSe();
    void ShowZhuangShiView();
    void SelectZhuangShi(const std::string& type, const std::string& item);
    void DressUpGameOver();
    void Save();
    void ScreenShotStart();
    // Opens the controller's item list of that type.
    void ChangeType(const std::string& typeName);
    // The first direct child that is active and more than half opaque; "".
    static std::string GetActiveTranName(GameObject* parent);

    bool hasRun(const std::string& step) const { return m_steps.hasRun(step); }

    void remapAfterClone(const CloneMap& map) override;

private:
    using Select = void (Lv5_2GameManager::*)(const std::string&, const std::string&);
    using Step = void (Lv5_2GameManager::*)();
    void listen(Select select);
    // The round's items open and `select` hears the changes (once: `step`).
    void openRound(const std::string& step, const char* type, Select select);
    // True for the first change of the round's own type (it sets `finishShown`).
    static bool firstPick(const std::string& type, const char* roundType, bool& finishShown);
    // The finish button pops up, its only press listener `step`.
    void showFinish(Step step);
    void endRound(const std::vector<Handle<GameObject>>& pieces, Step next);

    kit::StepsRun m_steps{"Lv5_2GameManager"};
};

}  // namespace fl
