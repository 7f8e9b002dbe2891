#pragma once
// Work handed to the main thread from any thread (web answers, native plugin
// callbacks). The engine drains it once per frame, so everything posted runs
// on the main thread at frame time, in the order it was posted.
#include <functional>

namespace fl::main_queue {

// Thread-safe: may be called from any thread.
void post(std::function<void()> fn);
// Runs everything posted so far (called by the frame loop on the main thread).
// Work posted while draining runs on the next drain. Returns how many ran.
int drain();
// Forgets everything pending (between tests).
void clear();

}  // namespace fl::main_queue
