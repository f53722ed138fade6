// Keys and typing: the key table of the caret's text, the typing path of one character, whole
// texts typed at the caret, the tool windows' notifications and the outline item numbers kept
// in order while typing.
#include <algorithm>
#include <cstdio>
#include <string>

#include "base/Big5View.h"
#include "base/RefusedCodes.h"
#include "base/ui/Prompts.h"
#include "content/DocData.h"
#include "content/LineText.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QRNPaper.h"
#include "docfile/ui/BakDataWindow.h"
#include "editor/GeneratedTextSkip.h"
#include "editor/PunctuationKeys.h"
#include "editor/ui/EditorHost.h"
#include "editor/ui/QelEditView.h"
#include "input/ui/SymbolPaletteWindow.h"
#include "text/FrameNameData.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"
#include "text/ItemNumber.h"
#include "text/WordMarks.h"

namespace {

// Key codes of the key table.
constexpr KeyCode kBackspace = 8;
constexpr KeyCode kTabKey = 9;
constexpr KeyCode kEnter = 13;
constexpr KeyCode kEsc = 27;
constexpr KeyCode kPageUpKey = kVirtualKey | 0x21;
constexpr KeyCode kPageDownKey = kVirtualKey | 0x22;
constexpr KeyCode kInsKey = kVirtualKey | 0x2D;
constexpr KeyCode kDelKey = kVirtualKey | 0x2E;
constexpr KeyCode kTypedCharacter = 32;  ///< the key code of characters of a typed text

constexpr KeyCode Shift(KeyCode key) { return static_cast<KeyCode>(kShiftKey | key); }
constexpr KeyCode Ctrl(KeyCode key) { return static_cast<KeyCode>(kCtrlKey | key); }
constexpr KeyCode Alt(KeyCode key) { return static_cast<KeyCode>(kAltKey | key); }

bool IsBreakCode(int code) {
  return code == BaseWord::kLineEnd || code == BaseWord::kFrameBreak ||
         code == BaseWord::kPageBreak;
}

/// A line end, frame break or page break outside a multi-line block.
bool IsParagraphEndWord(BaseWord* word) {
  return word != nullptr && IsBreakCode(word->GetCode()) &&
         !WordHasMark(word, FrameTextWord::kInBlock);
}

std::string FieldNameOfWord(BaseWord* word) {
  const auto* name = dynamic_cast<const FrameNameData*>(word->GetObject());
  return name != nullptr ? name->GetName() : std::string();
}

/// The character a line-ending key types.
int CharacterOfKey(KeyCode keyCode, int character) {
  switch (keyCode) {
    case kEnter:
      return BaseWord::kLineEnd;
    case Ctrl(kTabKey):
      return BaseWord::kTab;
    case Ctrl(kEnter):
      return BaseWord::kFrameBreak;
    default:
      return character;
  }
}

}  // namespace

// --- the key table ---------------------------------------------------------------------------

void QelEditView::KeyInput(int character, KeyCode keyCode) {
  if (puller != nullptr) return;  // a drag in progress takes no keys
  ++typingRun.keys;
  if (cursorChanged) {
    SetCursor(platform::WindowCursor::Arrow);
    cursorChanged = false;
  }
  EditorHost::Current().NoteUserInput();
  // The symbol palette's footnote input sees every key first and may keep it.
  if (SpecialCodeWindowInputKey(character, keyCode)) return;
  if (caretStream == nullptr) {
    KeyWithoutCaret(keyCode);
    return;
  }
  const KeyResult result = ActOnKey(character, keyCode);
  if (result == KeyResult::kPaged || caretStream == nullptr) return;
  if (result == KeyResult::kChanged) {
    RelayoutCaretText();
    SetMode(kTextEditing);
  }
  DropBlockWithoutSelection();
  RefreshOleObjects();
  ShowCaret(true);
}

QelEditView::KeyResult QelEditView::KeyWithoutCaret(KeyCode keyCode) {
  if (keyCode == kPageUpKey) PageUp(true);
  if (keyCode == kPageDownKey) PageDown(true);
  if (keyCode == kInsKey) SetInsertMode(!insertMode);
  if (keyCode == kEsc && multiAddressPrinting) EndPrintSession();
  return KeyResult::kNone;
}

