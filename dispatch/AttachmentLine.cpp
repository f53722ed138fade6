/*
 * Builds the attachment texts as new strings without keeping any state, and checks a typed
 * description by exact comparison.
 */
#include "dispatch/AttachmentLine.h"

#include "base/ChineseNumber.h"
#include "base/PathName.h"

std::string AttachmentLine(const char* path, const char* description) {
  char name[PathSize] = "";
  if (path != nullptr && *path != '\0') DepartPathFilename(path, nullptr, name);
  return std::string(name) + " [" + (description != nullptr ? description : "") + "]";
}

std::string NewAttachmentDescription(std::int32_t position) {
  char numeral[80] = "";
  FormatChineseNumberLower(position, numeral);
  return std::string("附件") + numeral;
}

const char* DescriptionRefusal(const std::string& text) {
  // Nothing is trimmed before the tests, so a single blank is accepted as a description.
  if (text.empty()) return "附件說明未輸入";
  if (text == "名單") return "本名詞不可使用";
  return nullptr;
}
