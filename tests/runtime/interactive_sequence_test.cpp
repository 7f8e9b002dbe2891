/*
 * Runs step sequences and checks which step is current, which are enabled, and what happens at the
 * finish. A UIInteractiveManager gathers the active steps below it, switches them off and plays
 * them one at a time; a step reports that it is done, and the manager moves currentIndex on. The
 * index is -1 before play, and equals the number of steps once the sequence has finished. The
 * tests build a tool inside a BuildScope, let one frame start it, and then complete steps by hand
 * or advance the clock. Play order is read from the shared journal.
 */
#include "runtime_test_support.h"

#include "runtime/steps/DelayOneTime.h"
#include "runtime/DestroyByTime.h"
#include "runtime/steps/SendEventOneTime.h"
#include "runtime/steps/SendMessageOneTime.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "runtime/steps/UIInteractiveTriggerItem.h"
#include "runtime/steps/MarkFlight.h"

namespace fltest {

// A sequence step that waits until the test completes it with NextStep().
class WaitStep : public fl::UIInteractiveItem {
    FL_COMPONENT(WaitStep, fl::UIInteractiveItem)
    std::string tag = "step";
    // Counts Init calls, to show that a step is prepared once, and not at all when it is left out
    // of the sequence.
    int inits = 0;
    int plays = 0;

    void Init() override { ++inits; }
    // Notes the call and does not complete the step, so the sequence stays here until the test
    // moves it on.
    void Play() override {
        ++plays;
        journal().push_back(tag + ".Play");
        UIInteractiveItem::Play();
    }
};

FL_REGISTER_COMPONENT(WaitStep) {}

namespace {

using namespace fl;

struct SequenceTest : RuntimeTest {
    GameObject* tool = nullptr;
    UIInteractiveManager* sequence = nullptr;
    std::vector<WaitStep*> steps;

    // A tool holding the sequence, with one child per step tag.
    void makeTool(const std::vector<std::string>& tags, bool autoPlay = true) {
        // Inside the scope the tags and AutoPlayFirst are set before the components wake. Tests
        // that need more fields open an outer scope around this call and set them there.
        Engine::BuildScope scope;
        tool = GameObject::create("Tool");
        sequence = tool->addComponent<UIInteractiveManager>();
        sequence->AutoPlayFirst = autoPlay;
        for (const std::string& tag : tags) {
            auto* s = GameObject::create(tag, tool)->addComponent<WaitStep>();
            s->tag = tag;
            // Appended, not replaced, so steps[i] matches tags[i] as long as a test calls this
            // once.
            steps.push_back(s);
        }
    }
    std::vector<bool> enabledSteps() const {
        std::vector<bool> out;
        for (WaitStep* s : steps) out.push_back(s->enabled());
        return out;
    }
};

TEST_F(SequenceTest, StepsAreTheActiveOnesInTreeOrder) {
    WaitStep *self, *a, *a1, *hidden, *b;
    {
        Engine::BuildScope scope;
        tool = GameObject::create("Tool");
        sequence = tool->addComponent<UIInteractiveManager>();
        sequence->AutoPlayFirst = false;
        // Order is depth first: the tool's own step, then A, then A's child A1, then B. Hidden
        // would sit between A1 and B but is inactive, which leaves four of the five steps.
        self = tool->addComponent<WaitStep>();
        GameObject* ga = GameObject::create("A", tool);
        a = ga->addComponent<WaitStep>();
        a1 = GameObject::create("A1", ga)->addComponent<WaitStep>();
        GameObject* gh = GameObject::create("Hidden", tool);
        hidden = gh->addComponent<WaitStep>();
        gh->setActive(false);
        b = GameObject::create("B", tool)->addComponent<WaitStep>();
    }
    frame();
    // Must be an assertion, since the loop below indexes four items.
    ASSERT_EQ(sequence->items.size(), 4u);
    const std::vector<WaitStep*> expected{self, a, a1, b};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sequence->items[i].get(), expected[i]) << i;
        EXPECT_EQ(expected[i]->inits, 1) << i;
        EXPECT_FALSE(expected[i]->enabled()) << i << ": switched off at start-up";
    }
    EXPECT_EQ(hidden->inits, 0) << "an inactive child's steps are not part of the sequence";
    EXPECT_EQ(sequence->currentIndex, -1);
    EXPECT_FALSE(sequence->isPlaying());
}

