#include "core/foundation/ini_store.h"

#include <algorithm>
#include <array>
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
#define TECLORA_VECTORIZE __attribute__((optimize("O3")))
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

template <typename Step>
void applyCipher(std::string& data, std::string_view phrase, Step step) {
    const std::string keys = keyStream(phrase);
    auto* p = reinterpret_cast<unsigned char*>(data.data());
    const auto* k = reinterpret_cast<const unsigned char*>(keys.data());
    for (size_t done = 0; done < data.size(); done += keys.size()) {
        step(p + done, k, std::min(keys.size(), data.size() - done));
    }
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
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}
inline std::uint64_t mixRound(std::uint64_t acc, std::uint64_t input) {
    return rotl(acc + input * kP2, 31) * kP1;
}
inline std::uint64_t mergeLane(std::uint64_t h, std::uint64_t lane) {
    return (h ^ mixRound(0, lane)) * kP1 + kP4;
}

std::uint64_t check64(std::string_view text, std::uint64_t seed) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    size_t n = text.size();
    std::uint64_t h;
    if (n >= 32) {
        std::uint64_t v1 = seed + kP1 + kP2, v2 = seed + kP2, v3 = seed, v4 = seed - kP1;
        for (; n >= 32; p += 32, n -= 32) {
            v1 = mixRound(v1, word64(p));
            v2 = mixRound(v2, word64(p + 8));
            v3 = mixRound(v3, word64(p + 16));
            v4 = mixRound(v4, word64(p + 24));
        }
        h = rotl(v1, 1) + rotl(v2, 7) + rotl(v3, 12) + rotl(v4, 18);
        h = mergeLane(mergeLane(mergeLane(mergeLane(h, v1), v2), v3), v4);
    } else {
        h = seed + kP5;
    }
    h += text.size();
    for (; n >= 8; p += 8, n -= 8) h = rotl(h ^ mixRound(0, word64(p)), 27) * kP1 + kP4;
    for (; n > 0; ++p, --n) h = rotl(h ^ (*p * kP5), 11) * kP1;
    h ^= h >> 33;
    h *= kP2;
    h ^= h >> 29;
    h *= kP3;
    h ^= h >> 32;
    return h;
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

Recognised recognise(std::string_view text, std::string_view phrase) {
    if (text.empty()) return {Trust::Ours};
    if (text.starts_with(kCheckKey)) {
        const size_t end = text.find("\r\n");
        if (end == std::string_view::npos) return {Trust::Damaged};
        const std::string_view line = text.substr(0, end);
        if (line == storeCheckLine(text.substr(end + 2), phrase)) return {Trust::Ours, end + 2};
        // Which check failed tells another phrase from a changed content.
        return {line.starts_with(checkLinePrefix(phrase)) ? Trust::Damaged : Trust::NotOurs};
    }
    if (wellFormedSections(text)) return {Trust::Ours};
    // Deciphered with the right phrase, a file starts with a header; garbage seldom does.
    return {text.front() == '~' ? Trust::Damaged : Trust::NotOurs};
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

}  // namespace

std::string storeKeyPhrase() {
    const char* env = std::getenv("TECLORA_STORE_KEY");
    if (env && std::strlen(env) >= 2) return env;
    return std::string(kDefaultKeyPhrase);
}

std::string encipherStore(std::string_view plain, std::string_view keyPhrase) {
    std::string out(plain);
    applyCipher(out, effectivePhrase(keyPhrase), encipherChunk);
    return out;
}

