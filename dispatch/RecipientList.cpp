#include "dispatch/RecipientList.h"

#include <cstring>

#include "base/Big5View.h"
#include "base/File.h"
#include "base/StringExtras.h"
#include "base/StringUtil.h"

namespace {

constexpr int kLineSize = 256;
constexpr int kCodeSize = 40;
constexpr int kNameSize = 80;
constexpr int kMarkerSize = 20;

bool StartsWith(const char* text, const char* prefix) {
  return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// The next token, cut to its room; the rest of a longer token is passed over, so that it
// never becomes the next token.
const char* TakeToken(const char* text, char* out, int room) {
  const char* p = NextToken(text, out, room);
  // A token that ended at a blank or tab had it taken (a second byte is never one).
  const bool cut = *p != '\0' && p != text && !IsBlank(p[-1]);
  if (cut) {
    while (*p != '\0' && !IsBlank(*p)) p += Big5View::CharLength(p);
  }
  return p;
}

// One line of at most 255 bytes without its line end; the rest of a longer line is passed
// over, so that it never reads as a line of its own. False at the end of the file.
bool ReadListLine(File& file, char* line) {
  if (file.IsEof() || !file.ReadLine(line, kLineSize, false)) return false;
  std::size_t length = std::strlen(line);
  if (length > 0 && line[length - 1] == '\n') {
    line[length - 1] = '\0';
    return true;
  }
  char rest[kLineSize];
  while (!file.IsEof() && file.ReadLine(rest, sizeof rest, false)) {
    length = std::strlen(rest);
    if (length > 0 && rest[length - 1] == '\n') break;
  }
  return true;
}

}  // namespace

bool RecipientList::Read(const char* path) {
  recipients.clear();
  File file(path);
  if (!file.Open("r")) return false;
  bool copySection = false;
  char line[kLineSize];
  while (ReadListLine(file, line)) {
    if (std::strlen(line) < 3) continue;
    if (StartsWith(line, "行文單位正本")) {
      copySection = false;
      continue;
    }
    if (StartsWith(line, "行文單位副本")) {
      copySection = true;
      continue;
    }
    char code[kCodeSize] = {};
    char name[kNameSize] = {};
    char marker[kMarkerSize] = {};
    const char* rest = TakeToken(line, code, sizeof code);
    if (code[0] == '\0') continue;
    rest = TakeToken(rest, name, sizeof name);
    TakeToken(rest, marker, sizeof marker);
    recipients.push_back({code, name, copySection, StartsWith(marker, "含附件")});
  }
  // A read that failed inside the file is reported by the close.
  return file.Close();
}

void RecipientList::GetGroup(bool attachments, std::vector<std::string>& names,
                             std::vector<std::string>& codes) const {
  names.clear();
  codes.clear();
  for (const PackageRecipient& recipient : recipients) {
    if (recipient.attachments != attachments) continue;
    names.push_back(recipient.name);
    codes.push_back(recipient.code);
  }
}
