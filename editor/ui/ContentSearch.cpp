/*
 * Runs find and replace in the text that holds the caret. Find and Replace let the user choose
 * texts and options, then StartSearchRun resets the run and calls FindNext, which can also be
 * called alone to go on. FindNext takes hits from FindOneHit, one at a time or, for replace all,
 * until none is left or the run is stopped. The caret index, lastHit and continueAt together tell
 * where the next search begins.
 */
#include "editor/ui/ContentSearch.h"

#include <algorithm>
#include <vector>

#include "base/Error.h"
#include "base/SearchFlags.h"
#include "base/ui/Prompts.h"
#include "base/ui/ReplaceStringSelector.h"
#include "base/ui/SearchStringSelector.h"
#include "editor/ui/ContentEditView.h"
#include "editor/ui/ContentTyping.h"
#include "text/BaseTextStream.h"

void ContentSearch::Find() {
  char text[kSearchTextSize] = {};
  searchText.copy(text, kSearchTextSize - 1);
  SearchFlags flags = dialogSearchFlags;
  if (!SelectSearchString(&view, text, flags)) return;
  searchText = text;
  StartSearchRun(flags, false);
}

void ContentSearch::StartSearchRun(std::uint32_t flags, bool replace) {
  dialogSearchFlags = flags;
  replaceMode = replace;
  searchFlags = flags;
  // No caret index matches -1, so the first search starts at the caret and not at an old
  // continueAt.
  lastHit = -1;
  if ((flags & SEARCH_IN_BLOCK) != 0) view.TakePendingSelection();
  FindNext();
}

void ContentSearch::Replace() {
  if (view.IsLocked()) return;
  char text[kSearchTextSize] = {};
  char replacement[kSearchTextSize] = {};
  searchText.copy(text, kSearchTextSize - 1);
  replaceText.copy(replacement, kSearchTextSize - 1);
  SearchFlags flags = dialogSearchFlags;
  if (!SelectReplaceString(&view, text, replacement, flags)) return;
  searchText = text;
  replaceText = replacement;
  StartSearchRun(flags, true);
}

void ContentSearch::FindNext() {
  view.SetMode(ContentEditView::kTextEditing);
  if (searchText.empty() || view.Caret().text == nullptr) return;
  bool found = false, replaced = false, undoRecorded = false;
  while (FindOneHit(found, replaced, undoRecorded) && replaceMode &&
         (searchFlags & SEARCH_REPLACE_ALL) != 0) {
  }
  // Renumbering waits until the loop ends, so a replace-all run does it once and not for each hit.
  if (replaced)
    view.Typing().RenumberAfterEdit(view.GetTypingRules().autoFootnote && view.IsOutlineField());
  view.TakeWordFormat();
  if (replaced)
    view.AfterTextChange();
  else
    view.ShowCaret(true);
}

bool ContentSearch::FindOneHit(bool& found, bool& replaced, bool& undoRecorded) {
  CaretPlace& caret = view.Caret();
  const bool back = (searchFlags & SEARCH_BACKWARD) != 0;
  // A caret still on the last hit goes on from continueAt; a caret moved since then starts the
  // search at its own place.
  std::int32_t first = caret.index == lastHit ? continueAt : caret.index;
  std::int32_t last = 0;
  SearchFlags flags = searchFlags;
  for (;;) {
    // A search would hold a place past either end to the last word and find it again.
    const bool pastEnd = back ? first < 0 : first >= caret.text->GetCount();
    if ((pastEnd && (flags & SEARCH_FROM_START) == 0) ||
        !caret.text->FindWithFlags(searchText.c_str(), flags, first, last)) {
      // `found` stays set through a replace-all run, so running out of hits after the first one
      // gives no warning.
      if (!found) WarningBox("找不到指定的字串");
      return false;
    }
    if (!HitHoldsGeneratedWord(first, last)) break;
    // Generated words are never offered: look again one word further on.
    first += back ? -1 : 1;
    // The retry must start from the moved `first`, so the option to begin at the start is dropped
    // in the local copy.
    flags &= ~static_cast<SearchFlags>(SEARCH_FROM_START);
  }
  found = true;
  if (!replaceMode) {
    view.MarkRange(first, last);
    // A find moves on by one word only, so overlapping hits count: after a hit at 5 the next
    // forward search starts at 6.
    continueAt = back ? first - 1 : first + 1;
  } else {
    bool yes = true;
    if ((searchFlags & SEARCH_NO_ASK) == 0) {
      if (replaced) view.AfterTextChange();
      caret.index = first;
      view.ShowCaret(true);
      view.MarkRange(first, last);
      if (!AskReplaceHit(first, last, yes)) return false;
    }
    if (yes) {
      // One undo record, taken before the first replacement, covers all replacements of this
      // FindNext call.
      if (!undoRecorded) view.RecordTextUndo();
      undoRecorded = true;
      ClearError();
      if (!caret.text->ReplaceText(first, last, replaceText.c_str()) || HasError()) {
        ShowError();
        return false;
      }
      view.HideSelections();
      replaced = true;
    }
    continueAt = back ? first - 1 : last + 1;
  }
  caret.index = first;
  lastHit = first;
  // These two options count for the first hit only; dialogSearchFlags keeps them for the next
  // dialog.
  searchFlags &= ~static_cast<SearchFlags>(SEARCH_FROM_START | SEARCH_IN_BLOCK);
  return true;
}

bool ContentSearch::HitHoldsGeneratedWord(std::int32_t first, std::int32_t last) {
  const CaretPlace& caret = view.Caret();
  if (!caret.InFieldText()) return false;
  const std::vector<bool> generated = ContentEditView::GeneratedFlags(*caret.text);
  // The range is clamped to the text, since it indexes the flags directly.
  for (std::int32_t i = std::max(first, 0); i <= last && i < caret.text->GetCount(); ++i)
    if (generated[static_cast<std::size_t>(i)]) return true;
  return false;
}

bool ContentSearch::AskReplaceHit(std::int32_t first, std::int32_t last, bool& yes) {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  view.Caret().text->GetRangeBounds(first, last, x1, y1, x2, y2);
  const platform::Point topLeft = view.ClientToScreen({view.ToDeviceX(x1), view.ToDeviceY(y1)});
  const platform::Point bottomRight = view.ClientToScreen({view.ToDeviceX(x2), view.ToDeviceY(y2)});
  return AskYesNoCancel(&view, "是否將反白的字串取代成新的字串？", true, &yes, topLeft.x, topLeft.y,
                        bottomRight.x, bottomRight.y);
}
