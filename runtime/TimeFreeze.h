#pragma once
// Screens that stop the game (the consent screen, the house advert, the
// login wait) hold a freeze instead of writing the time scale themselves.
// Freezes nest: the time scale is the lowest active freeze, and the base
// scale (1, or what a debug key asked for) when none is held. Releasing one
// freeze never undoes another:
//
//   TimeFreeze::Token t = TimeFreeze::Hold(0.0001f, "consent");
//   ...
//   TimeFreeze::Release(t);   // idempotent; the game moves again only if
//                             // nothing else still holds it
#include <cstddef>
#include <cstdint>
#include <string>

namespace fl {

class TimeFreeze {
public:
    using Token = std::uint64_t;  // 0 is never a live freeze

    // Holds the game at `scale` (clamped to 0..1) until released.
    static Token Hold(float scale, const std::string& who);
    // Ends that freeze. An unknown or already released token does nothing.
    static void Release(Token token);
    static bool IsHeld(Token token);
    // The scale when no freeze is held (1 unless a debug key changed it).
    static void SetBaseScale(float scale);
    static float BaseScale();
    // The scale the registry asks for now.
    static float Current();
    static std::size_t ActiveCount();
    // Drops every freeze and the base scale (a fresh run, tests).
    static void Reset();
};

}  // namespace fl
