// Keys in the document view: what a key does beyond the caret's text (paging, leaving
// editing, moving between fields, the exchange-refused characters), the tool windows'
// notifications and the caret's field name. The key table and the typing path are the
// page-content view's.
#include <algorithm>
#include <cstdio>
#include <string>

#include "base/Big5View.h"
#include "base/RefusedCodes.h"
#include "base/ui/Prompts.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QRNPaper.h"
#include "docfile/ui/BakDataWindow.h"
#include "editor/ui/EditorHost.h"
#include "editor/ui/QelEditView.h"
#include "input/ui/SymbolPaletteWindow.h"
#include "text/FrameNameData.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"
#include "text/WordMarks.h"

namespace {

// Gives an empty name when the word's object is not a field name. The word itself must not be
// null.
std::string FieldNameOfWord(BaseWord* word) {
  const auto* name = dynamic_cast<const FrameNameData*>(word->GetObject());
  return name != nullptr ? name->GetName() : std::string();
}

}  // namespace

// --- keys --------------------------------------------------------------------------------------

void QelEditView::KeyInput(int character, KeyCode keyCode) {
  if (GetActivePuller() != nullptr) return;  // a drag in progress takes no keys
  // Counted before the palette or the caret check can end the handling, so keys that type nothing
  // count too.
  CountTypedKey();
  if (cursorChanged) {
    SetCursor(platform::WindowCursor::Arrow);
    cursorChanged = false;
  }
  EditorHost::Current().NoteUserInput();
  // The symbol palette's footnote input sees every key first and may keep it.
  if (SpecialCodeWindowInputKey(character, keyCode)) return;
  // Without a caret there is no text to act on, and only paging, the insert mode and Esc have a
  // meaning.
  if (Caret().text == nullptr) {
    KeyWithoutCaret(keyCode);
    return;
  }
  FinishKey(ActOnKey(character, keyCode));
}

// Compares whole key codes. Shift is a bit within the code, so a shifted page key matches nothing
// here.
QelEditView::KeyResult QelEditView::KeyWithoutCaret(KeyCode keyCode) {
  if (keyCode == kPageUpKey) PageUp(true);
  if (keyCode == kPageDownKey) PageDown(true);
  if (keyCode == kInsKey) SetInsertMode(!IsInsertMode());
  if (keyCode == kEscKey && multiAddressPrinting) EndPrintSession();
  return KeyResult::kNone;
}

// With a caret, one Esc both ends editing and closes a running multi-address print session.
// KeyWithoutCaret handles the case where there is no editing to end.
void QelEditView::EscapeKey() {
  CmEndTextEditing();
  if (multiAddressPrinting) EndPrintSession();
}

void QelEditView::PageKey(bool down) {
  if (down)
    PageDown(true);
  else
    PageUp(true);
}

// Tries the parts inside an imported field first, then the numbered frames of the page's paper,
// then the document's adjacent field. The caller must make sure that a caret text exists, as it is
// used unchecked.
QelEditView::KeyResult QelEditView::JumpToNeighbourField(KeyCode keyCode) {
  // Shift is masked off for the comparisons here, while JumpEmbeddedField gets the unmasked code
  // because it compares with shifted arrows.
  const KeyCode arrow = static_cast<KeyCode>(keyCode & ~kShiftKey);
  auto* field = static_cast<LinkTextStream*>(Caret().text);
  if (field->IsImported() && JumpEmbeddedField(keyCode)) return KeyResult::kMoved;
  const std::string here = field->GetName();
  QRNPaper* paper = document.GetPaperOfPage(currentPage);
  // Left and Up go back whatever the text direction; only the jump inside an imported field takes
  // the direction into account.
  const bool back = arrow == kLeftKey || arrow == kUpKey;
  const char* next = nullptr;
  if (paper != nullptr && paper->HasNumberedFrames())
    next =
        back ? paper->PreviousNumberedField(here.c_str()) : paper->NextNumberedField(here.c_str());
  else
    next = document.AdjacentField(here.c_str(), currentPage, Caret().index, arrow);
  // With no neighbour, an empty name or the same field, the caret stays put, yet the result is
  // still kMoved.
  if (next != nullptr && *next != 0 && here != next) GotoField(next);
  return KeyResult::kMoved;
}

// --- what the typing path asks of the document view ----------------------------------------------

TypingRules QelEditView::GetTypingRules() const { return TypingRulesOf(settings); }

// Returns the previous setting so that a caller can switch it for a while and hand the old value
// back afterwards.
bool QelEditView::SetAddWordUndo(bool on) {
  const bool was = settings.addWordUndo;
  settings.addWordUndo = on;
  return was;
}

int QelEditView::GetFootnoteConvention() const { return document.GetFootnoteType(); }

