#include "base/ReplaceQuestion.h"

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "platform/MessageBox.h"

std::string ReplaceQuestionText(const std::string& path) {
  const std::string name = PathFileName(path);
  char title[DocumentTitleSize] = {};
  if (!ReadDocumentTitle(path.c_str(), title)) return ErrorMessage(ERR_ASK_OVERWRITE, name.c_str());
  // The title is what the managers list the file by: the name alone may stand for another
  // document than the clerk thinks of.
  return "檔案：<" + name + ">（內部檔名：" + title + "）已存在，\n是否將之覆蓋？";
}

bool AskReplace(const std::string& path) {
  return platform::ShowMessageBox(ReplaceQuestionText(path), "注意",
                                  platform::MB_OKCANCEL | platform::MB_ICONQUESTION) ==
         platform::IDOK;
}

bool MayReplace(const std::string& path, const std::string& askedPath, const std::string& ownPath) {
  if (!FileExists(path.c_str())) return true;
  if (!ownPath.empty() && IsSamePath(path.c_str(), ownPath.c_str())) return true;
  // The dialog asked about the name it handed back; an extension added after it makes
  // another name, which nobody asked about yet.
  if (!askedPath.empty() && path == askedPath) return true;
  return AskReplace(path);
}
