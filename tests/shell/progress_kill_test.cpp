/*
 * Forks a child that saves progress and then kills itself, after which the parent opens the same
 * data folder and reads the progress back, as a fresh start of the game would.
 */
#include "engine/platform/folders.h"
#include "engine/platform/prefs.h"
#include "shell/progress/PlayerSaveData.h"
#include "shell/progress/SaveData.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

using namespace fl;

// A phone kills the game without warning: what a level saved just before must
// still be there when the game starts again.
TEST(ProgressStore, SurvivesAKillRightAfterTheWrite) {
    auto dir = std::filesystem::temp_directory_path() / ("fairyland-kill-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setDataFolders(dir.string(), (dir / "cache").string());
        prefs().reopen(persistentDataPath());
        SaveData::SaveXiGua("Window2", "Chimney1");
        PlayerSaveData::SetPassedLevel(0);
        // SIGKILL cannot be caught, so no destructor, exit handler or buffered flush runs after
        // the writes: only what the setters already handed to the system can be read below.
        raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // An ordinary exit here would mean that the child ran past the kill.
    ASSERT_TRUE(WIFSIGNALED(status));
    setDataFolders(dir.string(), (dir / "cache").string());
    prefs().reopen(persistentDataPath());
    EXPECT_EQ(PlayerSaveData::GetPassedLevel(), 0);
    auto parts = SaveData::LoadXiGua();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0], "Window2");
    EXPECT_EQ(parts[1], "Chimney1");
    EXPECT_EQ(SaveData::GetXiGuaUpdateMark(), 1);
    setDataFolders("", "");
    std::filesystem::remove_all(dir);
}
