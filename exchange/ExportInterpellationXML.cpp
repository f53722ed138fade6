// The upload command's entry: the interpellation file of the document, found by its name in
// the interpellation directory, and its reply.
#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/Settings.h"
#include "exchange/InterpellationXML.h"

namespace {

bool Warn(const std::string& text) {
  WarningBox(text.c_str());
  return false;
}

}  // namespace

bool ExportInterpellationXML(QELFileData& document, bool issueNumberRequired, bool useSendDirectory,
                             const ReplyReplaceQuestion& mayReplace) {
  std::string name;
  if (!InterpellationFileName(document, name)) return Warn("找不到會次或案號");
  char directory[PathSize] = {};
  if (!GetSetting("QELPRN", "DIOut_Path", directory, sizeof directory)) {
    return Warn("未定義XML轉出目錄");
  }
  // The name is document text: it may only name a file of that directory.
  char path[PathSize] = {};
  if (!IsPlainFileName(name) || !JoinPath(directory, name.c_str(), path)) {
    ClearError();
    PostError(ERR_BAD_FILENAME, name.c_str());
    ShowError();
    return false;
  }
  if (!FileExists(path)) return Warn(std::string("找不到[") + path + "]檔，無法轉出");
  bool declined = false;
  const ReplyReplaceQuestion asked = [&](const std::string& reply) {
    declined = mayReplace && !mayReplace(reply);
    return !declined;
  };
  if (WriteInterpellationXML(document, path, issueNumberRequired, useSendDirectory, asked))
    return true;
  // The clerk kept the reply there: nothing was written, and nothing went wrong to say.
  if (declined) return false;
  return Warn(std::string("資料[") + path + "]檔轉出有誤");
}
