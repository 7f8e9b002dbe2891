/*
 * Shares by copying the queued files into a folder and logging the subject and text. The setters
 * gather state that share uses up and clears, whether or not it succeeds, while saved_ keeps the
 * paths of the copies until the next share. A file that fails is passed over and turns the result
 * false.
 */
#include "engine/platform/desktop_share_sheet.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"

#include <filesystem>
#include <system_error>

namespace fl {
namespace {

namespace fs = std::filesystem;

// "a.png" in `folder`, or "a-2.png", "a-3.png", ... when taken.
fs::path freeName(const fs::path& folder, const fs::path& name) {
    fs::path target = folder / name;
    // The number goes before the last extension, so a taken "a.tar.gz" becomes "a.tar-2.gz".
    for (int n = 2; files::exists(target.string()); ++n)
        target = folder / (name.stem().string() + "-" + std::to_string(n) + name.extension().string());
    return target;
}

}  // namespace

DesktopShareSheet::DesktopShareSheet(std::string destination) : destination_(std::move(destination)) {}

void DesktopShareSheet::addFile(const std::string& path) { files_.push_back(path); }

void DesktopShareSheet::setSubject(const std::string& text) { subject_ = text; }

void DesktopShareSheet::setText(const std::string& text) { text_ = text; }

bool DesktopShareSheet::share() {
    saved_.clear();
    const std::string folder = destination_.empty() ? picturesPath() + "/Fairyland" : destination_;
    log::info("share: subject \"{}\", text \"{}\", {} files to {}", subject_, text_, files_.size(), folder);
    bool all = true;
    // A share with no files needs no folder and succeeds on the log line alone.
    if (!files_.empty() && !files::makeFolders(folder)) {
        log::error("share: cannot create {}; nothing shared", folder);
        all = false;
        // Emptying the queue skips the loop but still reaches the clean-up at the end.
        files_.clear();
    }
    for (const std::string& source : files_) {
        std::error_code ec;
        if (!fs::is_regular_file(source, ec)) {
            log::warn("share: missing file {}, skipped", source);
            all = false;
            continue;
        }
        const fs::path target = freeName(folder, fs::path(source).filename());
        // copy_options::none refuses to overwrite, so a file that appears after the name was
        // chosen makes the copy fail and is kept.
        if (!fs::copy_file(source, target, fs::copy_options::none, ec)) {
            log::error("share: cannot copy {} to {}: {}", source, target.string(), ec.message());
            all = false;
            continue;
        }
        saved_.push_back(target.string());
        log::info("share: saved {} to {}", source, target.string());
    }
    files_.clear();
    subject_.clear();
    text_.clear();
    return all;
}

}  // namespace fl
