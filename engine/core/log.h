#pragma once
// The game's log: levels, a console sink, and a memory sink whose lines tests
// and play scripts read back ("a log line containing TEXT since the run began").
#include <spdlog/fmt/fmt.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fl::log {

enum class Level { Debug, Info, Warn, Error };

void write(Level level, std::string_view text);

template <typename... Args>
void debug(fmt::format_string<Args...> f, Args&&... args) { write(Level::Debug, fmt::format(f, std::forward<Args>(args)...)); }
template <typename... Args>
void info(fmt::format_string<Args...> f, Args&&... args) { write(Level::Info, fmt::format(f, std::forward<Args>(args)...)); }
template <typename... Args>
void warn(fmt::format_string<Args...> f, Args&&... args) { write(Level::Warn, fmt::format(f, std::forward<Args>(args)...)); }
template <typename... Args>
void error(fmt::format_string<Args...> f, Args&&... args) { write(Level::Error, fmt::format(f, std::forward<Args>(args)...)); }

struct Line {
    Level level;
    std::string text;
};

// Every line written since the start of the run (or the last clear()).
std::vector<Line> lines();
// True when some line since the start (or the last clear()) contains `text`.
bool contains(std::string_view text);
// How many lines contain `text`.
std::size_t count(std::string_view text);
void clear();

// Lowest level printed on the console (all levels always reach the memory sink).
void setConsoleLevel(Level level);

}  // namespace fl::log
