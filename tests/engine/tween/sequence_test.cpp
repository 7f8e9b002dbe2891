/*
 * Checks that a sequence acts as one tween with its own timeline: it places items in time, starts
 * them when their turn comes and passes pause, kill and completion on to them. Once added, an item
 * is run by the sequence and no longer by its own handle, which only reports its state. Order is
 * tested through the journal, where callbacks write their names as they fire. Items must be added
 * before the first update; later or unsuitable ones are logged and leave the timeline as it was.
 */
#include "tween_fixture.h"

using namespace fl;
using namespace fl::tween;
using namespace fltest;

TEST_F(TweenTest, AppendJoinInsertAndIntervalLayOutTheTimeline) {
    GameObject* a = object("a");
    GameObject* b = object("b");
    Sequence s = sequence();
    // append() goes to the end of the timeline, join() starts together with the item appended
    // before it, and insert() takes an absolute time. The inserted move ends at 1.5, well inside
    // the timeline, so the length stays 1 + 1 + 0.5 + 0.5 = 3.
    s.append(moveXTo(a, 1, 1).setEase(Ease::Linear))          // 0 – 1
        .append(moveYTo(a, 1, 1).setEase(Ease::Linear))       // 1 – 2
        .join(scaleTo(a, 3, 1).setEase(Ease::Linear))         // 1 – 2, with the move in y
        .appendInterval(0.5f)                                 // 2 – 2.5
        .insert(0.5f, moveXTo(b, 2, 1).setEase(Ease::Linear)) // 0.5 – 1.5
        .append(moveXTo(b, 0, 0.5f).setEase(Ease::Linear));   // 2.5 – 3
    EXPECT_FLOAT_EQ(s.duration(), 3);
    EXPECT_FLOAT_EQ(s.fullDuration(), 3);

    run(0.5f);
    expectNear(a->transform().position(), {0.5f, 0, 0});
    EXPECT_EQ(a->transform().localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(b->transform().position().x, 0) << "not yet its time";
    run(1);  // 1.5
    expectNear(a->transform().position(), {1, 0.5f, 0});
    expectNear(a->transform().localScale(), {2, 2, 2});
    EXPECT_EQ(b->transform().position().x, 2);
    run(0.75f);  // 2.25: in the pause
    EXPECT_EQ(a->transform().position(), Vec3(1, 1, 0));
    EXPECT_EQ(b->transform().position().x, 2);
    run(0.5f);  // 2.75
    // The last move began at 2.5 from the 2 that the inserted move left, and is half done: 2 → 0
    // gives 1.
    EXPECT_NEAR(b->transform().position().x, 1, 1e-4f);
    EXPECT_TRUE(s.isActive());
    run(0.25f);
    EXPECT_EQ(b->transform().position().x, 0);
    EXPECT_FALSE(s.isActive());
    EXPECT_EQ(runningCount(), 0);
}

TEST_F(TweenTest, SequenceCallbacksComeInTimelineOrder) {
    GameObject* o = object("o");
    sequence()
        .append(moveXTo(o, 1, 1).onStart(note("x start")).onComplete(note("x done")))
        .appendCallback(note("call at 1"))
        .append(moveYTo(o, 1, 1).onStart(note("y start")).onComplete(note("y done")))
        .insertCallback(0.5f, note("call at 0.5"))
        .onStart(note("sequence start"))
        .onComplete(note("sequence done"));
    // Stops one 1/16 s frame short of 0.5, so the inserted call must not have come yet.
    run(0.4375f);
    EXPECT_EQ(journal, (std::vector<std::string>{"sequence start", "x start"}));
    run(2);
    // Three entries share the time 1: the ending item reports first, then the call, then the next
    // item starts. The call at 0.5 was added last but comes by its time, not by the order of
    // adding.
    EXPECT_EQ(journal, (std::vector<std::string>{"sequence start", "x start", "call at 0.5", "x done", "call at 1",
                                                 "y start", "y done", "sequence done"}));
}

TEST_F(TweenTest, AnItemReadsItsStartWhenTheSequenceReachesIt) {
    GameObject* o = object("o");
    sequence().appendInterval(0.5f).append(moveXBy(o, 1, 0.5f));
    run(0.25f);
    // Moved before the item's turn at 0.5, so the relative move has to end at 10 + 1 = 11 rather
    // than at 1.
    o->transform().setPosition({10, 0, 0});
    run(0.75f);
    EXPECT_EQ(o->transform().position().x, 11);
}

TEST_F(TweenTest, SequenceLoopsRestartAndYoyoAsAWhole) {
    // One loop: x goes 0 → 2 in half a second, a call, then half a second of rest.
    struct Case {
        LoopType type;
        float xAt1_25;  // a quarter into the second loop
        float xAt1_75;
        float xAtEnd;
    };
    // At 1.25 Restart is half way through the move (1), and at 1.75 it rests at 2. Yoyo mirrors
    // the time within the loop: 1.25 plays 0.75, still in the rest (2), and 1.75 plays 0.25, half
    // way back (1).
    const Case cases[] = {
        {LoopType::Restart, 1, 2, 2},
        {LoopType::Yoyo, 2, 1, 0},  // the second loop plays the first backwards
    };
    for (const Case& c : cases) {
        GameObject* o = object("o");
        int loops = 0, callbacks = 0;
        sequence()
            .append(moveXTo(o, 2, 0.5f).setEase(Ease::Linear))
            .appendCallback([&] { ++callbacks; })
            .appendInterval(0.5f)
            .setLoops(2, c.type)
            .onLoop([&] { ++loops; });
        run(1.25f);
        EXPECT_NEAR(o->transform().position().x, c.xAt1_25, 1e-4f) << static_cast<int>(c.type);
        run(0.5f);
        EXPECT_NEAR(o->transform().position().x, c.xAt1_75, 1e-4f) << static_cast<int>(c.type);
        run(0.25f);
        EXPECT_EQ(o->transform().position().x, c.xAtEnd);
        EXPECT_EQ(loops, 2);
        // The yoyo case passes the call a second time on its way back, but that pass must not
        // count.
        EXPECT_EQ(callbacks, c.type == LoopType::Restart ? 2 : 1) << "calls fire going forwards";
        EXPECT_EQ(runningCount(), 0);
    }
}

TEST_F(TweenTest, KillingASequenceStopsItsItemsSilently) {
    GameObject* o = object("o");
    Tween item = moveXTo(o, 4, 1).setEase(Ease::Linear).onComplete(note("item done"));
    Sequence s = sequence().append(item).appendCallback(note("call")).onComplete(note("sequence done"));
    run(0.5f);
    // Killing freezes things where they are: x stays at the half way value 2, and neither the
    // item, the call nor the sequence reports an end.
    s.kill();
    run(1);
    EXPECT_EQ(o->transform().position().x, 2);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(item.isActive());
    EXPECT_FALSE(s.isActive());
}

TEST_F(TweenTest, CompletingASequenceFinishesEveryItemOnce) {
    GameObject* o = object("o");
    Sequence s = sequence()
                     .append(moveXTo(o, 4, 1).onComplete(note("x done")))
                     .appendCallback(note("call"))
                     .append(scaleTo(o, 2, 1).onComplete(note("scale done")))
                     .onComplete(note("sequence done"));
    run(0.25f);
    // Only the first item has started by now. The rest must still run in timeline order, with the
    // scaling reaching its end without having been played.
    s.complete();
    EXPECT_EQ(o->transform().position().x, 4);
    EXPECT_EQ(o->transform().localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(journal, (std::vector<std::string>{"x done", "call", "scale done", "sequence done"}));
    // More time must not repeat any callback, so the journal stays at four entries.
    run(1);
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(TweenTest, ASequenceControlsItsItemsAndRefusesBadOnes) {
    GameObject* o = object("o");
    Tween started = scaleTo(o, 2, 1);
    // One frame is enough for the scaling to count as started, which makes it unfit for a sequence
    // later on.
    run(kStep);
    Tween item = moveXTo(o, 4, 1);
    Sequence s = sequence().append(item);
    EXPECT_TRUE(item.inSequence());
    // An item's own handle may not end it, as the sequence alone decides about its items; the call
    // is logged and the item stays active.
    item.kill();
    EXPECT_TRUE(log::contains("run by a sequence"));
    EXPECT_TRUE(item.isActive());

    s.append(started);
    EXPECT_TRUE(log::contains("already started"));
    s.append(item);
    EXPECT_TRUE(log::contains("already belongs to a sequence"));
    // An endless item would never let the sequence reach whatever follows it.
    s.append(moveYTo(o, 1, 1).setLoops(-1));
    EXPECT_TRUE(log::contains("endless item"));
    s.append(s);
    EXPECT_TRUE(log::contains("cannot contain itself"));
    // Still the length of the one accepted item, so the four refused calls left no gap or extra
    // time behind.
    EXPECT_FLOAT_EQ(s.duration(), 1);

    run(kStep);
    s.append(moveYTo(o, 1, 1));
    EXPECT_TRUE(log::contains("no new items once it has started"));
    EXPECT_FLOAT_EQ(s.duration(), 1);
}

TEST_F(TweenTest, SequencesNestAndWaitForTheirDelay) {
    GameObject* o = object("o");
    Sequence inner = sequence().append(moveXTo(o, 1, 0.5f)).append(moveYTo(o, 1, 0.5f));
    Sequence outer = sequence().appendInterval(0.25f).append(inner).append(scaleTo(o, 2, 0.5f));
    outer.setDelay(0.5f).onStart(note("outer start"));
    // The inner sequence counts as a single item of 0.5 + 0.5 = 1 s, which brings the total to
    // 2.25 s.
    EXPECT_FLOAT_EQ(outer.fullDuration(), 0.5f + 0.25f + 1 + 0.5f);
    // One frame before the delay ends, so not even onStart may have come.
    run(0.4375f);
    EXPECT_TRUE(journal.empty());
    // The inner sequence begins at 0.5 + 0.25 = 0.75. At 1.25 its move in x is done and its move
    // in y is only about to start.
    run(0.3125f + 0.5f);  // 1.25: the inner sequence is half way
    EXPECT_EQ(journal, (std::vector<std::string>{"outer start"}));
    EXPECT_EQ(o->transform().position(), Vec3(1, 0, 0));
    run(1);
    EXPECT_EQ(o->transform().position(), Vec3(1, 1, 0));
    EXPECT_EQ(o->transform().localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(runningCount(), 0);
}

TEST_F(TweenTest, ADestroyedItemIsSkippedAndTheSequenceGoesOn) {
    GameObject* gone = object("gone");
    GameObject* stays = object("stays");
    sequence()
        .append(moveXTo(gone, 1, 0.5f).onComplete(note("gone done")))
        .append(moveXTo(stays, 1, 0.5f).onComplete(note("stays done")))
        .onComplete(note("sequence done"));
    run(0.25f);
    // The item is half played when its object goes. It must neither report an end nor stop the
    // sequence, which still plays the next item and completes.
    engine.destroy(gone);
    run(1);
    EXPECT_EQ(stays->transform().position().x, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"stays done", "sequence done"}));
}

TEST_F(TweenTest, ASequenceBoundToAnObjectIsFoundAndKilledWithIt) {
    GameObject* door = object("door");
    Tween item = moveYBy(door, 2, 1);
    // setTarget() ties the sequence itself to the door, so that a search by object finds it.
    Sequence s = sequence().append(item).appendInterval(1).setTarget(door);
    EXPECT_EQ(tweenCount(door), 1) << "the sequence, not its item";
    s.pause();
    EXPECT_FALSE(item.isPlaying()) << "paused with its sequence";
    s.play();
    run(0.5f);
    EXPECT_TRUE(item.isPlaying());
    // The bound sequence is found under Channel::Value, although its item moves the position. The
    // count of 1 is the sequence alone; its item ends along with it.
    EXPECT_EQ(kill(door, Channel::Value), 1);
    EXPECT_FALSE(item.isActive());
    EXPECT_FALSE(s.isActive());
}
