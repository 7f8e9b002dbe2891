// The small utilities: lookups by forgiving names, turning towards a
// target, layers, flattening, markers, the slider's fill, the spawner,
// baking scales into sizes, the look names and the event check.
#include "touch_fixture.h"

#include "engine/physics2d/layers.h"
#include "engine/render/sprites.h"
#include "engine/ui/slider.h"
#include "interaction/info/AwakeStartPos.h"
#include "interaction/motion/ChangeScaleScript.h"
#include "interaction/info/DataInt.h"
#include "interaction/motion/EntityCreater.h"
#include "interaction/info/GameObjectInfo.h"
#include "interaction/info/GameObjectSelecter.h"
#include "interaction/touch/MyLayerMask.h"
#include "interaction/info/PositionZ20.h"
#include "interaction/info/SendTest.h"
#include "interaction/touch/SliderFiller.h"
#include "interaction/info/TargetPos.h"
#include "interaction/motion/Transform2D.h"
#include "interaction/info/TransformSelecter.h"
#include "ui/helpers/ArrayTools.h"

#include <set>

using namespace fl;

namespace fltest {
namespace {

using UtilitiesTest = TouchTest;

// Each row builds a small scene, runs one lookup and compares the name of what was found.
TEST_F(UtilitiesTest, SceneLookupsForgiveTheUsualNameVariations) {
    struct Case {
        std::vector<std::string> present;  // objects in the scene
        std::function<GameObject*()> lookup;
        std::string found;  // "" for none
    };
    // The exact name wins, then the one with a small first letter; "DOOR" differs in more than
    // that and is not found. For buttons the order is _Button, _Btn, _button, _btn, so "Door_Btn"
    // beats "Door_button". Only the ending varies: "door_button" does not answer to "Door", and a
    // bare "Saw" is no drag item.
    const Case cases[] = {
        {{"Door"}, [] { return GameObjectSelecter::Find("Door"); }, "Door"},
        {{"door"}, [] { return GameObjectSelecter::Find("Door"); }, "door"},
        {{"Door", "door"}, [] { return GameObjectSelecter::Find("Door"); }, "Door"},
        {{"DOOR"}, [] { return GameObjectSelecter::Find("Door"); }, ""},
        {{"Door_Button", "Door_Btn"}, [] { return GameObjectSelecter::FindButton("Door"); }, "Door_Button"},
        {{"Door_Btn"}, [] { return GameObjectSelecter::FindButton("Door"); }, "Door_Btn"},
        {{"Door_button", "Door_Btn"}, [] { return GameObjectSelecter::FindButton("Door"); }, "Door_Btn"},
        {{"Door_btn"}, [] { return GameObjectSelecter::FindButton("Door"); }, "Door_btn"},
        {{"door_button"}, [] { return GameObjectSelecter::FindButton("Door"); }, ""},
        {{"Lid_TriggerActivation", "Lid_trigger"}, [] { return GameObjectSelecter::FindTrigger("Lid"); },
         "Lid_TriggerActivation"},
        {{"Lid_triggeractivation"}, [] { return GameObjectSelecter::FindTrigger("Lid"); }, "Lid_triggeractivation"},
        {{"Saw_Drag", "Saw_DragItem"}, [] { return GameObjectSelecter::FindDragItem("Saw"); }, "Saw_DragItem"},
        {{"Saw_drag"}, [] { return GameObjectSelecter::FindDragItem("Saw"); }, "Saw_drag"},
        {{"Saw"}, [] { return GameObjectSelecter::FindDragItem("Saw"); }, ""},
        {{"Cup_Lid"}, [] { return GameObjectSelecter::FindWithExpand("Cup", {"Top", "Lid"}); }, "Cup_Lid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found.empty() ? std::string("(none)") : c.found);
        std::vector<GameObject*> made;
        for (const std::string& name : c.present) made.push_back(node(name));
        GameObject* got = c.lookup();
        EXPECT_EQ(got ? got->name() : std::string(), c.found);
        // Removed at once and not at the end of a frame, so the next row's lookup cannot find this
        // row's objects.
        for (GameObject* o : made) engine.destroyImmediate(o);
    }
}

TEST_F(UtilitiesTest, SceneLookupsSkipInactiveObjects) {
    // The name would match the _Btn form, so being inactive is the only reason it is not found.
    node("Box_Btn")->setActive(false);
    EXPECT_EQ(GameObjectSelecter::FindButton("Box"), nullptr);
}

TEST_F(UtilitiesTest, ChildLookupsForgiveCase) {
    GameObject* pot = node("Pot");
    GameObject* lid = node("lid", pot);
    GameObject* handle = node("Handle", pot);
    EXPECT_EQ(TransformSelecter::FindChild(&pot->transform(), "Lid"), &lid->transform());
    EXPECT_EQ(TransformSelecter::FindChild(&pot->transform(), "Spoon"), nullptr);
    // The order of the names asked for decides, not the order of the children: "Spoon" is missing,
    // and "Handle" is taken before "Lid" although the lid is the first child.
    EXPECT_EQ(TransformSelecter::FindWithExpand(&pot->transform(), {"Spoon", "Handle", "Lid"}), &handle->transform());
    EXPECT_EQ(TransformSelecter::FindChild(nullptr, "Lid"), nullptr);
}

// The angle runs anticlockwise from the x axis, from 0 up to 360: a target at (-2, -2) gives 225
// and not -135. A target in the same place as the arrow gives 0.
TEST_F(UtilitiesTest, LookAtTurnsTheRightSideTowardsTheTarget) {
    struct Case {
        Vec3 target;
        float z;
    };
    const Case cases[] = {
        {{5, 0, 0}, 0},     {{3, 3, 0}, 45},   {{0, 2, 0}, 90},    {{-4, 0, 0}, 180},
        {{-2, -2, 0}, 225}, {{0, -1, 0}, 270}, {{2, -2, 0}, 315},  {{0, 0, 0}, 0},
    };
    GameObject* arrow = node("Arrow");
    GameObject* target = node("Target");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        // Starts from a turn about all three axes, so a LookAt that only set z would leave the 10
        // and the 20 behind.
        arrow->transform().setEulerAngles({10, 20, 99});
        target->transform().setPosition(c.target);
        interaction::Transform2D::LookAt(arrow, target);
        const Vec3 e = arrow->transform().eulerAngles();
        EXPECT_NEAR(e.x, 0.0f, 1e-3f);
        EXPECT_NEAR(e.y, 0.0f, 1e-3f);
        // The small amount is added before wrapping because a result of -0.00001 would otherwise
        // wrap to nearly 360 and miss the expected 0.
        EXPECT_NEAR(wrapAngle360(e.z + 1e-4f), c.z, 1e-2f);
    }
}

TEST_F(UtilitiesTest, ALayerMaskByName) {
    // The layer table outlives a single test, so it is reset before use and again at the end,
    // which keeps "Tools" out of other tests.
    physics2d::resetLayers();
    physics2d::registerLayer(9, "Tools");
    // The mask is a bit and not the layer's number: layer 9 gives 512, and Default, layer 0, gives
    // 1. An unknown name gives 0, a mask that matches no layer.
    EXPECT_EQ(MyLayerMask::Get("Tools"), 1u << 9);
    EXPECT_EQ(MyLayerMask::Get("Default"), 1u);
    EXPECT_EQ(MyLayerMask::Get("Nothing"), 0u);
    physics2d::resetLayers();
}

// Each object's local z is set to zero, the top one's included, while x and y stay. With zeros all
// the way down the world depths are zero as well.
TEST_F(UtilitiesTest, FlatteningSetsEveryDepthBelowToZero) {
    GameObject* top = node("Top", nullptr, {1, 2, 3});
    GameObject* mid = node("Mid", top, {4, 5, 6});
    GameObject* low = node("Low", mid, {7, 8, -9});
    top->addComponent<PositionZ20>();
    // sendMessage returns how many receivers handled the call, so exactly one component ran.
    EXPECT_EQ(engine.sendMessage(top, "Run"), 1);
    expectNear(top->transform().localPosition(), {1, 2, 0});
    expectNear(mid->transform().localPosition(), {4, 5, 0});
    expectNear(low->transform().localPosition(), {7, 8, 0});
}

// Home is the parent's origin, for plain objects and for rectangles alike.
TEST_F(UtilitiesTest, AwakeStartPosSnapsHomeAtCreation) {
    GameObject* parent = node("Parent", nullptr, {3, 3, 0});
    GameObject* piece = nullptr;
    build([&] {
        piece = node("Piece", parent, {5, -2, 4});
        piece->addComponent<AwakeStartPos>();
    });
    expectNear(piece->transform().localPosition(), {0, 0, 0});
    // World position equals the parent's once the local offset is gone.
    expectNear(piece->transform().position(), {3, 3, 0});

    GameObject* rect = element("Rect", canvas(), {120, 40});
    // Gives the rectangle a depth as well, so it can be seen that all three parts of the anchored
    // position are cleared.
    rect->transform().setAnchoredPosition3D({120, 40, 7});
    // Added outside build(), so the component takes effect as soon as it is added.
    rect->addComponent<AwakeStartPos>();
    expectNear(rect->transform().anchoredPosition3D(), {0, 0, 0});
}

TEST_F(UtilitiesTest, TargetMarkers) {
    GameObject* made = TargetPos::CreateTargetPosGO();
    EXPECT_EQ(made->name(), "targetPos");
    ASSERT_NE(made->getComponent<TargetPos>(), nullptr);
    EXPECT_EQ(made->getComponent<TargetPos>()->radius, 0.2f);
    EXPECT_EQ(made->parent(), nullptr);

    GameObject* holder = node("Holder", nullptr, {2, 1, 0});
    GameObject* spot = TargetPos::CreateNewTran("DropSpot", holder);
    EXPECT_EQ(spot->parent(), holder);
    // The new marker sits exactly on its holder, with no offset of its own.
    expectNear(spot->transform().position(), {2, 1, 0});
    EXPECT_NE(spot->getComponent<TargetPos>(), nullptr);

    // Moved up to the top of its hierarchy, staying where it is.
    GameObject* top = node("Top", nullptr, {10, 0, 0});
    GameObject* tool = node("Tool", top, {1, 1, 0});
    GameObject* marker = nullptr;
    build([&] {
        marker = node("Marker", tool, {0, 2, 0});
        // With this set the marker leaves the tool for the topmost object above it, here `top`,
        // and does not become a root itself.
        marker->addComponent<TargetPos>()->Auto2Root = true;
    });
    EXPECT_EQ(marker->parent(), top);
    // 10 + 1 + 0 across and 0 + 1 + 2 up: the world position it had under the tool is kept through
    // the change of parent.
    expectNear(marker->transform().position(), {11, 3, 0});
    tool->transform().setLocalPosition({5, 5, 0});
    expectNear(marker->transform().position(), {11, 3, 0}, "the tool no longer carries it");
}

// The filler switches the fill object on and off as the slider's value crosses the threshold.
TEST_F(UtilitiesTest, TheSlidersFillShowsOnlyAboveTheThreshold) {
    GameObject* root = canvas();
    GameObject* sliderObject = element("Volume", root, {}, {400, 40});
    GameObject* area = fl::GameObject::createUI("Area", sliderObject);
    area->transform().stretchToParent();
    GameObject* fillObject = element("Fill", area);
    ui::Slider* slider = nullptr;
    SliderFiller* filler = nullptr;
    build([&] {
        slider = sliderObject->addComponent<ui::Slider>();
        slider->fillRect = fillObject;
        filler = sliderObject->addComponent<SliderFiller>();
        filler->threshold = 0.1f;
    });
    frame();
    // The slider starts at 0, below the threshold, and the fill is hidden before any value has
    // been set.
    EXPECT_FALSE(fillObject->activeSelf()) << "an empty bar shows no fill";
    slider->setValue(0.5f);
    EXPECT_TRUE(fillObject->activeSelf());
    EXPECT_EQ(filler->sliderValue, 0.5f);
    // `changed` tells whether the last value switched the fill on or off: going to 0.5 showed it,
    // while going on to 0.6 leaves it as it was.
    EXPECT_TRUE(filler->changed);
    slider->setValue(0.6f);
    EXPECT_FALSE(filler->changed);
    slider->setValue(0.1f);
    EXPECT_FALSE(fillObject->activeSelf()) << "at the threshold is not above it";
    // The slider outlives the filler, so the filler has to stop listening when it goes; 0.9 would
    // otherwise show the fill again.
    destroy(filler);
    slider->setValue(0.9f);
    EXPECT_FALSE(fillObject->activeSelf()) << "a removed filler hears no more";
}

// Each shot copies a random template, starts it at a random export point and sends it along that
// point's right side until it arrives and is destroyed.
TEST_F(UtilitiesTest, TheSpawnerSendsRandomCopiesAcrossTheScreen) {
    GameObject* bird = nullptr;
    GameObject* cloud = nullptr;
    GameObject* left = nullptr;
    GameObject* right = nullptr;
    EntityCreater* spawner = nullptr;
    build([&] {
        bird = node("Bird");
        cloud = node("Cloud");
        // The templates are switched off so they do not show in the scene themselves; the copies
        // have to be switched on by Shot().
        bird->setActive(false);
        cloud->setActive(false);
        left = node("Left", nullptr, {-10, 1, 0});
        right = node("Right", nullptr, {10, -1, 0});
        right->transform().setEulerAngles({0, 0, 180});  // its right side faces left
        spawner = node("Spawner")->addComponent<EntityCreater>();
        spawner->templates = {bird, cloud};
        spawner->exports = {left, right};
        spawner->durationMin = 1.0f;
        spawner->durationMax = 2.0f;
    });
    frame();
    // 0.01 x 1280 x 1.2 = 15.36 world units, worked out from the screen's width.
    EXPECT_NEAR(spawner->moveDistance, 0.01f * 1280 * 1.2f, 1e-4f);

    // A fixed seed makes the draws the same on each run, so twelve shots that cover both templates
    // and both exits go on doing so.
    GameRandom::Seed(7);
    std::set<std::string> kinds;
    std::set<std::string> exits;
    for (int i = 0; i < 12; ++i) {
        GameObject* shot = spawner->Shot();
        ASSERT_NE(shot, nullptr);
        EXPECT_TRUE(shot->activeInHierarchy());
        // A copy bears its template's plain name and hangs under its export point, which is how
        // the two sets can tell where each shot came from.
        kinds.insert(shot->name());
        exits.insert(shot->parent()->name());
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"Bird", "Cloud"}));
    EXPECT_EQ(exits, (std::set<std::string>{"Left", "Right"}));

