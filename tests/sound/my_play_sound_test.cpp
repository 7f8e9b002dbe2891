// The sound front: names by number, plays now or later, stops.
#include "sound/MyPlaySound.h"
#include "sound_test_support.h"

#include <cstdint>

namespace fltest {
namespace {

using namespace fl;
using Kind = audio::Recorded::Kind;

// One row of the table: a value of the enum and the sound it must stand for.
struct NameCase {
    SoundName value;
    const char* name;
};

// The rows stand in the order of the enum, because the position of a row is checked against its
// value.
TEST_F(SoundTest, EachSoundNameStandsForItsSound) {
    const NameCase cases[] = {
        {SoundName::Btn, "click_btn"},      {SoundName::MusicBtn, "dianji"}, {SoundName::SmallSuccess, "小成功"},
        {SoundName::Cheer, "hecai"},        {SoundName::ChangeItem, "换装小件"}, {SoundName::Error, "错误音"},
        {SoundName::Failure, "失败"},
    };
    // A name added to the enum needs a row here, or this stops the test.
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(kSoundNameCount));
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The distance from the start of the array is the row number: Cheer is the fourth row, so
        // its value must be 3.
        EXPECT_EQ(static_cast<int>(c.value), static_cast<int>(&c - cases));
        EXPECT_EQ(MyPlaySound::NameOf(c.value), c.name);
        // Cleared in each round, so that played() holds this row's sound alone.
        audio.recorder().clear();
        MyPlaySound::PlayDef(c.value);
        ASSERT_EQ(audio.played(), std::vector<std::string>{c.name});
        const audio::Recorded heard = audio.recorder().events(Kind::Play).front();
        EXPECT_FLOAT_EQ(heard.volume, 1.0f);
        EXPECT_FLOAT_EQ(heard.pitch, 1.0f);
    }
}

TEST_F(SoundTest, AValueOutsideTheTablePlaysNothing) {
    // The valid values are 0 to 6: -1 lies just below them, 7 is the first above, and 1000 is far
    // out.
    for (std::int32_t v : {-1, 7, 1000}) {
        EXPECT_EQ(MyPlaySound::NameOf(static_cast<SoundName>(v)), "") << v;
        MyPlaySound::PlayDef(static_cast<SoundName>(v));
    }
    MyPlaySound::Play("");
    frame(2);
    EXPECT_TRUE(audio.played().empty());
    // Nothing may be left waiting either, or it could sound in a later frame.
    EXPECT_EQ(audio::engine().pendingPlays(), 0u);
}

TEST_F(SoundTest, SmallSuccessIsTheSmallSuccessSound) {
    MyPlaySound::SmallSuccess();
    EXPECT_EQ(audio.played(), std::vector<std::string>{"小成功"});
}

// Checked on both sides of each delay: at 0.45 s nothing, at 0.55 s the first sound, at 1.05 s the
// second too.
TEST_F(SoundTest, ADelayedSoundWaitsItsGameTime) {
    MyPlaySound::Play("锯", 0.5f);
    MyPlaySound::PlayDef(SoundName::Cheer, 1.0f);
    engine.advance(0.45f);
    EXPECT_TRUE(audio.played().empty());
    engine.advance(0.1f);
    EXPECT_EQ(audio.played(), std::vector<std::string>{"锯"});
    engine.advance(0.5f);
    EXPECT_EQ(audio.played(), (std::vector<std::string>{"锯", "hecai"}));
}

// Stop() works by name. It drops the waiting play of that name, while the other sound, due at the
// same moment, still comes. The first entry was recorded before the stop and stays in the list.
TEST_F(SoundTest, StopSilencesTheGroupAndItsWaitingPlays) {
    MyPlaySound::Play("放映机");
    MyPlaySound::Play("放映机", 1.0f);
    MyPlaySound::Play("琴", 1.0f);
    MyPlaySound::Stop("放映机");
    const auto stops = audio.recorder().events(Kind::Stop);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops.front().name, "放映机");
    // Past the 1 s delay of both waiting plays, so a play that was not dropped would be listed by
    // now.
    engine.advance(1.2f);
    EXPECT_EQ(audio.played(), (std::vector<std::string>{"放映机", "琴"}));
}

// The second try is just as silent but adds no log line, so a sound asked for again and again does
// not flood the log.
TEST_F(SoundTest, AnUnknownNamePlaysNothingAndIsNotedOnce) {
    MyPlaySound::Play("no_such_sound");
    MyPlaySound::Play("no_such_sound");
    EXPECT_TRUE(audio.played().empty());
    EXPECT_EQ(log::count("no_such_sound"), 1u);
}

}  // namespace
}  // namespace fltest
