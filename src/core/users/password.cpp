// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/users/password.h"

#include <sodium.h>

#include <stdexcept>

#include "core/foundation/cp1252.h"

namespace teclora {
namespace {

void initSodium() {
    // sodium_init runs once through the static's initialization. A failed result is kept, so every
    // later call throws again.
    static const int ready = sodium_init();
    if (ready < 0) throw std::runtime_error("libsodium cannot start");
}

}  // namespace

std::string trimPassword(std::string_view typed) {
    return std::string(trimBlanks(typed));
}

std::string hashPassword(std::string_view password) {
    initSodium();
    // The buffer has libsodium's maximum string size. crypto_pwhash_str fills it with a terminated
    // string that becomes the returned std::string.
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("Not enough memory to protect the password");
    }
    return out;
}

bool isPasswordHash(std::string_view stored) {
    return stored.starts_with("$argon2");
}

bool verifyPassword(std::string_view stored, std::string_view password) {
    // An empty password is refused before either branch, whether the entry is a hash or clear.
    if (password.empty()) return false;
    if (isPasswordHash(stored)) {
        initSodium();
        const std::string s(stored);  // the call wants a terminated string
        return crypto_pwhash_str_verify(s.c_str(), password.data(), password.size()) == 0;
    }
    // A clear entry from an older file; the length is not secret enough to hide.
    if (stored.size() != password.size()) return false;
    return sodium_memcmp(stored.data(), password.data(), password.size()) == 0;
}

}  // namespace teclora
