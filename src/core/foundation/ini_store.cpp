#include "core/foundation/ini_store.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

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

std::string cut(std::string line, size_t limit = kMaxLine) {
    if (line.size() > limit) line.resize(limit);
    return line;
}
std::string headerLine(const std::string& section) {
    return cut("~" + section + "|");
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
    std::string lastError;
    if (holdOpen_) {
        lock_.emplace(fullPath_, waiting, 0600);
        if (!lock_->held()) {
            lastError = lock_->error();
            lock_.reset();
            throw IniStoreError("Unable to open " + fullPath_ + ": " + lastError);
        }
    }
    std::optional<std::string> text;
    for (int attempt = 0; attempt < config_.openAttempts && !text; ++attempt) {
        if (attempt > 0) {
            if (config_.processEvents) config_.processEvents();
            std::this_thread::sleep_for(config_.retryDelay);
        }
        text = readWholeFile(fullPath_, 0600, &lastError);
    }
    if (!text) {
        lock_.reset();
        throw IniStoreError("Unable to open " + fullPath_ + ": " + lastError);
    }
    text_ = std::move(*text);
    applyCipher(text_, effectivePhrase(config_.keyPhrase), decipherChunk);
    load();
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

    std::string data = joinedText();
    applyCipher(data, effectivePhrase(config_.keyPhrase), encipherChunk);
    // Like the opening, the rewrite is tried again a bounded number of times.
    for (int attempt = 0; attempt < config_.openAttempts; ++attempt) {
        if (attempt > 0) {
            if (config_.processEvents) config_.processEvents();
            std::this_thread::sleep_for(config_.retryDelay);
        }
        if (writeFileAtomically(fullPath_, data, nullptr, 0600)) return;
    }
    throw IniStoreError("Unable to write to " + fileName_);
}

std::string_view IniStore::keep(std::string line) {
    arena_.push_back(std::move(line));
    return arena_.back();
}

void IniStore::load() {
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
    const char* p = text_.data();
    const char* const end = p + text_.size();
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
        lastHeader_[line] = blocks_.size();
        blocks_.push_back(Block{line, {}, false});
        first = i + 1;
    }
    closeBlock(lines.size());
}

const IniStore::Block* IniStore::findSection(std::string_view header) const {
    const auto it = lastHeader_.find(header);
    return it == lastHeader_.end() ? nullptr : &blocks_[it->second];
}

IniStore::Block* IniStore::findSection(std::string_view header) {
    const auto it = lastHeader_.find(header);
    return it == lastHeader_.end() ? nullptr : &blocks_[it->second];
}

IniStore::Block& IniStore::findOrAppendSection(const std::string& header) {
    if (Block* b = findSection(header)) return *b;
    const std::string_view kept = keep(header);
    lastHeader_[kept] = blocks_.size();
    blocks_.push_back(Block{kept, {}, false});
    return blocks_.back();
}

void IniStore::forgetHeader(size_t blockIndex) {
    const std::string_view header = blocks_[blockIndex].header;
    // An earlier section with the same header (a file with duplicates) becomes the last one.
    for (size_t i = blockIndex; i-- > 1;) {
        if (!blocks_[i].erased && blocks_[i].header == header) {
            lastHeader_[header] = i;
            return;
        }
    }
    lastHeader_.erase(header);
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
        throw IniStoreError("Unable to write to " + fileName_);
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
    size_t size = 0;
    for (const auto& b : blocks_) {
        if (b.erased) continue;
        size += b.header.size() + 2;
        for (const auto e : b.entries) size += e.size() + 2;
    }
    std::string text;
    text.reserve(size);
    for (size_t i = 0; i < blocks_.size(); ++i) {
        const Block& b = blocks_[i];
        if (b.erased) continue;
        if (i > 0) text.append(b.header).append("\r\n");
        for (const auto e : b.entries) text.append(e).append("\r\n");
    }
    return text;
}

}  // namespace teclora
