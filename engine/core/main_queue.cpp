/*
 * Holds posted callbacks in one mutex-guarded vector until drain takes the whole batch and runs
 * it.
 */
#include "engine/core/main_queue.h"

#include "engine/core/log.h"

#include <exception>
#include <mutex>
#include <vector>

namespace fl::main_queue {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_pending;
}  // namespace

void post(std::function<void()> fn) {
    std::lock_guard lock(g_mutex);
    g_pending.push_back(std::move(fn));
}

int drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(g_mutex);
        // Swapping keeps the lock brief and lets a callback call post without deadlocking on the
        // non-recursive mutex.
        batch.swap(g_pending);
    }
    for (auto& fn : batch) {
        try {
            fn();
        } catch (const std::exception& e) {
            log::error("main queue: {}", e.what());
        } catch (...) {
            log::error("main queue: unknown failure");
        }
    }
    // Callbacks that threw are counted too.
    return static_cast<int>(batch.size());
}

void clear() {
    std::lock_guard lock(g_mutex);
    g_pending.clear();
}

}  // namespace fl::main_queue
