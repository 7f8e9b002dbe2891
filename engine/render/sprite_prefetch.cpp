/*
 * Reads sprites on a small pool of worker threads and holds each result until the main thread
 * takes it. A request gets a slot, keyed by path and scale, and a place in the job queue; a worker
 * pops the job, reads it with the lock released and marks the slot done. Taking a result erases
 * its slot, so it is handed over once. One mutex guards the queue, the slots and the stop flag,
 * while the separate recording of asked sprites has no lock and must stay on one thread.
 */
#include "engine/render/sprite_prefetch.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/picture_cache.h"
#include "engine/render/sprite_read.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace fl {
namespace {

using Key = std::pair<std::string, float>;

Key keyOf(const SpriteRequest& s) { return {s.path, s.scale}; }

// A few workers reading sprites; started with the first request, stopped
// (without the reads still queued) when the program ends.
class Prefetcher {
public:
    // What the workers use is made first, so that it is destroyed after them.
    Prefetcher() {
        assets::searchFolders();
        (void)pictureCache();
        log::contains("");
    }

    ~Prefetcher() {
        {
            // Set under the lock, or a worker that has just tested its condition but does not
            // sleep yet could miss the wake-up and never be joined.
            std::lock_guard lock(m_);
            stop_ = true;
            jobs_.clear();
        }
        wake_.notify_all();
        for (std::thread& t : workers_) t.join();
    }

    void ask(const SpriteRequest& s) {
        std::lock_guard lock(m_);
        // An existing slot, whether queued, running or finished, already covers this request.
        if (!slots_.emplace(keyOf(s), Slot{}).second) return;
        jobs_.push_back(s);
        if (workers_.size() < workerCount()) workers_.emplace_back([this] { work(); });
        wake_.notify_one();
    }

    std::optional<sprite_read::Result> take(const SpriteRequest& s) {
        std::unique_lock lock(m_);
        auto it = slots_.find(keyOf(s));
        if (it == slots_.end()) return std::nullopt;
        // Other requests may add slots meanwhile without disturbing this map iterator, but erasing
        // this very slot would, so taking and forgetting belong on the same thread.
        done_.wait(lock, [&] { return it->second.done; });
        sprite_read::Result r = std::move(it->second.result);
        slots_.erase(it);
        return r;
    }

    std::vector<std::pair<SpriteRequest, sprite_read::Result>> takeFinished() {
        std::vector<std::pair<SpriteRequest, sprite_read::Result>> out;
        std::lock_guard lock(m_);
        for (auto it = slots_.begin(); it != slots_.end();) {
            if (!it->second.done) {
                ++it;
                continue;
            }
            out.emplace_back(SpriteRequest{it->first.first, it->first.second}, std::move(it->second.result));
            it = slots_.erase(it);
        }
        return out;
    }

    std::size_t pending() {
        std::lock_guard lock(m_);
        return slots_.size();
    }

    void waitAll() {
        std::unique_lock lock(m_);
        done_.wait(lock, [&] {
            return std::all_of(slots_.begin(), slots_.end(), [](const auto& s) { return s.second.done; });
        });
    }

    void forget() {
        std::unique_lock lock(m_);
        // Reads not started are dropped; running ones are waited for.
        for (const SpriteRequest& j : jobs_) slots_.erase(keyOf(j));
        jobs_.clear();
        // The queued slots had to go first: with their jobs dropped, no worker would mark them
        // done and this wait would not end.
        done_.wait(lock, [&] {
            return std::all_of(slots_.begin(), slots_.end(), [](const auto& s) { return s.second.done; });
        });
        slots_.clear();
    }

private:
    struct Slot {
        bool done = false;
        sprite_read::Result result;
    };

    static std::size_t workerCount() {
        // Half the hardware threads, kept within 1 to 4: 6 give 3, 16 give 4, and an unknown
        // count, reported as 0, gives 1.
        return std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 1, 4);
    }

    void work() {
        for (;;) {
            SpriteRequest job;
            {
                std::unique_lock lock(m_);
                wake_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
                if (stop_) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            sprite_read::Result r = sprite_read::read(job.path, job.scale);
            {
                std::lock_guard lock(m_);
                // Looked up afresh, since the map may have changed during the read.
                auto it = slots_.find(keyOf(job));
                if (it != slots_.end()) {
                    it->second.done = true;
                    it->second.result = std::move(r);
                }
            }
            // Wakes every waiter because their conditions differ: take() wants one slot, waitAll()
            // and forget() want all of them.
            done_.notify_all();
        }
    }

    std::mutex m_;
    std::condition_variable wake_, done_;
    std::deque<SpriteRequest> jobs_;
    std::map<Key, Slot> slots_;
    std::vector<std::thread> workers_;
    bool stop_ = false;
};

Prefetcher& prefetcher() {
    static Prefetcher p;
    return p;
}

struct Recording {
    bool on = false;
    std::vector<SpriteRequest> asked;
};

Recording& recording() {
    static Recording r;
    return r;
}

}  // namespace

void prefetchSprites(const std::vector<SpriteRequest>& sprites) {
    for (SpriteRequest s : sprites) {
        // The scale is part of the key, so it must be normalised exactly as there, or take() would
        // not find the read and the file would be read twice.
        if (!(s.scale > 0.0f)) s.scale = 1.0f;  // as loadSprite takes it
        if (!sprite_read::loaded(s)) prefetcher().ask(s);
    }
}

std::size_t prefetchesPending() { return prefetcher().pending(); }

void waitForPrefetches() { prefetcher().waitAll(); }

void cancelPrefetches() { sprite_read::forget(); }

void beginSpriteRecording() {
    recording().on = true;
    recording().asked.clear();
}

std::vector<SpriteRequest> endSpriteRecording() {
    recording().on = false;
    return std::move(recording().asked);
}

namespace sprite_read {

std::optional<Result> take(const SpriteRequest& sprite) { return prefetcher().take(sprite); }

std::vector<std::pair<SpriteRequest, Result>> takeFinished() { return prefetcher().takeFinished(); }

void record(const SpriteRequest& sprite) {
    Recording& r = recording();
    // A linear search keeps the list in the order first asked.
    if (r.on && std::find(r.asked.begin(), r.asked.end(), sprite) == r.asked.end()) r.asked.push_back(sprite);
}

void forget() { prefetcher().forget(); }

}  // namespace sprite_read
}  // namespace fl
