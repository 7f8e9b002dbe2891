#pragma once
// The game's sound effects, played by name:
//
//   MyPlaySound::Play("doudou");               // the pick-up boing, now
//   MyPlaySound::Play("锯", 0.5f);             // the saw, in half a second
//   MyPlaySound::PlayDef(SoundName::Cheer);    // "hecai"
//   MyPlaySound::SmallSuccess();               // "小成功"
//
// A name is a sound group of the sound engine (every "<name>.wav" and
// "<name>_<n>.wav" made from assets/sounds/recipes.txt). A play is fire and
// forget: it is not tracked afterwards, and Stop(name) silences every
// instance of the group. Names are not checked here: an unknown one plays
// nothing (the sound engine notes it once in the log).
#include <cstdint>
#include <string>
#include <string_view>

namespace fl {

// The sounds the game asks for by number.
enum class SoundName : std::int32_t {
    Btn = 0,           // "click_btn": a button
    MusicBtn = 1,      // "dianji": the music switch
    SmallSuccess = 2,  // "小成功": a finished sub-task
    Cheer = 3,         // "hecai": a milestone
    ChangeItem = 4,    // "换装小件": a decoration changes
    Error = 5,         // "错误音": a tap that cannot do anything now
    Failure = 6,       // "失败"
};

// How many values SoundName has (0 .. kSoundNameCount - 1).
inline constexpr int kSoundNameCount = 7;

class MyPlaySound {
public:
    // Plays the group `musicName` once after `delay` seconds of game time, at
    // full volume and the recorded pitch. An empty name plays nothing.
    static void Play(std::string_view musicName, float delay = 0.0f);
    // Play of the name that `soundName` stands for (nothing for other values).
    static void PlayDef(SoundName soundName, float delay = 0.0f);
    // The small-success sound, now.
    static void SmallSuccess();
    // Stops every playing (and every still-waiting) instance of the group.
    static void Stop(std::string_view musicName);

    // The name a SoundName stands for; "" for a value outside the table.
    static std::string_view NameOf(SoundName soundName);
};

}  // namespace fl
