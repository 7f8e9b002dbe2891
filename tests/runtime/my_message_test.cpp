/*
 * Checks how a MyMessage reaches its receivers: the components on the target object that
 * registered an operation under the message name, optionally narrowed to one component name. The
 * receivers write into the journal, whose content and order show who was reached. The result of
 * SendMessage() tells whether there was a living target, not whether somebody answered.
 */
#include "runtime_test_support.h"

#include "runtime/MyMessage.h"

namespace fltest {
namespace {

using namespace fl;

struct MyMessageTest : RuntimeTest {
    GameObject* target = nullptr;
    MyMessageTest() {
        target = GameObject::create("Target");
        target->addComponent<Probe>()->tag = "a";
        target->addComponent<Probe>()->tag = "b";
        target->addComponent<OtherProbe>();
        target->addComponent<LifeProbe>();  // has no "Play"
        // LifeProbe writes start-up lines into the same journal, so what adding it may have
        // written is dropped before a test compares the content.
        journal().clear();
    }
};

TEST_F(MyMessageTest, DefaultsAreAPlayMessageWithoutTarget) {
    MyMessage m;
    EXPECT_EQ(m.MessageName, "Play");
    EXPECT_TRUE(m.ComponentName.empty());
    EXPECT_TRUE(isEmpty(m.value));
    EXPECT_FALSE(m.SendMessage());
    EXPECT_TRUE(journal().empty());
}

TEST_F(MyMessageTest, DeliveryWithAndWithoutAComponentName) {
    struct Case {
        std::string componentName;
        Journal reached;
    };
    const Case cases[] = {
        {"", {"a.Play", "b.Play", "other.Play"}},
        {"OtherProbe", {"other.Play"}},
        {"Probe", {"a.Play", "b.Play"}},
        {"ParticleManager", {}},  // a component the target does not carry
    };
    // The target carries two Probes, so the name "Probe" reaches both, in the order they were
    // added. The name it does not carry reaches nobody and still returns true.
    for (const Case& c : cases) {
        journal().clear();
        MyMessage m(target, "Play", c.componentName);
        EXPECT_TRUE(m.SendMessage()) << c.componentName;
        EXPECT_EQ(journal(), c.reached) << c.componentName;
    }
}

TEST_F(MyMessageTest, TheValueTravelsWithTheMessage) {
    GameObject* tool = GameObject::create("Brush");
    MyMessage m(target, "Show", "", Handle<GameObject>(tool));
    EXPECT_TRUE(m.SendMessage());
    // OtherProbe and LifeProbe register no "Show", so only the two Probes answer, each with the
    // name of the object passed as the value.
    EXPECT_EQ(journal(), (Journal{"a.Show:Brush", "b.Show:Brush"}));
}

TEST_F(MyMessageTest, AnOperationNobodyHasIsNotAnError) {
    MyMessage m(target, "NoSuchStep");
    EXPECT_TRUE(m.SendMessage());
    EXPECT_TRUE(journal().empty());
    EXPECT_FALSE(log::contains("NoSuchStep"));
}

TEST_F(MyMessageTest, ATargetThatIsGoneIsNotSent) {
    MyMessage m(target, "Play");
    // The message was built while the target lived, so it must notice at sending time that the
    // object is gone.
    engine.destroy(target);
    EXPECT_FALSE(m.SendMessage());
    EXPECT_TRUE(journal().empty());
    EXPECT_FALSE(MyMessage::SendMessageOneTime(static_cast<GameObject*>(nullptr), "Play"));
    EXPECT_TRUE(log::contains("has no target"));
}

TEST_F(MyMessageTest, StaticFormsReachTheObjectOrItsTransform) {
    EXPECT_TRUE(MyMessage::SendMessageOneTime(target, "Play", "OtherProbe"));
    // A transform stands for the object it belongs to, hence the same entry twice.
    EXPECT_TRUE(MyMessage::SendMessageOneTime(&target->transform(), "Play", "OtherProbe"));
    EXPECT_EQ(journal(), (Journal{"other.Play", "other.Play"}));
}

TEST_F(MyMessageTest, FromCopiesTheAddressButNotTheValue) {
    MyMessage original(target, "Show", "Probe", Handle<GameObject>(target));
    MyMessage copy = MyMessage::From(original);
    EXPECT_EQ(copy.TargetGO.get(), target);
    EXPECT_EQ(copy.MessageName, "Show");
    EXPECT_EQ(copy.ComponentName, "Probe");
    EXPECT_TRUE(isEmpty(copy.value));
}

}  // namespace
}  // namespace fltest
