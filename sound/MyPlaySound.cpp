/*
 * Turns sound numbers into group names and passes named plays and stops to the sound engine,
 * dropping empty names on the way.
 */
#include "sound/MyPlaySound.h"

#include "engine/audio/audio.h"

#include <array>

namespace fl {
namespace {

// In the order of SoundName, whose value is the index.
constexpr std::array<std::string_view, kSoundNameCount> kNames{
    "click_btn", "dianji", "小成功", "hecai", "换装小件", "错误音", "失败",
};

}  // namespace

std::string_view MyPlaySound::NameOf(SoundName soundName) {
    const auto i = static_cast<std::int32_t>(soundName);
    // The empty name makes PlayDef silent, since Play returns on it.
    if (i < 0 || i >= kSoundNameCount) return {};
    return kNames[static_cast<std::size_t>(i)];
}

void MyPlaySound::Play(std::string_view musicName, float delay) {
    if (musicName.empty()) return;
    audio::engine().play(musicName, 1.0f, 1.0f, delay);
}

void MyPlaySound::PlayDef(SoundName soundName, float delay) { Play(NameOf(soundName), delay); }

void MyPlaySound::SmallSuccess() { PlayDef(SoundName::SmallSuccess, 0.0f); }

void MyPlaySound::Stop(std::string_view musicName) {
    if (musicName.empty()) return;
    audio::engine().stop(musicName);
}

}  // namespace fl
