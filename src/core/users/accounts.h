// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The users dialog's rules: which names it lists and when it refuses a name or a password.
// Its five messages are Spanish in both languages.

#include <optional>
#include <string>
#include <vector>

#include "core/foundation/ini_store.h"
#include "core/foundation/message_kinds.h"

namespace teclora {

enum class UsersDialogMode { LogIn, Register };

struct UserEntry {
    std::string name;
    std::string pwd;  // as stored
};

// Every user of the file (result sections left out), in file order, with the stored password.
std::vector<UserEntry> listUsers(const IniStore& store);

struct Refusal {
    std::string message;  // CP1252
    MessageKind kind;
};

// Log-in mode: the chosen name must be there and the typed password (trimmed) must match its entry.
std::optional<Refusal> checkLogIn(const std::vector<UserEntry>& users, const std::string& name,
                                  const std::string& typedPassword);
// Registration mode: a name, a password of at least 3 characters (trimmed), and a name no user has
// (letters A to Z compared without case, every other character as it is).
std::optional<Refusal> checkRegistration(const std::vector<UserEntry>& users, const std::string& name,
                                         const std::string& typedPassword);

bool sameUserName(const std::string& a, const std::string& b);

// Erases the user's section and every result section of that user.
void eraseUser(IniStore& store, const std::string& name);

}  // namespace teclora
