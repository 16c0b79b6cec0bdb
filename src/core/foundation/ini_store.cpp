#include "core/foundation/ini_store.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>

#include "core/foundation/cp1252.h"
#include "core/foundation/file_messages.h"
#include "core/foundation/file_system.h"
#include "core/foundation/number_parse.h"

namespace teclora {
namespace {

constexpr char kSeparator = '\x81';
constexpr size_t kMaxLine = 255;
constexpr size_t kMaxValue = 131072;

// The compiled phrase; a setting (TECLORA_STORE_KEY) may replace it.
constexpr std::string_view kDefaultKeyPhrase = "Mecanografia;Teclora&Curso#2024!";
static_assert(kDefaultKeyPhrase.size() == 32);

// Fixed byte steps of the cipher (after the phrase has been added).
constexpr unsigned char kXor = 0x5A;
constexpr int kSwapBitA = 1;
constexpr int kSwapBitB = 6;
constexpr int kRotate = 3;

#if defined(__GNUC__) && !defined(__clang__)
#define TECLORA_VECTORIZE __attribute__((optimize("O3"), target_clones("avx2", "default")))
#else
#define TECLORA_VECTORIZE
#endif

// The key stream repeats every (phrase length - 1) bytes; a buffer of whole periods lets the
// byte steps run as straight, vectorisable loops.
std::string keyStream(std::string_view phrase) {
    const size_t period = phrase.size() - 1;
    std::string keys;
    keys.reserve(period * 256);
    for (int rep = 0; rep < 256; ++rep) keys.append(phrase.substr(0, period));
    return keys;
}

TECLORA_VECTORIZE void encipherChunk(unsigned char* d, const unsigned char* key, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        unsigned char b = static_cast<unsigned char>(d[i] + key[i]);
        b = static_cast<unsigned char>(~(b ^ kXor));
        const unsigned char diff = static_cast<unsigned char>(((b >> kSwapBitA) ^ (b >> kSwapBitB)) & 1);
        b ^= static_cast<unsigned char>((diff << kSwapBitA) | (diff << kSwapBitB));
        d[i] = static_cast<unsigned char>((b >> kRotate) | (b << (8 - kRotate)));
    }
}

TECLORA_VECTORIZE void decipherChunk(unsigned char* d, const unsigned char* key, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        unsigned char b = static_cast<unsigned char>((d[i] << kRotate) | (d[i] >> (8 - kRotate)));
        const unsigned char diff = static_cast<unsigned char>(((b >> kSwapBitA) ^ (b >> kSwapBitB)) & 1);
        b ^= static_cast<unsigned char>((diff << kSwapBitA) | (diff << kSwapBitB));
        b = static_cast<unsigned char>(~b ^ kXor);
        d[i] = static_cast<unsigned char>(b - key[i]);
    }
}

// `data` is the part of the whole text that starts at byte `offset`.
template <typename Step>
void applyCipher(char* data, size_t size, std::string_view phrase, Step step, size_t offset = 0) {
    const std::string keys = keyStream(phrase);
    const size_t period = phrase.size() - 1;
    const auto* k = reinterpret_cast<const unsigned char*>(keys.data()) + offset % period;
    // Whole periods from the first key position, so the stream stays in step across pieces.
    const size_t run = keys.size() - period;
    auto* p = reinterpret_cast<unsigned char*>(data);
    for (size_t done = 0; done < size; done += run) step(p + done, k, std::min(run, size - done));
}

std::string_view effectivePhrase(std::string_view phrase) {
    return phrase.size() >= 2 ? phrase : kDefaultKeyPhrase;
}

// A 64-bit check of a text (in the manner of xxHash64: four lanes of 8-byte words, then the
// rest): fast enough to run over a school's file at every save, and any change shows.
constexpr std::uint64_t kP1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t kP2 = 0xC2B2AE3D27D4EB4FULL;
constexpr std::uint64_t kP3 = 0x165667B19E3779F9ULL;
constexpr std::uint64_t kP4 = 0x85EBCA77C2B2AE63ULL;
constexpr std::uint64_t kP5 = 0x27D4EB2F165667C5ULL;

