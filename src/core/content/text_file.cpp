/*
 * Loads a file's bytes within a size limit and turns them into CP1252 text. readFileBytes refuses
 * missing, non-regular and oversized files before reading, and keeps enforcing the limit while it
 * reads. decodeTextFile picks UTF-16 by its byte-order mark and hands everything else to
 * DecodeUtf8Text, refusing text that holds NUL. normalizeToCrLf rewrites line breaks on its own.
 */
#include "core/content/text_file.h"

#include <filesystem>
#include <fstream>

#include "core/foundation/cp1252.h"

namespace teclora {

namespace fs = std::filesystem;

FileBytes readFileBytes(const std::string& path, std::uint64_t maxBytes) {
    FileBytes result;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) {
        // A failed query whose status still shows an existing file counts as Unreadable; otherwise
        // the file is Missing.
        result.status = fs::exists(status) ? LoadStatus::Unreadable : LoadStatus::Missing;
        return result;
    }
    // Only regular files: opening a pipe would wait for a writer forever, a device never ends.
    if (!fs::is_regular_file(status)) {
        result.status = LoadStatus::NotAFile;
        return result;
    }
    const std::uintmax_t size = fs::file_size(path, ec);
    // When the size cannot be read, ec is set and this check and the reserve below are skipped;
    // the read loop still enforces maxBytes.
    if (!ec && size > maxBytes) {
        result.status = LoadStatus::TooLarge;
        return result;
    }

    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.status = fs::exists(path, ec) ? LoadStatus::Unreadable : LoadStatus::Missing;
        return result;
    }
    if (!ec) result.bytes.reserve(static_cast<std::size_t>(size));
    // Read to the end rather than trusting the size: the file may shrink or grow meanwhile.
    char buffer[1 << 16];
    while (in) {
        in.read(buffer, sizeof buffer);
        const auto got = static_cast<std::size_t>(in.gcount());
        // The limit is checked before each chunk is appended, so a file that grew past maxBytes
        // after the size check is still refused and its partial bytes are dropped.
        if (result.bytes.size() + got > maxBytes) {
            result.bytes.clear();
            result.status = LoadStatus::TooLarge;
            return result;
        }
        result.bytes.append(buffer, got);
    }
    // Reaching the end sets eof and fail, which ends the loop normally; only bad() marks a read
    // error.
    if (in.bad()) {
        result.bytes.clear();
        result.status = LoadStatus::Unreadable;
    }
    return result;
}

std::string ReadTextFile(const std::string& path) {
    // The status is discarded, so every failure gives the same empty string as an empty file.
    return readFileBytes(path).bytes;
}

std::string DecodeUtf8Text(std::string_view bytes) {
    // The mark is dropped before the validity test, so invalid UTF-8 that starts with one also
    // loses it.
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    if (isValidUtf8(bytes)) return utf8ToCp1252(bytes);
    return std::string(bytes);
}

namespace {

// UTF-16 (either byte order, after its byte-order mark) to CP1252.
std::string utf16ToCp1252(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size() / 2);
    auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
    };
    // Each unit needs two bytes, so an odd trailing byte is ignored.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char32_t u = unit(i);
        // A high surrogate with at least one unit after it gives one default character. A valid
        // low half is consumed with it; otherwise the next unit is decoded on its own.
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) i += 2;  // a character beyond the code page either way
            out.push_back(kCp1252DefaultChar);
            continue;
        }
        const int byte = unicodeToCp1252(u);
        out.push_back(byte < 0 ? kCp1252DefaultChar : static_cast<char>(byte));
    }
    return out;
}

}  // namespace

LoadStatus decodeTextFile(std::string_view bytes, std::string& text) {
    text.clear();
    if (bytes.size() >= 2 && (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF")) {
        // FE FF is big-endian, FF FE little-endian.
        text = utf16ToCp1252(bytes.substr(2), bytes[0] == '\xFE');
        // NUL is tested after conversion because raw UTF-16 of plain Latin text is full of zero
        // bytes.
        if (text.find('\0') != std::string::npos) {
            text.clear();
            return LoadStatus::Binary;
        }
        return LoadStatus::Ok;
    }
    if (bytes.find('\0') != std::string_view::npos) return LoadStatus::Binary;
    text = DecodeUtf8Text(bytes);
    return LoadStatus::Ok;
}

std::string normalizeToCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16 + 2);
    std::size_t i = 0;
    while (i < text.size()) {
        const char ch = text[i];
        if (ch == '\r' || ch == '\n') {
            out += "\r\n";
            i += (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        } else {
            out.push_back(ch);
            ++i;
        }
    }
    // Example: "a\rb" becomes "a\r\nb\r\n", and an empty text stays empty because nothing was
    // written.
    if (!out.empty() && !out.ends_with("\r\n")) out += "\r\n";
    return out;
}

}  // namespace teclora
