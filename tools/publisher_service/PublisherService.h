#pragma once
// A stand-in for the publisher's two web services, on 127.0.0.1: the
// domestic one ("/port/api/...", GET) and the overseas one ("/v1/api/...",
// url-encoded form POSTs) on one port, answering from fixture files, with
// the pictures under "/img/". It records every request and checks that each
// is what the game must send (method, content type, the form fields and
// their order); a request that is not is answered 400 and listed in
// problems().
//
// Switches make it misbehave, for every answer or for the paths that start
// with `only`: slow answers, an HTTP error, JSON cut in half, bodies padded
// past any cap, and broken pictures.
//
// "{{HOST}}" in a fixture is replaced by the service's own address, so the
// fixtures' picture addresses point back at it.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fl::tools {

struct ServiceRequest {
    std::string method;
    std::string path;
    std::string query;  // raw, without "?"
    std::string contentType;
    std::string body;
    std::vector<std::pair<std::string, std::string>> form;  // decoded, in order
};

struct ServiceSettings {
    std::string fixtures;       // folder of the fixture files
    double slowSeconds = 0;     // each answer waits this long first
    int errorStatus = 0;        // answer with this HTTP status and an error page
    bool brokenJson = false;    // JSON answers cut in half
    std::size_t padTo = 0;      // JSON answers padded with blanks to this many bytes
    bool badPictures = false;   // pictures: "corrupt.png" bytes and a 100000x100000 header
    std::string only;           // the switches apply only to paths starting with this
};

class PublisherService {
public:
    explicit PublisherService(ServiceSettings settings);
    ~PublisherService();
    PublisherService(const PublisherService&) = delete;
    PublisherService& operator=(const PublisherService&) = delete;

    // Listens on 127.0.0.1:`port` (0: a free port) on its own thread.
    bool start(int port = 0);
    void stop();
    int port() const;
    std::string baseUrl() const;  // "http://127.0.0.1:PORT"

    void setSettings(ServiceSettings settings);
    // The next request on `path` gets this answer instead of its fixture
    // (a queue per path; tests).
    void answerOnce(const std::string& path, int status, std::string body,
                    std::string contentType = "application/json");

    std::vector<ServiceRequest> requests() const;
    std::vector<ServiceRequest> requests(const std::string& path) const;
    std::vector<std::string> problems() const;
    void clearRecords();

    // The fields each overseas path takes, in order.
    static const std::map<std::string, std::vector<std::string>>& overseasFields();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace fl::tools
