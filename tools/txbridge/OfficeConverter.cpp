// Running LibreOffice for one conversion.
#include "tools/txbridge/OfficeConverter.h"

#include <vector>

#include "platform/FileSystem.h"
#include "platform/Process.h"

OfficeResult ConvertWithOffice(const std::string& workDirectory, const std::string& input,
                               const std::string& filter, const std::string& extension,
                               std::string& output) {
  const std::string program = kOfficeProgram;
  if (!platform::ProgramExists(program)) return OfficeResult::kNotStarted;
  const std::string profile = "file://" + platform::NativePath(workDirectory + "/profile");
  const int code = platform::RunProcess({program, "--headless", "--norestore", "--nologo",
                                         "-env:UserInstallation=" + profile, "--convert-to", filter,
                                         "--outdir", workDirectory, workDirectory + "/" + input});
  if (code < 0) return OfficeResult::kNotStarted;
  const std::size_t point = input.rfind('.');
  output = workDirectory + "/" + input.substr(0, point) + "." + extension;
  return code == 0 && platform::PathExists(output) ? OfficeResult::kConverted
                                                   : OfficeResult::kFailed;
}