QelEditView::KeyResult QelEditView::ActOnKey(int character, KeyCode keyCode) {
  switch (keyCode) {
    case kBackspace:
      if (IsLocked() || caretIndex < 1) return KeyResult::kNone;
      --caretIndex;
      return DeleteAtCaret();
    case kDelKey:
      return IsLocked() ? KeyResult::kNone : DeleteAtCaret();
    case kTabKey:
    case Shift(kTabKey):
      HideSelectionsUnlessPersistent();
      return IsLocked() ? KeyResult::kNone : ChangeIndent(keyCode != kTabKey);
    case kEsc:
      CmEndTextEditing();
      if (multiAddressPrinting) EndPrintSession();
      return KeyResult::kPaged;
    case kPageUpKey:
      PageUp(true);
      return KeyResult::kPaged;
    case kPageDownKey:
      PageDown(true);
      return KeyResult::kPaged;
    case kHomeKey:
    case kEndKey:
      return MoveToLineEdge(keyCode == kEndKey);
    case kLeftKey:
    case kUpKey:
    case kRightKey:
    case kDownKey:
    case Ctrl(kEndKey):
    case Ctrl(kHomeKey):
    case Ctrl(kLeftKey):
    case Ctrl(kRightKey):
      return MoveCaretByKey(keyCode);
    case kInsKey:
      SetInsertMode(!insertMode);
      return KeyResult::kNone;
    case Shift(kLeftKey):
    case Shift(kUpKey):
    case Shift(kRightKey):
    case Shift(kDownKey):
      return JumpToNeighbour(keyCode);
    case Ctrl(kBackspace):
      return IsLocked() ? KeyResult::kNone : DeleteCaretLine();
    case Alt('C'):
      CmMarkBlock();
      return KeyResult::kNone;
    case Alt(kEnter):
      // Alt+Enter comes as its key and again as its character: one page break.
      if (character == 0) return KeyResult::kNone;
      return TypeCharacter(BaseWord::kPageBreak, keyCode);
    default:
      return TypeCharacter(CharacterOfKey(keyCode, character), keyCode);
  }
}

void QelEditView::HideSelectionsUnlessPersistent() {
  if (!settings.peii) HideSelections();
}

QelEditView::KeyResult QelEditView::DeleteAtCaret() {
  if (!settings.peii && caretStream->HasSelection()) {
    DeleteBlock();
    return KeyResult::kChanged;
  }
  if (caretIndex >= caretStream->GetCount()) return KeyResult::kNone;
  if (settings.delWordUndo) RecordTextUndo();
  const bool affected = RenumberCheck(caretIndex, caretIndex);
  if (!caretStream->DeleteWord(caretIndex)) return KeyResult::kNone;
  RenumberAfterEdit(affected);
  SkipGeneratedText(caretIndex + 1, 0);
  if (caretKind == kFieldStream &&
      (document.IsBackgroundEdit() || static_cast<LinkTextStream*>(caretStream)->IsImported()))
    SyncDictionaryField();
  return KeyResult::kChanged;
}

void QelEditView::LayOutCaretText() {
  FontData* fonts = document.GetFontData();
  if (caretKind == kFieldStream)
    static_cast<LinkTextStream*>(caretStream)->LayoutToPage(currentPage, fonts);
  else if (caretKind == kCellStream && currentFrame != nullptr)
    currentFrame->Layout(fonts, false);
}

void QelEditView::FollowCaret(std::int32_t before, int moveKind) {
  SkipGeneratedText(before, moveKind);
  if (caretKind == kFieldStream &&
      (document.IsBackgroundEdit() || static_cast<LinkTextStream*>(caretStream)->IsImported()))
    SyncDictionaryField();
  if (caretIndex != before) TakeWordFormat();
}

QelEditView::KeyResult QelEditView::MoveCaretByKey(KeyCode keyCode) {
  HideSelectionsUnlessPersistent();
  const std::int32_t before = caretIndex;
  int hint = 0;
  if (caretKind == kLineStream) {
    caretIndex = static_cast<LineText*>(caretStream)->MoveCursor(keyCode, caretIndex);
  } else {
    LayOutCaretText();
    caretIndex = static_cast<FrameText*>(caretStream)
                     ->MoveCursor(keyCode, caretIndex, document.GetFontData(), hint);
  }
  const bool back = keyCode == kLeftKey || keyCode == kUpKey || keyCode == Ctrl(kHomeKey) ||
                    keyCode == Ctrl(kLeftKey);
  FollowCaret(back && caretIndex == before ? CaretSkip::kNoPrevious : before, 0);
  return KeyResult::kMoved;
}

