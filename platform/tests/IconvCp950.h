// glibc iconv's code page 950 form of a UTF-8 text, as an outside check for tests of texts the
// system keeps in Big5 (which may not include iconv.h themselves).
#pragma once

#include <iconv.h>

#include <string>
#include <string_view>

namespace platform::test {

/// The CP950 bytes iconv gives for the UTF-8 text; empty when iconv has no converter or
/// refuses a character.
inline std::string IconvCp950(std::string_view utf8) {
  iconv_t cd = iconv_open("CP950", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  std::string in(utf8);
  std::string out(in.size() * 2 + 4, '\0');
  char* inp = in.data();
  char* outp = out.data();
  std::size_t inLeft = in.size(), outLeft = out.size();
  const bool done = iconv(cd, &inp, &inLeft, &outp, &outLeft) != static_cast<std::size_t>(-1);
  iconv_close(cd);
  if (!done) return {};
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace platform::test
