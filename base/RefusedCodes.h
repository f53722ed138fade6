// The Big5 codes that the document exchange refuses, read at start-up from INVALID.DAT.
#pragma once

#include <cstdint>

/// Empties the global list of refused ranges and fills it from INVALID.DAT of the directory:
/// 16-bit codes, first byte high, in ascending order, no header. A missing file leaves the
/// list empty; an odd final byte is ignored.
void LoadInvalidCodes(const char* directory);

/// True when a range of the global list holds the code (first byte << 8 | second byte).
bool IsInvalidCode(std::uint32_t code);
