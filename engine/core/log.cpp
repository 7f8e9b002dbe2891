/*
 * Keeps each log line in memory for later queries and passes it to a stderr logger that filters by
 * level. The free functions share one State built on first use, and its mutex guards the line
 * list.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace fl::log {
namespace {

struct State {
    std::mutex mutex;
    std::vector<Line> lines;
    std::shared_ptr<spdlog::logger> console;
    State() {
        console = spdlog::stderr_color_mt("fairyland");
        console->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        console->set_level(spdlog::level::info);
    }
};

State& state() {
    static State s;
    return s;
}

spdlog::level::level_enum toSpd(Level level) {
    switch (level) {
        case Level::Debug: return spdlog::level::debug;
        case Level::Info: return spdlog::level::info;
        case Level::Warn: return spdlog::level::warn;
        case Level::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void write(Level level, std::string_view text) {
    State& s = state();
    {
        std::lock_guard lock(s.mutex);
        s.lines.push_back(Line{level, std::string(text)});
    }
    // Printed outside the lock, so console output does not hold up readers of the list. Passing
    // the text as an argument keeps braces in it from being parsed as format fields.
    s.console->log(toSpd(level), "{}", text);
}

std::vector<Line> lines() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.lines;
}

bool contains(std::string_view text) { return count(text) > 0; }

// Counts lines, not occurrences: a line holding the text twice adds one.
std::size_t count(std::string_view text) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    std::size_t n = 0;
    for (const Line& l : s.lines)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

void clear() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
}

void setConsoleLevel(Level level) { state().console->set_level(toSpd(level)); }

}  // namespace fl::log
