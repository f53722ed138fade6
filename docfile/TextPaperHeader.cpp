// Parsing of the paper header lines of a document text file.
#include "docfile/TextPaperHeader.h"

#include <cstring>

#include "base/BaseFileIO.h"

namespace {

constexpr const char* kDirectoryLine = "用紙目錄：";
constexpr const char* kFileNameLine = "檔名型態：英文";
constexpr const char* kTemplateLine = "公文用紙：";
constexpr const char* kFirstLine = "首頁用紙：";
constexpr const char* kOddLine = "奇頁用紙：";
constexpr const char* kContinuationLine = "續頁用紙：";
constexpr const char* kEvenLine = "偶頁用紙：";
constexpr const char* kLastLine = "末頁用紙：";
constexpr const char* kPageOpen = "第";
constexpr const char* kPageClose = "頁";

/// The text after the prefix, or null when the line does not begin with it.
const char* After(const char* line, const char* prefix) {
  const std::size_t n = std::strlen(prefix);
  // A line shorter than the prefix fails at its terminator. The result points into the line itself
  // and may be an empty string, so callers copy it.
  return std::strncmp(line, prefix, n) == 0 ? line + n : nullptr;
}

const char* SkipBlanks(const char* p) {
  while (*p == ' ' || *p == '\t') ++p;
  return p;
}

bool BeginsWithMark(const char* line) { return line[0] == '@' || After(line, "＠") != nullptr; }

/// "第", blanks, n, blanks, "頁", blanks, name: the page and the name; false for any other
/// form, for n outside 1..kMaxPage and for an empty name.
bool ParsePageLine(const char* line, int& page, std::string& name) {
  const char* p = After(line, kPageOpen);
  if (p == nullptr) return false;
  p = SkipBlanks(p);
  if (*p < '0' || *p > '9') return false;
  long value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + (*p - '0');
    // Tested after each digit, so a long run of digits is refused before the value can overflow.
    // Leading zeros do no harm: 007 gives 7.
    if (value > TextPaperHeader::kMaxPage) return false;
  }
  if (value < 1) return false;
  p = After(SkipBlanks(p), kPageClose);
  if (p == nullptr) return false;
  p = SkipBlanks(p);
  if (*p == '\0') return false;
  // The outputs are set only here, once the whole form has matched.
  page = static_cast<int>(value);
  name = p;
  return true;
}

}  // namespace

// A repeated line replaces the earlier value, except that page papers add up, even for the same
// page. A known prefix with nothing after it still counts and stores an empty string.
bool TextPaperHeader::TakeLine(const char* line) {
  const char* rest = nullptr;
  int page = 0;
  std::string name;
  if ((rest = After(line, kDirectoryLine)) != nullptr) {
    directoryList = rest;
  } else if (std::strcmp(line, kFileNameLine) == 0) {
    fileNames = true;
  } else if ((rest = After(line, kTemplateLine)) != nullptr) {
    templateTitle = rest;
  } else if ((rest = After(line, kFirstLine)) != nullptr) {
    // First and odd lines share one field and set the mode with it, so the later of the two
    // decides both. Continuation and even lines also share a field but leave the mode alone.
    firstPaper = rest;
    mode = 0;
  } else if ((rest = After(line, kOddLine)) != nullptr) {
    firstPaper = rest;
    mode = 1;
  } else if ((rest = After(line, kContinuationLine)) != nullptr ||
             (rest = After(line, kEvenLine)) != nullptr) {
    continuationPaper = rest;
  } else if ((rest = After(line, kLastLine)) != nullptr) {
    lastPaper = rest;
  } else if (ParsePageLine(line, page, name)) {
    pagePapers.emplace_back(page, name);
  } else {
    return false;
  }
  return true;
}

bool TextPaperHeader::Read(BaseFileIO& stream) {
  char line[kLineSize];
  for (;;) {
    // Noted before each line, because the marked line is known only after it has been read;
    // seeking back lets the next reader see it whole.
    const std::int32_t start = stream.Tell();
    if (!stream.ReadLine(line, sizeof line, true)) return true;
    if (BeginsWithMark(line)) return stream.Seek(start, 0) == start;
    // The result is ignored, so an unknown line is skipped and does not end the header.
    TakeLine(line);
  }
}
