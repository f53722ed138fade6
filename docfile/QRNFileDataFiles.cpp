// The form's files: save, the load paths (with the conversion of an old table form), the
// header probe, the access check and the frame-list file.
#include <cstdint>
#include <string>

#include "base/Big5View.h"
#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/PasswordPrompt.h"
#include "base/PathName.h"
#include "base/ReplaceFileContents.h"
#include "base/StringExtras.h"
#include "base/StringUtil.h"
#include "docfile/ExchangeHooks.h"
#include "docfile/FrameListFile.h"
#include "docfile/QRNFileData.h"
#include "render/DynaGDI.h"

namespace {

/// The first int32 of the open file, and back to its start; 0 when it is shorter.
std::uint32_t FirstWord(File& file) {
  const auto word = static_cast<std::uint32_t>(file.ReadLong());
  return file.Seek(0, 0) == 0 ? word : 0;
}

/// The private temporary file of a conversion, deleted when the load is over.
class ConvertedForm {
 public:
  ConvertedForm() = default;
  ~ConvertedForm() {
    if (unique[0] != '\0') ReleaseUniqueName(unique);
  }
  ConvertedForm(const ConvertedForm&) = delete;
  ConvertedForm& operator=(const ConvertedForm&) = delete;

  /// Converts the old table form into the temporary file and opens that instead.
  bool Open(const char* path, File& file) {
    static_cast<void>(file.Close());
    if (!MakeUniqueName(unique)) {
      unique[0] = '\0';
      PostError(ERR_CREATE_FILE, TempDirectoryInUse().c_str());
      return false;
    }
    char converted[PathSize];
    if (!JoinPath(TempDirectoryInUse().c_str(), (std::string(unique) + ".tmp").c_str(),
                  converted) ||
        !RunConvertTableForm(path, converted))
      return false;
    file.SetName(converted);
    return file.Open("r");
  }

 private:
  char unique[UniqueNameSize] = {};
};

}  // namespace

bool QRNFileData::Save(const char* path, bool embedFonts) {
  if (embedFonts) return DynaGDI(nullptr).ReportUnsupported();
  return ReplaceFileContents(path,
                             [this](BaseFileIO& stream) { return WriteStream(stream, false); });
}

bool QRNFileData::Load(const char* path) {
  Clear();
  File file(path);
  if (!file.Open("r")) return false;
  ConvertedForm converted;
  if (FirstWord(file) == kOldTableForm && !converted.Open(path, file)) return false;
  const bool read = ReadStream(file, false);
  return file.Close() && read;
}

bool QRNFileData::LoadHeader(const char* path) {
  File file(path);
  if (!file.Open("r")) return false;
  if (FirstWord(file) == kOldTableForm) {
    static_cast<void>(file.Close());
    char title[DocumentTitleSize] = {};
    ReadDocumentTitle(path, title);
    Clear();
    SetName(title);
    ResetHeader();
    return true;
  }
  const bool read = ReadStream(file, true);
  return file.Close() && read;
}

bool QRNFileData::ReadFromFile(const char* path, int dx, int dy) {
  File file(path);
  if (!file.Open("r")) return false;
  ReadOptions options;
  options.other = true;
  options.dx = dx;
  options.dy = dy;
  const bool read = ReadForm(file, options);
  return file.Close() && read;
}

bool QRNFileData::Probe(const char* path, int& x1, int& y1, int& x2, int& y2) {
  File file(path);
  if (!file.Open("r")) return false;
  char magic[6] = {};
  const bool isForm = file.Read(magic, 6) == 6 &&
                      std::string(magic, 6) == std::string("ZAVON\0", 6) &&
                      static_cast<std::uint32_t>(file.ReadLong()) == kFormatWord;
  if (!isForm) {
    PostErrorText("不是表格檔，或為DOS版表格");
    static_cast<void>(file.Close());
    return false;
  }
  if (file.ReadShort() <= 768) {
    PostErrorText("表格檔版本太舊，請存成較新的版本");
    static_cast<void>(file.Close());
    return false;
  }
  if (file.Seek(96, 0) != 96 || file.GetRemaining() < 8) {
    PostError(ERR_BAD_FORMAT, path);
    static_cast<void>(file.Close());
    return false;
  }
  x1 = file.ReadShort();
  y1 = file.ReadShort();
  x2 = file.ReadShort();
  y2 = file.ReadShort();
  return file.Close();
}

bool QRNFileData::CheckAccess(platform::TWindow* parent, const char* userCode, const char* userName,
                              int* openMode) {
  // The form keeps at most kOwnerSize - 1 bytes of its owner's code, fewer than the user
  // database allows: the user's code is compared as far as the form could keep it.
  // Nobody signed in owns nothing, not even a private form whose owner was never stamped.
  const std::string code = Big5Cut(OrEmpty(userCode), kOwnerSize - 1);
  const bool isOwner = !code.empty() && StrCompare(code.c_str(), owner.c_str()) == 0;
  if ((attributes & kPrivate) != 0 && !isOwner) {
    if (readers.IndexOf(OrEmpty(userName)) < 0) {
      PostErrorText("這是私人表格檔，你沒有權利閱讀或編輯");
      return false;
    }
    if (openMode != nullptr && *openMode == 0) *openMode = 3;
    return true;
  }
  if (HasPassword()) {
    const std::string note = "表格：" + name;
    if (!AskPassword(parent, password, kPasswordLength, note.c_str())) {
      PostErrorText("密碼不正確，不允許閱讀或編輯");
      return false;
    }
  }
  return true;
}

bool QRNFileData::WriteFrameList(const char* listPath, const char* formPath) {
  StringList names;
  if (!GetTables().CollectFieldNames(names)) return false;
  return WriteFrameListFile(listPath, formPath, name.c_str(), names);
}
