#pragma once
// The share sheet: the game hands over pictures (and a subject and a text)
// for the player's parents to keep or send. Fill it, then share(); each
// share() starts the next one empty.
#include <memory>
#include <string>

namespace fl {

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void addFile(const std::string& path) = 0;
    virtual void setSubject(const std::string& text) = 0;
    virtual void setText(const std::string& text) = 0;
    // True when everything added was shared.
    virtual bool share() = 0;
};

// The process's share sheet (the desktop one unless replaced).
ShareSheet& shareSheet();
// Replaces it (tests, other platforms); nullptr restores the desktop one.
void setShareSheet(std::unique_ptr<ShareSheet> sheet);

}  // namespace fl
