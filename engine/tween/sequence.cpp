/*
 * Lays animations out on a timeline and plays them by turning the sequence's time into a local
 * time for each item. The Sequence handle resolves to a SequenceAnimation, and its building calls
 * check everything before they change the timeline. Manager holds the animations; a sequence keeps
 * plain pointers to its items and marks itself as their parent. Building must be finished before
 * playback starts, after which render moves the items forwards, backwards or back to their
 * beginning.
 */
#include "engine/tween/sequence.h"

#include "engine/core/log.h"
#include "engine/tween/manager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace fl::tween {

using detail::Animation;
using detail::Manager;

namespace {

// A call at a point of a sequence: an item of no length that "completes" there.
class CallbackItem : public Animation {
public:
    float loopDuration() const override { return 0; }

protected:
    void render(double, int) override {}
};

}  // namespace

namespace detail {

class SequenceAnimation : public Animation {
public:
    struct Item {
        Animation* anim;
        double at;
    };

    bool isSequence() const override { return true; }
    std::size_t childCount() const override { return m_items.size(); }
    Animation* child(std::size_t i) const override { return m_items[i].anim; }
    float loopDuration() const override { return static_cast<float>(m_length); }

    // Passes the mark down, so nested sequences and their items are marked along with this one.
    void markKilled() override {
        killed = true;
        for (Item& p : m_items) p.anim->markKilled();
    }

    void rewind() override {
        Animation::rewind();
        for (Item& p : m_items) p.anim->rewind();
        // Without this reset, a replay would compare its first cycles with the old count and miss
        // the end of a loop.
        m_cycle = 0;
    }

    // Items are kept in order of their start; items starting together in the
    // order they were added.
    void add(Animation* a, double at) {
        a->parent = this;
        // upper_bound lands after equal start times: with items at 0 and 0.5, a new one at 0.5
        // goes last. showAt relies on this order to let later items write last.
        auto pos = std::upper_bound(m_items.begin(), m_items.end(), at, [](double t, const Item& p) { return t < p.at; });
        m_items.insert(pos, {a, at});
        // An item that ends earlier leaves the length alone: adding 0.3 s at 0.1 to a 0.5 s
        // sequence keeps it at 0.5, while adding it at 0.4 makes it 0.7.
        m_length = std::max(m_length, at + a->fullDuration());
    }
    void addIntervalAtEnd(double seconds) { m_length += seconds; }
    // Moving all starts by the same amount keeps them sorted; m_lastAt moves too, so a later join
    // still lines up with its partner.
    void shift(double seconds) {
        for (Item& p : m_items) p.at += seconds;
        m_length += seconds;
        m_lastAt += seconds;
    }
    double length() const { return m_length; }
    double& lastStart() { return m_lastAt; }

protected:
    void render(double loopTime, int cycle) override {
        if (cycle > m_cycle) {
            // A loop ended since the last frame: finish it before the next begins.
            bool wasBackwards = isBackwards(m_cycle);
            showAt(wasBackwards ? 0 : m_length);
            // Moving the items may kill this sequence, and then nothing more may be shown.
            if (killed) return;
            // A restarting loop needs its items back at their beginning to play again; a yoyo
            // keeps their state and runs it in reverse.
            if (loopType != LoopType::Yoyo)
                for (Item& p : m_items) p.anim->rewind();
        }
        m_cycle = cycle;
        showAt(isBackwards(cycle) ? m_length - loopTime : loopTime);
    }

private:
    bool isBackwards(int cycle) const { return loopType == LoopType::Yoyo && cycle % 2 == 1; }

    void showAt(double time) {
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            Item& p = m_items[i];
            Animation* a = p.anim;
            if (a->killed || a->targetLost()) continue;  // an item whose object is gone is skipped
            double local = time - p.at;
            if (local < 0) {
                // The time is before this item's start, as happens when running backwards past it.
                // Only an item that has moved needs undoing; an untouched one is left alone.
                if (a->started || a->position() > 0) a->rewind();
                continue;
            }
            // An item at 0.5 gets local time 0.25 when the sequence is at 0.75. The time is not
            // cut to the item's length here.
            a->goTo(local);
            if (killed) return;
        }
    }

    std::vector<Item> m_items;
    double m_length = 0;
    double m_lastAt = 0;
    int m_cycle = 0;
};

}  // namespace detail

using detail::SequenceAnimation;

