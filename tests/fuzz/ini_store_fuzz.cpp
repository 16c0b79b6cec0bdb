// SPDX-License-Identifier: GPL-3.0-or-later
// The enciphered users file: bytes as found on disk (raw), and any deciphered text (plain), which must
// survive a rewrite unchanged.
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

// Reads every section and key the way the program does, then rewrites the file and reads it again:
// the same lines and sections must come back.
void readAndRoundTrip(const std::string& path) {
    std::vector<std::string> lines, names;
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
}

}  // namespace

TECLORA_FUZZ_HARNESS(ini_store_raw) {
    readAndRoundTrip(fuzz::writeScratchFile("raw.dat", input));
}

TECLORA_FUZZ_HARNESS(ini_store_plain) {
    const std::string path = fuzz::writeScratchFile("plain.dat", encipherStore(input, kPhrase));
    readAndRoundTrip(path);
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