QelEditView::KeyResult QelEditView::MoveToLineEdge(bool end) {
  HideSelectionsUnlessPersistent();
  SkipGeneratedText(CaretSkip::kNoPrevious, 0);
  const std::int32_t before = caretIndex;
  const std::int32_t count = caretStream->GetCount();
  if (count == 0) return KeyResult::kMoved;
  if (caretKind == kLineStream) {
    caretIndex = end ? count : 0;
  } else {
    LayOutCaretText();
    auto* text = static_cast<FrameText*>(caretStream);
    const std::int32_t at = std::min(caretIndex, count - 1);
    if (!end) {
      caretIndex = text->LineStart(at);
    } else {
      const std::int32_t last = text->LineEnd(at);
      // The line's own end stays after the caret; the text's last line ends after its word.
      caretIndex =
          IsBreakCode(caretStream->GetWord(last)->GetCode()) || last < count - 1 ? last : count;
    }
    // Never past the generated words around the caret's run.
    std::int32_t runFirst = 0, runLast = -1;
    GetEditableRange(before, runFirst, runLast);
    caretIndex = std::clamp(caretIndex, runFirst, std::max(runFirst, runLast + 1));
  }
  FollowCaret(before, end ? 1 : 2);
  return KeyResult::kMoved;
}

QelEditView::KeyResult QelEditView::ChangeIndent(bool back) {
  const int step = back ? -1 : 1;
  if (caretKind == kLineStream) {
    auto* line = static_cast<LineText*>(caretStream);
    line->SetLeadCount(std::max(0, line->GetLeadCount() + step));
    return KeyResult::kChanged;
  }
  auto* text = static_cast<FrameText*>(caretStream);
  const std::int32_t count = caretStream->GetCount();
  std::int32_t lineFirst = -1;
  if (count > 0) {
    LayOutCaretText();
    lineFirst = text->LineStart(std::min(caretIndex, count - 1));
    if (const auto* word = dynamic_cast<const FrameTextWord*>(caretStream->GetWord(lineFirst))) {
      insertion.firstIndent = word->GetFirstIndent();
      insertion.startIndent = word->GetStartIndent();
      insertion.endIndent = word->GetEndIndent();
    }
  }
  if (lineFirst < 0 || lineFirst == text->ParagraphStart(lineFirst))
    insertion.firstIndent = std::max(0, insertion.firstIndent + step);
  else
    insertion.startIndent = std::max(0, insertion.startIndent + step);
  text->SetFirstIndent(insertion.firstIndent);
  text->SetStartIndent(insertion.startIndent);
  if (lineFirst >= 0)
    text->SetParagraphIndents(caretIndex, insertion.firstIndent, insertion.startIndent,
                              insertion.endIndent);
  return KeyResult::kChanged;
}

QelEditView::KeyResult QelEditView::DeleteCaretLine() {
  HideSelectionsUnlessPersistent();
  const std::int32_t count = caretStream->GetCount();
  if (count == 0) return KeyResult::kNone;
  RecordTextUndo();
  std::int32_t first = 0, last = count - 1;
  if (caretKind != kLineStream) {
    LayOutCaretText();
    auto* text = static_cast<FrameText*>(caretStream);
    first = text->LineStart(std::min(caretIndex, count - 1));
    last = text->LineEnd(first);
  }
  const bool affected = RenumberCheck(first, last);
  caretStream->DeleteRange(first, last);
  caretIndex = first;
  RenumberAfterEdit(affected);
  return KeyResult::kChanged;
}