TEST_F(SequenceTest, StepsPlayOneAtATimeUntilTheSequenceFinishes) {
    makeTool({"tap", "drag", "leave"});
    frame();
    EXPECT_EQ(sequence->currentIndex, 0);
    EXPECT_TRUE(sequence->isPlaying());
    EXPECT_EQ(enabledSteps(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(log::contains("PlayNextTool"));

    // The change of step takes effect within the call: the old step is off and the new one on
    // without a frame passing.
    steps[0]->NextStep();
    EXPECT_EQ(sequence->currentIndex, 1);
    EXPECT_EQ(enabledSteps(), (std::vector<bool>{false, true, false}));
    steps[1]->NextStep();
    steps[2]->NextStep();
    EXPECT_TRUE(sequence->isFinish);
    // One past the last index, 2.
    EXPECT_EQ(sequence->currentIndex, 3);
    EXPECT_FALSE(sequence->isPlaying());
    EXPECT_EQ(enabledSteps(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(journal(), (Journal{"tap.Play", "drag.Play", "leave.Play"}));

    steps[2]->NextStep();
    EXPECT_EQ(sequence->currentIndex, 3) << "a finished sequence stays finished";
    EXPECT_TRUE(sequence->isFinish);
}

TEST_F(SequenceTest, AStepCallingNextStepTwiceAdvancesTwice) {
    makeTool({"one", "two", "three"});
    frame();
    steps[0]->NextStep();
    // NextStep does not ask whether the caller is current. The first call moves 0 to 1, and the
    // second, from a step already switched off, moves 1 to 2. NextStepWhileCurrent is the form
    // that checks.
    steps[0]->NextStep();
    EXPECT_EQ(sequence->currentIndex, 2);
    EXPECT_EQ(enabledSteps(), (std::vector<bool>{false, false, true}));
}

TEST_F(SequenceTest, PlayOnAFinishedSequenceRestartsFromTheFirstStep) {
    makeTool({"one", "two"});
    frame();
    // Jumps straight from index 0 to the end; step "two" is not played.
    sequence->Finish();
    EXPECT_TRUE(sequence->isFinish);
    EXPECT_EQ(sequence->currentIndex, 2);
    sequence->Play();
    EXPECT_FALSE(sequence->isFinish);
    EXPECT_EQ(sequence->currentIndex, 0);
    // Once from the automatic start in the first frame and once from Play().
    EXPECT_EQ(steps[0]->plays, 2);
    EXPECT_EQ(enabledSteps(), (std::vector<bool>{true, false}));
}

TEST_F(SequenceTest, WithoutAutoPlayTheSequenceWaitsToBePlayedByName) {
    makeTool({"one", "two"}, false);
    frame();
    EXPECT_EQ(sequence->currentIndex, -1);
    EXPECT_TRUE(journal().empty());
    // sendMessage returns how many receivers it reached. The last argument names the component
    // meant; the Finish call below does without it.
    EXPECT_EQ(engine.sendMessage(tool, "Play", {}, "UIInteractiveManager"), 1);
    EXPECT_EQ(sequence->currentIndex, 0);
    EXPECT_EQ(engine.sendMessage(tool, "PlayNext", {}, "UIInteractiveManager"), 1);
    EXPECT_EQ(sequence->currentIndex, 1);
    EXPECT_EQ(engine.sendMessage(tool, "Finish"), 1);
    EXPECT_TRUE(sequence->isFinish);
}

TEST_F(SequenceTest, ASequenceWithoutStepsFinishesWhenPlayed) {
    makeTool({});
    frame();
    EXPECT_TRUE(sequence->isFinish);
    // With no steps, index 0 already equals the number of steps, so the automatic start ends in a
    // finish.
    EXPECT_EQ(sequence->currentIndex, 0);
}

TEST_F(SequenceTest, PlayedBeforeItsStartUpItStillRunsItsSteps) {
    makeTool({"one", "two"}, false);
    // Play has to prepare the steps itself here. The start-up in the following frame must then
    // neither prepare them again nor switch off the step already playing, which the count of 1 and
    // the enabled first step confirm.
    sequence->Play();  // a level starting the tool before the first frame
    EXPECT_EQ(sequence->currentIndex, 0);
    frame();
    EXPECT_EQ(sequence->currentIndex, 0);
    EXPECT_EQ(steps[0]->inits, 1);
    EXPECT_EQ(enabledSteps(), (std::vector<bool>{true, false}));
}

TEST_F(SequenceTest, RuntimeStepsWaitSendAndCompleteInARunningSequence) {
    GameObject* level = GameObject::create("Level");
    level->addComponent<Probe>()->tag = "level";
    DelayOneTime* delay;
    WaitStep* last;
    {
        Engine::BuildScope scope;
        tool = GameObject::create("Tool");
        sequence = tool->addComponent<UIInteractiveManager>();
        // The children give the step order: Wait is 0, Tell 1, Event 2, Last 3.
        delay = GameObject::create("Wait", tool)->addComponent<DelayOneTime>();
        delay->delayTime = 0.5f;
        auto* send = GameObject::create("Tell", tool)->addComponent<SendMessageOneTime>();
        send->myMessage = MyMessage(level, "Play");
        // Left without a triggerGO, so it logs that and completes all the same.
        GameObject::create("Event", tool)->addComponent<SendEventOneTime>();
        last = GameObject::create("Last", tool)->addComponent<WaitStep>();
        last->tag = "last";
    }
    frame();
    EXPECT_EQ(sequence->currentIndex, 0);
    engine.advance(0.3f);
    EXPECT_EQ(sequence->currentIndex, 0) << "still waiting";
    EXPECT_TRUE(journal().empty());
    // 0.6 in total passes the delay of 0.5. The wait ends, Tell sends its message, Event
    // completes, and Last begins and holds the sequence at index 3, all within this advance.
    engine.advance(0.3f);
    EXPECT_EQ(journal(), (Journal{"level.Play", "last.Play"}));
    EXPECT_EQ(sequence->currentIndex, 3);
    EXPECT_TRUE(log::contains("triggerGO is null"));
    EXPECT_FALSE(delay->enabled());
    EXPECT_TRUE(last->enabled());
}

TEST_F(SequenceTest, AnEventStepWithATargetCompletesQuietlyAndSendsNothing) {
    GameObject* level = GameObject::create("Level");
    level->addComponent<Probe>()->tag = "level";
    {
        Engine::BuildScope scope;
        tool = GameObject::create("Tool");
        sequence = tool->addComponent<UIInteractiveManager>();
        auto* ev = GameObject::create("Event", tool)->addComponent<SendEventOneTime>();
        // With a target set the step is still silent: the level's probe would have journalled a
        // "Play". As the only step, it finishes the sequence in the first frame.
        ev->triggerGO = level;
        EXPECT_EQ(ev->eventName, "Play");
    }
    frame();
    EXPECT_TRUE(sequence->isFinish);
    EXPECT_TRUE(journal().empty());
    EXPECT_FALSE(log::contains("triggerGO is null"));
}

TEST_F(SequenceTest, AWaitInterruptedByARestartDoesNotPushTheSequenceOn) {
    DelayOneTime* delay;
    {
        Engine::BuildScope scope;
        tool = GameObject::create("Tool");
        sequence = tool->addComponent<UIInteractiveManager>();
        // `steps` holds just the two WaitSteps, so steps[1] is Drag, at index 2 of the sequence.
        steps.push_back(GameObject::create("Tap", tool)->addComponent<WaitStep>());
        delay = GameObject::create("Wait", tool)->addComponent<DelayOneTime>();
        EXPECT_EQ(delay->delayTime, 1.0f);
        steps.push_back(GameObject::create("Drag", tool)->addComponent<WaitStep>());
    }
    frame();
    steps[0]->NextStep();
    EXPECT_EQ(sequence->currentIndex, 1);
    engine.advance(0.5f);
    // Restarts halfway through the wait of 1.0. The next advance runs past the moment the old wait
    // was due, and a completion from it would have moved the index from 0 to 1.
    sequence->Play();
    engine.advance(1.0f);
    EXPECT_EQ(sequence->currentIndex, 0) << "the dropped wait did not complete the restarted first step";
    steps[0]->NextStep();
    // The index went to 1 with the call above, and the new wait counts from there: 1.1 covers its
    // full 1.0 and leads to Drag.
    engine.advance(1.1f);
    EXPECT_EQ(sequence->currentIndex, 2) << "a fresh wait runs its full second";
}

TEST_F(SequenceTest, TheObjectAStepActsOn) {
    // Stays open to the end of the test, so the objects are asked before the scope closes.
    Engine::BuildScope scope;
    // The tool holds a child that holds the sequence and its steps.
    GameObject* toolA = GameObject::create("ToolA");
    GameObject* seqA = GameObject::create("Sequence", toolA);
    seqA->addComponent<UIInteractiveManager>();
    // A step beside its sequence acts on the parent object, here ToolA. A step on a direct child
    // of the sequence acts on the sequence's object, and one deeper down acts on its own.
    auto* onSequence = seqA->addComponent<WaitStep>();
    // The tool holds the sequence; its children hold the steps.
    GameObject* toolB = GameObject::create("ToolB");
    toolB->addComponent<UIInteractiveManager>();
    auto* onChild = GameObject::create("Step", toolB)->addComponent<WaitStep>();
    auto* onGrandchild = GameObject::create("Deep", &onChild->gameObject())->addComponent<WaitStep>();
    // A sequence at the root holding its own steps.
    GameObject* lone = GameObject::create("Lone");
    lone->addComponent<UIInteractiveManager>();
    // There is no parent to act on, so the root itself is used.
    auto* onRoot = lone->addComponent<WaitStep>();
    // An explicit object wins.
    auto* chosen = GameObject::create("Chosen", toolB)->addComponent<WaitStep>();
    GameObject* other = GameObject::create("Other");
    chosen->InteractiveItem = other;

    struct Case {
        WaitStep* step;
        GameObject* actsOn;
    };
    for (Case c : {Case{onSequence, toolA}, Case{onChild, toolB}, Case{onGrandchild, &onGrandchild->gameObject()},
                   Case{onRoot, lone}, Case{chosen, other}}) {
        // This() has to come before the next check, because it stores what it finds in
        // InteractiveItem.
        EXPECT_EQ(c.step->This(), c.actsOn) << c.step->gameObject().name();
        EXPECT_EQ(c.step->InteractiveItem.get(), c.actsOn) << "kept for later";
    }
}

TEST_F(SequenceTest, NextStepWithoutASequenceIsLoggedAndHarmless) {
    auto* stray = GameObject::create("Stray")->addComponent<WaitStep>();
    stray->NextStep();
    EXPECT_TRUE(log::contains("NextStep has no step sequence"));
}

TEST_F(SequenceTest, TheMarkIsHiddenAtStartUpAndShownTwoSecondsAfterFinishing) {
    GameObject* tick;
    {
        Engine::BuildScope scope;
        tick = GameObject::create("Tick");
        // Called inside the outer scope so that the mark fields below are set before the sequence
        // starts; its start-up is what hides the mark.
        makeTool({"one"});
        sequence->MarkWhenFinish = true;
        sequence->mark = tick;
    }
    frame();
    EXPECT_FALSE(tick->activeSelf());
    steps[0]->NextStep();
    EXPECT_TRUE(sequence->isFinish);
    // The mark appears 2 seconds after the finish: not yet at 1.9, visible at 2.1.
    engine.advance(1.9f);
    EXPECT_FALSE(tick->activeSelf());
    engine.advance(0.2f);
    EXPECT_TRUE(tick->activeSelf());
    // The reports about a missing mark contain this word, so its absence shows that neither was
    // logged.
    EXPECT_FALSE(log::contains("mark"));
}

TEST_F(SequenceTest, AMarkKeptForTheCallWaitsForShowMarkAndFliesFromWhereItIsAsked) {
    GameObject* tick;
    {
        Engine::BuildScope scope;
        tick = GameObject::create("Tick");
        // x = 4 is where the flights recorded below must end.
        tick->transform().setPosition({4, 1, 0});
        makeTool({"one"});
        sequence->MarkWhenCall = true;
        sequence->mark = tick;
    }
    std::vector<std::string> flights;
    // Writes each flight as "start>end" using whole x values, with "-" when no start was given. It
    // refers to the local `flights`, so it must be removed before the test returns.
    mark_flight::setFlight([&](const Vec3* start, Vec3 end) {
        flights.push_back((start ? std::to_string(static_cast<int>(start->x)) : std::string("-")) + ">" +
                          std::to_string(static_cast<int>(end.x)));
    });
    frame();
    EXPECT_FALSE(tick->activeSelf());
    steps[0]->NextStep();
    engine.advance(3.0f);
    EXPECT_FALSE(tick->activeSelf()) << "finishing does not show a mark kept for the call";
    EXPECT_TRUE(flights.empty());
    // Flies from the given point to the mark's own place, which gives "-2>4". The mark itself
    // shows up after the 2.1 that follow.
    sequence->ShowMark(Vec3{-2, 0, 0});
    EXPECT_EQ(flights, (std::vector<std::string>{"-2>4"}));
    engine.advance(2.1f);
    EXPECT_TRUE(tick->activeSelf());
    sequence->ShowMark();
    EXPECT_EQ(flights, (std::vector<std::string>{"-2>4", "->4"}));
    // Use EXPECT rather than ASSERT above this line: an early return would leave a function behind
    // that refers to a local already gone.
    mark_flight::setFlight({});
}

TEST_F(SequenceTest, AMissingMarkIsReportedAndTheSequenceStillFinishes) {
    {
        Engine::BuildScope scope;
        makeTool({"one"});
        // `mark` stays empty on purpose. The lack is reported twice, at start-up and again when
        // the sequence finishes.
        sequence->MarkWhenFinish = true;
    }
    frame();
    EXPECT_TRUE(log::contains("Tool 缺少mark"));
    steps[0]->NextStep();
    EXPECT_TRUE(sequence->isFinish);
    EXPECT_TRUE(log::contains("Missing mark:Tool"));
}

TEST_F(SequenceTest, FinishingWithEffectLeavesAStarThatCleansItselfUp) {
    // The star is found by this template name, so it must be registered before the sequence
    // finishes.
    engine.registerTemplate("Particle/Star", [](GameObject* parent) { return GameObject::create("Star", parent); });
    GameObject* stage;
    {
        Engine::BuildScope scope;
        stage = GameObject::create("Stage");
        makeTool({"one"});
        tool->transform().setParent(stage, false);
        tool->transform().setLocalPosition({2, 3, 0});
        sequence->effectWhenFinish = true;
    }
    frame();
    steps[0]->NextStep();
    // The star is placed under the tool's parent, beside the tool.
    GameObject* star = stage->find("Star");
    ASSERT_NE(star, nullptr);
    const Vec3 at = star->transform().position();
    EXPECT_FLOAT_EQ(at.x, 2);
    EXPECT_FLOAT_EQ(at.y, 3);
    // x and y are those of the tool; z is -1 where the tool's is 0.
    EXPECT_FLOAT_EQ(at.z, -1);
    ASSERT_NE(star->getComponent<DestroyByTime>(), nullptr);
    // Set by the effect in place of the component's default of 1.5, so the star is there at 4.9
    // and gone at 5.1.
    EXPECT_EQ(star->getComponent<DestroyByTime>()->time, 5.0f);
    // A handle turns empty when its object is destroyed; the raw pointer would dangle.
    Handle<GameObject> starHandle(star);
    engine.advance(4.9f);
    EXPECT_TRUE(starHandle);
    engine.advance(0.2f);
    EXPECT_FALSE(starHandle);
}

TEST_F(SequenceTest, FinishingWithAMissingStarStillFinishes) {
    {
        Engine::BuildScope scope;
        makeTool({"one"});
        sequence->effectWhenFinish = true;
    }
    frame();
    steps[0]->NextStep();
    EXPECT_TRUE(sequence->isFinish);
    // No template was registered in this test. The log names it, and the finish goes through.
    EXPECT_TRUE(log::contains("Particle/Star"));
}

TEST_F(SequenceTest, AStepThatAlsoTellsTheLevelMovesItsSequenceOnOnce) {
    // The level answers the step's notice by pushing the sequence on; the
    // step's own completion after that must not push it a second time.
    makeTool({"drag", "effect", "leave"});
    frame();
    sequence->PlayNext();  // the level's answer
    EXPECT_FALSE(steps[0]->IsCurrentStep());
    EXPECT_TRUE(steps[1]->IsCurrentStep());
    // Step 0 is no longer current, so its completion is refused and the index stays at 1. The same
    // call from step 1 is accepted and moves it to 2.
    EXPECT_FALSE(steps[0]->NextStepWhileCurrent());
    EXPECT_EQ(sequence->currentIndex, 1);
    EXPECT_TRUE(steps[1]->NextStepWhileCurrent());
    EXPECT_EQ(sequence->currentIndex, 2);
    EXPECT_EQ(journal(), (Journal{"drag.Play", "effect.Play", "leave.Play"}));
}

TEST_F(SequenceTest, AStepOfAnIdleOrFinishedSequenceIsNotCurrent) {
    makeTool({"one"}, false);
    frame();
    // The index is -1 while idle and 1 after the finish, and neither matches this step at index 0.
    EXPECT_FALSE(steps[0]->IsCurrentStep());
    EXPECT_FALSE(steps[0]->NextStepWhileCurrent());
    EXPECT_EQ(sequence->currentIndex, -1);
    sequence->Play();
    EXPECT_TRUE(steps[0]->NextStepWhileCurrent());
    EXPECT_TRUE(sequence->isFinish);
    EXPECT_FALSE(steps[0]->NextStepWhileCurrent());
}

TEST_F(SequenceTest, ATriggerItemSendsItsNamedMessageAndWaitsLikeAnyStep) {
    UIInteractiveTriggerItem* trigger = nullptr;
    GameObject* receiver = nullptr;
    {
        Engine::BuildScope scope;
        makeTool({"after"});
        receiver = GameObject::create("Receiver");
        receiver->addComponent<Probe>()->tag = "receiver";
        trigger = GameObject::create("Trigger", tool)->addComponent<UIInteractiveTriggerItem>();
        trigger->triggerGO = receiver;
        // makeTool created "after" first, so the trigger has to be moved ahead of it to become
        // step 0. This has to happen before the start-up collects the steps.
        trigger->transform().setAsFirstSibling();
    }
    frame();
    EXPECT_TRUE(trigger->IsCurrentStep());
    // Sending leaves the step current, so it can send again; NextStep is what completes it. The
    // default message name is "Play".
    trigger->SendEvent();
    EXPECT_EQ(journal(), (Journal{"receiver.Play"}));
    EXPECT_TRUE(trigger->IsCurrentStep());
    // The receiver has no method of this name. The failed send is logged and the sequence does not
    // move.
    trigger->triggerEventName = "Nobody";
    trigger->SendEvent();
    EXPECT_TRUE(log::contains("message \"Nobody\" to \"Receiver\" had no receiver"));
    trigger->NextStep();
    EXPECT_EQ(journal(), (Journal{"receiver.Play", "after.Play"}));
    trigger->triggerGO.reset();
    trigger->SendEvent();  // nothing to send to: nothing happens
    EXPECT_EQ(journal().size(), 2u);
}

}  // namespace
}  // namespace fltest
