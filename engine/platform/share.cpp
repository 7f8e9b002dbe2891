/*
 * Keeps one replaceable share sheet for the process, a desktop one made at first use. Replacing it
 * destroys the old sheet, so references obtained earlier end there; the mutex covers lookup and
 * swap.
 */
#include "engine/platform/share.h"

#include "engine/platform/desktop_share_sheet.h"

#include <mutex>

namespace fl {
namespace {

std::mutex g_shareMutex;

std::unique_ptr<ShareSheet>& currentSheet() {
    static std::unique_ptr<ShareSheet> sheet = std::make_unique<DesktopShareSheet>();
    return sheet;
}

}  // namespace

ShareSheet& shareSheet() {
    std::lock_guard lock(g_shareMutex);
    return *currentSheet();
}

void setShareSheet(std::unique_ptr<ShareSheet> sheet) {
    std::lock_guard lock(g_shareMutex);
    currentSheet() = sheet ? std::move(sheet) : std::make_unique<DesktopShareSheet>();
}

}  // namespace fl
