// The stored form of an opening password. Forms and documents keep, in the 20 bytes of
// their headers that once held the password itself, a marker, a random salt and a truncated
// SHA-256 of salt and password: the header no longer gives the password away to anyone who
// knows the file format, and the check compares digests.
#pragma once

#include <cstddef>

/// The bytes of a stored password in a header.
constexpr int PasswordFieldSize = 20;

/// Fills the 20 bytes of `field` with the stored form of `password` (its bytes up to the
/// terminator); a null or empty password gives 20 zero bytes, no password. False, with the
/// field as it was, when the operating system gives no random salt.
[[nodiscard]] bool MakePasswordDigest(const char* password, unsigned char* field);

/// True when the field holds a password: its first byte is not zero.
bool HasPasswordDigest(const unsigned char* field);

/// True when `typed` is the password whose stored form the field holds. A field without a
/// password matches only the empty text; a field that holds anything but our stored form
/// matches nothing, so a damaged header never opens to a guess.
bool PasswordMatches(const unsigned char* field, const char* typed);

/// Overwrites a typed secret, so that it does not stay behind in memory.
void WipeSecret(void* bytes, std::size_t size);
