#include "batchconv/RecipientList.h"

#include <cstring>

#include "base/File.h"
#include "base/StringUtil.h"

namespace {

constexpr int kLineSize = 256;
constexpr int kCodeSize = 40;
constexpr int kNameSize = 80;
constexpr int kMarkerSize = 20;

bool StartsWith(const char* text, const char* prefix) {
  return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

}  // namespace

bool RecipientList::Read(const char* path) {
  recipients.clear();
  File file(path);
  if (!file.Open("r")) return false;
  bool copySection = false;
  char line[kLineSize];
  while (!file.IsEof() && file.ReadLine(line, sizeof line, true)) {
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
    const char* rest = NextToken(line, code, sizeof code);
    if (code[0] == '\0') continue;
    rest = NextToken(rest, name, sizeof name);
    NextToken(rest, marker, sizeof marker);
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
