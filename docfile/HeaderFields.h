// Field helpers shared by the form and document file headers: fixed-width texts, bounded
// counts and skips, the title written into the plain header.
#pragma once

#include <cstdint>
#include <string>

class BaseFileIO;
class StringList;

/// The text's bytes (at most `width` of them) NUL-padded to `width`, in one write.
[[nodiscard]] bool WriteField(BaseFileIO& stream, const std::string& text, int width);
/// `width` bytes as a text ending at its first NUL, at most `keep` bytes of it cut on a
/// character boundary; false on a short read.
[[nodiscard]] bool ReadField(BaseFileIO& stream, int width, int keep, std::string& out);
/// Skips n bytes; false when n is negative or past the end.
[[nodiscard]] bool SkipBytes(BaseFileIO& stream, std::int32_t n);
/// The file-name part of a name: leading blanks dropped, then what follows the last
/// backslash (stepping over the two bytes of each double-byte character).
std::string TitleOfName(const std::string& name);
/// True when `count` entries of `size` bytes fit in `budget` bytes and count is not negative.
bool FitsIn(std::int32_t count, std::int32_t size, std::int64_t budget);
/// Reads `count` texts of `width` bytes (each cut to width - 1) into the list; false on a
/// short read or when the list does not then hold `count` more texts.
[[nodiscard]] bool ReadFieldList(BaseFileIO& stream, std::int32_t count, int width,
                                 StringList& list);
