// Converting a word-processor document through the outside converter.
#include "shell/ConvertWordDocument.h"

#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/StringExtras.h"
#include "platform/FileStamp.h"
#include "platform/Process.h"
#include "shell/IsSameFile.h"

namespace {

bool Fail(int code, const std::string& converter) {
  PostError(code, converter.c_str());
  return false;
}

}  // namespace

bool ConvertWordDocument(const char* programDirectory, const char* docPath, const char* txtPath) {
  const std::string converter = JoinWithSlash(OrEmpty(programDirectory), kWordConverterName);
  if (IsSameFile(docPath, txtPath)) return Fail(ERR_EXECUTE, converter);
  if (!platform::ProgramExists(converter)) return Fail(ERR_FILE_NOT_FOUND, converter);
  if (!RemoveFile(txtPath, false)) return Fail(ERR_EXECUTE, converter);
  const std::vector<std::string> args{converter, OrEmpty(docPath), OrEmpty(txtPath)};
  platform::FileStamp written;
  if (platform::RunProcess(args) != 0 || !platform::GetFileStamp(OrEmpty(txtPath), written))
    return Fail(ERR_EXECUTE, converter);
  return true;
}
