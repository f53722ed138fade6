// The command line converted to Big5 once, with the first word that has no Big5 form kept.
#include "platform/Big5CommandLine.h"

#include "platform/Big5.h"

namespace platform {

Big5CommandLine::Big5CommandLine(int argc, const char* const* argv) {
  for (int i = 0; argv != nullptr && i < argc && argv[i] != nullptr; ++i) {
    std::string word;
    const bool converted = Utf8ToBig5Exactly(argv[i], word);
    if (!converted) {
      word = Utf8ToBig5(argv[i]);
      if (unconvertible.empty()) unconvertible = word;
    }
    words.push_back(std::move(word));
    whole.push_back(converted);
  }
  for (const std::string& word : words) pointers.push_back(word.c_str());
  pointers.push_back(nullptr);
}

bool Big5CommandLine::Converted(int index) const {
  return index >= 0 && index < Count() && whole[static_cast<std::size_t>(index)];
}

std::vector<std::string> Big5CommandLine::Arguments() const {
  if (words.size() <= 1) return {};
  return {words.begin() + 1, words.end()};
}

}  // namespace platform
