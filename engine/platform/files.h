#pragma once
// Small file operations the game needs, each reporting failure with a log line
// and a return value instead of throwing.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fl::files {

bool exists(const std::string& path);

// The whole file, or nothing when it cannot be read (logged unless missing).
std::optional<std::vector<std::uint8_t>> readBytes(const std::string& path);
std::optional<std::string> readText(const std::string& path);

// Replaces the file all at once: the bytes go to a temporary file beside it,
// are flushed to the disk, and the temporary file is renamed over the target.
// A reader (or a crash) sees the old content or the new one, never a mix. The
// folder must exist. Returns false (and logs) on failure, leaving the old file.
// Temporary files an earlier write of the same file left behind when its
// process was killed are removed first; those of writers still running stay.
bool writeBytes(const std::string& path, std::span<const std::uint8_t> bytes);
bool writeText(const std::string& path, std::string_view text);

// Creates the folder and its parents; true when it exists afterwards.
bool makeFolders(const std::string& path);

// Deletes every file below `folder`, in all its subfolders, except those whose
// names end with `keepSuffix` (an empty suffix keeps nothing). Folders stay.
// Returns how many files were deleted.
int deleteFilesUnder(const std::string& folder, std::string_view keepSuffix);

}  // namespace fl::files
