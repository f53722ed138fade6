// The form half of the dispatch by file type.
#include "shell/QrnFileDispatch.h"

#include "base/Error.h"
#include "base/StringExtras.h"
#include "docfile/QRNFileData.h"

namespace {

// Returning false lets the callers post the text and refuse in a single statement.
bool RefuseType() {
  PostErrorText(kBadFileTypeText);
  return false;
}

}  // namespace

bool ImportQrnFile(QRNFileData& form, int type, const char* path) {
  // The type is checked before the form is touched, so a refused import leaves its content as it
  // was.
  if (type != DOC_FILE_FORM) return RefuseType();
  return form.Load(path);
}

bool ExportQrnFile(QRNFileData& form, int type, const char* path, const char* name) {
  switch (type) {
    case DOC_FILE_FORM:
      return form.Save(path, false);
    case DOC_FILE_FRAME_LIST:
      return form.WriteFrameList(path, OrEmpty(name));
    default:
      return RefuseType();
  }
}
