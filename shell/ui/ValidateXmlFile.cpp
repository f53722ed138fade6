/*
 * Checks an XML file and reports the outcome to the user, returning true only when the validator
 * accepts it. A missing file is reported at once; a failed check has its messages written to a new
 * log, which the warning names.
 */
#include "shell/ui/ValidateXmlFile.h"

#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "platform/FileIO.h"
#include "platform/FileSystem.h"
#include "platform/XmlValidator.h"
#include "shell/RunContext.h"

namespace {

// A fresh log of the messages; false when none can be written.
bool WriteLog(const std::vector<std::string>& messages, std::string& log) {
  if (!platform::CreateUniqueFile("", "xmlcheck", ".log", log)) return false;
  std::string text;
  for (const std::string& line : messages) text += line + "\n";
  const int handle = platform::OpenFile(log, platform::kOpenWrite);
  if (handle < 0) return false;
  const auto size = static_cast<std::int64_t>(text.size());
  const bool written = platform::WriteFile(handle, text.data(), size) == size;
  // The file is closed even after a short write, and a failure of either makes the log count as
  // not written.
  return platform::CloseFile(handle) && written;
}

}  // namespace

bool ValidateXmlFile(const char* path) {
  if (path == nullptr || !FileExists(path)) {
    std::string text = "找不到[";
    text += path != nullptr ? path : "";
    text += "]檔案";
    WarningBox(text.c_str());
    return false;
  }
  std::vector<std::string> messages;
  if (platform::ValidateXml(path, CurrentRun().info.SystemPath, messages)) return true;
  std::string log;
  // A check that failed without messages gets one of its own, so the log is not empty.
  if (messages.empty()) messages.emplace_back("無法檢查XML檔案");
  if (!WriteLog(messages, log)) {
    WarningBox("找不到XML檢查元件");
    return false;
  }
  const std::string text = "檢查有誤,請參考[" + log + "]檔";
  WarningBox(text.c_str());
  return false;
}
