// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The users dialog's rules: which names it lists and when it refuses a name or a password.
// Its five messages are Spanish in both languages.

#include <optional>
#include <string>
#include <vector>

#include "core/foundation/ini_store.h"
#include "core/foundation/message_kinds.h"
#include "core/users/user_record.h"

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
// The longest user name the users file keeps whole: the section of a lesson result (the name,
// the results marker and a lesson number of up to four digits) must fit a header too.
inline constexpr size_t kMaxUserNameLength = kMaxStoredSectionName - kResultsMarker.size() - 4;

// Registration mode: a name, a password of at least 3 characters (trimmed), and a name no user has
// (letters A to Z compared without case, every other character as it is). A name the file could
// not keep whole (too long, or with a line break or another control character) is refused with a
// message in `language`.
std::optional<Refusal> checkRegistration(const std::vector<UserEntry>& users, const std::string& name,
                                         const std::string& typedPassword, int language = 0);

bool sameUserName(const std::string& a, const std::string& b);

// Erases the user's section and every result section of that user.
void eraseUser(IniStore& store, const std::string& name);

}  // namespace teclora