    // One shot followed to its end.
    GameObject* shot = spawner->Shot();
    // The handle turns false once the object is destroyed, whereas the plain pointer must not be
    // touched after that.
    const Handle<GameObject> watched = shot;
    const Vec3 from = shot->parent()->transform().position();
    // The exit may be either one: from Left the way is +x, from Right, turned by 180 degrees, it
    // is -x.
    const Vec3 way = shot->parent()->transform().right() * spawner->moveDistance;
    // 0.9375 s is just under the shortest duration of 1 s. With the 1.125 s below it makes 2.0625
    // s, just over the longest of 2 s, so the checks hold for whatever duration was drawn.
    run(0.9375f);
    ASSERT_TRUE(watched) << "still on its way before the shortest time";
    const Vec3 done = shot->transform().position() - from;
    // A positive dot product means the shot moves with the export direction, whichever exit was
    // drawn.
    EXPECT_GT(done.dot(way), 0.0f) << "along the export point's right side";
    run(1.125f);
    EXPECT_FALSE(watched) << "gone on arrival, within the longest time";
    EXPECT_EQ(bird->activeSelf(), false) << "the templates stay as they were";
}

TEST_F(UtilitiesTest, ASpawnerWithNothingToShootSaysSo) {
    auto* spawner = node("Spawner")->addComponent<EntityCreater>();
    // There is an exit but no template, so Shot() returns null and logs it; callers have to allow
    // for a null result.
    spawner->exports = {node("Exit")};
    EXPECT_EQ(spawner->Shot(), nullptr);
    EXPECT_TRUE(log::contains("nothing to shoot"));
}

