// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Passwords of the users file: kept as Argon2id hashes (libsodium's interactive limits, about
// 150 ms each), made at registration and checked at log-in and deletion only.

#include <string>
#include <string_view>

namespace teclora {

// The password as every command takes it: without blanks at either end.
std::string trimPassword(std::string_view typed);

// The hash to store for a (trimmed) password. Throws std::runtime_error when libsodium fails
// (out of memory).
std::string hashPassword(std::string_view password);

// Whether `stored` is a hash (else a clear entry written by an older build).
bool isPasswordHash(std::string_view stored);

// True when `password` matches `stored`: a hash is verified, a clear entry compared in constant
// time. An empty password never matches.
bool verifyPassword(std::string_view stored, std::string_view password);

}  // namespace teclora
