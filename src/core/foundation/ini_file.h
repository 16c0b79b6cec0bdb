#pragma once
// Plain Windows INI files ("[section]" then "key=value" lines), CP1252, CR LF. As the platform's
// INI service does, every call reads the file and every write rewrites it at once; sections and
// keys compare without regard to case. Lines the program does not understand are kept.

#include <string>
#include <vector>

namespace teclora {

class IniFile {
  public:
    explicit IniFile(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }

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
    bool writeLines(const std::vector<std::string>& lines) const;

    std::string path_;
};

}  // namespace teclora