constexpr std::uint64_t rotl(std::uint64_t x, int r) {
    return (x << r) | (x >> (64 - r));
}
// Little-endian whatever the machine, so a file checks the same everywhere.
inline std::uint64_t word64(const unsigned char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    v = __builtin_bswap64(v);
#endif
    return v;
}
inline std::uint64_t mixRound(std::uint64_t acc, std::uint64_t input) {
    return rotl(acc + input * kP2, 31) * kP1;
}
inline std::uint64_t mergeLane(std::uint64_t h, std::uint64_t lane) {
    return (h ^ mixRound(0, lane)) * kP1 + kP4;
}

// Fed piece by piece (the content of a rewrite is never in one buffer), the same as in one go.
class Check64 {
  public:
    explicit Check64(std::uint64_t seed) : v_{seed + kP1 + kP2, seed + kP2, seed, seed - kP1}, seed_(seed) {}

    void add(std::string_view piece) {
        const auto* p = reinterpret_cast<const unsigned char*>(piece.data());
        size_t n = piece.size();
        total_ += n;
        if (buffered_ > 0) {
            const size_t take = std::min(n, sizeof buffer_ - buffered_);
            std::memcpy(buffer_ + buffered_, p, take);
            buffered_ += take;
            p += take;
            n -= take;
            if (buffered_ < sizeof buffer_) return;
            stripe(buffer_);
            buffered_ = 0;
        }
        for (; n >= 32; p += 32, n -= 32) stripe(p);
        std::memcpy(buffer_, p, n);
        buffered_ = n;
    }

    std::uint64_t value() const {
        std::uint64_t h;
        if (total_ >= 32) {
            h = rotl(v_[0], 1) + rotl(v_[1], 7) + rotl(v_[2], 12) + rotl(v_[3], 18);
            for (std::uint64_t lane : v_) h = mergeLane(h, lane);
        } else {
            h = seed_ + kP5;
        }
        h += total_;
        const unsigned char* p = buffer_;
        size_t n = buffered_;
        for (; n >= 8; p += 8, n -= 8) h = rotl(h ^ mixRound(0, word64(p)), 27) * kP1 + kP4;
        for (; n > 0; ++p, --n) h = rotl(h ^ (*p * kP5), 11) * kP1;
        h ^= h >> 33;
        h *= kP2;
        h ^= h >> 29;
        h *= kP3;
        h ^= h >> 32;
        return h;
    }

  private:
    void stripe(const unsigned char* p) {
        for (int lane = 0; lane < 4; ++lane) v_[lane] = mixRound(v_[lane], word64(p + 8 * lane));
    }

    std::uint64_t v_[4];
    std::uint64_t seed_;
    std::uint64_t total_ = 0;
    unsigned char buffer_[32];
    size_t buffered_ = 0;
};

std::uint64_t check64(std::string_view text, std::uint64_t seed) {
    Check64 check(seed);
    check.add(text);
    return check.value();
}

std::string hex16(std::uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llX", static_cast<unsigned long long>(v));
    return buf;
}

// The check line: "Teclora" 0x81 "1;" + check of the phrase + ";" + check of the content.
constexpr std::string_view kCheckKey = "Teclora\x81";
constexpr std::string_view kCheckVersion = "1;";

std::string checkLinePrefix(std::string_view phrase) {
    // The phrase's last character never takes part in the cipher: phrases that differ only there
    // encipher alike, and are one phrase here too.
    return std::string(kCheckKey) + std::string(kCheckVersion) +
           hex16(check64(phrase.substr(0, phrase.size() - 1), 1)) + ";";
}

// An older file, written before the check line: trusted when it reads as the program writes,
// a header first, then header and entry lines, each ended by CR LF, with no other control byte.
bool wellFormedSections(std::string_view text) {
    if (text.front() != '~' || !text.ends_with("\r\n")) return false;
    size_t lineStart = 0;
    bool entry = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == static_cast<unsigned char>(kSeparator)) {
            entry = entry || i > lineStart;  // a key before the separator
            continue;
        }
        if (c >= 0x20 || c == '\t') continue;
        if (c != '\r' || i + 1 >= text.size() || text[i + 1] != '\n') return false;
        if (text[lineStart] != '~' && !entry) return false;
        ++i;
        lineStart = i + 1;
        entry = false;
    }
    return true;
}

enum class Trust { Ours, NotOurs, Damaged };
struct Recognised {
    Trust trust;
    size_t contentStart = 0;  // past the check line
};

