// Reading the request items of the command line and the parameter file.
#include "shell/RequestItems.h"

#include <climits>
#include <cstdlib>

#include "base/Big5View.h"
#include "base/PasswordDigest.h"
#include "base/PathName.h"
#include "base/StringExtras.h"
#include "base/StringUtil.h"
#include "platform/Big5CommandLine.h"
#include "shell/TextLineFile.h"

namespace {

// Turns command-line arguments and parameter-file lines into key and value pairs. ReadRequestItems
// passes each piece, held to its width, through HandleItem, which splits it, calls the item
// handler, then the cut handler, and wipes the value; a handler must therefore copy what it keeps.
// ReadRequestExecute takes the same path with a handler that keeps one key.
void HandleItem(std::string_view item, RequestItemSource source, bool wasCut,
                const RequestItemHandler& handler, const RequestCutHandler& cut) {
  std::string key, value;
  SplitRequestItem(item, key, value);
  handler(key, value, source);
  if (wasCut && cut) cut(key, source);
  // An item may carry a password: no copy of it stays behind in freed memory.
  WipeSecret(value.data(), value.size());
}

}  // namespace

void SplitRequestItem(std::string_view item, std::string& key, std::string& value) {
  std::size_t at = 0;
  while (at < item.size() && IsBlank(item[at])) ++at;
  const std::size_t keyStart = at;
  while (at < item.size() && !IsBlank(item[at]) && item[at] != '=') ++at;
  key.assign(item.substr(keyStart, at - keyStart));
  StrUpper(key.data());
  while (at < item.size() && (IsBlank(item[at]) || item[at] == '=')) ++at;
  // Only the separators before the value are skipped, so " name = a=b " gives the key NAME and the
  // value "a=b ", with its inner '=' and final blank.
  value.assign(item.substr(at));
}

std::string ReadRequestItems(const char* parameterFile, int argc, const char* const* argv,
                             RequestWidths widths, const RequestItemHandler& handler,
                             const RequestCutHandler& cut) {
  for (int i = 0; i < argc; ++i) {
    std::string_view argument = OrEmpty(argv[i]);
    if (!argument.empty() && argument.front() == '/') argument.remove_prefix(1);
    // The width counts what follows the dropped '/'. A kept length below the full one is what
    // marks the item as cut.
    const std::size_t kept =
        Big5View(argument).CutLength(static_cast<std::size_t>(widths.argumentBytes));
    HandleItem(argument.substr(0, kept), RequestItemSource::kArgument, kept < argument.size(),
               handler, cut);
  }
  // A path that does not fit would name another file: such a file is not read.
  char path[PathSize];
  TextLineFile file;
  if (parameterFile == nullptr || *parameterFile == '\0' || !FullPathName(parameterFile, path) ||
      !file.Open(path))
    return {};
  std::string line;
  while (file.NextLine(widths.lineBytes, line)) {
    HandleItem(line, RequestItemSource::kFileLine, file.LastLineCut(), handler, cut);
    WipeSecret(line.data(), line.size());
  }
  file.Close();
  return path;
}

std::optional<std::int32_t> ReadRequestExecute(const platform::Big5CommandLine& line, int restFrom,
                                               RequestWidths widths) {
  constexpr int kParameterFileWord = 2;
  if (!line.Converted(kParameterFileWord)) return std::nullopt;
  std::int32_t execute = 0;
  // A restFrom past the end is held to the count, so the argument count never goes negative: with
  // 3 words and restFrom 5, rest is 3 and only the file is read.
  const int rest = restFrom < line.Count() ? restFrom : line.Count();
  static_cast<void>(ReadRequestItems(
      line.Words()[kParameterFileWord], line.Count() - rest, line.Words() + rest, widths,
      [&execute](const std::string& key, const std::string& value, RequestItemSource) {
        if (key == "EXECUTE") execute = RequestNumber(value);
      }));
  return execute;
}

std::int32_t RequestNumber(const std::string& value) {
  const long long n = std::strtoll(value.c_str(), nullptr, 10);
  // strtoll stops at its own 64-bit limits, so longer digit runs are held here too: "3000000000"
  // gives 2147483647.
  if (n < INT_MIN) return INT_MIN;
  if (n > INT_MAX) return INT_MAX;
  return static_cast<std::int32_t>(n);
}

bool IsRequestNumber(const std::string& value) {
  std::size_t at = 0;
  while (at < value.size() && IsBlank(value[at])) ++at;
  if (at < value.size() && (value[at] == '+' || value[at] == '-')) ++at;
  const std::size_t digits = at;
  while (at < value.size() && value[at] >= '0' && value[at] <= '9') ++at;
  // An empty text or a lone sign fails here, and so does "- 5", where a blank parts the sign from
  // the digit.
  if (at == digits) return false;
  while (at < value.size() && IsBlank(value[at])) ++at;
  return at == value.size();
}
