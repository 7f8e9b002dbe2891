#pragma once
// Asking the game to end: the frame loop reads the flag and stops after the
// current frame.
namespace fl {

void requestQuit();
bool quitRequested();
// Clears the request (tests, or a loop that runs again).
void resetQuit();

}  // namespace fl
