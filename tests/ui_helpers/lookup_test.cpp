// Components by type and by name, children by name, activation, copies and
// destruction.
#include "helpers_fixture.h"

#include "ui/helpers/GameObjectTools.h"
#include "ui/helpers/MethodExtensionForComponent.h"
#include "ui/helpers/MethodExtensionForNimbo.h"
#include "ui/helpers/MethodExtensionForTransform.h"
#include "ui/helpers/TransformTools.h"

using namespace fl;
using fltest::DestroyProbe;
using fltest::HelpersTest;
using fltest::expectNear;
using fltest::helperJournal;

namespace {

using Names = std::vector<std::string>;

// Turns a result list into names so that a failed comparison prints readable text. A null entry
// becomes "null" instead of being followed.
Names namesOf(const std::vector<Transform*>& list) {
    Names out;
    for (Transform* t : list) out.push_back(t ? t->gameObject().name() : std::string("null"));
    return out;
}

// The single-result form of namesOf, with the same "null" for a lookup that found nothing.
std::string nameOf(Transform* t) { return t ? t->gameObject().name() : std::string("null"); }

}  // namespace

// The object and transform forms switch an existing component on by themselves, while the
// component form takes a flag for it. The component is disabled before each call so that the
// difference can be seen.
TEST_F(HelpersTest, GetOrAddComponentAddsOnceAndSwitchesOn) {
    GameObject* o = object("Panel");
    auto* added = MethodExtensionForNimbo::GetOrAddComponent<ui::CanvasGroup>(o);
    ASSERT_NE(added, nullptr);
    added->setEnabled(false);
    EXPECT_EQ(MethodExtensionForNimbo::GetOrAddComponent<ui::CanvasGroup>(&o->transform()), added);
    EXPECT_TRUE(added->enabled()) << "the object form switches it on";
    EXPECT_EQ(o->getComponents<ui::CanvasGroup>().size(), 1u);

    auto* image = o->addComponent<ui::Image>();
    added->setEnabled(false);
    // The image only serves to reach its object: the group found is a sibling component on that
    // same object.
    EXPECT_EQ(MethodExtensionForNimbo::GetOrAddComponent<ui::CanvasGroup>(image, false), added);
    EXPECT_FALSE(added->enabled()) << "the component form switches on only when asked";
    EXPECT_EQ(MethodExtensionForNimbo::GetOrAddComponent<ui::CanvasGroup>(image, true), added);
    EXPECT_TRUE(added->enabled());

    // The casts choose the overload, since a bare nullptr would fit more than one pointer type.
    // Both forms answer null with null.
    EXPECT_EQ(MethodExtensionForNimbo::GetOrAddComponent<ui::CanvasGroup>(static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(MethodExtensionForNimbo::GetOrAddComponent<ui::CanvasGroup>(static_cast<Component*>(nullptr), true),
              nullptr);
}

// Removal takes effect inside the call, so the lookup right after it already finds nothing.
TEST_F(HelpersTest, RemoveComponentTryDestroysAtOnceWhenPresent) {
    GameObject* o = object("Panel");
    o->addComponent<ui::CanvasGroup>();
    MethodExtensionForNimbo::RemoveComponentTry<ui::CanvasGroup>(o);
    EXPECT_EQ(o->getComponent<ui::CanvasGroup>(), nullptr) << "gone before the frame ends";
    // By now there is no group left, so this call and the one on a null object must both do
    // nothing.
    MethodExtensionForNimbo::RemoveComponentTry<ui::CanvasGroup>(o);
    MethodExtensionForNimbo::RemoveComponentTry<ui::CanvasGroup>(nullptr);
    // A frame runs afterwards, so an engine step also has to cope with the component having been
    // taken away early.
    frame();
}

// The walk goes depth first: B and its whole branch come before its sibling C, and siblings keep
// their child order.
TEST_F(HelpersTest, WalkVisitsEachObjectBeforeItsChildren) {
    GameObject* a = object("A");
    GameObject* b = object("B", {}, a);
    object("B1", {}, b);
    object("B2", {}, b);
    GameObject* c = object("C", {}, a);
    object("C1", {}, c);
    Names seen;
    MethodExtensionForNimbo::walk(a, [&](GameObject* o) { seen.push_back(o->name()); });
    EXPECT_EQ(seen, (Names{"A", "B", "B1", "B2", "C", "C1"}));
    // A null start calls the visitor zero times, so the count stays at the six names from the walk
    // above.
    MethodExtensionForNimbo::walk(nullptr, [&](GameObject*) { seen.push_back("?"); });
    EXPECT_EQ(seen.size(), 6u);
}

// Types are looked up by their registered name at run time, so the result comes back as a plain
// Component and is checked with is<>.
TEST_F(HelpersTest, ComponentsByTypeName) {
    GameObject* o = object("Panel");
    Component* group = MethodExtensionForComponent::AddComponentWithName(o, "CanvasGroup");
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->is<ui::CanvasGroup>());
    EXPECT_EQ(MethodExtensionForComponent::GetOrAddComponentWithName(&o->transform(), "CanvasGroup"), group);
    // DestroyProbe is registered in helpers_fixture.cpp, which is what lets its name be found here
    // next to the engine's own types.
    Component* probe = MethodExtensionForComponent::GetOrAddComponentWithName(o, "DestroyProbe");
    ASSERT_NE(probe, nullptr) << "the game's own types too";
    EXPECT_TRUE(probe->is<DestroyProbe>());
    // Unlike the GetOrAdd form, this does not look for an existing group first, so the object ends
    // up with two.
    EXPECT_NE(MethodExtensionForComponent::AddComponentWithName(&o->transform(), "CanvasGroup"), group)
        << "adding always adds";
    EXPECT_EQ(o->getComponents<ui::CanvasGroup>().size(), 2u);

    // An unknown name gives null from both forms and leaves a log line holding the name that was
    // asked for.
    EXPECT_EQ(MethodExtensionForComponent::AddComponentWithName(o, "NoSuchThing"), nullptr);
    EXPECT_EQ(MethodExtensionForComponent::GetOrAddComponentWithName(o, "NoSuchThing"), nullptr);
    EXPECT_TRUE(log::contains("no component type is named \"NoSuchThing\""));
    EXPECT_EQ(MethodExtensionForComponent::AddComponentWithName(static_cast<GameObject*>(nullptr), "CanvasGroup"),
              nullptr);
}

// The middle object is moved and scaled by 2 so that a new child's local values, zero and one, can
// be told apart from values that make up for the parent.
TEST_F(HelpersTest, RootAndNewChildren) {
    GameObject* root = object("Root", {5, 0, 0});
    GameObject* mid = object("Mid", {1, 1, 0}, root);
    mid->transform().setLocalScale({2, 2, 2});
    object("First", {}, mid);
    EXPECT_EQ(MethodExtensionForTransform::GetRoot(&mid->transform()), &root->transform());
    // An object without a parent is its own root, so callers get a usable transform back and not
    // null.
    EXPECT_EQ(MethodExtensionForTransform::GetRoot(&root->transform()), &root->transform());

    Transform* added = MethodExtensionForTransform::AddChild(&mid->transform(), "Added");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(mid->children().back(), &added->gameObject()) << "the last child";
    expectNear(added->localPosition(), {0, 0, 0});
    expectNear(added->localScale(), {1, 1, 1});
    EXPECT_FALSE(added->isRect());

    Transform* rect = MethodExtensionForTransform::AddChildRect(&mid->transform(), "Rect");
    ASSERT_NE(rect, nullptr);
    EXPECT_TRUE(rect->isRect());
    expectNear(rect->anchoredPosition3D(), {0, 0, 0});
    // First, Added and Rect: each call made exactly one child.
    EXPECT_EQ(mid->childCount(), 3);
}

// A slash in the name steps down a level, so "A/Deep" reaches a grandchild. When nothing is found,
// a child is made directly under the given transform, and the next call finds that one.
TEST_F(HelpersTest, FindOrAddChildFindsByNameOrPathElseMakesOne) {
    GameObject* root = object("Root");
    GameObject* a = object("A", {}, root);
    GameObject* deep = object("Deep", {}, a);
    EXPECT_EQ(MethodExtensionForTransform::FindOrAddChild(&root->transform(), "A"), &a->transform());
    EXPECT_EQ(MethodExtensionForTransform::FindOrAddChild(&root->transform(), "A/Deep"), &deep->transform());
    Transform* made = MethodExtensionForTransform::FindOrAddChild(&root->transform(), "Missing");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), root);
    EXPECT_EQ(MethodExtensionForTransform::FindOrAddChild(&root->transform(), "Missing"), made) << "found the second time";

    // "A" was created as a plain object. The rectangle form converts it in place, so the pointer
    // stays the same and no second child named "A" appears.
    Transform* foundRect = MethodExtensionForTransform::FindOrAddChildRect(&root->transform(), "A");
    EXPECT_EQ(foundRect, &a->transform());
    EXPECT_TRUE(foundRect->isRect()) << "given a rectangle";
    Transform* madeRect = MethodExtensionForTransform::FindOrAddChildRect(&root->transform(), "Panel");
    ASSERT_NE(madeRect, nullptr);
    EXPECT_TRUE(madeRect->isRect());
}

