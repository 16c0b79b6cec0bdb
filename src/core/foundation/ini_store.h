#pragma once
// The enciphered key/value store behind the users file. One object lives for one operation:
// created (file read and deciphered), queried or changed in memory, closed (file rewritten when it
// was created with holdOpen).
//
// Deciphered content, line by line: a section header "~" + name + "|", then its entries
// key + '\x81' + value, up to the next line that starts with "~".

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/foundation/file_system.h"

namespace teclora {

class IniStoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct IniStoreConfig {
    // Folder used for a file name without a folder part (the program's data folder).
    std::string dataFolder;
    // The cipher's key phrase; empty means the one configured for the program (see storeKeyPhrase()).
    std::string keyPhrase;
    // A file that cannot be opened or locked is tried again this many times before giving up.
    int openAttempts = 50;
    std::chrono::milliseconds retryDelay{100};
    // Called between attempts so the windows stay responsive while another program holds the file.
    std::function<void()> processEvents;
    // Told of a failed rewrite when the store is destroyed without close() (which would throw).
    std::function<void(const std::string& message)> onWriteError;
    // Entry lines (key, separator, value) longer than this are cut when written. Files written
    // with a smaller limit read as they are.
    size_t maxEntryLine = 255;
};

// The key phrase compiled into the program, unless TECLORA_STORE_KEY holds another one
// (at least two characters).
std::string storeKeyPhrase();

// Byte-wise cipher of the whole joined text; the result has the same length.
std::string encipherStore(std::string_view plain, std::string_view keyPhrase);
std::string decipherStore(std::string_view enciphered, std::string_view keyPhrase);

// FullPath: the name itself when it has a folder part, else data folder + "/" + name.
std::string storeFullPath(const std::string& fileName, const std::string& dataFolder);

class IniStore {
  public:
    // Throws IniStoreError when the file stays unavailable after the configured attempts.
    IniStore(std::string fileName, bool holdOpen, IniStoreConfig config = {});
    // Writes back (holdOpen) if close() was not called; a failure there goes to onWriteError (or
    // standard error), so callers that must show it call close() themselves.
    ~IniStore();
    IniStore(const IniStore&) = delete;
    IniStore& operator=(const IniStore&) = delete;

    // holdOpen: enciphers the content and replaces the file atomically (a temporary file beside it,
    // then a rename), then releases the lock. Throws IniStoreError("Unable to write to <name>").
    void close();

    const std::string& fileName() const { return fileName_; }
    const std::string& fullPath() const { return fullPath_; }
    bool holdOpen() const { return holdOpen_; }

    std::string readString(const std::string& section, const std::string& key, const std::string& def) const;
    int readInteger(const std::string& section, const std::string& key, int def) const;
    bool readBool(const std::string& section, const std::string& key, bool def) const;

    // An empty value removes the entry (the section header stays).
    void writeString(const std::string& section, const std::string& key, const std::string& value);
    void writeInteger(const std::string& section, const std::string& key, int value);
    void writeBool(const std::string& section, const std::string& key, bool value);

    void readSections(std::vector<std::string>& out) const;
    void readSection(const std::string& section, std::vector<std::string>& out) const;
    void eraseSection(const std::string& section);

    // The deciphered content as lines, in file order.
    std::vector<std::string> lines() const;
    // The text that close() enciphers: every line followed by CR LF.
    std::string joinedText() const;

  private:
    // Lines are views into the deciphered file (text_) or into arena_ for lines written since:
    // a school's users file holds over a million lines, and one allocation per line would dominate.
    struct Block {
        std::string_view header;  // "~name|" (or cut); empty for the lines before the first header
        std::vector<std::string_view> entries;
        bool erased = false;
    };
    std::string_view keep(std::string line);

    void load();
    const Block* findSection(std::string_view header) const;
    Block* findSection(std::string_view header);
    Block& findOrAppendSection(const std::string& header);
    void forgetHeader(size_t blockIndex);

    std::string fileName_;
    std::string fullPath_;
    bool holdOpen_;
    IniStoreConfig config_;
    std::string text_;
    std::deque<std::string> arena_;
    std::vector<Block> blocks_;
    std::unordered_map<std::string_view, size_t> lastHeader_;  // header line -> index of its last block
    std::optional<FileLock> lock_;
    bool closed_ = false;
};

}  // namespace teclora