// Every rectangle's screen corners, to compare a layout before and after.
std::vector<Vec3> cornersOf(GameObject* top) {
    // The corners come in the order of the walk, so two lists can be compared index by index only
    // while the hierarchy keeps its order.
    std::vector<Vec3> out;
    top->walk([&](const GameObject& o) {
        if (o.transform().isRect())
            for (const Vec3& c : o.transform().worldCorners()) out.push_back(c);
        // Returning true keeps the walk going, so rectangles below a plain object are reached too.
        return true;
    });
    return out;
}

// Frame and icon are children of the panel, and the dot is a child of the icon, which puts three
// levels of scale on top of one another.
struct ScaledLayout {
    GameObject* panel;
    GameObject* frame;
    GameObject* icon;
    GameObject* dot;
};

// Mixes the cases that baking has to handle: uneven scales, a child stretched to its parent, fixed
// sizes with offsets, and a scale below 1. Nothing is rotated.
ScaledLayout makeScaledLayout(GameObject* root) {
    ScaledLayout l;
    l.panel = TouchTest::element("Panel", root, {100, 50}, {300, 200});
    l.panel->transform().setLocalScale({2, 1.5f, 1});
    l.frame = fl::GameObject::createUI("Frame", l.panel);
    // A stretched rectangle takes its size from the parent, so when the panel grows this one's
    // size has to be corrected and not just multiplied.
    l.frame->transform().stretchToParent();
    l.frame->transform().setLocalScale({0.5f, 0.5f, 1});
    l.icon = TouchTest::element("Icon", l.panel, {40, -20}, {60, 60});
    l.icon->transform().setLocalScale({1.5f, 1.5f, 1});
    l.dot = TouchTest::element("Dot", l.icon, {10, 10}, {10, 10});
    l.dot->transform().setLocalScale({0.5f, 2, 1});
    return l;
}