// `contentCheck`: the check of what follows the check line, when the caller has it already.
Recognised recognise(std::string_view text, std::string_view phrase,
                     std::optional<std::uint64_t> contentCheck = std::nullopt) {
    if (text.empty()) return {Trust::Ours};
    if (text.starts_with(kCheckKey)) {
        const size_t end = text.find("\r\n");
        if (end == std::string_view::npos) return {Trust::Damaged};
        const std::string_view line = text.substr(0, end);
        const std::uint64_t check = contentCheck ? *contentCheck : check64(text.substr(end + 2), 0);
        if (line == checkLinePrefix(phrase) + hex16(check)) return {Trust::Ours, end + 2};
        // Which check failed tells another phrase from a changed content.
        return {line.starts_with(checkLinePrefix(phrase)) ? Trust::Damaged : Trust::NotOurs};
    }
    if (wellFormedSections(text)) return {Trust::Ours};
    // Deciphered with the right phrase, a file starts with a header; garbage seldom does.
    return {text.front() == '~' ? Trust::Damaged : Trust::NotOurs};
}

// Deciphers the file in place a slice at a time, checking the content behind a check line while
// the slice is still in the processor's cache, then recognises it.
Recognised decipherAndRecognise(char* data, size_t size, std::string_view phrase) {
    constexpr size_t kSlice = 256 << 10;
    const size_t head = std::min(size, kSlice);
    applyCipher(data, head, phrase, decipherChunk);
    const std::string_view start(data, head);
    size_t contentStart = std::string_view::npos;
    if (start.starts_with(kCheckKey)) {
        const size_t end = start.find("\r\n");
        if (end != std::string_view::npos) contentStart = end + 2;
    }
    Check64 check(0);
    if (contentStart != std::string_view::npos) check.add(start.substr(contentStart));
    for (size_t done = head; done < size; done += kSlice) {
        const size_t n = std::min(kSlice, size - done);
        applyCipher(data + done, n, phrase, decipherChunk, done);
        if (contentStart != std::string_view::npos) check.add(std::string_view(data + done, n));
    }
    std::optional<std::uint64_t> contentCheck;
    if (contentStart != std::string_view::npos) contentCheck = check.value();
    return recognise(std::string_view(data, size), phrase, contentCheck);
}

// Errors a second attempt may cure: another program's lock, an interrupted call. A full disk, a
// missing permission or a pipe stay as they are, and the learner hears of them at once.
bool worthRetrying(const FileError& e) {
    if (e.fault == FileFault::InUse) return true;
    return e.fault == FileFault::System && (e.errorNumber == EINTR || e.errorNumber == EAGAIN ||
                                            e.errorNumber == EBUSY || e.errorNumber == ETXTBSY);
}

std::string cut(std::string line, size_t limit = kMaxLine) {
    if (line.size() > limit) line.resize(limit);
    return line;
}
std::string headerLine(const std::string& section) {
    return cut("~" + section + "|");
}
// A header cut at 255 characters: its closing "|" is gone.
bool isCutHeader(std::string_view header) {
    return header.size() == kMaxLine && header.back() != '|';
}

// A line without the separator is no entry: it has no key, so no key finds it.
std::string_view keyPart(std::string_view entry) {
    const size_t p = entry.find(kSeparator);
    return p == std::string_view::npos ? std::string_view() : entry.substr(0, p);
}

// The first line of `rest`, which then starts after its line break: CR LF, a CR alone or an LF.
std::string_view nextLine(std::string_view& rest) {
    size_t end = 0;
    while (end < rest.size() && rest[end] != '\r' && rest[end] != '\n') ++end;
    const std::string_view line = rest.substr(0, end);
    if (end < rest.size()) end += rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n' ? 2 : 1;
    rest.remove_prefix(end);
    return line;
}

bool endsWithBreak(std::string_view text) {
    return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

// Pieces gathered into chunks of this size, enciphered and written: a rewrite needs no buffer of
// the file's size.
constexpr size_t kWriteChunk = 1 << 20;

}  // namespace

std::string storeKeyPhrase() {
    const char* env = std::getenv("TECLORA_STORE_KEY");
    if (env && std::strlen(env) >= 2) return env;
    return std::string(kDefaultKeyPhrase);
}

std::string encipherStore(std::string_view plain, std::string_view keyPhrase) {
    std::string out(plain);
    applyCipher(out.data(), out.size(), effectivePhrase(keyPhrase), encipherChunk);
    return out;
}

std::string decipherStore(std::string_view enciphered, std::string_view keyPhrase) {
    std::string out(enciphered);
    applyCipher(out.data(), out.size(), effectivePhrase(keyPhrase), decipherChunk);
    return out;
}

