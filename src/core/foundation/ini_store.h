#pragma once
// The enciphered key/value store behind the users file. One object lives for one operation:
// created (file read and deciphered), queried or changed in memory, closed (file rewritten when it
// was created with holdOpen).
//
// Deciphered content, line by line: a section header "~" + name + "|", then its entries
// key + '\x81' + value, up to the next line that starts with "~".
//
// The program knows its own file: the first line it writes is a check line, an entry before any
// section (so every reader passes over it, older builds too) holding a check of the key phrase and
// one of the rest of the content. A file with it is trusted when both checks hold; an older file
// without it when it deciphers to well-formed text. Anything else (another phrase, another kind of
// file, a damaged one) is refused and never rewritten. Each rewrite keeps the file it replaces as
// FullPath + ".bak", the last good copy, and leaves both readable by their owner only.

#include <chrono>
#include <cstdint>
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

// What went wrong with the users file.
enum class StoreFault {
    Open,     // it cannot be opened or read (fileError says why)
    Write,    // it cannot be rewritten (fileError says why)
    NotOurs,  // it does not decipher to a users file: another key phrase, or another kind of file
    Damaged,  // it was written by the program, but its content has changed since
};

class IniStoreError : public std::runtime_error {
  public:
    IniStoreError(StoreFault fault, std::string fileName, std::string fullPath, FileError fileError = {});

    StoreFault fault() const { return fault_; }
    const FileError& fileError() const { return fileError_; }
    const std::string& fileName() const { return fileName_; }
    const std::string& fullPath() const { return fullPath_; }

  private:
    StoreFault fault_;
    std::string fileName_;
    std::string fullPath_;
    FileError fileError_;
};

// What the learner is told (CP1252, in the program's language): the file, what is wrong with it,
// and where its last good copy is when that helps.
std::string storeErrorMessage(const IniStoreError& error, int language);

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
    // Where the deciphered file's memory comes from and goes back to, so that one save after
    // another reuses it (none: fresh memory each time).
    std::shared_ptr<FileBufferPool> buffers;
};

// The key phrase compiled into the program, unless TECLORA_STORE_KEY holds another one
// (at least two characters).
std::string storeKeyPhrase();

// Byte-wise cipher of the whole joined text; the result has the same length.
std::string encipherStore(std::string_view plain, std::string_view keyPhrase);
std::string decipherStore(std::string_view enciphered, std::string_view keyPhrase);

// The check line the program writes first (without its CR LF) for `content`, the joined text of
// the sections, under `keyPhrase`.
std::string storeCheckLine(std::string_view content, std::string_view keyPhrase);

// Where the last good copy of a users file is kept.
std::string storeBackupPath(const std::string& fullPath);

// The longest section name whose header is stored whole ("~" + name + "|" in 255 characters).
inline constexpr size_t kMaxStoredSectionName = 253;

// FullPath: the name itself when it has a folder part, else data folder + "/" + name.
std::string storeFullPath(const std::string& fileName, const std::string& dataFolder);

class IniStore {
  public:
    // Throws IniStoreError when the file stays unavailable after the configured attempts, or when
    // its content is not a users file enciphered with this key phrase. With holdOpen, leftover
    // temporary files of interrupted saves are removed (the lock is held then).
    IniStore(std::string fileName, bool holdOpen, IniStoreConfig config = {});
    // Writes back (holdOpen) if close() was not called; a failure there goes to onWriteError (or
    // standard error), so callers that must show it call close() themselves.
    ~IniStore();
    IniStore(const IniStore&) = delete;
    IniStore& operator=(const IniStore&) = delete;

    // holdOpen: enciphers the content and replaces the file atomically (a temporary file beside it,
    // then a rename; the replaced one becomes the backup), then releases the lock. Throws
    // IniStoreError("Unable to write to <name>").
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
    // The content: every line followed by CR LF. close() enciphers the check line and this.
    std::string joinedText() const;

  private:
    // Lines are views into the deciphered file (text_) or into arena_ for lines written since.
    // A section's lines stay unsplit in the text (raw) until it is changed: a school's users file
    // holds millions of lines, and listing them all at every save cost more than the cipher.
    struct Block {
        std::string_view header;  // "~name|" (or cut); empty for the lines before the first header
        std::string_view raw;     // its lines as read, line breaks included, while unchanged
        std::vector<std::string_view> entries;  // its lines once changed
        bool changed = false;
        bool erased = false;
    };
    std::string_view keep(std::string line);
    // The block's lines, split out of the text for a change.
    std::vector<std::string_view>& changing(Block& block);
    // Calls visit(line) for each line of the block until it answers false.
    template <typename Visit>
    void forEachEntry(const Block& block, Visit visit) const;
    // The content as it is written, piece by piece.
    template <typename Piece>
    void forEachPiece(Piece piece) const;

    void load(size_t contentStart);
    void indexHeader(size_t blockIndex);
    const Block* findSection(std::string_view header) const;
    Block* findSection(std::string_view header);
    Block& findOrAppendSection(const std::string& header);
    void forgetHeader(size_t blockIndex);

    std::string fileName_;
    std::string fullPath_;
    bool holdOpen_;
    IniStoreConfig config_;
    FileBuffer text_;
    std::deque<std::string> arena_;
    std::vector<Block> blocks_;
    // Header line -> index of its last block, by open addressing over block numbers: no
    // allocation per section (a school's file has tens of thousands of them).
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t block = kEmptySlot;
    };
    static constexpr std::uint32_t kEmptySlot = 0xFFFFFFFF;
    static constexpr std::uint32_t kErasedSlot = 0xFFFFFFFE;
    size_t indexFind(std::string_view header) const;  // the slot, or index_.size()
    void indexSet(std::string_view header, size_t block);
    void indexErase(std::string_view header);
    void indexGrow();
    std::vector<Slot> index_;
    size_t indexUsed_ = 0;  // slots not empty
    // A header cut at 255 characters lost its "|": the name ReadSections lists for it (less one
    // more character) still finds it, so an account with a long name can log in and be deleted.
    std::unordered_map<std::string_view, size_t> cutHeader_;  // "~" + listed name + "|" -> last block
    std::optional<FileLock> lock_;
    bool closed_ = false;
};

}  // namespace teclora