namespace {

SequenceAnimation* asSequence(Animation* a) { return a && a->isSequence() ? static_cast<SequenceAnimation*>(a) : nullptr; }

// Climbs from `outer` through its parents, counting `outer` itself, so a sequence added to itself
// is caught.
bool isWithin(const Animation* inner, const Animation* outer) {
    for (const Animation* a = outer; a; a = a->parent)
        if (a == inner) return true;
    return false;
}

}  // namespace

Sequence sequence() {
    Manager& m = Manager::get();
    if (!m.ensureInstalled()) return Sequence{};
    return Sequence(m.add(std::make_unique<SequenceAnimation>()));
}

namespace {

// The sequence behind a handle while items may still be added to it; nullptr
// and a log line otherwise.
SequenceAnimation* buildable(Animation* a) {
    SequenceAnimation* seq = asSequence(a);
    if (!seq) {
        log::warn("tween: adding to a sequence that is no longer running; nothing added");
        return nullptr;
    }
    if (seq->started || seq->position() > 0) {
        log::warn("tween: a sequence takes no new items once it has started");
        return nullptr;
    }
    if (seq->parent) {
        log::warn("tween: a sequence inside another sequence takes no new items");
        return nullptr;
    }
    return seq;
}

bool validTime(double t, const char* what) {
    // NaN and infinity are refused as well as negative times, since either would spoil the length
    // and the sort order.
    if (std::isfinite(t) && t >= 0) return true;
    log::warn("tween: a sequence {} of {} is ignored", what, t);
    return false;
}

}  // namespace

// Every check comes before the first change, so a refused item leaves the timeline as it was. The
// handle is returned even then, which keeps a chain of calls going.
Sequence& Sequence::add(double time, const TweenRef& item, bool isJoin) {
    SequenceAnimation* seq = buildable(resolve());
    if (!seq || !validTime(time, "time")) return *this;
    Animation* a = Manager::get().find({item.m_slot, item.m_generation});
    if (!a) {
        log::warn("tween: the item given to a sequence is not running; nothing added");
        return *this;
    }
    if (a->parent) {
        log::warn("tween: this item already belongs to a sequence");
        return *this;
    }
    if (isWithin(a, seq)) {
        log::warn("tween: a sequence cannot contain itself");
        return *this;
    }
    if (a->started || a->position() > 0) {
        log::warn("tween: an item that has already started cannot join a sequence");
        return *this;
    }
    // A negative loop count means endless, which would leave the sequence without a finite length.
    if (a->loops < 0) {
        log::warn("tween: an endless item would make the sequence endless; nothing added");
        return *this;
    }
    seq->add(a, time);
    // A join leaves the last start alone, so several joins in a row all share the start of the
    // same item.
    if (!isJoin) seq->lastStart() = time;
    return *this;
}

Sequence& Sequence::append(const TweenRef& item) {
    SequenceAnimation* seq = asSequence(resolve());
    // If the handle no longer leads to a sequence, the 0 is only a placeholder: add resolves it
    // again, logs and refuses.
    return add(seq ? seq->length() : 0, item, false);
}

Sequence& Sequence::join(const TweenRef& item) {
    SequenceAnimation* seq = asSequence(resolve());
    return add(seq ? seq->lastStart() : 0, item, true);
}

Sequence& Sequence::insert(float time, const TweenRef& item) { return add(time, item, false); }

Sequence& Sequence::appendInterval(float seconds) {
    SequenceAnimation* seq = buildable(resolve());
    if (seq && validTime(seconds, "interval")) seq->addIntervalAtEnd(seconds);
    return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
    SequenceAnimation* seq = buildable(resolve());
    if (seq && validTime(seconds, "interval")) seq->shift(seconds);
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
    SequenceAnimation* seq = asSequence(resolve());
    return insertCallback(seq ? static_cast<float>(seq->length()) : 0, std::move(fn));
}

Sequence& Sequence::insertCallback(float time, std::function<void()> fn) {
    SequenceAnimation* seq = buildable(resolve());
    if (!seq || !validTime(time, "call time")) return *this;
    if (!fn) {
        log::warn("tween: an empty call given to a sequence is ignored");
        return *this;
    }
    auto item = std::make_unique<CallbackItem>();
    item->onComplete = std::make_shared<const std::function<void()>>(std::move(fn));
    // The plain pointer must be taken before the move hands ownership to Manager; the sequence
    // goes on using it.
    Animation* raw = item.get();
    Manager::get().add(std::move(item));
    // The last start is not updated, so a join after a call lines up with the item before that
    // call.
    seq->add(raw, time);
    return *this;
}

}  // namespace fl::tween