std::string storeCheckLine(std::string_view content, std::string_view keyPhrase) {
    return checkLinePrefix(effectivePhrase(keyPhrase)) + hex16(check64(content, 0));
}

std::string storeBackupPath(const std::string& fullPath) {
    return fullPath + ".bak";
}

namespace {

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
    for (int attempt = 0; attempt < config_.openAttempts && !text; ++attempt) {
        if (attempt > 0) {
            if (!worthRetrying(failure)) break;
            if (config_.processEvents) config_.processEvents();
            std::this_thread::sleep_for(config_.retryDelay);
        }
        text = readWholeFileBuffer(fullPath_, 0600, &failure, config_.buffers.get());
    }
    if (!text) {
        lock_.reset();
        throw IniStoreError(StoreFault::Open, fileName_, fullPath_, failure);
    }
    text_ = std::move(*text);
    const std::string_view phrase = effectivePhrase(config_.keyPhrase);
    const Recognised recognised = decipherAndRecognise(text_.data(), text_.size(), phrase);
    if (recognised.trust != Trust::Ours) {
        // Neither trusted nor rewritten: the file stays byte for byte as it is.
        lock_.reset();
        throw IniStoreError(recognised.trust == Trust::Damaged ? StoreFault::Damaged : StoreFault::NotOurs,
                            fileName_, fullPath_);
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

    // The content goes out a chunk at a time, never joined into one buffer, each chunk checked
    // while it is in the processor's cache and then enciphered; the check line ahead of it is
    // written last, over the room kept for it.
    const std::string_view phrase = effectivePhrase(config_.keyPhrase);
    const std::string prefix = checkLinePrefix(phrase);
    const size_t checkLength = prefix.size() + 16 + 2;
    const ContentSource content = [&](const ContentSink& append, const ContentSink& rewriteStart) {
        std::string chunk;
        chunk.reserve(kWriteChunk);
        chunk.resize(checkLength);  // the check line's room
        Check64 check(0);
        size_t offset = 0;
        size_t size = 0;
        bool ok = true;
        const auto flush = [&] {
            check.add(std::string_view(chunk).substr(offset == 0 ? checkLength : 0));
            applyCipher(chunk.data(), chunk.size(), phrase, encipherChunk, offset);
            offset += chunk.size();
            ok = ok && append(chunk);
            chunk.clear();
        };
        forEachPiece([&](std::string_view piece) {
            if (chunk.size() + piece.size() > kWriteChunk && !chunk.empty()) flush();
            chunk.append(piece);
            size += piece.size();
        });
        if (size == 0) return true;  // no content: an empty file
        flush();
        std::string line = prefix + hex16(check.value()) + "\r\n";
        applyCipher(line.data(), line.size(), phrase, encipherChunk);
        return ok && rewriteStart(line);
    };
    const PrivateReplacement how{0600, storeBackupPath(fullPath_)};
    FileError failure;
    // Like the opening, the rewrite is tried again a bounded number of times.
    for (int attempt = 0; attempt < config_.openAttempts; ++attempt) {
        if (attempt > 0) {
            if (!worthRetrying(failure)) break;
            if (config_.processEvents) config_.processEvents();
            std::this_thread::sleep_for(config_.retryDelay);
        }
        if (replacePrivateFile(fullPath_, content, how, &failure)) return;
    }
    throw IniStoreError(StoreFault::Write, fileName_, fullPath_, failure);
}

std::string_view IniStore::keep(std::string line) {
    arena_.push_back(std::move(line));
    return arena_.back();
}

void IniStore::load(size_t contentStart) {
    // Only the headers are found now; a section's lines stay as they are in the text until the
    // section is read or changed. A school's file has millions of lines, and listing them all at
    // every save cost more than the cipher.
    const std::string_view text = text_.view().substr(contentStart);
    blocks_.clear();
    index_.assign(std::bit_ceil(text.size() / 256 + 16), Slot{});
    indexUsed_ = 0;
    cutHeader_.clear();
    blocks_.reserve(text.size() / 512 + 1);
    blocks_.push_back(Block{});  // the lines before the first header
    size_t bodyStart = 0;        // where the current block's lines begin
    size_t from = 0;
    for (;;) {
        // A header is a line that starts with "~": a "~" at the start or after a line break.
        const void* hit =
            from < text.size() ? std::memchr(text.data() + from, '~', text.size() - from) : nullptr;
        if (!hit) break;
        const size_t at = static_cast<size_t>(static_cast<const char*>(hit) - text.data());
        from = at + 1;
        if (at > 0 && text[at - 1] != '\n' && text[at - 1] != '\r') continue;
        blocks_.back().raw = text.substr(bodyStart, at - bodyStart);
        std::string_view rest = text.substr(at);
        const std::string_view header = nextLine(rest);
        blocks_.emplace_back().header = header;
        indexHeader(blocks_.size() - 1);
        bodyStart = static_cast<size_t>(rest.data() - text.data());
        from = std::max(from, bodyStart);
    }
    blocks_.back().raw = text.substr(bodyStart);
}

void IniStore::indexHeader(size_t blockIndex) {
    const std::string_view header = blocks_[blockIndex].header;
    indexSet(header, blockIndex);
    if (isCutHeader(header)) {
        // The name ReadSections lists (the header less "~" and its last character) leads here too.
        std::string listed(header.substr(0, kMaxLine - 1));
        listed.push_back('|');
        const auto it = cutHeader_.find(listed);
        if (it != cutHeader_.end()) {
            it->second = blockIndex;
        } else {
            cutHeader_.emplace(keep(std::move(listed)), blockIndex);
        }
    }
}

const IniStore::Block* IniStore::findSection(std::string_view header) const {
    const size_t slot = indexFind(header);
    if (slot < index_.size()) return &blocks_[index_[slot].block];
    if (header.size() != kMaxLine) return nullptr;
    const auto it = cutHeader_.find(header);
    return it == cutHeader_.end() ? nullptr : &blocks_[it->second];
}

IniStore::Block* IniStore::findSection(std::string_view header) {
    return const_cast<Block*>(std::as_const(*this).findSection(header));
}

IniStore::Block& IniStore::findOrAppendSection(const std::string& header) {
    if (Block* b = findSection(header)) return *b;
    Block added;
    added.header = keep(header);
    added.changed = true;  // its lines are the ones written from now on
    blocks_.push_back(std::move(added));
    indexHeader(blocks_.size() - 1);
    return blocks_.back();
}

void IniStore::forgetHeader(size_t blockIndex) {
    const std::string_view header = blocks_[blockIndex].header;
    // An earlier section with the same header (a file with duplicates) becomes the last one.
    size_t earlier = 0;
    for (size_t i = blockIndex; i-- > 1;) {
        if (!blocks_[i].erased && blocks_[i].header == header) {
            earlier = i;
            break;
        }
    }
    if (earlier > 0) {
        indexHeader(earlier);
        return;
    }
    indexErase(header);
    if (isCutHeader(header)) {
        std::string listed(header.substr(0, kMaxLine - 1));
        listed.push_back('|');
        cutHeader_.erase(listed);
    }
}

namespace {

std::uint32_t headerHash(std::string_view header) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(header));
}

}  // namespace

