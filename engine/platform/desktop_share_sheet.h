#pragma once
// The desktop share sheet: the added files are copied into the user's
// pictures folder under "Fairyland" (or another folder, for tests), and where
// each went is logged with the subject and the text. A file that is missing
// is logged and skipped; a name already taken gets "-2", "-3", ... added.
#include "engine/platform/share.h"

#include <string>
#include <vector>

namespace fl {

class DesktopShareSheet : public ShareSheet {
public:
    // An empty destination means picturesPath()/Fairyland, looked up at share().
    explicit DesktopShareSheet(std::string destination = {});

    void addFile(const std::string& path) override;
    void setSubject(const std::string& text) override;
    void setText(const std::string& text) override;
    bool share() override;

    // Where the last share() put each file that it saved.
    const std::vector<std::string>& savedFiles() const { return saved_; }

private:
    std::string destination_;
    std::vector<std::string> files_;
    std::string subject_;
    std::string text_;
    std::vector<std::string> saved_;
};

}  // namespace fl