QelEditView::KeyResult QelEditView::JumpToNeighbour(KeyCode keyCode) {
  HideSelectionsUnlessPersistent();
  const KeyCode arrow = static_cast<KeyCode>(keyCode & ~kShiftKey);
  if (caretKind == kCellStream) return JumpToNeighbourCell(arrow);
  if (caretKind != kFieldStream) return KeyResult::kNone;
  auto* field = static_cast<LinkTextStream*>(caretStream);
  if (field->IsImported() && JumpEmbeddedField(keyCode)) return KeyResult::kMoved;
  const std::string here = field->GetName();
  QRNPaper* paper = document.GetPaperOfPage(currentPage);
  const bool back = arrow == kLeftKey || arrow == kUpKey;
  const char* next = nullptr;
  if (paper != nullptr && paper->HasNumberedFrames())
    next =
        back ? paper->PreviousNumberedField(here.c_str()) : paper->NextNumberedField(here.c_str());
  else
    next = document.AdjacentField(here.c_str(), currentPage, caretIndex, arrow);
  if (next != nullptr && *next != 0 && here != next) GotoField(next);
  return KeyResult::kMoved;
}

// Areas of the grid without a cell get one on the way; the empty ones are removed again,
// all but the cell the caret went to.
QelEditView::KeyResult QelEditView::JumpToNeighbourCell(KeyCode arrow) {
  DocData* content = document.GetPageGraphics(currentPage);
  if (content == nullptr || currentFrame == nullptr) return KeyResult::kNone;
  TableList& tables = content->GetTables();
  TableFrame* next = tables.FindAdjacentCell(currentFrame, arrow, false);
  if (next != nullptr) StartCellText(next, true);
  tables.RemoveEmptyCells(currentFrame);
  return KeyResult::kMoved;
}

// --- the typing path ---------------------------------------------------------------------------

QelEditView::KeyResult QelEditView::TypeCharacter(int character, KeyCode keyCode) {
  char punctuation[256];
  if (GetPunctuationKey(keyCode, punctuation, sizeof punctuation) > 0) {
    InsertTextAtCaret(punctuation);
    return KeyResult::kNone;  // the insertion did its own tail
  }
  if (IsLocked()) return KeyResult::kNone;
  if (character < 32 && character != BaseWord::kLineEnd && character != BaseWord::kTab &&
      character != BaseWord::kFrameBreak && character != BaseWord::kPageBreak)
    return KeyResult::kNone;
  if (!settings.peii && caretStream->HasSelection()) DeleteBlock();
  if (settings.autoAdjustBracket)
    character = BaseTextStream::PunctuationForDirection(insertion.frameDirection, character);
  std::int32_t paragraphStart = -1;
  if (settings.autoFootnote && IsBreakCode(character) && caretKind != kLineStream &&
      (caretIndex >= caretStream->GetCount() ||
       !WordHasMark(caretStream->GetWord(caretIndex), FrameTextWord::kInBlock)))
    paragraphStart = static_cast<FrameText*>(caretStream)->ParagraphStart(caretIndex);
  if (electronicExchange && IsInvalidCode(static_cast<std::uint32_t>(character)) &&
      !AcceptRefusedCharacter(character))
    return KeyResult::kNone;
  RecordTypingUndo(character);
  if (!TypedCharacterInserts(character)) {
    OverwriteTypedWord(character);
    return KeyResult::kChanged;
  }
  const std::int32_t at = caretIndex;
  if (!InsertTypedWord(character)) return KeyResult::kNone;
  if (paragraphStart >= 0) caretIndex = ContinueItemNumber(paragraphStart);
  RenumberAfterInsert(at, caretIndex - at);
  return KeyResult::kChanged;
}

bool QelEditView::AcceptRefusedCharacter(int character) {
  // A single-byte code shows as itself, not as a zero byte that would end the text.
  char shown[3] = {static_cast<char>(character), 0, 0};
  if (character > 0xFF) {
    shown[0] = static_cast<char>(character >> 8);
    shown[1] = static_cast<char>(character & 0xFF);
  }
  char text[64];
  std::snprintf(text, sizeof text, "[%s]無法電子交換\n是否還要用這個字", shown);
  bool yes = false;
  if (!AskYesNoCancel(this, text, true, &yes, 0, 0, -1, -1) || !yes) return false;
  QELFileData::ExchangeSettings exchange = document.GetExchangeSettings();
  exchange.category = 1;
  document.SetExchangeSettings(exchange);
  RecheckExchangeAsk();
  return true;
}