// The match is exact and covers direct children: "star" fails on its case, and the "Star" below
// "Moon" is one level too deep.
TEST_F(HelpersTest, FindChildsAndGetAllChild) {
    GameObject* root = object("Root");
    for (const char* n : {"Star", "Moon", "Star", "star"}) object(n, {}, root);
    object("Star", {}, root->child(1));  // a grandchild does not count
    Names stars = namesOf(MethodExtensionForTransform::FindChilds(&root->transform(), "Star"));
    EXPECT_EQ(stars, (Names{"Star", "Star"}));
    // The second hit is child 2, the third in order, which shows that the results are the children
    // themselves in sibling order.
    EXPECT_EQ(MethodExtensionForTransform::FindChilds(&root->transform(), "Star")[1], &root->child(2)->transform());
    EXPECT_EQ(namesOf(MethodExtensionForTransform::GetAllChild(&root->transform())),
              (Names{"Star", "Moon", "Star", "star"}));
    EXPECT_TRUE(MethodExtensionForTransform::FindChilds(nullptr, "Star").empty());
    EXPECT_TRUE(MethodExtensionForTransform::GetAllChild(nullptr).empty());
}

// Each name is tried as given and then in lower case before the next name gets its turn. The
// children's own names are not lowered.
TEST_F(HelpersTest, FindFuzzyTriesEachNameThenItsLowerCase) {
    GameObject* root = object("Root");
    for (const char* n : {"door", "Window", "roof"}) object(n, {}, root);
    struct Case {
        Names names;
        std::string expected;
    };
    // For {"Roof", "Window"} the exact "Roof" misses but "roof" hits, so the exact match waiting
    // in "Window" is not reached.
    const Case cases[] = {
        {{"Door"}, "door"},               // by its lower-case form
        {{"Window"}, "Window"},           // exact
        {{"Chimney", "ROOF"}, "roof"},    // the first name misses, the second hits lowered
        {{"Roof", "Window"}, "roof"},     // the first name that hits wins
        {{"WINDOW"}, "null"},             // lowered it is "window": no such child
        {{}, "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.names));
        EXPECT_EQ(nameOf(MethodExtensionForTransform::FindFuzzy(&root->transform(), c.names)), c.expected);
    }
}

// Distances from the origin are 5 for Far, 2 for both Left and Right, and 1.5 for Deep.
TEST_F(HelpersTest, GetClosestChildPrefersTheEarlierOnATie) {
    GameObject* self = object("Self", {0, 0, 0});
    GameObject* far = object("Far", {5, 0, 0});
    GameObject* left = object("Left", {-2, 0, 0});
    GameObject* right = object("Right", {2, 0, 0});
    GameObject* deep = object("Deep", {0, 0, 1.5f});
    auto closest = [&](std::vector<Transform*> list) {
        return nameOf(MethodExtensionForTransform::GetClosestChild(&self->transform(), list));
    };
    // Right and Left tie at 2, so list order decides. The next check swaps them and gets the other
    // one.
    EXPECT_EQ(closest({&far->transform(), &right->transform(), &left->transform()}), "Right");
    EXPECT_EQ(closest({&far->transform(), &left->transform(), &right->transform()}), "Left");
    EXPECT_EQ(closest({&left->transform(), &deep->transform()}), "Deep") << "in the world, depth included";
    // A null entry is passed over and does not end the search; an empty list gives null.
    EXPECT_EQ(closest({nullptr, &far->transform()}), "Far");
    EXPECT_EQ(closest({}), "null");
}

// A branch is searched whether or not its top matches: "LEAFY" is found under "Branch", and "leaf"
// under "LEAFY". "Lea" is shorter than the prefix and fails.
TEST_F(HelpersTest, FindAllChildWithStartNameIgnoresCaseAtAnyDepth) {
    GameObject* root = object("Leaf");  // the object itself is not a descendant
    GameObject* a = object("leafA", {}, root);
    object("stem", {}, a);
    GameObject* b = object("Branch", {}, root);
    GameObject* c = object("LEAFY", {}, b);
    object("leaf", {}, c);
    object("Lea", {}, b);
    // The results come parent before child and branch by branch, the same order in which walk
    // visits objects.
    EXPECT_EQ(namesOf(MethodExtensionForTransform::FindAllChildWithStartName(&root->transform(), "Leaf")),
              (Names{"leafA", "LEAFY", "leaf"}));
    EXPECT_EQ(namesOf(MethodExtensionForTransform::FindAllChildWithStartName(&root->transform(), "")),
              (Names{"leafA", "stem", "Branch", "LEAFY", "leaf", "Lea"}))
        << "every name starts with nothing";
    EXPECT_TRUE(MethodExtensionForTransform::FindAllChildWithStartName(nullptr, "Leaf").empty());
}

// Each child carries a probe tagged with its own name, so the journal records the order in which
// onDestroy ran.
TEST_F(HelpersTest, DestoryAllChildDestroysAtOnceLastFirst) {
    GameObject* root = object("Root");
    for (const char* n : {"a", "b", "c"}) object(n, {}, root)->addComponent<DestroyProbe>()->tag = n;
    // Going from the last child to the first means the indices of the children still waiting do
    // not shift as others are removed.
    MethodExtensionForTransform::DestoryAllChild(&root->transform());
    EXPECT_EQ(root->childCount(), 0) << "gone before the frame ends";
    EXPECT_EQ(helperJournal(), (Names{"c", "b", "a"}));
    MethodExtensionForTransform::DestoryAllChild(nullptr);
    frame();
}

// The three forms take an object, a transform or any component, and each one acts on the whole
// object behind it.
TEST_F(HelpersTest, SetActiveChangesOnlyWhatDiffers) {
    GameObject* o = object("Lamp");
    auto* probe = o->addComponent<DestroyProbe>();
    GameObjectTools::SetActive(o, false);
    EXPECT_FALSE(o->activeSelf());
    GameObjectTools::SetActive(&o->transform(), true);
    EXPECT_TRUE(o->activeSelf());
    GameObjectTools::SetActive(probe, false);
    EXPECT_FALSE(o->activeSelf());
    // The cast selects the component overload; a null component has no object to switch, so
    // nothing happens.
    GameObjectTools::SetActive(static_cast<Component*>(nullptr), true);
}

// An index outside the list matches no entry, so everything goes off. That holds for 7 with four
// entries and for -1.
TEST_F(HelpersTest, SetActiveByIndexKeepsOnlyThatEntry) {
    std::vector<GameObject*> gos;
    for (const char* n : {"a", "b", "c", "d"}) gos.push_back(object(n));
    const std::pair<int, std::vector<bool>> cases[] = {
        {1, {false, true, false, false}},
        {3, {false, false, false, true}},
        {0, {true, false, false, false}},
        {7, {false, false, false, false}},   // outside: all off
        {-1, {false, false, false, false}},
    };
    for (const auto& [index, expected] : cases) {
        // Each case starts with every entry on. Without this, the entries switched off by the case
        // before would already look right.
        for (GameObject* g : gos) g->setActive(true);
        GameObjectTools::SetActive(gos, index);
        std::vector<bool> active;
        for (GameObject* g : gos) active.push_back(g->activeSelf());
        EXPECT_EQ(active, expected) << "index " << index;
    }
    // The null entry sits at index 4, the very one being selected, so the call has to pass over it
    // even when it would be switched on.
    gos.push_back(nullptr);
    GameObjectTools::SetActive(gos, 4);
}

// The template has its own position and scale so that the reset shows: the copy starts at local
// zero with scale one, not at (3, 3, 0) with scale 4.
TEST_F(HelpersTest, CreateEntityCopiesUnderTheParentNamedLikeTheTemplate) {
    GameObject* prefab = object("Flower", {3, 3, 0});
    prefab->transform().setLocalScale({4, 4, 4});
    object("Petal", {1, 0, 0}, prefab);
    GameObject* parent = object("Garden", {10, 0, 0});

    GameObject* copy = GameObjectTools::CreateEntity(prefab, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, prefab);
    EXPECT_EQ(copy->name(), "Flower");
    EXPECT_EQ(copy->parent(), parent);
    expectNear(copy->transform().localPosition(), {0, 0, 0});
    expectNear(copy->transform().localScale(), {1, 1, 1});
    ASSERT_NE(copy->find("Petal"), nullptr) << "children come along";

    // The mark is cut from the end of the name. In "Tree (Clone)" the space before it goes too,
    // leaving "Tree".
    prefab->setName("Bush(Clone)");
    EXPECT_EQ(GameObjectTools::CreateEntity(prefab, &parent->transform())->name(), "Bush") << "no copy mark";
    prefab->setName("Tree (Clone)");
    // The parent may be left out; the copy's name is worked out in the same way.
    EXPECT_EQ(GameObjectTools::CreateEntity(prefab)->name(), "Tree");
    EXPECT_EQ(GameObjectTools::CreateEntity(static_cast<GameObject*>(nullptr), parent), nullptr);
}

// The registered function builds the object under the parent it is given. CreateEntity then resets
// the placement but keeps the name "Burst" that the function chose.
TEST_F(HelpersTest, CreateEntityFromATemplatePath) {
    engine.registerTemplate("Particle/Test", [](GameObject* parent) {
        GameObject* o = GameObject::create("Burst", parent);
        // Values other than the defaults, so that the checks for zero position and unit scale
        // prove a reset took place.
        o->transform().setLocalPosition({7, 7, 7});
        o->transform().setLocalScale({3, 3, 3});
        return o;
    });
    GameObject* parent = object("Holder", {1, 2, 0});
    GameObject* made = GameObjectTools::CreateEntity("Particle/Test", parent);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "Burst");
    EXPECT_EQ(made->parent(), parent);
    expectNear(made->transform().localPosition(), {0, 0, 0});
    expectNear(made->transform().localScale(), {1, 1, 1});

    // An unknown path gives null and a log line, and adds no half-made child: the parent still has
    // just the one from before.
    EXPECT_EQ(GameObjectTools::CreateEntity("Particle/Nothing", &parent->transform()), nullptr);
    EXPECT_TRUE(log::contains("CreateEntity: there is no template at \"Particle/Nothing\""));
    EXPECT_EQ(parent->childCount(), 1);
}

