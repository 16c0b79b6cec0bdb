#pragma once
// Plain Windows INI files ("[section]" then "key=value" lines), CP1252, CR LF. As the platform's
// INI service does, every call reads the file and every write rewrites it at once; sections and
// keys compare without regard to case. Lines the program does not understand are kept.
//
// Only a regular file of at most the given size is read or rewritten: a pipe, a device or a file
// far larger than the program writes reads as empty (the defaults) and is never replaced, so a
// window neither hangs nor freezes on it. problem() says why, for the learner.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/foundation/file_system.h"

namespace teclora {

class IniFile {
  public:
    // Far above what the options files hold (a few dozen keys).
    static constexpr std::uint64_t kOptionsLimit = 1 << 20;

    explicit IniFile(std::string path, std::uint64_t maxSize = kOptionsLimit)
        : path_(std::move(path)), maxSize_(maxSize) {}

    const std::string& path() const { return path_; }

    // Why the file cannot be used (not a regular file, too large, unreadable); nothing when it can,
    // a missing file included.
    std::optional<FileError> problem() const;
    // Why the most recent write that returned false failed.
    const FileError& lastError() const { return lastError_; }

    std::string readString(const std::string& section, const std::string& key, const std::string& def) const;
    // A value that is not a whole decimal number (or "0x" hexadecimal) reads as the default.
    int readInteger(const std::string& section, const std::string& key, int def) const;
    bool readBool(const std::string& section, const std::string& key, bool def) const;
    std::vector<std::string> readSections() const;
    bool sectionExists(const std::string& section) const;

    // Each returns false (and leaves the file as it was) when the file cannot be written.
    bool writeString(const std::string& section, const std::string& key, const std::string& value);
    bool writeInteger(const std::string& section, const std::string& key, int value);
    bool writeBool(const std::string& section, const std::string& key, bool value);
    bool eraseSection(const std::string& section);

  private:
    std::vector<std::string> readLines() const;
    bool writeLines(const std::vector<std::string>& lines);
    // Takes the lock and reads the lines for a change; false (lastError_ set) when the file must not
    // be rewritten.
    bool beginChange(std::optional<FileLock>& lock, std::vector<std::string>& lines);

    std::string path_;
    std::uint64_t maxSize_;
    FileError lastError_;
};

}  // namespace teclora
