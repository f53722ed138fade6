// Splits arbitrary bytes into profile lines, and each line into section, key and value: the
// lines and their ends must give back every byte in order, and each part must lie within its
// line.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/ProfileLine.h"
#include "base/ProfileLineReader.h"

namespace {

bool Within(std::string_view part, std::string_view line) {
  return part.empty() ||
         (part.data() >= line.data() && part.data() + part.size() <= line.data() + line.size());
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ProfileLineReader reader(std::string(reinterpret_cast<const char*>(data), size));
  const std::string& bytes = reader.Bytes();
  std::size_t position = 0;
  std::string_view text, end;
  while (reader.Next(text, end)) {
    if (text.data() != bytes.data() + position ||
        (!end.empty() && end.data() != text.data() + text.size()))
      Fail("a line or its end does not follow the one before");
    position += text.size() + end.size();
    const ProfileLine line = ProfileLine::Parse(text);
    if (!Within(line.name, text) || !Within(line.value, text) || line.valueStart > text.size())
      Fail("a part of the line lies outside it");
    if (line.kind == ProfileLine::Kind::kKey &&
        ProfileLine::IsWritable(line.name, line.name, line.value)) {
      // What the writers would write for these parts; IsWritable reads it back itself.
      static_cast<void>(ProfileLine::Parse(ProfileLine::KeyText(line.name, line.value)));
    }
  }
  if (position != bytes.size()) Fail("the lines do not cover the bytes");
  return 0;
}