TEST_F(UtilitiesTest, BakingScalesKeepsEveryRectangleWhereItWas) {
    // Both entry points must give the same result: the one called by message, and the one that is
    // handed a transform and the scale to begin with.
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "ChangeScale" : "ChangeScale2");
        // The first round's layout stays in the scene, so each round gets a canvas with a name of
        // its own.
        GameObject* root = canvas("Canvas" + std::to_string(way));
        ScaledLayout l = makeScaledLayout(root);
        auto* baker = l.panel->addComponent<ChangeScaleScript>();
        // Taken before any baking; afterwards the old scales are gone and cannot be worked out
        // again.
        const std::vector<Vec3> before = cornersOf(l.panel);
        if (way == 0)
            engine.sendMessage(l.panel, "ChangeScale");
        else
            baker->ChangeScale2(&l.panel->transform(), {1, 1, 1});
        const std::vector<Vec3> after = cornersOf(l.panel);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i) expectNear(after[i], before[i], "corner " + std::to_string(i));
        for (GameObject* o : {l.panel, l.frame, l.icon, l.dot}) expectNear(o->transform().localScale(), {1, 1, 1}, o->name());
        // Width 60 x 2 x 1.5 = 180 and height 60 x 1.5 x 1.5 = 135: the scales of all the parents
        // go into the size, not just the icon's own.
        EXPECT_EQ(l.icon->transform().sizeDelta(), (Vec2{180, 135})) << "60 x 60 at 2 x 1.5, then 1.5";
        EXPECT_FALSE(baker->tempTran) << "the temporary holder is gone";
        // The holder is looked for by name a frame later, when a removal put off to the end of the
        // frame has been carried out.
        frame();
        EXPECT_EQ(engine.findByName("tempGO"), nullptr);
    }
}