void QelEditView::RecheckExchangeAsk() {
  electronicExchange = document.GetExchangeSettings().category == 3;
}

bool QelEditView::TypedCharacterInserts(int character) {
  if (insertMode || IsBreakCode(character)) return true;
  BaseWord* word = caretStream->GetWord(caretIndex);
  if (word == nullptr) return true;
  const int code = word->GetCode();
  if (IsBreakCode(code) || code == BaseWord::kBlockEnd) return true;
  return caretKind != kLineStream && IsGeneratedWord(word);
}

bool QelEditView::InsertTypedWord(int character) {
  const int font = character > 255 ? insertion.chineseFont : insertion.englishFont;
  BaseWord* word = caretStream->NewWord(
      character, insertion.colour, font, insertion.size, insertion.scale, insertion.style,
      insertion.direction, insertion.backColour, nullptr, 0, 0, BaseWord::kNoShadeColor);
  if (word == nullptr) return false;
  if (!caretStream->InsertWord(caretIndex, word, document.GetFontData())) {
    delete word;
    return false;
  }
  ++caretIndex;
  return true;
}

// An overwritten character moves the caret past it, so that a typed run replaces as many
// characters as it has.
void QelEditView::OverwriteTypedWord(int character) {
  const bool affected = RenumberCheck(caretIndex, caretIndex);
  BaseWord* word = caretStream->GetWord(caretIndex);
  caretStream->InvalidateFrom(caretIndex);
  word->SetCode(character);
  word->SetFont(character > 255 ? insertion.chineseFont : insertion.englishFont);
  ++caretIndex;
  RenumberAfterEdit(affected);
}

std::int32_t QelEditView::ContinueItemNumber(std::int32_t paragraphStart) {
  if (!IsOutlineField()) return caretIndex;
  ItemNumber item;
  const int convention = document.GetFootnoteType();
  if (!caretStream->ParseItemNumber(paragraphStart, convention, settings.extendFootnote, item))
    return caretIndex;
  return caretStream->RenumberItem(caretIndex, paragraphStart, convention, item,
                                   document.GetFontData());
}

// --- whole texts and notifications ---------------------------------------------------------------

void QelEditView::InsertTextAtCaret(const char* text) {
  SetFocus();
  EditorHost::Current().NoteUserInput();
  if (text == nullptr || IsLocked() || caretStream == nullptr) return;
  const bool blockFirst = !settings.peii && caretStream->HasSelection();
  if (blockFirst) DeleteBlock();
  if (!blockFirst && !insertMode) {
    // Overwrite mode: each character takes the typing path and its rules.
    const bool undoEachWord = settings.addWordUndo;
    settings.addWordUndo = false;
    for (const char* p = text; *p != 0; ++p) {
      int character = static_cast<unsigned char>(*p);
      if (character >= 0x81 && character <= 0xFE) {
        if (p[1] == 0) break;  // a lone lead byte types nothing
        character = character * 256 + static_cast<unsigned char>(*++p);
      }
      KeyInput(character, kTypedCharacter);
    }
    settings.addWordUndo = undoEachWord;
    return;
  }
  if (!blockFirst) RecordTypingUndo(0);
  const int fixedEnglish = FixedEnglishFont();
  caretStream->SetDefaultFormat(
      insertion.chineseFont, fixedEnglish >= 0 ? fixedEnglish : insertion.englishFont,
      insertion.size, insertion.scale, insertion.style, insertion.direction, insertion.colour);
  auto* frameText = caretKind == kLineStream ? nullptr : static_cast<FrameText*>(caretStream);
  if (frameText != nullptr) frameText->SetLineOffset(insertion.lineOffset);
  const std::int32_t before = caretStream->GetCount();
  const bool inserted =
      caretStream->InsertText(text, caretIndex, settings.autoAdjustBracket,
                              insertion.frameDirection, 0, 0, BaseWord::kNoShadeColor);
  if (frameText != nullptr) frameText->SetLineOffset(0);
  if (!inserted) return;
  const std::int32_t added = caretStream->GetCount() - before;
  const std::int32_t at = caretIndex;
  caretIndex += added;
  RenumberAfterInsert(at, added);
  AfterTextChange();
}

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
  ContentEditView::Notify(code, text);
}

