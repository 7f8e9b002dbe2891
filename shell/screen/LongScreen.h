#pragma once
// The one test every screen-shape component uses: a long screen is one whose
// width divided by height is above 2 or below 0.5 (exactly 2 is not long).
namespace fl {

bool IsLongScreen(int width, int height);
// The game's screen now.
bool IsLongScreen();

}  // namespace fl
