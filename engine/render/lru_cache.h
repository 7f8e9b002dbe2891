#pragma once
// A small least-recently-used cache keyed by strings: texts shown a moment
// ago stay ready, ones not shown for a long while make room. It holds at most
// `capacity` values and, when values are given a cost (their bytes), at most
// `budget` of cost, but always the value put last.
#include <cstddef>
#include <limits>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace fl {

template <typename Value>
class LruCache {
public:
    explicit LruCache(std::size_t capacity, std::size_t budget = std::numeric_limits<std::size_t>::max())
        : capacity_(capacity), budget_(budget) {}

    // The value, now the most recently used; null when absent. Valid until the next put().
    Value* find(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        items_.splice(items_.begin(), items_, it->second);
        return &it->second->value;
    }

    Value& put(const std::string& key, Value value, std::size_t cost = 0) {
        if (auto it = index_.find(key); it != index_.end()) {
            cost_ -= it->second->cost;
            items_.erase(it->second);
            index_.erase(it);
        }
        items_.push_front(Item{key, std::move(value), cost});
        index_[key] = items_.begin();
        cost_ += cost;
        while (items_.size() > 1 && (items_.size() > capacity_ || cost_ > budget_)) {
            cost_ -= items_.back().cost;
            index_.erase(items_.back().key);
            items_.pop_back();
        }
        return items_.front().value;
    }

    void clear() {
        items_.clear();
        index_.clear();
        cost_ = 0;
    }
    std::size_t size() const { return items_.size(); }
    std::size_t cost() const { return cost_; }

private:
    struct Item {
        std::string key;
        Value value;
        std::size_t cost = 0;
    };
    std::size_t capacity_;
    std::size_t budget_;
    std::size_t cost_ = 0;
    std::list<Item> items_;
    std::unordered_map<std::string, typename std::list<Item>::iterator> index_;
};

}  // namespace fl
