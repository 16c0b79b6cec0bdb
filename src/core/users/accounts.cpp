// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/users/accounts.h"

#include <algorithm>

#include "core/foundation/cp1252.h"
#include "core/foundation/file_messages.h"
#include "core/foundation/text_table.h"
#include "core/users/password.h"
#include "core/users/user_record.h"

namespace teclora {
namespace {

// Folds only A to Z; bytes above 127, such as accented CP1252 letters, are compared exactly.
char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool storableUserName(const std::string& name) {
    // The limit counts bytes, which for CP1252 text is characters.
    if (name.size() > kMaxUserNameLength) return false;
    // A line break would split the section's header; the other control characters make the file
    // unreadable as text.
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

}  // namespace

std::vector<UserEntry> listUsers(const IniStore& store) {
    std::vector<std::string> sections;
    store.readSections(sections);
    std::vector<UserEntry> users;
    users.reserve(sections.size());
    for (auto& s : sections) {
        // Result sections are skipped; a user with no pwd key gets an empty stored password.
        if (isResultSection(s)) continue;
        std::string pwd = store.readString(s, "pwd", "");
        users.push_back({std::move(s), std::move(pwd)});
    }
    return users;
}

bool sameUserName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    }
    return true;
}

std::optional<Refusal> checkLogIn(const std::vector<UserEntry>& users, const std::string& name,
                                  const std::string& typedPassword) {
    // A blank name is refused before any password check, with the message for an empty user list.
    if (trimBlanks(name).empty()) return Refusal{cp("No hay ningún usuario guardado"), MessageKind::Error};
    const std::string password = trimPassword(typedPassword);
    for (const auto& u : users) {
        // The name must match exactly, case included, unlike the registration check. Only the
        // first entry with that name is tried, and a wrong password ends the search.
        if (u.name != name) continue;
        if (verifyPassword(u.pwd, password)) return std::nullopt;
        break;
    }
    return Refusal{cp("Clave no válida"), MessageKind::Error};
}

std::optional<Refusal> checkRegistration(const std::vector<UserEntry>& users, const std::string& name,
                                         const std::string& typedPassword, int language) {
    // The checks run in this order and the first failure is returned: blank name, unstorable name,
    // short password, existing name.
    if (trimBlanks(name).empty())
        return Refusal{cp("Asigne un nombre o pulse Cancelar"), MessageKind::Warning};
    if (!storableUserName(name)) {
        return Refusal{
            fillIn(tableText(Txt::UserNameCannotBeStored, language), std::to_string(kMaxUserNameLength)),
            MessageKind::Warning};
    }
    if (trimPassword(typedPassword).size() < 3) {
        return Refusal{cp("La clave debe tener una longitud mínima de 3 caracteres"), MessageKind::Warning};
    }
    for (const auto& u : users) {
        if (sameUserName(u.name, name))
            return Refusal{cp("Nombre de usuario que ya existe"), MessageKind::Error};
    }
    return std::nullopt;
}

void eraseUser(IniStore& store, const std::string& name) {
    std::vector<std::string> sections;
    store.readSections(sections);
    // Erasing "Ana" removes the section "Ana" and the sections named "Ana" followed by the results
    // marker. The section "ana" stays, since the match keeps case.
    const std::string prefix = name + std::string(kResultsMarker);
    for (const auto& s : sections) {
        // The loop walks the names read beforehand, so erasing sections while looping skips none
        // of them.
        if (s == name || s.starts_with(prefix)) store.eraseSection(s);
    }
}

}  // namespace teclora