// The opposite of baking: the rectangle takes the sprite's own size, and the scale makes up the
// difference so that it looks as large as before.
TEST_F(UtilitiesTest, ThePicturesOwnSizeWithTheShownSizeKept) {
    GameObject* badge = element("Badge", canvas(), {}, {100, 50});
    auto* image = badge->getComponent<ui::Image>();
    image->sprite = loadSprite("test/red_square");
    ASSERT_FALSE(image->sprite.empty());
    badge->transform().setLocalScale({2, 2, 1});
    auto* baker = badge->addComponent<ChangeScaleScript>();
    const Vec2 native = image->sprite.nativeSize();

    baker->ScaleCallBack();
    EXPECT_EQ(badge->transform().sizeDelta(), native);
    // Shown size before was 100 x 2 by 50 x 2, that is 200 x 100. A sprite of 50 x 50, say, would
    // end with a scale of 4 by 2.
    expectNear(badge->transform().localScale(), {200 / native.x, 100 / native.y, 1});

    // With the sprite taken away there is no size to use, and the call logs that instead of
    // dividing by an empty size.
    image->sprite = {};
    baker->ScaleCallBack();
    EXPECT_TRUE(log::contains("no picture to take a size from"));
}

TEST_F(UtilitiesTest, LookNamesAndNumbersPinnedOnObjects) {
    GameObject* hat = node("RedHat");
    // Made by its registered name, as scene data would do, and the result is then cast to the type
    // that goes with the name.
    auto* info = static_cast<GameObjectInfo*>(hat->addComponentByName("GameObjectInfo"));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->valueName.empty());
    // The look name stays empty until this message copies the object's own name into it.
    EXPECT_EQ(engine.sendMessage(hat, "EditorInitWithSelf"), 1);
    EXPECT_EQ(info->valueName, "RedHat");

    auto* data = static_cast<DataInt*>(hat->addComponentByName("DataInt"));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->TypeId, 0);
    data->intValue1 = 3;
    // Values set after creation have to travel with a copy, the name filled in by the message
    // included.
    GameObject* copy = engine.instantiate(hat);
    EXPECT_EQ(copy->getComponent<DataInt>()->intValue1, 3);
    EXPECT_EQ(copy->getComponent<GameObjectInfo>()->valueName, "RedHat");
}

// The sender logs that it sends whether or not anyone listens, so the two log lines together tell
// sending from receiving.
TEST_F(UtilitiesTest, TheEventCheckIsHeardWhileTheReceiverIsOn) {
    GameObject* receiver = nullptr;
    build([&] {
        receiver = node("Receiver");
        receiver->addComponent<ReceiveTest>();
        node("Sender")->addComponent<SendTest>();
    });
    frame();
    EXPECT_TRUE(log::contains(" Send message"));
    EXPECT_TRUE(log::contains(" Receive message: Test message！"));

    receiver->setActive(false);
    // Clears the first round's lines, which would otherwise satisfy or spoil the checks below.
    fl::log::clear();
    // A second sender makes a new send, this time with the receiver switched off but still in the
    // scene.
    build([&] { node("Sender2")->addComponent<SendTest>(); });
    frame();
    EXPECT_TRUE(log::contains(" Send message"));
    EXPECT_FALSE(log::contains("Receive message"));
}

}  // namespace
}  // namespace fltest