std::string decipherStore(std::string_view enciphered, std::string_view keyPhrase) {
    std::string out(enciphered);
    applyCipher(out, effectivePhrase(keyPhrase), decipherChunk);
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
    std::optional<std::string> text;
    FileError failure;
    for (int attempt = 0; attempt < config_.openAttempts && !text; ++attempt) {
        if (attempt > 0) {
            if (!worthRetrying(failure)) break;
            if (config_.processEvents) config_.processEvents();
            std::this_thread::sleep_for(config_.retryDelay);
        }
        text = readWholeFile(fullPath_, 0600, &failure);
    }
    if (!text) {
        lock_.reset();
        throw IniStoreError(StoreFault::Open, fileName_, fullPath_, failure);
    }
    text_ = std::move(*text);
    applyCipher(text_, effectivePhrase(config_.keyPhrase), decipherChunk);
    const Recognised recognised = recognise(text_, effectivePhrase(config_.keyPhrase));
    if (recognised.trust != Trust::Ours) {
        // Neither trusted nor rewritten: the file stays byte for byte as it is.
        lock_.reset();
        text_.clear();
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
}

void IniStore::close() {
    if (closed_) return;
    closed_ = true;
    if (!holdOpen_) return;

    struct LockRelease {
        std::optional<FileLock>& lock;
        ~LockRelease() { lock.reset(); }
    } release{lock_};

    // The check line goes first; its length is fixed, so the content is joined once, in place.
    std::string data;
    const std::string_view phrase = effectivePhrase(config_.keyPhrase);
    const size_t checkLength = storeCheckLine({}, phrase).size() + 2;
    appendJoined(data, checkLength);
    if (data.size() > checkLength) {
        const std::string line = storeCheckLine(std::string_view(data).substr(checkLength), phrase) + "\r\n";
        data.replace(0, checkLength, line);
    } else {
        data.clear();  // no content: an empty file
    }
    applyCipher(data, phrase, encipherChunk);
    const PrivateReplacement how{0600, storeBackupPath(fullPath_)};
    FileError failure;
    // Like the opening, the rewrite is tried again a bounded number of times.
    for (int attempt = 0; attempt < config_.openAttempts; ++attempt) {
        if (attempt > 0) {
            if (!worthRetrying(failure)) break;
            if (config_.processEvents) config_.processEvents();
            std::this_thread::sleep_for(config_.retryDelay);
        }
        if (replacePrivateFile(fullPath_, data, how, &failure)) return;
    }
    throw IniStoreError(StoreFault::Write, fileName_, fullPath_, failure);
}

std::string_view IniStore::keep(std::string line) {
    arena_.push_back(std::move(line));
    return arena_.back();
}

void IniStore::load(size_t contentStart) {
    // The lines first, then each block's entries in one allocation of the right size: a school's
    // file has tens of thousands of sections, and growing each list line by line cost more than
    // the cipher.
    std::vector<std::string_view> lines;
    lines.reserve(text_.size() / 32 + 1);
    size_t headers = 0;
    auto addLine = [&](std::string_view line) {
        if (!line.empty() && line[0] == '~') ++headers;
        lines.push_back(line);
    };
    const char* p = text_.data() + contentStart;
    const char* const end = text_.data() + text_.size();
    while (p < end) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        const char* lineEnd = nl ? nl : end;
        // A CR ends a line too: as CR LF, or alone.
        const char* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(lineEnd - p)));
        while (cr && cr + 1 < lineEnd) {
            addLine(std::string_view(p, static_cast<size_t>(cr - p)));
            p = cr + 1;
            cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(lineEnd - p)));
        }
        addLine(std::string_view(p, static_cast<size_t>((cr ? cr : lineEnd) - p)));
        p = nl ? nl + 1 : end;
    }

    blocks_.clear();
    lastHeader_.clear();
    cutHeader_.clear();
    blocks_.reserve(headers + 1);
    lastHeader_.reserve(headers);
    blocks_.push_back(Block{});  // lines before the first header
    size_t first = 0;            // the first entry of the current block
    auto closeBlock = [&](size_t next) {
        blocks_.back().entries.assign(lines.begin() + first, lines.begin() + next);
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.empty() || line[0] != '~') continue;
        closeBlock(i);
        blocks_.push_back(Block{line, {}, false});
        indexHeader(blocks_.size() - 1);
        first = i + 1;
    }
    closeBlock(lines.size());
}

void IniStore::indexHeader(size_t blockIndex) {
    const std::string_view header = blocks_[blockIndex].header;
    lastHeader_[header] = blockIndex;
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
    auto it = lastHeader_.find(header);
    if (it == lastHeader_.end() && header.size() == kMaxLine) {
        it = cutHeader_.find(header);
        if (it == cutHeader_.end()) return nullptr;
    } else if (it == lastHeader_.end()) {
        return nullptr;
    }
    return &blocks_[it->second];
}

IniStore::Block* IniStore::findSection(std::string_view header) {
    return const_cast<Block*>(std::as_const(*this).findSection(header));
}

IniStore::Block& IniStore::findOrAppendSection(const std::string& header) {
    if (Block* b = findSection(header)) return *b;
    blocks_.push_back(Block{keep(header), {}, false});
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
    lastHeader_.erase(header);
    if (isCutHeader(header)) {
        std::string listed(header.substr(0, kMaxLine - 1));
        listed.push_back('|');
        cutHeader_.erase(listed);
    }
}

std::string IniStore::readString(const std::string& section, const std::string& key,
                                 const std::string& def) const {
    const Block* b = findSection(headerLine(section));
    if (!b) return def;
    for (const auto entry : b->entries) {
        if (keyPart(entry) == key) {
            const size_t p = entry.find(kSeparator);
            if (p == std::string_view::npos) return {};
            return std::string(entry.substr(p + 1, kMaxValue));
        }
    }
    return def;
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
        auto& entries = block.entries;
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
    for (const auto entry : b->entries) {
        if (entry.find(kSeparator) != std::string_view::npos) out.emplace_back(keyPart(entry));
    }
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
        out.insert(out.end(), b.entries.begin(), b.entries.end());
    }
    return out;
}

std::string IniStore::joinedText() const {
    std::string text;
    appendJoined(text, 0);
    return text;
}

void IniStore::appendJoined(std::string& out, size_t reserveBefore) const {
    size_t size = reserveBefore;
    for (size_t i = 0; i < blocks_.size(); ++i) {
        const Block& b = blocks_[i];
        if (b.erased) continue;
        if (i > 0) size += b.header.size() + 2;
        for (const auto e : b.entries) size += e.size() + 2;
    }
    out.reserve(size);
    out.resize(reserveBefore);
    for (size_t i = 0; i < blocks_.size(); ++i) {
        const Block& b = blocks_[i];
        if (b.erased) continue;
        if (i > 0) out.append(b.header).append("\r\n");
        for (const auto e : b.entries) out.append(e).append("\r\n");
    }
}

}  // namespace teclora