// The viewer's position and count come from another window: both are held to the field's
// words, so a stale entry never deletes past the text.
void QelEditView::RestoreHistoryEntry(const char* text) {
  SetFocus();
  EditorHost::Current().NoteUserInput();
  if (IsLocked() || caretStream == nullptr) return;
  std::int32_t position = 0, kind = 0, count = 0;
  if (!BakDataWindow::GetRestoreInfo(position, kind, count)) return;
  const std::int32_t words = caretStream->GetCount();
  position = std::clamp<std::int32_t>(position, 0, words);
  count = std::clamp<std::int32_t>(count, 0, words - position);
  caretIndex = position;
  if (kind == 1 && text != nullptr) {
    if (caretStream->InsertText(text, position, false, insertion.frameDirection, 0, 0,
                                BaseWord::kNoShadeColor))
      modified = true;
  } else if (kind == 0 && count > 0) {
    caretStream->DeleteRange(position, position + count - 1);
    modified = true;
  }
  caretIndex = position;
  AfterTextChange();
  if (BakDataWindow::IsOpen()) BakDataWindow::Refresh();
}

void QelEditView::SetInsertMode(bool on) {
  insertMode = on;
  ShowInsertMode();
}

// --- embedded fields and the caret's field name
// ----------------------------------------------------

bool QelEditView::JumpEmbeddedField(KeyCode keyCode) {
  if (caretStream == nullptr) return false;
  const int direction = static_cast<FrameText*>(caretStream)->GetDirection();
  const bool horizontal = direction < 2 || direction > 4;
  const bool backward = keyCode == Shift(kUpKey) ||
                        (keyCode == Shift(kLeftKey) && (horizontal || direction >= 3)) ||
                        (keyCode == Shift(kRightKey) && direction == 2);
  const std::int32_t count = caretStream->GetCount();
  std::int32_t target = -1;
  if (backward) {
    for (std::int32_t i = caretIndex - 1; i >= 0 && target < 0; --i)
      if (caretStream->GetWord(i)->GetCode() == BaseWord::kFrameName) target = i;
  } else {
    int seen = 0;
    for (std::int32_t i = caretIndex; i < count && target < 0; ++i)
      if (caretStream->GetWord(i)->GetCode() == BaseWord::kFrameName && ++seen == 2) target = i;
  }
  if (target < 0) return false;
  while (target > 0 && !IsGeneratedWord(caretStream->GetWord(target - 1))) --target;
  caretIndex = target;
  ShowCaret(true);
  return true;
}

bool QelEditView::CaretStatusName(std::string& name) const {
  if (caretKind != kFieldStream) return false;
  // The part at the caret in background edit and in hosts.
  name = GetCaretFieldName();
  return true;
}

std::string QelEditView::GetCaretFieldName() const {
  if (caretStream == nullptr || caretKind != kFieldStream) return std::string();
  auto* field = static_cast<LinkTextStream*>(caretStream);
  const std::int32_t count = field->GetCount();
  if (document.IsBackgroundEdit()) {
    // Back to the header line above the caret, then over its generated words.
    std::int32_t i = std::min(caretIndex, count) - 1;
    while (i >= 0 && !IsGeneratedWord(field->GetWord(i))) --i;
    if (i < 0) return {};  // no header above the caret
    const std::int32_t end = i--;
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
    const std::size_t open = header.find('['), close = header.rfind(']');
    if (open == std::string::npos || close == std::string::npos || close <= open) return {};
    return Big5Cut(header.substr(open + 1, close - open - 1).c_str(), 80);
  }
  if (field->IsImported()) {
    for (std::int32_t i = std::max<std::int32_t>(caretIndex, 0); i < count; ++i)
      if (field->GetWord(i)->GetCode() == BaseWord::kFrameName)
        return FieldNameOfWord(field->GetWord(i));
    return {};
  }
  return field->GetName();
}

// --- after a change ------------------------------------------------------------------------------

void QelEditView::RelayoutCaretText() {
  if (caretStream == nullptr) return;
  LayOutCaretText();
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  caretStream->TakeDirtyRect(x1, y1, x2, y2);
  if (caretKind == kLineStream || x2 <= x1 || y2 <= y1)
    Invalidate(false);
  else
    InvalidatePage(x1, y1, x2, y2);
  modified = true;
}

