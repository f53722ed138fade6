// Keys and typing in the caret's text: the key table, the typing path of one character, whole
// texts typed at the caret, and the outline item numbers kept in order while typing. What a
// key does beyond the caret's text (paging, leaving editing, moving between fields) is the
// view's.
#include <algorithm>

#include "content/DocData.h"
#include "content/LineText.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "editor/GeneratedTextSkip.h"
#include "editor/PunctuationKeys.h"
#include "editor/ui/ContentEditView.h"
#include "editor/ui/EditorHost.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"
#include "text/ItemNumber.h"
#include "text/WordMarks.h"

namespace {

bool IsTypedBreak(int code) {
  return code == BaseWord::kLineEnd || code == BaseWord::kFrameBreak ||
         code == BaseWord::kPageBreak;
}

/// The first character of a Big5 text, a lead byte joined with its trail byte; 0 for none.
int FirstCharacterOf(const char* text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead >= 0x81 && lead <= 0xFE && text[1] != 0)
    return lead * 256 + static_cast<unsigned char>(text[1]);
  return lead;
}

/// A line end, frame break or page break outside a multi-line block.
bool EndsParagraph(BaseWord* word) {
  return word != nullptr && IsTypedBreak(word->GetCode()) &&
         !WordHasMark(word, FrameTextWord::kInBlock);
}

}  // namespace

// --- the key table ---------------------------------------------------------------------------

int ContentEditView::CharacterOfKey(KeyCode keyCode, int character) {
  switch (keyCode) {
    case kEnterKey:
      return BaseWord::kLineEnd;
    case Ctrl(kTabKey):
      return BaseWord::kTab;
    case Ctrl(kEnterKey):
      return BaseWord::kFrameBreak;
    default:
      return character;
  }
}

ContentEditView::KeyResult ContentEditView::ActOnKey(int character, KeyCode keyCode) {
  switch (keyCode) {
    case kBackspaceKey:
      if (IsLocked() || caretPlace.index < 1) return KeyResult::kNone;
      --caretPlace.index;
      return DeleteAtCaret();
    case kDelKey:
      return IsLocked() ? KeyResult::kNone : DeleteAtCaret();
    case kTabKey:
    case Shift(kTabKey):
      HideSelectionsUnlessPersistent();
      return IsLocked() ? KeyResult::kNone : ChangeIndent(keyCode != kTabKey);
    case kEscKey:
      EscapeKey();
      return KeyResult::kPaged;
    case kPageUpKey:
    case kPageDownKey:
      PageKey(keyCode == kPageDownKey);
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
    case Ctrl(kBackspaceKey):
      return IsLocked() ? KeyResult::kNone : DeleteCaretLine();
    case Alt('C'):
      MarkBlockKey();
      return KeyResult::kNone;
    case Alt(kEnterKey):
      // Alt+Enter comes as its key and again as its character: one page break.
      if (character == 0) return KeyResult::kNone;
      return TypeCharacter(BaseWord::kPageBreak, keyCode);
    default:
      return TypeCharacter(CharacterOfKey(keyCode, character), keyCode);
  }
}

void ContentEditView::FinishKey(KeyResult result) {
  if (result == KeyResult::kPaged || caretPlace.text == nullptr) return;
  if (result == KeyResult::kChanged) {
    RelayoutCaretText();
    SetMode(kTextEditing);
  }
  DropBlockWithoutSelection();
  RefreshOleObjects();
  ShowCaret(true);
}

void ContentEditView::HideSelectionsUnlessPersistent() {
  if (!GetTypingRules().peii) HideSelections();
}

ContentEditView::KeyResult ContentEditView::DeleteAtCaret() {
  const TypingRules rules = GetTypingRules();
  if (!rules.peii && caretPlace.text->HasSelection()) {
    DeleteBlock();
    return KeyResult::kChanged;
  }
  if (caretPlace.index >= caretPlace.text->GetCount()) return KeyResult::kNone;
  if (rules.delWordUndo) RecordTextUndo();
  const bool affected = RenumberCheck(caretPlace.index, caretPlace.index);
  if (!caretPlace.text->DeleteWord(caretPlace.index)) return KeyResult::kNone;
  RenumberAfterEdit(affected);
  SkipGeneratedText(caretPlace.index + 1, 0);
  if (CaretInSubFields()) SyncDictionaryField();
  return KeyResult::kChanged;
}

