// The local publisher service: both of the publisher's web services on
// 127.0.0.1, answering from fixture files, for trying the desktop build end
// to end:
//
//   publisher_service --port 8080 &
//   fairyland --publisher http://127.0.0.1:8080
//
// Switches: --slow SECONDS, --error STATUS, --broken-json, --oversized BYTES,
// --bad-pictures, --only PATH-PREFIX (the switches apply to those paths only),
// --fixtures DIR, --port-file FILE (writes the port once listening).
#include "tools/publisher_service/PublisherService.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

namespace {

// Atomic because a signal handler sets it while the main loop reads it.
std::atomic<bool> g_stop{false};

void onSignal(int) { g_stop = true; }

// Returns 2 so that a bad command line can be told from a failed start, which exits with 1.
int usage() {
    std::fputs(
        "Usage: publisher_service [--port N] [--fixtures DIR] [--port-file FILE]\n"
        "                         [--slow SECONDS] [--error STATUS] [--broken-json]\n"
        "                         [--oversized BYTES] [--bad-pictures] [--only PATH-PREFIX]\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    fl::tools::ServiceSettings settings;
    // The default folder, used unless --fixtures gives another.
    settings.fixtures = FAIRYLAND_PUBLISHER_FIXTURES;
    int port = 8080;
    std::string portFile;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument and moves i past it. At the end of the line it gives null, so
        // the option's test fails and the chain ends in usage().
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        // std::stoi, std::stod and std::stoul throw on text that is not a number or is out of
        // range.
        try {
            if (a == "--port" && (v = value())) port = std::stoi(v);
            else if (a == "--fixtures" && (v = value())) settings.fixtures = v;
            else if (a == "--port-file" && (v = value())) portFile = v;
            else if (a == "--slow" && (v = value())) settings.slowSeconds = std::stod(v);
            else if (a == "--error" && (v = value())) settings.errorStatus = std::stoi(v);
            else if (a == "--oversized" && (v = value())) settings.padTo = std::stoul(v);
            else if (a == "--only" && (v = value())) settings.only = v;
            else if (a == "--broken-json") settings.brokenJson = true;
            else if (a == "--bad-pictures") settings.badPictures = true;
            else return usage();
        } catch (...) {
            return usage();
        }
    }
    // 0 is allowed and asks for a free port.
    if (port < 0 || port > 65535) return usage();
    fl::tools::PublisherService service(settings);
    if (!service.start(port)) {
        std::fprintf(stderr, "publisher_service: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::printf("publisher_service: listening on %s\n", service.baseUrl().c_str());
    // Output to a pipe or file is buffered, so without the flush a waiting reader would not see
    // the line yet.
    std::fflush(stdout);
    // Written only after a successful start, so whoever finds the number can connect. With --port
    // 0 it is the port really chosen.
    if (!portFile.empty()) std::ofstream(portFile) << service.port() << "\n";
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // Counts the requests already printed. This works because the log only grows here: nothing in
    // this program calls clearRecords().
    std::size_t shown = 0;
    // The flag is looked at about every 100 ms, so a signal takes effect with that much delay.
    while (!g_stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto requests = service.requests();
        for (; shown < requests.size(); ++shown)
            std::printf("%s %s%s%s\n", requests[shown].method.c_str(), requests[shown].path.c_str(),
                        requests[shown].query.empty() ? "" : "?", requests[shown].query.c_str());
        for (const std::string& p : service.problems()) std::printf("problem: %s\n", p.c_str());
        std::fflush(stdout);
    }
    // Wakes delayed answers and joins the server thread before the process exits.
    service.stop();
    return 0;
}
