/*
 * Turns request lines into the description of one signature image and decides whether its file may
 * be deleted. Lines are parsed first and then looked up by whole key, so image 1 does not pick up
 * the lines of image 10. Missing keys leave the defaults.
 */
#include "editor/SignImageRequest.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A decimal number as the request writes it: leading blanks, a sign, digits; 0 without any.
int ReadNumber(const std::string& text) {
  // The clamp matters where long is wider than int: a huge number ends at the limit instead of
  // wrapping in the cast.
  return static_cast<int>(
      std::clamp(std::strtol(text.c_str(), nullptr, 10), -2147483647L, 2147483647L));
}

// The value of the first line whose key is `key`; null when no line has it.
const std::string* FindValue(const std::vector<RequestLine>& lines, const std::string& key) {
  for (const RequestLine& line : lines) {
    if (line.key == key) return &line.value;
  }
  return nullptr;
}

}  // namespace

RequestLine ParseRequestLine(std::string_view line) {
  std::size_t at = 0;
  while (at < line.size() && IsBlank(line[at])) ++at;
  const std::size_t keyStart = at;
  while (at < line.size() && !IsBlank(line[at]) && line[at] != '=') ++at;
  RequestLine parsed;
  parsed.key.assign(line.substr(keyStart, at - keyStart));
  for (char& c : parsed.key) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  while (at < line.size() && (IsBlank(line[at]) || line[at] == '=')) ++at;
  // Only the separators before the value go: "sign_image1 = a=b.png" gives SIGN_IMAGE1 and
  // "a=b.png", and trailing blanks stay.
  parsed.value.assign(line.substr(at));
  return parsed;
}

SignImageRequest FindSignImageRequest(const std::vector<std::string>& lines, int n,
                                      int requestDpi) {
  std::vector<RequestLine> parsed;
  parsed.reserve(lines.size());
  for (const std::string& line : lines) parsed.push_back(ParseRequestLine(line));

  const std::string key = "SIGN_IMAGE" + std::to_string(n);
  SignImageRequest request;
  request.dpi = requestDpi;
  if (const std::string* path = FindValue(parsed, key)) request.path = *path;
  if (const std::string* pos = FindValue(parsed, key + "_POS")) {
    const int placement = ReadNumber(*pos);
    request.placement = placement == 1 || placement == 2 ? placement : 0;
  }
  if (const std::string* id = FindValue(parsed, key + "_ID")) request.afterId = *id;
  if (const std::string* dpi = FindValue(parsed, key + "_DPI")) request.dpi = ReadNumber(*dpi);
  // A resolution line reading 0 or holding no digits ends as 1, not as requestDpi.
  request.dpi = std::max(request.dpi, 1);
  return request;
}

bool MayDeleteSignImage(const SignImageFile& file) {
  // An empty directory is refused here, as it would equal a parameter or temporary directory left
  // empty.
  if (!file.added || !file.regularFile || file.directory.empty()) return false;
  return file.directory == file.parameterDirectory || file.directory == file.tempDirectory;
}
