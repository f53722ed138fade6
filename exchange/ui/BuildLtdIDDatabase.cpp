// The organisation-code database command: file selector, overwrite question, progress window.
#include "exchange/ui/BuildLtdIDDatabase.h"

#include <cstring>
#include <memory>

#include "base/CursorShape.h"
#include "base/Error.h"
#include "base/PathName.h"
#include "base/StringExtras.h"
#include "base/StringList.h"
#include "base/ui/FileSelector.h"
#include "base/ui/PercentageWindow.h"
#include "base/ui/Prompts.h"
#include "base/ui/PumpMessages.h"
#include "exchange/LtdIDDatabase.h"

namespace {

// The source text the user picks; false when the selector was cancelled.
bool ChooseSource(platform::TWindow* parent, const char* directory, char* source) {
  // The name and the directory are separate buffers: porgan.doc is only the first offer, and the
  // two are joined into `source` after the selector is confirmed. `source` must hold PathSize
  // bytes.
  char name[PathSize] = "porgan.doc";
  char chosen[PathSize] = "";
  // At most PathSize - 1 bytes are copied into a buffer that starts zeroed, so a long directory is
  // cut but still terminated.
  std::strncpy(chosen, OrEmpty(directory), PathSize - 1);
  StringList types;
  if (!types.Add("機關代碼文字檔(*.doc)")) return false;
  return SelectFile(parent, name, chosen, types, 0, nullptr) && JoinPath(chosen, name, source);
}

}  // namespace

void BuildLtdIDDatabase(platform::TWindow* parent, const char* directory) {
  char source[PathSize];
  if (!ChooseSource(parent, directory, source)) return;
  LtdIDDatabase database(directory);
  // The question comes before the window opens and before Build runs, so a refusal leaves the
  // existing files untouched.
  if (database.Exists() && !AskOkCancel(parent, "機關代碼資料已存在，是否要將之覆蓋？", true)) {
    return;
  }
  // One flag joins the two sides: the window gets its address for the Cancel button, and Build
  // gets the same address to learn of it.
  bool cancel = false;
  std::unique_ptr<PercentageWindow> window(OpenPercentageWindow(
      "建立機關代碼資料庫", parent, "機關代碼資料庫建立中，請稍候...", &cancel));
  SetCursorShape(CURSOR_WAIT);
  const bool built = database.Build(
      source,
      [&](int percent) {
        // The build runs inside this call, so messages, a click on Cancel among them, are handled
        // here. Pumping comes first because it can set `cancel` and close the window, which must
        // then get no percentage.
        PumpMessages();
        if (window != nullptr && !cancel) window->SetPercent(percent);
      },
      &cancel);
  SetCursorShape(CURSOR_ARROW);
  // Cancel has closed the window already.
  if (window != nullptr && window->IsWindow()) window->Destroy();
  if (!built) WarningBox("無法建立機關代碼資料庫");
}
