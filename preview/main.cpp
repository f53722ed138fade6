// qelview: the preview program.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/UnconvertibleArgument.h"
#include "base/UsageRequest.h"
#include "base/ui/WindowHooks.h"
#include "platform/Big5CommandLine.h"
#include "platform/Environment.h"
#include "platform/FileSystem.h"
#include "platform/RunFolder.h"
#include "preview/OwlMain.h"
#include "preview/ViewRequest.h"
#include "shell/RequestItems.h"
#include "shell/UnattendedRun.h"

namespace {

// For a person at the terminal; the outside systems that call the program never ask.
constexpr char kUsage[] =
    "用法：qelview [<文卷檔.qel>|<表單檔.qrn>]\n"
    "      qelview /F <參數檔> [<鍵>=<值> ...]\n"
    "顯示或列印一份文卷或表單，不做任何修改。參數檔每行一項「鍵=值」；命令列的項目\n"
    "先讀，參數檔中同一個鍵的值優先。\n"
    "  IN_FILE=<檔名>         要顯示或列印的檔案（必要，IN_FORMAT=110 除外）\n"
    "  IN_FORMAT=<編號>       0 文卷（預設）、1 標記文字檔、14 合併清單、16 獎懲建議、\n"
    "                         17 獎懲令；100 以上為表單\n"
    "  EXECUTE=<編號>         0 顯示（預設）、3 先選列印選項再列印後結束、\n"
    "                         4 直接列印後結束、5 載入後結束\n"
    "  COPY_NO=<份數>         每次列印的份數\n"
    "  PRINT_FILENAME=<檔名>  印到檔案印表機時寫出的 PDF 檔；未指定時為文卷檔名改 .pdf\n"
    "  USE_PAPER=<檔名>       套用此標記文字檔的用紙標頭所指的用紙\n"
    "  PAGE_TYPE=<編號>       頁碼形式；DATE_TYPE=<編號> 列印日期形式\n"
    "  QEL_NAME=<文字>        填入「內定文案卷檔名」欄；DOC_SNO=<文字> 填入「內定文案卷檔名二」欄\n"
    "檔名與值最長 255 個字元，命令列的每一項最長 79 個字元（中文字每字算兩個）；\n"
    "超過的請求不予執行。結束碼：0 完成，1 請求失敗（EXECUTE=4、5 的原因寫在標準錯誤）。\n";

// A request that runs with nobody at the screen (view modes 5 and 6) says every notice and
// failure where its caller reads them, its refusal included; so does one whose parameter file
// cannot be read for its mode.
bool RunsUnattended(const platform::Big5CommandLine& line) {
  const qelview::CommandLine start = qelview::ReadCommandLine(line.Count(), line.Words());
  if (start.start != qelview::StartCase::kParameterFile) return false;
  const std::optional<std::int32_t> execute =
      ReadRequestExecute(line, start.restFrom, kViewerRequestWidths);
  return !execute || qelview::IsUnattendedViewMode(qelview::ViewModeOfExecute(*execute));
}

}  // namespace

int main(int argc, char** argv) {
  // Every word of the command line in Big5 from here on: the file, "/F" and its request's
  // items, and the program's own path, whose folder is the system's.
  const platform::Big5CommandLine line(argc, argv);
  // Asked how it is called, it says so without starting the windows.
  if (AsksForUsage(line.Arguments())) {
    platform::PrintOut(kUsage);
    return 0;
  }
  // With nobody at the screen the toolkit's own notes stay out of what the caller reads.
  const bool unattended = RunsUnattended(line);
  if (unattended) platform::DropToolkitNotes();
  // What runs of ours that died left in the temporary directory goes first.
  platform::RunFolder::SweepStale(platform::TempDirectory());
  // A word without a Big5 form is refused before anything runs on it, where the run says
  // its other failures.
  if (!line.Unconvertible().empty() && unattended) {
    static_cast<void>(PrintUnconvertibleArgumentRefusal(line));
    return 1;
  }
  // Message boxes as real boxes, and the hooks that join the windowless libraries to the
  // windows; a request with nobody at the screen says all on standard error instead, from
  // its start to its end. Tests run OwlMain with their own hooks.
  if (!InstallWindowHooks()) return -1;
  std::optional<UnattendedRun> nobodyThere;
  if (unattended) nobodyThere.emplace();
  if (RefuseUnconvertibleArgument(line)) return 1;
  return qelview::OwlMain(line.Count(), line.Words(), 1);
}