void ContentEditView::LayOutCaretText() {
  if (caretPlace.InFieldText())
    LayOutFieldText();
  else if (caretPlace.InCellText() && caretPlace.cell != nullptr)
    caretPlace.cell->Layout(GetContentFonts(), false);
}

void ContentEditView::FollowCaret(std::int32_t before, int moveKind) {
  SkipGeneratedText(before, moveKind);
  if (CaretInSubFields()) SyncDictionaryField();
  if (caretPlace.index != before) TakeWordFormat();
}

ContentEditView::KeyResult ContentEditView::MoveCaretByKey(KeyCode keyCode) {
  HideSelectionsUnlessPersistent();
  const std::int32_t before = caretPlace.index;
  int hint = 0;
  if (caretPlace.InLineText()) {
    caretPlace.index =
        static_cast<LineText*>(caretPlace.text)->MoveCursor(keyCode, caretPlace.index);
  } else {
    LayOutCaretText();
    caretPlace.index = static_cast<FrameText*>(caretPlace.text)
                           ->MoveCursor(keyCode, caretPlace.index, GetContentFonts(), hint);
  }
  const bool back = keyCode == kLeftKey || keyCode == kUpKey || keyCode == Ctrl(kHomeKey) ||
                    keyCode == Ctrl(kLeftKey);
  FollowCaret(back && caretPlace.index == before ? CaretSkip::kNoPrevious : before, 0);
  return KeyResult::kMoved;
}

ContentEditView::KeyResult ContentEditView::MoveToLineEdge(bool end) {
  HideSelectionsUnlessPersistent();
  SkipGeneratedText(CaretSkip::kNoPrevious, 0);
  const std::int32_t before = caretPlace.index;
  const std::int32_t count = caretPlace.text->GetCount();
  if (count == 0) return KeyResult::kMoved;
  if (caretPlace.InLineText()) {
    caretPlace.index = end ? count : 0;
  } else {
    LayOutCaretText();
    auto* text = static_cast<FrameText*>(caretPlace.text);
    const std::int32_t at = std::min(caretPlace.index, count - 1);
    if (!end) {
      caretPlace.index = text->LineStart(at);
    } else {
      const std::int32_t last = text->LineEnd(at);
      // The line's own end stays after the caret; the text's last line ends after its word.
      caretPlace.index = IsTypedBreak(caretPlace.text->GetWord(last)->GetCode()) || last < count - 1
                             ? last
                             : count;
    }
    // Never past the generated words around the caret's run.
    std::int32_t runFirst = 0, runLast = -1;
    GetEditableRange(before, runFirst, runLast);
    caretPlace.index = std::clamp(caretPlace.index, runFirst, std::max(runFirst, runLast + 1));
  }
  FollowCaret(before, end ? 1 : 2);
  return KeyResult::kMoved;
}

