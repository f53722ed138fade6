#include "base/ReplaceQuestion.h"

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "platform/MessageBox.h"

bool MayReplace(const std::string& path, const std::string& askedPath, const std::string& ownPath) {
  if (!FileExists(path.c_str())) return true;
  if (!ownPath.empty() && IsSamePath(path.c_str(), ownPath.c_str())) return true;
  // The dialog asked about the name it handed back; an extension added after it makes
  // another name, which nobody asked about yet.
  if (!askedPath.empty() && path == askedPath) return true;
  return platform::ShowMessageBox(ErrorMessage(ERR_ASK_OVERWRITE, PathFileName(path).c_str()),
                                  "注意", platform::MB_OKCANCEL | platform::MB_ICONQUESTION) ==
         platform::IDOK;
}
