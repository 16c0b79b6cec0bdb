// The store's opening and rewriting; its sections are found in ini_store_sections.cpp and its
// entries read and written in ini_store_entries.cpp.
#include "core/foundation/ini_store.h"

#include <cerrno>
#include <cstdio>
#include <thread>
#include <utility>

#include "core/foundation/cp1252.h"
#include "core/foundation/file_messages.h"
#include "core/foundation/file_system.h"
#include "core/foundation/store_cipher.h"
#include "core/foundation/store_format.h"

namespace teclora {

using store::Check64;
using store::checkLinePrefix;
using store::effectivePhrase;
using store::encipherInPlace;
using store::hex16;

namespace {

// Errors a second attempt may cure: another program's lock, an interrupted call. A full disk, a
// missing permission or a pipe stay as they are, and the learner hears of them at once.
bool worthRetrying(const FileError& e) {
    if (e.fault == FileFault::InUse) return true;
    return e.fault == FileFault::System && (e.errorNumber == EINTR || e.errorNumber == EAGAIN ||
                                            e.errorNumber == EBUSY || e.errorNumber == ETXTBSY);
}

// Runs `attempt` until it succeeds, at most `config.openAttempts` times; waits between attempts
// only while `failure` (what the last attempt met) is one a second attempt may cure.
template <typename Attempt>
bool withRetries(const IniStoreConfig& config, const FileError& failure, Attempt attempt) {
    for (int i = 0; i < config.openAttempts; ++i) {
        if (i > 0) {
            if (!worthRetrying(failure)) return false;
            if (config.processEvents) config.processEvents();
            std::this_thread::sleep_for(config.retryDelay);
        }
        if (attempt()) return true;
    }
    return false;
}

// Pieces gathered into chunks of this size, enciphered and written: a rewrite needs no buffer of
// the file's size.
constexpr size_t kWriteChunk = 1 << 20;

// The content of a rewrite goes out a chunk at a time, never joined into one buffer, each chunk
// checked while it is in the processor's cache and then enciphered; the check line ahead of it is
// written last, over the room kept for it.
class EncipheredChunks {
  public:
    EncipheredChunks(std::string_view phrase, const ContentSink& append)
        : phrase_(phrase),
          prefix_(checkLinePrefix(phrase)),
          checkLength_(prefix_.size() + 16 + 2),
          append_(append) {
        chunk_.reserve(kWriteChunk);
        chunk_.resize(checkLength_);  // the check line's room
    }

    void add(std::string_view piece) {
        if (chunk_.size() + piece.size() > kWriteChunk && !chunk_.empty()) flush();
        chunk_.append(piece);
        size_ += piece.size();
    }

    // Writes what is left and the check line; false when a write failed.
    bool finish(const ContentSink& rewriteStart) {
        if (size_ == 0) return true;  // no content: an empty file
        flush();
        std::string line = prefix_ + hex16(check_.value()) + "\r\n";
        encipherInPlace(line.data(), line.size(), phrase_);
        return ok_ && rewriteStart(line);
    }

  private:
    void flush() {
        check_.add(std::string_view(chunk_).substr(offset_ == 0 ? checkLength_ : 0));
        encipherInPlace(chunk_.data(), chunk_.size(), phrase_, offset_);
        offset_ += chunk_.size();
        ok_ = ok_ && append_(chunk_);
        chunk_.clear();
    }