size_t IniStore::indexFind(std::string_view header) const {
    if (index_.empty()) return 0;
    const std::uint32_t hash = headerHash(header);
    const size_t mask = index_.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = index_[at];
        if (slot.block == kEmptySlot) return index_.size();
        if (slot.block != kErasedSlot && slot.hash == hash && blocks_[slot.block].header == header) return at;
    }
}

void IniStore::indexSet(std::string_view header, size_t block) {
    const size_t found = indexFind(header);
    if (found < index_.size()) {
        index_[found].block = static_cast<std::uint32_t>(block);
        return;
    }
    // At most half full, so a search ends soon at an empty slot.
    if ((indexUsed_ + 1) * 2 > index_.size()) indexGrow();
    const std::uint32_t hash = headerHash(header);
    const size_t mask = index_.size() - 1;
    size_t at = hash & mask;
    while (index_[at].block != kEmptySlot) at = (at + 1) & mask;
    index_[at] = Slot{hash, static_cast<std::uint32_t>(block)};
    ++indexUsed_;
}

void IniStore::indexErase(std::string_view header) {
    const size_t found = indexFind(header);
    if (found < index_.size()) index_[found].block = kErasedSlot;
}

void IniStore::indexGrow() {
    std::vector<Slot> old = std::move(index_);
    index_.assign(std::max<size_t>(16, old.size() * 2), Slot{});
    indexUsed_ = 0;
    const size_t mask = index_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.block == kEmptySlot || slot.block == kErasedSlot) continue;
        size_t at = slot.hash & mask;
        while (index_[at].block != kEmptySlot) at = (at + 1) & mask;
        index_[at] = slot;
        ++indexUsed_;
    }
}

