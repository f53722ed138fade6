// The command line of a program with a start that reads an argument vector: every word, the
// program's own path too, converted once from the UTF-8 of the host to Big5.
#pragma once

#include <string>
#include <vector>

namespace platform {

class Big5CommandLine {
 public:
  /// Converts argv[0..argc-1] (a null word ends the vector early).
  Big5CommandLine(int argc, const char* const* argv);
  Big5CommandLine(const Big5CommandLine&) = delete;
  Big5CommandLine& operator=(const Big5CommandLine&) = delete;

  /// How many words the vector holds, the program's path included.
  int Count() const { return static_cast<int>(words.size()); }
  /// The words in Big5, argv-shaped: Count() of them, then a null. Valid while this lives.
  const char* const* Words() const { return pointers.data(); }
  /// The words after the program's path.
  std::vector<std::string> Arguments() const;

  /// The first word that has no Big5 form (a character code page 950 lacks, or bytes that
  /// are no UTF-8), shown in Big5 with '?' for what has no code; empty when there is none.
  /// Its Big5 word in Words() is then no name of the file it was meant to name.
  const std::string& Unconvertible() const { return unconvertible; }
  /// Whether word `index` (0 the program's path) converted whole; false past the last word.
  bool Converted(int index) const;

 private:
  std::vector<std::string> words;
  std::vector<bool> whole;
  std::vector<const char*> pointers;
  std::string unconvertible;
};

}  // namespace platform
