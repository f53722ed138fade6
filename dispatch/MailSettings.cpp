// The [Mail] settings.
#include "dispatch/MailSettings.h"

#include "base/PathName.h"
#include "base/Settings.h"
#include "platform/Process.h"

namespace {

// Looks values up in the [Mail] section, a failed lookup counting as empty text; an empty program
// setting then gives way to the default, while an empty sender is returned as it is.
std::string MailSetting(const char* key) {
  char value[PathSize] = "";
  if (!GetSetting("Mail", key, value, PathSize)) return {};
  return value;
}

}  // namespace

std::vector<std::string> SendmailWords() {
  const std::string program = MailSetting("SendmailProgram");
  return platform::SplitCommandLine(program.empty() ? "/usr/sbin/sendmail" : program);
}

std::string MailFromAddress() { return MailSetting("From"); }