std::string IniStore::readString(const std::string& section, const std::string& key,
                                 const std::string& def) const {
    const Block* b = findSection(headerLine(section));
    if (!b) return def;
    std::optional<std::string> found;
    forEachEntry(*b, [&](std::string_view entry) {
        if (keyPart(entry) != key) return true;
        const size_t p = entry.find(kSeparator);
        found = p == std::string_view::npos ? std::string() : std::string(entry.substr(p + 1, kMaxValue));
        return false;
    });
    return found ? *found : def;
}

int IniStore::readInteger(const std::string& section, const std::string& key, int def) const {
    return intOr(readString(section, key, ""), def, {.hex = true});
}

bool IniStore::readBool(const std::string& section, const std::string& key, bool def) const {
    return readInteger(section, key, def ? 1 : 0) != 0;
}

void IniStore::writeString(const std::string& section, const std::string& key, const std::string& value) {
    try {
        const std::string header = headerLine(section);
        Block& block = findOrAppendSection(header);
        if (key.empty()) {
            const auto index = static_cast<size_t>(&block - blocks_.data());
            block.erased = true;
            block.entries.clear();
            forgetHeader(index);
            return;
        }
        auto& entries = changing(block);
        auto it = entries.begin();
        for (; it != entries.end(); ++it) {
            if (keyPart(*it) == key) break;
        }
        if (it == entries.end()) it = entries.insert(entries.begin(), std::string_view());
        if (value.empty()) {
            entries.erase(it);
        } else {
            std::string line = key;
            line.push_back(kSeparator);
            line += value;
            *it = keep(cut(std::move(line), std::max(config_.maxEntryLine, size_t{1})));
        }
    } catch (const std::exception&) {
        throw IniStoreError(StoreFault::Write, fileName_, fullPath_);
    }
}

void IniStore::writeInteger(const std::string& section, const std::string& key, int value) {
    writeString(section, key, std::to_string(value));
}

void IniStore::writeBool(const std::string& section, const std::string& key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

void IniStore::readSections(std::vector<std::string>& out) const {
    out.clear();
    for (size_t i = 1; i < blocks_.size(); ++i) {
        const Block& b = blocks_[i];
        if (b.erased) continue;
        // The header less its first and last character.
        out.emplace_back(b.header.size() >= 2 ? b.header.substr(1, b.header.size() - 2) : std::string_view());
    }
}

void IniStore::readSection(const std::string& section, std::vector<std::string>& out) const {
    out.clear();
    const Block* b = findSection(headerLine(section));
    if (!b) return;
    forEachEntry(*b, [&](std::string_view entry) {
        if (entry.find(kSeparator) != std::string_view::npos) out.emplace_back(keyPart(entry));
        return true;
    });
}

void IniStore::eraseSection(const std::string& section) {
    writeString(section, "", "");
}

std::vector<std::string> IniStore::lines() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < blocks_.size(); ++i) {
        const Block& b = blocks_[i];
        if (b.erased) continue;
        if (i > 0) out.emplace_back(b.header);
        forEachEntry(b, [&](std::string_view entry) {
            out.emplace_back(entry);
            return true;
        });
    }
    return out;
}

std::string IniStore::joinedText() const {
    size_t size = 0;
    forEachPiece([&](std::string_view piece) { size += piece.size(); });
    std::string text;
    text.reserve(size);
    forEachPiece([&](std::string_view piece) { text.append(piece); });
    return text;
}

std::vector<std::string_view>& IniStore::changing(Block& block) {
    if (!block.changed) {
        std::string_view rest = block.raw;
        while (!rest.empty()) block.entries.push_back(nextLine(rest));
        block.changed = true;
    }
    return block.entries;
}

template <typename Visit>
void IniStore::forEachEntry(const Block& block, Visit visit) const {
    if (block.changed) {
        for (const auto entry : block.entries) {
            if (!visit(entry)) return;
        }
        return;
    }
    std::string_view rest = block.raw;
    while (!rest.empty()) {
        if (!visit(nextLine(rest))) return;
    }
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
            if (!endsWithBreak(b.raw)) piece("\r\n");
        }
    }
}

}  // namespace teclora
