// What the block, search and clipboard tests of both views share: a clipboard store of the
// test's own, the find and replace dialogs answered from the script, and the block as text.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "base/FileUtil.h"
#include "base/SearchFlags.h"
#include "base/ui/PromptYesNoDialog.h"
#include "base/ui/ReplaceStringSelector.h"
#include "base/ui/SearchStringSelector.h"
#include "content/DocData.h"
#include "content/Table.h"
#include "platform/ui/TDialog.h"
#include "testsupport/base/ClipboardTestSupport.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "text/BaseTextStream.h"

namespace editor_test {

/// The clipboard store under `runtime`, never the user's; the find, replace and question
/// dialogs made answerable from the script.
inline bool PrepareBlockTest(const std::string& runtime) {
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  for (const int id :
       {int{SearchStringSelector::IDD_SEARCH}, int{ReplaceStringSelector::IDD_REPLACE},
        int{PromptYesNoDialog::IDD_PROMPT_YES_NO}})
    dialogtest::RegisterDialog(id);
  return MakeDirectory(runtime.c_str());
}

/// The marked words of the stream as "first..last", "none" without a block.
inline std::string BlockRange(BaseTextStream* stream) {
  if (stream == nullptr || !stream->HasSelection()) return "none";
  std::int32_t start = 0, end = 0;
  stream->GetSelection(start, end);
  return std::to_string(start) + ".." + std::to_string(end);
}

/// The find dialog's options set to `flags`.
inline void SetSearchOptions(platform::TDialog& dialog, SearchFlags flags) {
  using S = SearchStringSelector;
  dialogtest::Click(dialog,
                    (flags & SEARCH_FROM_START) != 0 ? S::IDC_FROM_START : S::IDC_FROM_CURSOR);
  dialogtest::Click(dialog, (flags & SEARCH_BACKWARD) != 0 ? S::IDC_BACKWARD : S::IDC_FORWARD);
  for (const auto& [bit, id] : {std::pair{SEARCH_IN_BLOCK, int{S::IDC_IN_BLOCK}},
                                std::pair{SEARCH_IGNORE_CASE, int{S::IDC_IGNORE_CASE}}})
    if ((dialog.IsDlgButtonChecked(id) == platform::BF_CHECKED) != ((flags & bit) != 0))
      dialogtest::Click(dialog, id);
}

/// The find dialog answered with a Big5 text and the option bits.
inline std::function<void(platform::TDialog&)> FindAnswer(std::string big5Text, SearchFlags flags) {
  return [text = std::move(big5Text), flags](platform::TDialog& dialog) {
    dialog.SetDlgItemText(SearchStringSelector::IDC_FIND, text.c_str());
    SetSearchOptions(dialog, flags);
    dialogtest::Click(dialog, platform::IDOK);
  };
}

/// The replace dialog answered with Big5 texts and the option bits; replace all with
/// SEARCH_REPLACE_ALL.
inline std::function<void(platform::TDialog&)> ReplaceAnswer(std::string big5Text,
                                                             std::string big5Replacement,
                                                             SearchFlags flags) {
  return [text = std::move(big5Text), replacement = std::move(big5Replacement),
          flags](platform::TDialog& dialog) {
    using R = ReplaceStringSelector;
    dialog.SetDlgItemText(SearchStringSelector::IDC_FIND, text.c_str());
    dialog.SetDlgItemText(R::IDC_REPLACEMENT, replacement.c_str());
    SetSearchOptions(dialog, flags);
    if ((dialog.IsDlgButtonChecked(R::IDC_NO_ASK) == platform::BF_CHECKED) !=
        ((flags & SEARCH_NO_ASK) != 0))
      dialogtest::Click(dialog, R::IDC_NO_ASK);
    dialogtest::Click(
        dialog, (flags & SEARCH_REPLACE_ALL) != 0 ? int{R::IDC_REPLACE_ALL} : int{platform::IDOK});
  };
}

/// Page content of one table put on the clipboard; its bytes there, "<absent>" when it could
/// not be put.
inline std::string PutPageContentOnClipboard() {
  DocData page;
  if (!page.GetTables().Append(Table::Create(100, 100, 300, 300, 0, Table::kSingle, 0)))
    return "<absent>";
  int x1 = 0, y1 = 0, x2 = 5000, y2 = 5000;
  if (!page.CopySelectionToClipboard(x1, y1, x2, y2)) return "<absent>";
  return ClipboardBytes(DocData::kClipboardFormat);
}

}  // namespace editor_test
