// The converter's command line as its caller passes it: an optional option group, the
// source and the target, each a word of its own.
#pragma once

#include <string>
#include <vector>

/// The longest source or target path, in bytes.
inline constexpr std::size_t kMaxImagePath = 255;
/// The word that names the clipboard in place of a file.
inline constexpr const char* kClipboardWord = "CLIPBOARD";

struct ImgTakeCommand {
  int selector = 0;  ///< C: chooses among the save formats of an extension
  int quality = 0;   ///< Q, clamped to 1-100; 0 when the group gave none
  std::string source;
  std::string target;
};

/// Reads the words after the program's name. A first word that begins with '/' and has two
/// words after it is the option group (two words are always the source and the target, which
/// may be absolute paths): letters each followed by a decimal number, C the selector and Q the JPEG
/// quality (either case); every other character of it is skipped. Null on success, else the text to
/// reply: "參數不正確" for a missing source or target, "檔名太長" for a path above 255 bytes.
const char* ParseImgTakeCommand(const std::vector<std::string>& words, ImgTakeCommand& out);

/// The lower-cased text after the last point of the target's file name; false when there is
/// no point or that text is longer than three characters.
bool TargetExtension(const std::string& target, std::string& extension);
