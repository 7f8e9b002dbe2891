#pragma once
// Running the game (or another program) as a new process from a benchmark:
// its wall time from start to exit, with everything it prints kept in a file.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <fcntl.h>
#include <spawn.h>
#include <regex>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace bench_run {

struct Run {
    bool ok = false;       // started and exited with 0
    double seconds = 0;    // wall time, start to exit
    std::string output;    // what it printed (stdout and stderr)
    double peakMb = 0;     // its peak resident memory (the kernel's maximum resident set)
};

inline Run runProgram(const std::vector<std::string>& args, const std::string& outputFile) {
    Run run;
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return run;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);  // this child's own figures, not every child's
    run.peakMb = usage.ru_maxrss / 1024.0;  // kilobytes on Linux
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::ifstream in(outputFile);
    run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

// A new empty folder under the system's temporary folder.
inline std::string freshFolder(const std::string& name) {
    std::filesystem::path p = std::filesystem::temp_directory_path() / ("fl-bench-" + name);
    std::error_code ec;
    std::filesystem::remove_all(p, ec);
    std::filesystem::create_directories(p, ec);
    return p.string();
}

// A play script copied for a run of it from the benchmark's folder: without
// its `shot` lines when `withShots` is false, its includes pointing into the
// original's folder; the options of its "#!" lines, and whether it follows
// another script's run on the same data folder ("#!> FILE").
struct ScriptCopy {
    std::vector<std::string> options;
    bool follows = false;
};
inline ScriptCopy copyScript(const std::filesystem::path& from, const std::string& to, bool withShots) {
    ScriptCopy copy;
    std::ifstream in(from);
    std::ostringstream kept;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("#!>", 0) == 0) copy.follows = true;
        // "#!~ NAME OPTIONS" lines are the test runner's variants: the run takes the script as it stands.
        if (line.rfind("#!~", 0) == 0 || line.rfind("#!>", 0) == 0) continue;
        if (line.rfind("#!", 0) == 0) {
            std::istringstream words(line.substr(2));
            for (std::string w; words >> w;) copy.options.push_back(w);
        }
        std::istringstream words(line);
        std::string word, file;
        words >> word;
        if (!withShots && word == "shot") continue;
        if (word == "include" && words >> file && std::filesystem::path(file).is_relative()) {
            std::string rest;
            std::getline(words, rest);
            line = "include \"" + (from.parent_path() / file).lexically_normal().string() + "\"" + rest;
        }
        kept << line << "\n";
    }
    std::ofstream(to) << kept.str();
    return copy;
}

// The game time a headless run reports ("ran N frames, S s of game time").
inline double gameSeconds(const std::string& output) {
    static const std::regex re(R"(([0-9.]+) s of game time)");
    std::smatch m;
    return std::regex_search(output, m, re) ? std::stod(m[1]) : 0;
}

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace bench_run
