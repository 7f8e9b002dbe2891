/*
 * Keeps one process-wide atomic flag, so a request from any thread reaches whoever polls it.
 */
#include "engine/platform/quit.h"

#include "engine/core/log.h"

#include <atomic>

namespace fl {
namespace {
std::atomic<bool> g_quit{false};
}  // namespace

void requestQuit() {
    g_quit = true;
    log::info("quit requested");
}

bool quitRequested() { return g_quit; }

void resetQuit() { g_quit = false; }

}  // namespace fl
