#pragma once
// Scripts for the simulated plugin: whether a load fills, and how a shown
// advert ends. Each is "always", "never", or a sequence used in order whose
// last entry then holds.
#include <cstddef>
#include <vector>

namespace fl::ads::sim {

template <typename T>
class Script {
public:
    explicit Script(T always) : values_{always} {}
    void always(T v) {
        values_ = {v};
        next_ = 0;
    }
    void sequence(std::vector<T> values) {
        if (values.empty()) return;
        values_ = std::move(values);
        next_ = 0;
    }
    T next() {
        T v = values_[next_ < values_.size() ? next_ : values_.size() - 1];
        if (next_ < values_.size()) ++next_;
        return v;
    }
    // Whether some later next() can still give `v`.
    bool mayStill(T v) const {
        for (std::size_t i = next_ < values_.size() ? next_ : values_.size() - 1; i < values_.size(); ++i)
            if (values_[i] == v) return true;
        return false;
    }

private:
    std::vector<T> values_;
    std::size_t next_ = 0;
};

// Whether each load attempt fills.
class Fill : public Script<bool> {
public:
    Fill() : Script<bool>(true) {}
    void never() { always(false); }
    void always() { Script<bool>::always(true); }
    using Script<bool>::always;
};

enum class RewardOutcome { Finish, Close };
enum class OpenOutcome { Success, Fail };
enum class LoginOutcome { Answer, Never, Twice };

}  // namespace fl::ads::sim