ContentEditView::KeyResult ContentEditView::ChangeIndent(bool back) {
  const int step = back ? -1 : 1;
  if (caretPlace.InLineText()) {
    auto* line = static_cast<LineText*>(caretPlace.text);
    line->SetLeadCount(std::max(0, line->GetLeadCount() + step));
    return KeyResult::kChanged;
  }
  auto* text = static_cast<FrameText*>(caretPlace.text);
  const std::int32_t count = caretPlace.text->GetCount();
  std::int32_t lineFirst = -1;
  if (count > 0) {
    LayOutCaretText();
    lineFirst = text->LineStart(std::min(caretPlace.index, count - 1));
    if (const auto* word =
            dynamic_cast<const FrameTextWord*>(caretPlace.text->GetWord(lineFirst))) {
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
    text->SetParagraphIndents(caretPlace.index, insertion.firstIndent, insertion.startIndent,
                              insertion.endIndent);
  return KeyResult::kChanged;
}

ContentEditView::KeyResult ContentEditView::DeleteCaretLine() {
  HideSelectionsUnlessPersistent();
  const std::int32_t count = caretPlace.text->GetCount();
  if (count == 0) return KeyResult::kNone;
  RecordTextUndo();
  std::int32_t first = 0, last = count - 1;
  if (!caretPlace.InLineText()) {
    LayOutCaretText();
    auto* text = static_cast<FrameText*>(caretPlace.text);
    first = text->LineStart(std::min(caretPlace.index, count - 1));
    last = text->LineEnd(first);
  }
  const bool affected = RenumberCheck(first, last);
  caretPlace.text->DeleteRange(first, last);
  caretPlace.index = first;
  RenumberAfterEdit(affected);
  return KeyResult::kChanged;
}

ContentEditView::KeyResult ContentEditView::JumpToNeighbour(KeyCode keyCode) {
  HideSelectionsUnlessPersistent();
  if (caretPlace.InCellText())
    return JumpToNeighbourCell(static_cast<KeyCode>(keyCode & ~kShiftKey));
  if (caretPlace.InFieldText()) return JumpToNeighbourField(keyCode);
  return KeyResult::kNone;
}

// Areas of the grid without a cell get one on the way; the empty ones are removed again,
// all but the cell the caret went to.
ContentEditView::KeyResult ContentEditView::JumpToNeighbourCell(KeyCode arrow) {
  DocData* content = GetPageContent();
  if (content == nullptr || caretPlace.cell == nullptr) return KeyResult::kNone;
  TableList& tables = content->GetTables();
  TableFrame* next = tables.FindAdjacentCell(caretPlace.cell, arrow, false);
  if (next != nullptr) StartCellText(next, true);
  tables.RemoveEmptyCells(caretPlace.cell);
  return KeyResult::kMoved;
}

// --- the typing path ---------------------------------------------------------------------------

ContentEditView::KeyResult ContentEditView::TypeCharacter(int character, KeyCode keyCode) {
  char punctuation[256];
  if (GetPunctuationKey(keyCode, punctuation, sizeof punctuation) > 0) {
    InsertTextAtCaret(punctuation);
    return KeyResult::kNone;  // the insertion did its own tail
  }
  if (IsLocked()) return KeyResult::kNone;
  if (character < 32 && character != BaseWord::kLineEnd && character != BaseWord::kTab &&
      character != BaseWord::kFrameBreak && character != BaseWord::kPageBreak)
    return KeyResult::kNone;
  const TypingRules rules = GetTypingRules();
  if (!rules.peii && caretPlace.text->HasSelection()) DeleteBlock();
  if (rules.autoAdjustBracket)
    character = BaseTextStream::PunctuationForDirection(insertion.frameDirection, character);
  std::int32_t paragraphStart = -1;
  if (rules.autoFootnote && IsTypedBreak(character) && !caretPlace.InLineText() &&
      (caretPlace.index >= caretPlace.text->GetCount() ||
       !WordHasMark(caretPlace.text->GetWord(caretPlace.index), FrameTextWord::kInBlock)))
    paragraphStart = static_cast<FrameText*>(caretPlace.text)->ParagraphStart(caretPlace.index);
  if (!AcceptTypedCharacter(character)) return KeyResult::kNone;
  RecordTypingUndo(character);
  if (!TypedCharacterInserts(character)) {
    OverwriteTypedWord(character);
    return KeyResult::kChanged;
  }
  const std::int32_t at = caretPlace.index;
  if (const int mark = LeadingMarkFor(character)) (void)InsertTypedWord(mark);
  if (!InsertTypedWord(character)) return KeyResult::kNone;
  if (paragraphStart >= 0) caretPlace.index = ContinueItemNumber(paragraphStart);
  RenumberAfterInsert(at, caretPlace.index - at);
  return KeyResult::kChanged;
}

bool ContentEditView::TypedCharacterInserts(int character) {
  if (insertMode || IsTypedBreak(character)) return true;
  BaseWord* word = caretPlace.text->GetWord(caretPlace.index);
  if (word == nullptr) return true;
  const int code = word->GetCode();
  if (IsTypedBreak(code) || code == BaseWord::kBlockEnd) return true;
  return !caretPlace.InLineText() && IsGeneratedWord(word);
}

bool ContentEditView::InsertTypedWord(int character) {
  const int font = character > 255 ? insertion.chineseFont : insertion.englishFont;
  BaseWord* word = caretPlace.text->NewWord(
      character, insertion.colour, font, insertion.size, insertion.scale, insertion.style,
      insertion.direction, insertion.backColour, nullptr, 0, 0, BaseWord::kNoShadeColor);
  if (word == nullptr) return false;
  if (!caretPlace.text->InsertWord(caretPlace.index, word, GetContentFonts())) {
    delete word;
    return false;
  }
  ++caretPlace.index;
  return true;
}

// An overwritten character moves the caret past it, so that a typed run replaces as many
// characters as it has.
void ContentEditView::OverwriteTypedWord(int character) {
  const bool affected = RenumberCheck(caretPlace.index, caretPlace.index);
  BaseWord* word = caretPlace.text->GetWord(caretPlace.index);
  caretPlace.text->InvalidateFrom(caretPlace.index);
  word->SetCode(character);
  word->SetFont(character > 255 ? insertion.chineseFont : insertion.englishFont);
  ++caretPlace.index;
  RenumberAfterEdit(affected);
}

std::int32_t ContentEditView::ContinueItemNumber(std::int32_t paragraphStart) {
  if (!IsOutlineField()) return caretPlace.index;
  ItemNumber item;
  const int convention = GetFootnoteConvention();
  if (!caretPlace.text->ParseItemNumber(paragraphStart, convention, GetTypingRules().extendFootnote,
                                        item))
    return caretPlace.index;
  return caretPlace.text->RenumberItem(caretPlace.index, paragraphStart, convention, item,
                                       GetContentFonts());
}

// --- whole texts
// -----------------------------------------------------------------------------------

void ContentEditView::InsertTextAtCaret(const char* text) {
  SetFocus();
  EditorHost::Current().NoteUserInput();
  if (text == nullptr || IsLocked() || caretPlace.text == nullptr) return;
  const TypingRules rules = GetTypingRules();
  const bool blockFirst = !rules.peii && caretPlace.text->HasSelection();
  if (blockFirst) DeleteBlock();
  if (!blockFirst && !insertMode) {
    // Overwrite mode: each character takes the typing path and its rules.
    const bool undoEachWord = SetAddWordUndo(false);
    for (const char* p = text; *p != 0; ++p) {
      int character = static_cast<unsigned char>(*p);
      if (character >= 0x81 && character <= 0xFE) {
        if (p[1] == 0) break;  // a lone lead byte types nothing
        character = character * 256 + static_cast<unsigned char>(*++p);
      }
      KeyInput(character, kTypedCharacter);
    }
    (void)SetAddWordUndo(undoEachWord);
    return;
  }
  if (!blockFirst) RecordTypingUndo(0);
  const int fixedEnglish = FixedEnglishFont();
  caretPlace.text->SetDefaultFormat(
      insertion.chineseFont, fixedEnglish >= 0 ? fixedEnglish : insertion.englishFont,
      insertion.size, insertion.scale, insertion.style, insertion.direction, insertion.colour);
  auto* frameText = caretPlace.InLineText() ? nullptr : static_cast<FrameText*>(caretPlace.text);
  if (frameText != nullptr) frameText->SetLineOffset(insertion.lineOffset);
  if (const int mark = LeadingMarkFor(FirstCharacterOf(text))) (void)InsertTypedWord(mark);
  const std::int32_t before = caretPlace.text->GetCount();
  const bool inserted =
      caretPlace.text->InsertText(text, caretPlace.index, rules.autoAdjustBracket,
                                  insertion.frameDirection, 0, 0, BaseWord::kNoShadeColor);
  if (frameText != nullptr) frameText->SetLineOffset(0);
  if (!inserted) return;
  const std::int32_t added = caretPlace.text->GetCount() - before;
  const std::int32_t at = caretPlace.index;
  caretPlace.index += added;
  RenumberAfterInsert(at, added);
  AfterTextChange();
}

void ContentEditView::SetInsertMode(bool on) {
  insertMode = on;
  ShowInsertMode();
}

void ContentEditView::ShowInsertMode() { ShowStatus(kInsertPane, insertMode ? "插入" : "覆蓋"); }

// --- after a change ------------------------------------------------------------------------------

void ContentEditView::RelayoutCaretText() {
  if (caretPlace.text == nullptr) return;
  LayOutCaretText();
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  caretPlace.text->TakeDirtyRect(x1, y1, x2, y2);
  if (caretPlace.InLineText() || x2 <= x1 || y2 <= y1)
    Invalidate(false);
  else
    InvalidatePage(x1, y1, x2, y2);
  MarkModified();
}

void ContentEditView::DeleteBlock() {
  RecordTextUndo();
  std::int32_t start = 0, end = 0;
  caretPlace.text->GetSelection(start, end);
  caretPlace.text->DeleteSelection();
  caretPlace.index = std::clamp<std::int32_t>(start, 0, caretPlace.text->GetCount());
}

void ContentEditView::DropBlockWithoutSelection() {
  if (pendingBlock.text == nullptr || pendingBlock.text->HasSelection()) return;
  pendingBlock.Forget();
}

void ContentEditView::AfterTextChange() {
  if (caretPlace.text == nullptr) return;
  RelayoutCaretText();
  ShowCaret(true);
  RefreshOleObjects();
  DropBlockWithoutSelection();
}

void ContentEditView::RefreshOleObjects() {
  DocData* content = GetPageContent();
  if (content == nullptr) return;
  OleObjectList& objects = content->GetOleObjects();
  if (objects.TakeChanged()) MarkModified();
  int left = 0, top = 0, right = 0, bottom = 0;
  if (objects.TakeDirtyRect(left, top, right, bottom)) InvalidatePage(left, top, right, bottom);
}

// --- outline item numbers
// --------------------------------------------------------------------------

bool ContentEditView::RenumberFrom(int kind, BaseTextStream* stream, std::int32_t from,
                                   std::int32_t to) {
  if (stream == nullptr || kind == kLineStream || stream->GetCount() == 0) return false;
  const int convention = GetFootnoteConvention();
  const bool dotted = GetTypingRules().extendFootnote;
  ItemNumber item;
  const bool atParagraphStart = from == 0 || EndsParagraph(stream->GetWord(from - 1));
  if (atParagraphStart && stream->ParseItemNumber(to + 1, convention, dotted, item)) return true;
  if (from == 0 && stream->ParseItemNumber(0, convention, dotted, item)) return true;
  for (std::int32_t i = std::max<std::int32_t>(from - 1, 0); i <= to; ++i)
    if (EndsParagraph(stream->GetWord(i)) &&
        stream->ParseItemNumber(i + 1, convention, dotted, item))
      return true;
  return false;
}

bool ContentEditView::RenumberCheck(std::int32_t from, std::int32_t to) {
  if (!GetTypingRules().autoFootnote || !IsOutlineField()) return false;
  return RenumberFrom(caretPlace.kind, caretPlace.text, from, to);
}

void ContentEditView::RenumberStream(int kind, BaseTextStream* stream, bool affected) {
  if (!affected || stream == nullptr || kind == kLineStream) return;
  const TypingRules rules = GetTypingRules();
  const std::int32_t caret = stream->RenumberItems(stream == caretPlace.text ? caretPlace.index : 0,
                                                   GetFootnoteConvention(), rules.extendFootnote,
                                                   rules.autoShrink, GetContentFonts());
  if (stream == caretPlace.text) caretPlace.index = caret;
}

void ContentEditView::RenumberAfterEdit(bool affected) {
  RenumberStream(caretPlace.kind, caretPlace.text, affected);
}

void ContentEditView::RenumberAfterInsert(std::int32_t at, std::int32_t count) {
  if (!GetTypingRules().autoFootnote || count <= 0 || caretPlace.text == nullptr ||
      !IsOutlineField())
    return;
  if (at < 0 || at >= caretPlace.text->GetCount()) return;
  const int convention = GetFootnoteConvention();
  const bool dotted = GetTypingRules().extendFootnote;
  ItemNumber item;
  bool affected = false;
  if (at == 0 || EndsParagraph(caretPlace.text->GetWord(at - 1)))
    affected = caretPlace.text->ParseItemNumber(at, convention, dotted, item) ||
               caretPlace.text->ParseItemNumber(at + count, convention, dotted, item);
  for (std::int32_t i = at; i < at + count && !affected; ++i)
    affected = EndsParagraph(caretPlace.text->GetWord(i)) &&
               caretPlace.text->ParseItemNumber(i + 1, convention, dotted, item);
  RenumberAfterEdit(affected);
}