// Objects stop being alive as soon as Destroy returns; the frame at the end comes after those
// checks.
TEST_F(HelpersTest, DestroyTakesObjectsOrTheObjectsOfComponents) {
    GameObject* a = object("a");
    GameObject* b = object("b");
    GameObject* c = object("c");
    GameObject* d = object("d");
    GameObjectTools::Destroy(a);
    GameObjectTools::Destroy(b->addComponent<DestroyProbe>());
    EXPECT_FALSE(a->alive());
    EXPECT_FALSE(b->alive()) << "the component's whole object";
    // The null in the middle must not stop the loop, or d behind it would survive.
    std::vector<DestroyProbe*> probes{c->addComponent<DestroyProbe>(), nullptr, d->addComponent<DestroyProbe>()};
    GameObjectTools::Destroy(probes);
    EXPECT_FALSE(c->alive());
    EXPECT_FALSE(d->alive());
    GameObjectTools::Destroy(static_cast<GameObject*>(nullptr));
    frame();
}

// Both directions keep the order of the input and leave out gaps, so a result can be shorter than
// its list and indices need not line up.
TEST_F(HelpersTest, TransformToolsConvertListsBothWaysSkippingMissingOnes) {
    GameObject* a = object("a");
    GameObject* b = object("b");
    GameObject* gone = object("gone");
    // The pointer to this object is still not null, so the conversion has to look at whether the
    // object is alive as well as testing for null.
    destroy(gone);
    std::vector<Transform*> trans = TransformTools::ToTransforms({a, nullptr, gone, b});
    EXPECT_EQ(trans, (std::vector<Transform*>{&a->transform(), &b->transform()}));
    EXPECT_EQ(TransformTools::ToGameObjects({&b->transform(), nullptr, &a->transform()}),
              (std::vector<GameObject*>{b, a}));
}