    std::string_view phrase_;
    std::string prefix_;
    size_t checkLength_;
    const ContentSink& append_;
    std::string chunk_;
    Check64 check_{0};
    size_t offset_ = 0;  // where the chunk starts in the file
    size_t size_ = 0;    // the content's bytes so far
    bool ok_ = true;
};

std::string errorWhat(StoreFault fault, const std::string& fileName, const std::string& fullPath,
                      const FileError& error) {
    switch (fault) {
        case StoreFault::Open:
            return "Unable to open " + fullPath + ": " + error.text();
        case StoreFault::Write:
            return "Unable to write to " + fileName;
        case StoreFault::NotOurs:
            return "Unable to read " + fullPath + ": not a users file enciphered with this key phrase";
        case StoreFault::Damaged:
            return "Unable to read " + fullPath + ": the file is damaged";
    }
    return {};
}

}  // namespace

std::string storeBackupPath(const std::string& fullPath) {
    return fullPath + ".bak";
}

IniStoreError::IniStoreError(StoreFault fault, std::string fileName, std::string fullPath,
                             FileError fileError)
    : std::runtime_error(errorWhat(fault, fileName, fullPath, fileError)),
      fault_(fault),
      fileName_(std::move(fileName)),
      fullPath_(std::move(fullPath)),
      fileError_(fileError) {}

std::string storeErrorMessage(const IniStoreError& error, int language) {
    // File names are the system's (UTF-8); messages are CP1252.
    const std::string file = utf8ToCp1252(error.fullPath());
    switch (error.fault()) {
        case StoreFault::Open:
            return fileMessage(Txt::StoreCannotOpen, file, error.fileError(), language);
        case StoreFault::Write:
            return fileMessage(Txt::StoreCannotWrite, file, error.fileError(), language);
        case StoreFault::NotOurs:
            return fillIn(tableText(Txt::StoreNotOurs, language), file);
        case StoreFault::Damaged: {
            std::string text = fillIn(tableText(Txt::StoreDamaged, language), file);
            const std::string backup = storeBackupPath(error.fullPath());
            if (fileStatus(backup).regular)
                text += fillIn(tableText(Txt::StoreBackupHint, language), utf8ToCp1252(backup));
            return text;
        }
    }
    return error.what();
}

std::string storeFullPath(const std::string& fileName, const std::string& dataFolder) {
    if (fileName.find('/') != std::string::npos || fileName.find('\\') != std::string::npos) return fileName;
    if (dataFolder.empty()) return fileName;
    if (dataFolder.back() == '/') return dataFolder + fileName;
    return dataFolder + "/" + fileName;
}

IniStore::IniStore(std::string fileName, bool holdOpen, IniStoreConfig config)
    : fileName_(std::move(fileName)), holdOpen_(holdOpen), config_(std::move(config)) {
    if (config_.keyPhrase.empty()) config_.keyPhrase = storeKeyPhrase();
    if (config_.openAttempts < 1) config_.openAttempts = 1;
    fullPath_ = storeFullPath(fileName_, config_.dataFolder);

    const FileLock::Waiting waiting{config_.openAttempts, config_.retryDelay, config_.processEvents};
    if (holdOpen_) {
        lock_.emplace(fullPath_, waiting, 0600);
        if (!lock_->held()) {
            const FileError failure = lock_->failure();
            lock_.reset();
            throw IniStoreError(StoreFault::Open, fileName_, fullPath_, failure);
        }
        // The lock is ours: no save is running, and what saves left behind can go.
        removeLeftoverTemporaries(fullPath_);
    }
    std::optional<FileBuffer> text;
    FileError failure;
    withRetries(config_, failure, [&] {
        text = readWholeFileBuffer(fullPath_, 0600, &failure, config_.buffers.get());
        return text.has_value();
    });
    if (!text) {
        lock_.reset();
        throw IniStoreError(StoreFault::Open, fileName_, fullPath_, failure);
    }
    text_ = std::move(*text);
    const store::Recognised recognised =
        store::decipherAndRecognise(text_.data(), text_.size(), effectivePhrase(config_.keyPhrase));
    if (recognised.trust != store::Trust::Ours) {
        // Neither trusted nor rewritten: the file stays byte for byte as it is.
        lock_.reset();
        throw IniStoreError(
            recognised.trust == store::Trust::Damaged ? StoreFault::Damaged : StoreFault::NotOurs, fileName_,
            fullPath_);
    }
    load(recognised.contentStart);
}

IniStore::~IniStore() {
    try {
        close();
    } catch (const IniStoreError& e) {
        // A destructor cannot throw: the failure goes to the configured reporter, never nowhere.
        if (config_.onWriteError) {
            config_.onWriteError(e.what());
        } else {
            std::fprintf(stderr, "%s\n", e.what());
        }
    }
    if (config_.buffers) config_.buffers->giveBack(std::move(text_));
}

void IniStore::close() {
    if (closed_) return;
    closed_ = true;
    if (!holdOpen_) return;

    struct LockRelease {
        std::optional<FileLock>& lock;
        ~LockRelease() { lock.reset(); }
    } release{lock_};

    const std::string_view phrase = effectivePhrase(config_.keyPhrase);
    const ContentSource content = [&](const ContentSink& append, const ContentSink& rewriteStart) {
        EncipheredChunks chunks(phrase, append);
        forEachPiece([&](std::string_view piece) { chunks.add(piece); });
        return chunks.finish(rewriteStart);
    };
    const PrivateReplacement how{0600, storeBackupPath(fullPath_)};
    FileError failure;
    // Like the opening, the rewrite is tried again a bounded number of times.
    if (withRetries(config_, failure, [&] { return replacePrivateFile(fullPath_, content, how, &failure); }))
        return;
    throw IniStoreError(StoreFault::Write, fileName_, fullPath_, failure);
}

std::string_view IniStore::keep(std::string line) {
    arena_.push_back(std::move(line));
    return arena_.back();
}

std::string IniStore::joinedText() const {
    size_t size = 0;
    forEachPiece([&](std::string_view piece) { size += piece.size(); });
    std::string text;
    text.reserve(size);
    forEachPiece([&](std::string_view piece) { text.append(piece); });
    return text;
}

template <typename Piece>
void IniStore::forEachPiece(Piece piece) const {
    for (size_t i = 0; i < blocks_.size(); ++i) {
        const Block& b = blocks_[i];
        if (b.erased) continue;
        if (i > 0) {
            piece(b.header);
            piece("\r\n");
        }
        if (b.changed) {
            for (const auto entry : b.entries) {
                piece(entry);
                piece("\r\n");
            }
        } else if (!b.raw.empty()) {
            // Unchanged lines go out as they came in, line breaks and all; they read the same.
            piece(b.raw);
            if (!store::endsWithBreak(b.raw)) piece("\r\n");
        }
    }
}

}  // namespace teclora
