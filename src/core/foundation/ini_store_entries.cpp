// SPDX-License-Identifier: GPL-3.0-or-later
// The users file's entries: read, written and listed, section by section.
#include <algorithm>
#include <optional>

#include "core/foundation/ini_store.h"
#include "core/foundation/number_parse.h"
#include "core/foundation/store_format.h"

namespace teclora {

using store::cut;
using store::headerLine;
using store::keyPart;
using store::kMaxValue;
using store::kSeparator;

// A missing section gives def. The first entry with the key wins: its value is what follows the
// first separator, up to kMaxValue characters. A matching entry with no separator gives an empty
// string, not def.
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

// A missing key reaches intOr as an empty string, with def as the fallback and hex allowed.
int IniStore::readInteger(const std::string& section, const std::string& key, int def) const {
    return intOr(readString(section, key, ""), def, {.hex = true});
}

// Any nonzero number reads as true, and def travels as 1 or 0.
bool IniStore::readBool(const std::string& section, const std::string& key, bool def) const {
    return readInteger(section, key, def ? 1 : 0) != 0;
}

// An empty key erases the whole section and an empty value removes the key; any other value
// replaces the key's entry or adds one. Any std::exception on the way becomes an IniStoreError of
// kind Write.
void IniStore::writeString(const std::string& section, const std::string& key, const std::string& value) {
    try {
        const std::string header = headerLine(section);
        Block& block = findOrAppendSection(header);
        if (key.empty()) {
            // The block's position in blocks_, so forgetHeader can point the header at an earlier
            // duplicate or drop it from the index.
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
        // A new key goes to the front of the section as an empty entry, which the next step fills
        // or erases again.
        if (it == entries.end()) it = entries.insert(entries.begin(), std::string_view());
        if (value.empty()) {
            entries.erase(it);
        } else {
            // The entry is key, separator and value, then cut to config_.maxEntryLine, raised to 1
            // when that is 0.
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
    // Block 0 holds the lines before the first header and has no name, so the list starts at 1.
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
        // Only lines with a separator count, listed in stored order with duplicates included.
        if (entry.find(kSeparator) != std::string_view::npos) out.emplace_back(keyPart(entry));
        return true;
    });
}

void IniStore::eraseSection(const std::string& section) {
    writeString(section, "", "");
}

std::vector<std::string> IniStore::lines() const {
    std::vector<std::string> out;
    // Rebuilds the text line by line: block 0 gives its lines but no header, and erased sections
    // give nothing.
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

std::vector<std::string_view>& IniStore::changing(Block& block) {
    // Only the first change splits the raw text into entries. Later calls reuse them, and readers
    // use entries instead of raw from then on.
    if (!block.changed) {
        std::string_view rest = block.raw;
        while (!rest.empty()) block.entries.push_back(store::nextLine(rest));
        block.changed = true;
    }
    return block.entries;
}

template <typename Visit>
void IniStore::forEachEntry(const Block& block, Visit visit) const {
    // The visitor returns false to stop early, as readString does at its first match.
    if (block.changed) {
        for (const auto entry : block.entries) {
            if (!visit(entry)) return;
        }
        return;
    }
    std::string_view rest = block.raw;
    while (!rest.empty()) {
        if (!visit(store::nextLine(rest))) return;
    }
}

}  // namespace teclora
