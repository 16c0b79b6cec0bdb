// SPDX-License-Identifier: GPL-3.0-or-later
// The enciphered users file: bytes as found on disk (raw), and any deciphered text (plain), which must
// survive a rewrite unchanged. A file the store does not trust is refused and left byte for byte.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/foundation/ini_store.h"
#include "harness.h"

using namespace teclora;
using teclora::fuzz::require;

namespace {

const std::string kPhrase = "fuzz key phrase";

IniStoreConfig config() {
    IniStoreConfig c;
    c.keyPhrase = kPhrase;
    c.openAttempts = 1;
    return c;
}

std::vector<std::string> sections(const IniStore& store) {
    std::vector<std::string> out;
    store.readSections(out);
    return out;
}

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Reads every section and key the way the program does, then rewrites the file and reads it again:
// the same lines and sections must come back. A file the store refuses is refused by a reader too,
// and stays as it was. Returns whether the store trusted the file.
bool readAndRoundTrip(const std::string& path) {
    std::vector<std::string> lines, names;
    const std::string before = fileBytes(path);
    try {
        IniStore(path, false, config());
    } catch (const IniStoreError& e) {
        require(e.fault() == StoreFault::NotOurs || e.fault() == StoreFault::Damaged,
                "a readable file refused");
        bool refusedForWriting = false;
        try {
            IniStore(path, true, config());
        } catch (const IniStoreError&) {
            refusedForWriting = true;
        }
        require(refusedForWriting, "a file refused to a reader is trusted by a writer");
        require(fileBytes(path) == before, "a refused file was changed");
        return false;
    }
    {
        IniStore store(path, true, config());
        lines = store.lines();
        names = sections(store);
        for (const auto& name : names) {
            std::vector<std::string> keys;
            store.readSection(name, keys);
            for (const auto& key : keys) {
                const std::string value = store.readString(name, key, "");
                require(value.size() <= 131072, "a value longer than the store reads");
                store.readInteger(name, key, 0);
            }
        }
        store.close();
    }
    IniStore again(path, false, config());
    require(again.lines() == lines, "a rewritten store reads back other lines");
    require(sections(again) == names, "a rewritten store reads back other sections");
    return true;
}

}  // namespace

TECLORA_FUZZ_HARNESS(ini_store_raw) {
    readAndRoundTrip(fuzz::writeScratchFile("raw.dat", input));
}

TECLORA_FUZZ_HARNESS(ini_store_plain) {
    // An older file of that text: trusted or refused, as it reads.
    readAndRoundTrip(fuzz::writeScratchFile("old.dat", encipherStore(input, kPhrase)));
    // The same text as the program writes it, behind its check line: always trusted.
    const std::string plain =
        input.empty() ? std::string() : storeCheckLine(input, kPhrase) + "\r\n" + std::string(input);
    const std::string path = fuzz::writeScratchFile("plain.dat", encipherStore(plain, kPhrase));
    require(readAndRoundTrip(path), "a file with a valid check line is refused");
    // A value written to a store read from any text is read back, also after the rewrite.
    {
        IniStore store(path, true, config());
        store.writeString("Fuzz", "clave", "valor");
        require(store.readString("Fuzz", "clave", "") == "valor", "a written value does not read back");
        store.close();
    }
    IniStore again(path, false, config());
    require(again.readString("Fuzz", "clave", "") == "valor", "a written value is lost by the rewrite");
}
