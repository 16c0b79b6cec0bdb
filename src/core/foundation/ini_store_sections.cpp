// SPDX-License-Identifier: GPL-3.0-or-later
// The users file's sections: found once when the file is read, then reached by their header
// through an index of their own.
#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <utility>

#include "core/foundation/ini_store.h"
#include "core/foundation/store_format.h"

namespace teclora {

using store::isCutHeader;
using store::kMaxLine;

namespace {

std::uint32_t headerHash(std::string_view header) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(header));
}

// The name ReadSections lists for a cut header (the header less "~" and its last character),
// as a header: "~" + listed name + "|".
std::string listedHeader(std::string_view cutHeader) {
    std::string listed(cutHeader.substr(0, kMaxLine - 1));
    listed.push_back('|');
    return listed;
}

}  // namespace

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
        const std::string_view header = store::nextLine(rest);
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
        // The name ReadSections lists leads here too.
        std::string listed = listedHeader(header);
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
    if (isCutHeader(header)) cutHeader_.erase(listedHeader(header));
}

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

}  // namespace teclora
