// The portable-document generator interface, without generators.
#include "docfile/PdfGenerators.h"

#include "base/Error.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"

// Answers each generator query with "none" and each entry point with 0; only the error texts and
// the wait for a file do real work.
int GetPdfGeneratorCount() { return 0; }

const char* GetPdfGeneratorName(int) { return ""; }

bool PdfGeneratorHandles(int, const char*) { return false; }

const char* GetPdfGeneratorErrorText(int code) {
  switch (code) {
    case 0:
      return "";
    case 1:
      return ErrorMessage(ERR_NO_MEMORY);
    case 2:
      return "可攜式文件產生器不存在";
    case 3:
      return "給定的可攜式文件格式不正確";
    case 4:
      return "無法建立新的可攜式文件";
    case 5:
      return "檔案資料存取錯誤";
    case 6:
      return "功能未支援";
    default:
      return ErrorMessage(ERR_UNKNOWN);
  }
}

int PdfGeneratorStart(int) { return 0; }
int PdfGeneratorConvert(int, const char*, const char*) { return 0; }
int PdfGeneratorGetOptions(int) { return 0; }
int PdfGeneratorSetOptions(int, int) { return 0; }
int PdfGeneratorEnd(int) { return 0; }

bool WaitForFileStable(const char* path) {
  constexpr int kAppearRounds = 100;
  constexpr int kStableChecks = 6;
  const char* file = path != nullptr ? path : "";
  bool found = false;
  // The sleep comes before the check, so even a file that is already there costs half a second. A
  // directory of that name does not count as the file.
  for (int round = 0; round < kAppearRounds && !found; ++round) {
    platform::Sleep(500);
    found = platform::PathExists(file) && !platform::IsDirectory(file);
  }
  if (!found) return false;
  std::int64_t lastSize = -1;
  int same = 0;
  while (same < kStableChecks) {
    platform::Sleep(100);
    platform::FileInfo info;
    if (!platform::GetFileInfo(file, info)) return false;
    // A changed size starts a new run at 1 and an empty file resets it to 0: sizes 0, 500, 500,
    // 800 give 0, 1, 2, 1. The starting -1 in lastSize keeps the first check from matching
    // anything.
    same = info.size > 0 && info.size == lastSize ? same + 1 : (info.size > 0 ? 1 : 0);
    lastSize = info.size;
  }
  return true;
}