void QelEditView::DeleteBlock() {
  RecordTextUndo();
  std::int32_t start = 0, end = 0;
  caretStream->GetSelection(start, end);
  caretStream->DeleteSelection();
  caretIndex = std::clamp<std::int32_t>(start, 0, caretStream->GetCount());
}

void QelEditView::DropBlockWithoutSelection() {
  if (pendingStream == nullptr || pendingStream->HasSelection()) return;
  pendingStream = nullptr;
  pendingKind = 0;
  pendingFrame = nullptr;
}

void QelEditView::AfterTextChange() {
  if (caretStream == nullptr) return;
  RelayoutCaretText();
  ShowCaret(true);
  RefreshOleObjects();
  DropBlockWithoutSelection();
}

void QelEditView::RefreshOleObjects() {
  DocData* content = document.GetPageGraphics(currentPage);
  if (content == nullptr) return;
  OleObjectList& objects = content->GetOleObjects();
  if (objects.TakeChanged()) modified = true;
  int left = 0, top = 0, right = 0, bottom = 0;
  if (objects.TakeDirtyRect(left, top, right, bottom)) InvalidatePage(left, top, right, bottom);
}

// --- outline item numbers
// --------------------------------------------------------------------------

bool QelEditView::IsOutlineField() const {
  const std::string name = GetCaretFieldName();
  if (name.empty()) return false;
  for (const char* part : {"主旨", "說明", "附件", "本文"}) {
    int position = 0;
    if (QELFileData::FindSubstring(name.c_str(), part, position)) return true;
  }
  return false;
}

bool QelEditView::RenumberFrom(int kind, BaseTextStream* stream, std::int32_t from,
                               std::int32_t to) {
  if (stream == nullptr || kind == kLineStream || stream->GetCount() == 0) return false;
  const int convention = document.GetFootnoteType();
  const bool dotted = settings.extendFootnote;
  ItemNumber item;
  const bool atParagraphStart = from == 0 || IsParagraphEndWord(stream->GetWord(from - 1));
  if (atParagraphStart && stream->ParseItemNumber(to + 1, convention, dotted, item)) return true;
  if (from == 0 && stream->ParseItemNumber(0, convention, dotted, item)) return true;
  for (std::int32_t i = std::max<std::int32_t>(from - 1, 0); i <= to; ++i)
    if (IsParagraphEndWord(stream->GetWord(i)) &&
        stream->ParseItemNumber(i + 1, convention, dotted, item))
      return true;
  return false;
}

bool QelEditView::RenumberCheck(std::int32_t from, std::int32_t to) {
  if (!settings.autoFootnote || !IsOutlineField()) return false;
  return RenumberFrom(caretKind, caretStream, from, to);
}

void QelEditView::RenumberStream(int kind, BaseTextStream* stream, bool affected) {
  if (!affected || stream == nullptr || kind == kLineStream) return;
  const std::int32_t caret =
      stream->RenumberItems(stream == caretStream ? caretIndex : 0, document.GetFootnoteType(),
                            settings.extendFootnote, settings.autoShrink, document.GetFontData());
  if (stream == caretStream) caretIndex = caret;
}

void QelEditView::RenumberAfterEdit(bool affected) {
  RenumberStream(caretKind, caretStream, affected);
}

void QelEditView::RenumberAfterInsert(std::int32_t at, std::int32_t count) {
  if (!settings.autoFootnote || count <= 0 || caretStream == nullptr || !IsOutlineField()) return;
  if (at < 0 || at >= caretStream->GetCount()) return;
  const int convention = document.GetFootnoteType();
  const bool dotted = settings.extendFootnote;
  ItemNumber item;
  bool affected = false;
  if (at == 0 || IsParagraphEndWord(caretStream->GetWord(at - 1)))
    affected = caretStream->ParseItemNumber(at, convention, dotted, item) ||
               caretStream->ParseItemNumber(at + count, convention, dotted, item);
  for (std::int32_t i = at; i < at + count && !affected; ++i)
    affected = IsParagraphEndWord(caretStream->GetWord(i)) &&
               caretStream->ParseItemNumber(i + 1, convention, dotted, item);
  RenumberAfterEdit(affected);
}
