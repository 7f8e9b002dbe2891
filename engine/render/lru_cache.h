#pragma once
// A small least-recently-used cache keyed by strings: texts shown a moment
// ago stay ready, ones not shown for a long while make room.
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace fl {

template <typename Value>
class LruCache {
public:
    explicit LruCache(std::size_t capacity) : capacity_(capacity) {}

    // The value, now the most recently used; null when absent. Valid until the next put().
    Value* find(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        items_.splice(items_.begin(), items_, it->second);
        return &it->second->second;
    }

    Value& put(const std::string& key, Value value) {
        if (auto it = index_.find(key); it != index_.end()) {
            items_.erase(it->second);
            index_.erase(it);
        }
        items_.emplace_front(key, std::move(value));
        index_[key] = items_.begin();
        while (items_.size() > capacity_) {
            index_.erase(items_.back().first);
            items_.pop_back();
        }
        return items_.front().second;
    }

    void clear() {
        items_.clear();
        index_.clear();
    }
    std::size_t size() const { return items_.size(); }

private:
    std::size_t capacity_;
    std::list<std::pair<std::string, Value>> items_;
    std::unordered_map<std::string, typename std::list<std::pair<std::string, Value>>::iterator> index_;
};

}  // namespace fl