// True where one stream holds several named parts: in background edit and in imported fields.
// GetCaretFieldName separates the same two cases.
bool QelEditView::CaretInSubFields() const {
  return Caret().InFieldText() &&
         (document.IsBackgroundEdit() || static_cast<LinkTextStream*>(Caret().text)->IsImported());
}

// Lays out only as far as the current page, then has the page's words checked against the new
// layout.
void QelEditView::LayOutFieldText() {
  auto* field = static_cast<LinkTextStream*>(Caret().text);
  field->LayoutToPage(currentPage, document.GetFontData());
  fieldPageWords.Check(*field, currentPage);
}

// The tests run from cheap to costly: the user is asked only if the document is meant for
// electronic exchange and the code is one the exchange refuses.
bool QelEditView::AcceptTypedCharacter(int character) {
  return !electronicExchange || !IsInvalidCode(static_cast<std::uint32_t>(character)) ||
         AcceptRefusedCharacter(character);
}

bool QelEditView::AcceptRefusedCharacter(int character) {
  // A single-byte code shows as itself, not as a zero byte that would end the text.
  char shown[3] = {static_cast<char>(character), 0, 0};
  // A two-byte code is split with its high byte first: 0xA440 becomes the bytes A4 and 40.
  if (character > 0xFF) {
    shown[0] = static_cast<char>(character >> 8);
    shown[1] = static_cast<char>(character & 0xFF);
  }
  char text[64];
  std::snprintf(text, sizeof text, "[%s]無法電子交換\n是否還要用這個字", shown);
  bool yes = false;
  if (!AskYesNoCancel(this, text, true, &yes, 0, 0, -1, -1) || !yes) return false;
  // Read, changed and written back whole, so the other exchange settings keep their values.
  QELFileData::ExchangeSettings exchange = document.GetExchangeSettings();
  // Any category but 3 makes RecheckExchangeAsk clear electronicExchange. After one Yes, further
  // refused characters are therefore accepted without a question.
  exchange.category = 1;
  document.SetExchangeSettings(exchange);
  RecheckExchangeAsk();
  return true;
}

// The flag is a cached copy of the document's category and must be refreshed whenever that
// changes, or typing and the print merge go by the old state.
void QelEditView::RecheckExchangeAsk() {
  electronicExchange = document.GetExchangeSettings().category == 3;
}

// --- whole texts and notifications ---------------------------------------------------------------

void QelEditView::Notify(int code, const char* text) {
  switch (code) {
    case kNotifyDictionary:
      // The picker's switch: the view chooses the dictionary and the picker follows it.
      CmChooseFieldDictionary();
      break;
    case kNotifyPhrase:
    case kNotifySymbol:
      InsertTextAtCaret(text);
      break;
    case kNotifyHistory:
      if (settings.bakdataEnable != 0) RestoreHistoryEntry(text);
      break;
    default:
      break;
  }
  // The base class gets every notification, including those already handled above.
  ContentEditView::Notify(code, text);
}

// The viewer's position and count come from another window: both are held to the field's
// words, so a stale entry never deletes past the text.
void QelEditView::RestoreHistoryEntry(const char* text) {
  SetFocus();
  EditorHost::Current().NoteUserInput();
  if (IsLocked() || Caret().text == nullptr) return;
  std::int32_t position = 0, kind = 0, count = 0;
  if (!BakDataWindow::GetRestoreInfo(position, kind, count)) return;
  const std::int32_t words = Caret().text->GetCount();
  // With 10 words, position 8 and count 5 become 8 and 2; position 12 becomes 10 with count 0, and
  // nothing is deleted. The position must be clamped first, since the limit for the count depends
  // on it.
  position = std::clamp<std::int32_t>(position, 0, words);
  count = std::clamp<std::int32_t>(count, 0, words - position);
  Caret().index = position;
  // Kind 1 puts the text back in; kind 0 takes out the given number of words.
  if (kind == 1 && text != nullptr) {
    if (Caret().text->InsertText(text, position, false, Insertion().frameDirection, 0, 0,
                                 BaseWord::kNoShadeColor))
      modified = true;
  } else if (kind == 0 && count > 0) {
    // The end of the range is inclusive, hence the minus one: position 8 and count 2 delete words
    // 8 and 9.
    Caret().text->DeleteRange(position, position + count - 1);
    modified = true;
  }
  // Set again because the edit may have moved the caret; it ends up in front of restored text.
  Caret().index = position;
  AfterTextChange();
  if (BakDataWindow::IsOpen()) BakDataWindow::Refresh();
}

// --- embedded fields and the caret's field name
// ----------------------------------------------------

