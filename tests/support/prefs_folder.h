#pragma once
// For tests of the game: a private data folder for the stored preferences,
// made for one test and removed after it, so no test touches the player's
// real progress or another test's.
#include "engine/platform/folders.h"
#include "engine/platform/prefs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fltest {

class PrefsFolder {
public:
    PrefsFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "fl-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        m_path = pattern;
        fl::setDataFolders(m_path, m_path + "/cache");
        fl::prefs().reopen(fl::persistentDataPath());
    }
    ~PrefsFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    PrefsFolder(const PrefsFolder&) = delete;
    PrefsFolder& operator=(const PrefsFolder&) = delete;

    const std::string& path() const { return m_path; }
    // Opens the stored preferences afresh from the file, as a new run would.
    void reopen() const { fl::prefs().reopen(m_path); }

private:
    std::string m_path;
};

}  // namespace fltest
