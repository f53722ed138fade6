// The image-format list: built-in formats or the lines of imgtake.inf.
#include "render/ImageFormats.h"

#include <cstring>
#include <vector>

#include "base/File.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "platform/StateReset.h"

namespace {

struct ImageFormat {
  std::string name;       // "EXT - description(*.ext)"
  std::string extension;  // lower case, 1-4 characters
  int outputClass = 0;
};

struct FormatList {
  std::vector<ImageFormat> formats;
  std::string converter;
};

FormatList& Formats() {
  static FormatList list;
  return list;
}

[[maybe_unused]] const bool kImageFormatsResetRegistered =
    platform::RegisterStateReset("image formats", [] { Formats() = FormatList{}; });

constexpr int kLineSize = 257;  // lines of up to 256 bytes
constexpr std::size_t kMaxExtension = 4;

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

ImageFormat MakeFormat(const std::string& extension, const char* description, int outputClass) {
  ImageFormat format;
  format.extension = extension;
  format.outputClass = outputClass;
  for (char c : extension) format.name.push_back(AsciiUpper(c));
  format.name += " - ";
  format.name += description;
  format.name += "(*." + extension + ")";
  return format;
}

const char* SkipSpaces(const char* p) {
  while (*p == ' ') ++p;
  return p;
}

// One line of the list: "ext class description", the extension of 1-4 characters and the
// class one digit 0-4, each followed by a space. False for a comment or a line of another
// shape.
bool ParseFormatLine(const char* line, ImageFormat& out) {
  if (line[0] == ';') return false;
  const char* p = SkipSpaces(line);
  std::string extension;
  while (*p != '\0' && *p != ' ') {
    if (extension.size() == kMaxExtension) return false;
    extension.push_back(AsciiLower(*p++));
  }
  if (extension.empty() || *p == '\0') return false;
  p = SkipSpaces(p);
  if (p[0] < '0' || p[0] > '4' || p[1] != ' ') return false;
  const int outputClass = p[0] - '0';
  out = MakeFormat(extension, SkipSpaces(p + 1), outputClass);
  return true;
}

bool ReadFormatList(const char* path, std::vector<ImageFormat>& out) {
  File file(path);
  if (!file.Open("r")) return false;
  char line[kLineSize];
  while (file.ReadLine(line, kLineSize, true)) {
    ImageFormat format;
    if (ParseFormatLine(line, format)) out.push_back(std::move(format));
  }
  static_cast<void>(file.Close());
  return true;
}

std::vector<ImageFormat> BuiltInFormats() {
  return {MakeFormat("blk", "Turbo影像檔", 0), MakeFormat("bmp", "Microsoft影像檔", 4),
          MakeFormat("gif", "CompuServe Inc.影像檔", 0), MakeFormat("zvi", "Zavon影像檔", 0),
          MakeFormat("pcx", "PC Paintbrush影像檔", 0)};
}

const ImageFormat* FormatAt(int index) {
  const auto& formats = Formats().formats;
  if (index < 0 || static_cast<std::size_t>(index) >= formats.size()) return nullptr;
  return &formats[static_cast<std::size_t>(index)];
}

}  // namespace

void LoadImageFormats(const char* directory) {
  FormatList list;
  char program[PathSize] = "";
  char inf[PathSize] = "";
  const bool given = directory != nullptr && directory[0] != '\0';
  // An open of a missing list would post an error that nobody asked about: look first.
  if (given && JoinPath(directory, kImageConverterName, program) &&
      JoinPath(directory, kImageConverterFormats, inf) && FileExists(program) && FileExists(inf) &&
      ReadFormatList(inf, list.formats)) {
    list.converter = program;
  } else {
    list.formats = BuiltInFormats();
  }
  Formats() = std::move(list);
}

int ImageFormatCount() { return static_cast<int>(Formats().formats.size()); }

const char* ImageFormatName(int index, int& outputClass) {
  const ImageFormat* format = FormatAt(index);
  if (format == nullptr) return nullptr;
  outputClass = format->outputClass;
  return format->name.c_str();
}

const char* ImageFormatExtension(int index) {
  const ImageFormat* format = FormatAt(index);
  return format != nullptr ? format->extension.c_str() : nullptr;
}

int FindImageFormat(const char* displayName) {
  const auto& formats = Formats().formats;
  for (std::size_t i = 0; displayName != nullptr && i < formats.size(); ++i) {
    if (formats[i].name == displayName) return static_cast<int>(i);
  }
  return -1;
}

const std::string& ImageConverterPath() { return Formats().converter; }