bool QelEditView::JumpEmbeddedField(KeyCode keyCode) {
  if (Caret().text == nullptr) return false;
  const int direction = static_cast<FrameText*>(Caret().text)->GetDirection();
  // Directions 2 to 4 are the vertical ones.
  const bool horizontal = direction < 2 || direction > 4;
  // Up goes back in every direction. Left does too except in direction 2, where Right takes its
  // place. Any other key counts as forward.
  const bool backward = keyCode == Shift(kUpKey) ||
                        (keyCode == Shift(kLeftKey) && (horizontal || direction >= 3)) ||
                        (keyCode == Shift(kRightKey) && direction == 2);
  const std::int32_t count = Caret().text->GetCount();
  std::int32_t target = -1;
  // A part's name mark stands after its text, so the nearest mark before the caret belongs to the
  // previous part.
  if (backward) {
    for (std::int32_t i = Caret().index - 1; i >= 0 && target < 0; --i)
      if (Caret().text->GetWord(i)->GetCode() == BaseWord::kFrameName) target = i;
  } else {
    // The first mark from the caret on closes the caret's own part, so the second is wanted. With
    // marks at 5, 12 and 20 and the caret at 7, forward finds 20 and backward 5.
    int seen = 0;
    for (std::int32_t i = Caret().index; i < count && target < 0; ++i)
      if (Caret().text->GetWord(i)->GetCode() == BaseWord::kFrameName && ++seen == 2) target = i;
  }
  // False lets JumpToNeighbourField go on to the neighbouring field. Otherwise the target moves
  // left from the mark until a generated word stands before it, which is the start of that part's
  // text.
  if (target < 0) return false;
  while (target > 0 && !IsGeneratedWord(Caret().text->GetWord(target - 1))) --target;
  Caret().index = target;
  ShowCaret(true);
  return true;
}

// Leaves the name alone when the caret is not in field text. True may still come with an empty
// name, if no header or mark was found.
bool QelEditView::CaretStatusName(std::string& name) const {
  if (!Caret().InFieldText()) return false;
  // The part at the caret in background edit and in hosts.
  name = GetCaretFieldName();
  return true;
}

std::string QelEditView::GetCaretFieldName() const {
  if (Caret().text == nullptr || !Caret().InFieldText()) return std::string();
  auto* field = static_cast<LinkTextStream*>(Caret().text);
  const std::int32_t count = field->GetCount();
  if (document.IsBackgroundEdit()) {
    // Back to the header line above the caret, then over its generated words.
    std::int32_t i = std::min(Caret().index, count) - 1;
    while (i >= 0 && !IsGeneratedWord(field->GetWord(i))) --i;
    if (i < 0) return {};  // no header above the caret
    // The nearest generated word is taken as the header's end untested. It may be the line end
    // itself, which the copying loop skips.
    const std::int32_t end = i--;
    // Stops at the previous line end or at typed text, so i rests one before the header and
    // copying starts at i + 1.
    while (i >= 0 && IsGeneratedWord(field->GetWord(i)) &&
           field->GetWord(i)->GetCode() != BaseWord::kLineEnd)
      --i;
    std::string header;
    for (std::int32_t k = i + 1; k <= end; ++k) {
      const int code = field->GetWord(k)->GetCode();
      if (code == BaseWord::kLineEnd) continue;
      if (code > 0xFF) header += static_cast<char>(code >> 8);
      header += static_cast<char>(code & 0xFF);
    }
    // The first opening and the last closing bracket are used, so brackets within a name survive:
    // "[a[1]]" gives "a[1]".
    const std::size_t open = header.find('['), close = header.rfind(']');
    if (open == std::string::npos || close == std::string::npos || close <= open) return {};
    return Big5Cut(header.substr(open + 1, close - open - 1).c_str(), 80);
  }
  if (field->IsImported()) {
    // Searches forward, because the mark that names a part follows its text. A negative caret
    // index starts at the first word.
    for (std::int32_t i = std::max<std::int32_t>(Caret().index, 0); i < count; ++i)
      if (field->GetWord(i)->GetCode() == BaseWord::kFrameName)
        return FieldNameOfWord(field->GetWord(i));
    return {};
  }
  return field->GetName();
}

// --- outline item numbers
// --------------------------------------------------------------------------

bool QelEditView::IsOutlineField() const {
  // In background edit and imported fields this is the name of the part at the caret, so one
  // stream can hold both outline and other parts.
  const std::string name = GetCaretFieldName();
  if (name.empty()) return false;
  for (const char* part : {"主旨", "說明", "附件", "本文"}) {
    int position = 0;
    // A match anywhere in the name is enough, so "說明一" counts as "說明". The position found is not
    // used.
    if (QELFileData::FindSubstring(name.c_str(), part, position)) return true;
  }
  return false;
}
