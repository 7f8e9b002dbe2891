#include "engine/net/web_worker.h"

#include "engine/core/log.h"
#include "engine/core/main_queue.h"

#include <condition_variable>
#include <latch>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace fl::web::detail {
namespace {

struct Job {
    RequestPtr request;
    std::unique_ptr<Transfer> transfer;
};

class Worker {
public:
    Worker() {
        multi_ = curl_multi_init();
        if (multi_ == nullptr) {
            log::error("web: could not start the transfer worker");
            return;
        }
        thread_ = std::thread([this] { run(); });
    }

    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake();
        if (thread_.joinable()) thread_.join();
        for (auto& [easy, job] : running_) curl_multi_remove_handle(multi_, easy);
        running_.clear();
        incoming_.clear();
        if (multi_ != nullptr) curl_multi_cleanup(multi_);
    }

    bool usable() const { return multi_ != nullptr; }

    void submit(Job job) {
        {
            std::lock_guard lock(mutex_);
            incoming_.push_back(std::move(job));
        }
        wake();
    }

    void wake() {
        if (multi_ != nullptr) curl_multi_wakeup(multi_);
    }

private:
    void run() {
        while (true) {
            std::vector<Job> fresh;
            {
                std::lock_guard lock(mutex_);
                if (stopping_) return;
                fresh.swap(incoming_);
            }
            for (Job& job : fresh) start(std::move(job));
            dropCancelled();
            int stillRunning = 0;
            curl_multi_perform(multi_, &stillRunning);
            collectFinished();
            curl_multi_poll(multi_, nullptr, 0, 100, nullptr);
        }
    }

    void start(Job job) {
        CURL* easy = job.transfer->handle();
        if (easy == nullptr || curl_multi_add_handle(multi_, easy) != CURLM_OK) {
            deliver(job, job.transfer->finish(CURLE_FAILED_INIT));
            return;
        }
        running_.emplace(easy, std::move(job));
    }

    void dropCancelled() {
        for (auto it = running_.begin(); it != running_.end();) {
            if (it->second.request->isCancelled()) {
                curl_multi_remove_handle(multi_, it->first);
                log::debug("web: {} {} cancelled", it->second.request->method(), it->second.request->url());
                it = running_.erase(it);
            } else {
                ++it;
            }
        }
    }

    void collectFinished() {
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = running_.find(msg->easy_handle);
            if (it == running_.end()) continue;
            const CURLcode code = msg->data.result;
            curl_multi_remove_handle(multi_, it->first);
            Job job = std::move(it->second);
            running_.erase(it);
            deliver(job, job.transfer->finish(code));
        }
    }

    // Posts first and logs after, so that whoever sees the log line can count
    // on the result already waiting in the main queue; and the request is done
    // (its callback runs) only once the line is written, so that whoever sees
    // it done can count on its line in the log, and the log reads in order:
    // the answer's line, then what the callback does. The main queue waits
    // for the line only when it drains in the moment between the two.
    static void deliver(Job& job, Result result) {
        const Request& req = *job.request;
        const bool ok = result.ok;
        const long status = result.status;
        const std::size_t bytes = result.body.size();
        std::string error = result.error;
        auto logged = std::make_shared<std::latch>(1);
        main_queue::post([request = job.request, result = std::move(result), logged]() mutable {
            logged->wait();
            RequestAccess::complete(*request, std::move(result));
            RequestAccess::runCallback(*request);
        });
        struct Release {
            std::latch& latch;
            ~Release() { latch.count_down(); }
        } release{*logged};
        if (ok)
            log::debug("web: {} {} answered {} ({} bytes)", req.method(), req.url(), status, bytes);
        else
            log::warn("web: {} {} failed: {}", req.method(), req.url(), error);
    }

    CURLM* multi_ = nullptr;
    std::thread thread_;
    std::mutex mutex_;
    bool stopping_ = false;
    std::vector<Job> incoming_;
    std::map<CURL*, Job> running_;  // touched by the worker thread only
};

struct Holder {
    std::mutex mutex;
    std::unique_ptr<Worker> worker;
    ~Holder() { worker.reset(); }
};

Holder& holder() {
    // libcurl and the log must outlive the worker, which may be writing a log
    // line when the process ends; statics end in reverse order of creation,
    // so both are made before the holder.
    static const bool ready = [] {
        ensureCurlReady();
        log::count("");
        return true;
    }();
    (void)ready;
    static Holder h;
    return h;
}

}  // namespace

void submit(RequestPtr request, TransferSetup setup) {
    auto transfer = std::make_unique<Transfer>(std::move(setup));
    Holder& h = holder();
    std::lock_guard lock(h.mutex);
    if (!h.worker) h.worker = std::make_unique<Worker>();
    if (!h.worker->usable()) {
        log::error("web: {} {} failed: no transfer worker", request->method(), request->url());
        Result r;
        r.error = "no transfer worker";
        main_queue::post([request, r = std::move(r)]() mutable {
            RequestAccess::complete(*request, std::move(r));
            RequestAccess::runCallback(*request);
        });
        return;
    }
    h.worker->submit(Job{std::move(request), std::move(transfer)});
}

void wakeWorker() {
    Holder& h = holder();
    std::lock_guard lock(h.mutex);
    if (h.worker) h.worker->wake();
}

void stopWorker() {
    Holder& h = holder();
    std::unique_ptr<Worker> old;
    {
        std::lock_guard lock(h.mutex);
        old = std::move(h.worker);
    }
    old.reset();
}

void RequestAccess::complete(Request& request, Result result) {
    if (request.isCancelled() || request.done_) return;
    request.result_ = std::move(result);
    request.done_ = true;
}

void RequestAccess::runCallback(Request& request) {
    if (request.isCancelled() || !request.onDone_) return;
    Callback cb = std::move(request.onDone_);
    request.onDone_ = nullptr;
    cb(request.result_);
}

}  // namespace fl::web::detail
