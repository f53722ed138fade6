// A paper's form file: found by title, loaded once with its access check, and its cells
// gathered into one frame list per field name.
#include <cstring>
#include <new>
#include <string>

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/StringExtras.h"
#include "base/StringUtil.h"
#include "content/SplitNameNumber.h"
#include "content/TableFrame.h"
#include "docfile/QRNPaper.h"
#include "docfile/TextFrameList.h"

namespace {

/// A paper named by its file name, as a paper header of file names names it and the document
/// then stores it: the first directory of the list that holds a form file of that name.
std::string FindByFileName(const char* directories, const char* name) {
  if (!IsPlainFileName(name) || std::strpbrk(name, "*?") != nullptr) return {};
  char extension[PathSize] = {};
  DepartFilenameAppendix(name, nullptr, extension);
  StrUpper(extension);
  char directory[PathSize] = {}, joined[PathSize] = {};
  if (std::strcmp(extension, "QRN") != 0 || !FindFileDirectory(directories, name, directory) ||
      !JoinPath(directory, name, joined))
    return {};
  return joined;
}

}  // namespace

QRNPaper::QRNPaper(int page, const char* directories, const char* name)
    : paperPage(static_cast<std::int16_t>(page)) {
  SetFileByName(directories, name);
}

QRNPaper::~QRNPaper() { Unload(); }

bool QRNPaper::SetFileByName(const char* directories, const char* name) {
  if (embedded && std::string(OrEmpty(name)) == GetName()) return false;
  SetName(name);
  searchedDirectories = OrEmpty(directories);
  std::string found;
  char file[PathSize] = {}, directory[PathSize] = {}, joined[PathSize] = {};
  if (*GetName() != '\0' &&
      FindDocumentByTitle(OrEmpty(directories), "*.qrn", GetName(), file, directory) &&
      JoinPath(directory, file, joined))
    found = joined;
  // A title wins; a paper that no file bears as its title may still be named by its file.
  if (found.empty() && *GetName() != '\0') found = FindByFileName(OrEmpty(directories), GetName());
  if (found == path) return false;
  Unload();
  path = found;
  accessPassed = false;
  return true;
}

bool QRNPaper::Load(platform::TWindow* parent, const char* userCode, const char* userName,
                    bool requireFields) {
  if (loaded) return true;
  if (path.empty()) {
    // The folder searched tells the clerk where the paper's file belongs.
    std::string text = std::string("找不到表格檔：\n") + GetName();
    if (!searchedDirectories.empty()) text += "\n用紙目錄：" + searchedDirectories;
    PostErrorText(text.c_str());
    return false;
  }
  if (!GetFileDateTime(path.c_str(), fileDate, fileTime)) fileDate = fileTime = 0;
  int printer = -1, paper = -1, orientation = -1, bin = -1;
  GetPrinterSettings(printer, paper, orientation, bin);
  const std::string name = GetName();
  bool built = false;
  if (QRNFileData::Load(path.c_str()) &&
      (accessPassed || CheckAccess(parent, userCode, userName, nullptr))) {
    SetName(name.c_str());
    accessPassed = true;
    if (printerOverride) SetPrinterSettings(printer, paper, orientation, bin);
    built = BuildFrameLists(requireFields);
  }
  // The name stays the one asked for, whatever title the file holds.
  SetName(name.c_str());
  if (built) return true;
  frameLists.DeleteAll();
  position = nullptr;
  return false;
}

bool QRNPaper::Reload(platform::TWindow* parent, const char* userCode, const char* userName,
                      bool requireFields) {
  if (!embedded) {
    const bool keepPrinter = printerOverride;
    Unload();
    printerOverride = keepPrinter;
  }
  return Load(parent, userCode, userName, requireFields);
}

void QRNPaper::Unload() {
  frameLists.DeleteAll();
  position = nullptr;
  Clear();
  loaded = embedded = printerOverride = false;
  sheetCount = 1;
}

bool QRNPaper::BuildFrameLists(bool requireFields) {
  AfterLoad(GetFontTable());
  bool named = false;
  TableFrame* cell = nullptr;
  for (const char* name = GetTables().FirstNamedCell(cell); name != nullptr;
       name = GetTables().NextNamedCell(cell)) {
    std::string text;
    int number = 0;
    SplitNameNumber(name, text, number);
    if (text.empty()) continue;
    named = true;
    TextFrameList* list = FindFrameList(text.c_str());
    if (list == nullptr) {
      list = new (std::nothrow) TextFrameList(text.c_str());
      if (!AddFrameList(list)) list = nullptr;
    }
    if (list == nullptr || !list->InsertOrdered(number, cell)) {
      PostError(ERR_NO_MEMORY);
      Unload();
      return false;
    }
  }
  if (!named && requireFields) {
    PostErrorText("格式用紙中沒有任何串字欄位");
    Unload();
    return false;
  }
  loaded = true;
  if (TextFrameList* pages = FindFrameList("頁碼")) sheetCount = pages->GetCount();
  return true;
}
