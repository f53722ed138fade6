// glibc iconv's reading of a code page 950 text, character by character, as an outside check
// for tests of the system's own Big5 stepping (which may not include iconv.h themselves).
#pragma once

#include <errno.h>
#include <iconv.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace platform::test {

/// One character as iconv found it: where it starts, how many bytes it took, and whether
/// iconv refused it (an invalid or cut-off sequence is then one byte long).
struct IconvChar {
  std::size_t offset;
  std::size_t length;
  bool refused;
  bool operator==(const IconvChar&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const IconvChar& c) {
  return out << '(' << c.offset << ',' << c.length << (c.refused ? ",refused)" : ")");
}

/// Splits `big5` into the characters glibc's CP950 converter reads, one conversion at a time:
/// an output room of one UCS-4 character makes iconv stop after each character, so the
/// input it consumed is that character's length. Where iconv refuses the input (EILSEQ or
/// EINVAL), one byte is taken as a refused character and reading goes on after it. Empty
/// when glibc has no CP950 converter.
inline std::vector<IconvChar> IconvSplit(std::string_view big5) {
  std::vector<IconvChar> out;
  iconv_t cd = iconv_open("UCS-4LE", "CP950");
  if (cd == reinterpret_cast<iconv_t>(-1)) return out;
  std::string input(big5);
  std::size_t offset = 0;
  while (offset < input.size()) {
    char buffer[4];
    char* ip = input.data() + offset;
    std::size_t il = input.size() - offset;
    char* op = buffer;
    std::size_t ol = sizeof buffer;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    errno = 0;
    iconv(cd, &ip, &il, &op, &ol);
    const auto consumed = static_cast<std::size_t>(ip - (input.data() + offset));
    if (consumed > 0 && ol == 0) {
      out.push_back({offset, consumed, false});
      offset += consumed;
    } else {
      out.push_back({offset, 1, true});
      offset += 1;
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace platform::test
