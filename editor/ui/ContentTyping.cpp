// Keys and typing in the caret's text: the key table, the typing path of one character, whole
// texts typed at the caret, and the outline item numbers kept in order while typing; and the
// view's side of them, which hands each on.
#include "editor/ui/ContentTyping.h"

#include <algorithm>
#include <memory>

#include "content/DocData.h"
#include "content/LineText.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "editor/GeneratedTextSkip.h"
#include "editor/PunctuationKeys.h"
#include "editor/ui/EditorHost.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"
#include "text/ItemNumber.h"
#include "text/WordMarks.h"

namespace {

// Block ends are not among these codes, so a caller that must spare them tests kBlockEnd itself,
// as TypedCharacterInserts does.
bool IsTypedBreak(int code) {
  return code == BaseWord::kLineEnd || code == BaseWord::kFrameBreak ||
         code == BaseWord::kPageBreak;
}

/// The first character of a Big5 text, a lead byte joined with its trail byte; 0 for none.
int FirstCharacterOf(const char* text) {
  // The bytes are read unsigned, since a lead byte would be negative in a signed char and miss the
  // range. 0xA4 0x40 gives 164 * 256 + 64 = 42048; a lone lead byte comes back as itself.
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead >= 0x81 && lead <= 0xFE && text[1] != 0)
    return lead * 256 + static_cast<unsigned char>(text[1]);
  return lead;
}

/// A line end, frame break or page break outside a multi-line block.
bool EndsParagraph(BaseWord* word) {
  // Null counts as no paragraph end, so callers pass the result of GetWord on untested.
  return word != nullptr && IsTypedBreak(word->GetCode()) &&
         !WordHasMark(word, FrameTextWord::kInBlock);
}

}  // namespace

// --- the key table ---------------------------------------------------------------------------

int ContentTyping::CharacterOfKey(KeyCode keyCode, int character) {
  // Other keys keep the character they came with; one that brought 0 and has no punctuation text
  // is turned away by the control-code test in TypeCharacter.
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

ContentTyping::KeyResult ContentTyping::ActOnKey(int character, KeyCode keyCode) {
  switch (keyCode) {
    case kBackspaceKey:
      if (view.IsLocked() || view.caretPlace.index < 1) return KeyResult::kNone;
      // Backspace is Del one word earlier: from caret 5, word 4 goes and the caret stays at 4.
      // When a selection is deleted instead, DeleteBlock sets the caret from the block's start and
      // this step has no effect.
      --view.caretPlace.index;
      return DeleteAtCaret();
    case kDelKey:
      return view.IsLocked() ? KeyResult::kNone : DeleteAtCaret();
    case kTabKey:
    case ContentEditView::Shift(kTabKey):
      HideSelectionsUnlessPersistent();
      return view.IsLocked() ? KeyResult::kNone : ChangeIndent(keyCode != kTabKey);
    case kEscKey:
      view.EscapeKey();
      return KeyResult::kPaged;
    case kPageUpKey:
    case kPageDownKey:
      view.PageKey(keyCode == kPageDownKey);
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
      view.SetInsertMode(!view.insertMode);
      return KeyResult::kNone;
    case ContentEditView::Shift(kLeftKey):
    case ContentEditView::Shift(kUpKey):
    case ContentEditView::Shift(kRightKey):
    case ContentEditView::Shift(kDownKey):
      return JumpToNeighbour(keyCode);
    case Ctrl(kBackspaceKey):
      return view.IsLocked() ? KeyResult::kNone : DeleteCaretLine();
    case Alt('C'):
      view.MarkBlockKey();
      return KeyResult::kNone;
    case Alt(kEnterKey):
      // Alt+Enter comes as its key and again as its character: one page break.
      if (character == 0) return KeyResult::kNone;
      return TypeCharacter(BaseWord::kPageBreak, keyCode);
    default:
      return TypeCharacter(CharacterOfKey(keyCode, character), keyCode);
  }
}

void ContentTyping::FinishKey(KeyResult result) {
  // The view's own hooks have dealt with a paged key, and without a caret text there is nothing to
  // lay out.
  if (result == KeyResult::kPaged || view.caretPlace.text == nullptr) return;
  if (result == KeyResult::kChanged) {
    RelayoutCaretText();
    view.SetMode(ContentEditView::kTextEditing);
  }
  DropBlockWithoutSelection();
  RefreshOleObjects();
  view.ShowCaret(true);
}

void ContentTyping::HideSelectionsUnlessPersistent() {
  // With peii set a selection outlives the caret keys, and DeleteAtCaret, TypeCharacter and
  // InsertTextAtCaret leave the block in place too.
  if (!view.GetTypingRules().peii) view.HideSelections();
}

ContentTyping::KeyResult ContentTyping::DeleteAtCaret() {
  const TypingRules rules = view.GetTypingRules();
  if (!rules.peii && view.caretPlace.text->HasSelection()) {
    DeleteBlock();
    return KeyResult::kChanged;
  }
  // An index equal to the count is the place behind the last word, where there is nothing to
  // delete.
  if (view.caretPlace.index >= view.caretPlace.text->GetCount()) return KeyResult::kNone;
  if (rules.delWordUndo) view.RecordTextUndo();
  // Asked before the word goes: the word may itself be the paragraph end or the part of an item
  // number that makes renumbering necessary, and afterwards it could not be found.
  const bool affected = RenumberCheck(view.caretPlace.index, view.caretPlace.index);
  if (!view.caretPlace.text->DeleteWord(view.caretPlace.index)) return KeyResult::kNone;
  RenumberAfterEdit(affected);
  // Del leaves the index as it was, so the previous place is given as one word further on, as if
  // the caret had come back from there.
  view.SkipGeneratedText(view.caretPlace.index + 1, 0);
  if (view.CaretInSubFields()) view.SyncDictionaryField();
  return KeyResult::kChanged;
}

void ContentTyping::LayOutCaretText() {
  // Field and cell texts are laid out here because line starts, line ends and moves between lines
  // depend on it; for other texts the call does nothing.
  if (view.caretPlace.InFieldText())
    view.LayOutFieldText();
  else if (view.caretPlace.InCellText() && view.caretPlace.cell != nullptr)
    view.caretPlace.cell->Layout(view.GetContentFonts(), false);
}

void ContentTyping::FollowCaret(std::int32_t before, int moveKind) {
  // The comparison with the old index comes last, so that it sees the place the earlier steps
  // leave the caret at. A caret that ends where it began keeps the insertion format the user has
  // set.
  view.SkipGeneratedText(before, moveKind);
  if (view.CaretInSubFields()) view.SyncDictionaryField();
  if (view.caretPlace.index != before) view.TakeWordFormat();
}

ContentTyping::KeyResult ContentTyping::MoveCaretByKey(KeyCode keyCode) {
  HideSelectionsUnlessPersistent();
  const std::int32_t before = view.caretPlace.index;
  int hint = 0;
  // InLineText decides which class the text is cast to, here and in the methods below; the casts
  // are unchecked and rest on it. The frame text needs its lines laid out before the move, the
  // line text does not.
  if (view.caretPlace.InLineText()) {
    view.caretPlace.index =
        static_cast<LineText*>(view.caretPlace.text)->MoveCursor(keyCode, view.caretPlace.index);
  } else {
    LayOutCaretText();
    view.caretPlace.index =
        static_cast<FrameText*>(view.caretPlace.text)
            ->MoveCursor(keyCode, view.caretPlace.index, view.GetContentFonts(), hint);
  }
  const bool back = keyCode == kLeftKey || keyCode == kUpKey || keyCode == Ctrl(kHomeKey) ||
                    keyCode == Ctrl(kLeftKey);
  // A backward key that could not move, such as Left at index 0, reports no previous place instead
  // of its own index. A forward key that stays put still reports the index it had.
  FollowCaret(back && view.caretPlace.index == before ? CaretSkip::kNoPrevious : before, 0);
  return KeyResult::kMoved;
}

ContentTyping::KeyResult ContentTyping::MoveToLineEdge(bool end) {
  HideSelectionsUnlessPersistent();
  // Settles the caret among generated words first, so that the place remembered in the next line,
  // from which the editable run is looked up, is the settled one.
  view.SkipGeneratedText(CaretSkip::kNoPrevious, 0);
  const std::int32_t before = view.caretPlace.index;
  const std::int32_t count = view.caretPlace.text->GetCount();
  if (count == 0) return KeyResult::kMoved;
  if (view.caretPlace.InLineText()) {
    view.caretPlace.index = end ? count : 0;
  } else {
    LayOutCaretText();
    auto* text = static_cast<FrameText*>(view.caretPlace.text);
    // A caret behind the last word stands on no word, so the line is looked up from the last one:
    // with 10 words and the caret at 10, from word 9.
    const std::int32_t at = std::min(view.caretPlace.index, count - 1);
    if (!end) {
      view.caretPlace.index = text->LineStart(at);
    } else {
      // With 10 words, a line ending at word 4 puts the caret at 4. The last line ends at word 9
      // and gives 10, or 9 when that word is itself a break.
      const std::int32_t last = text->LineEnd(at);
      // The line's own end stays after the caret; the text's last line ends after its word.
      view.caretPlace.index =
          IsTypedBreak(view.caretPlace.text->GetWord(last)->GetCode()) || last < count - 1 ? last
                                                                                           : count;
    }
    // Never past the generated words around the caret's run.
    std::int32_t runFirst = 0, runLast = -1;
    view.GetEditableRange(before, runFirst, runLast);
    // The caret may also stand just behind the run: a run of 3..7 allows 3 to 8. For an empty run
    // such as 3..2 the max keeps the upper bound at 3, since clamp needs bounds in order.
    view.caretPlace.index =
        std::clamp(view.caretPlace.index, runFirst, std::max(runFirst, runLast + 1));
  }
  FollowCaret(before, end ? 1 : 2);
  return KeyResult::kMoved;
}

ContentTyping::KeyResult ContentTyping::ChangeIndent(bool back) {
  // One step changes one of two indents: the first indent when the caret's line opens its
  // paragraph, the start indent on later lines. On a second line with start indent 2, Tab gives 3
  // and leaves the first indent alone; no indent goes below 0.
  const int step = back ? -1 : 1;
  if (view.caretPlace.InLineText()) {
    auto* line = static_cast<LineText*>(view.caretPlace.text);
    line->SetLeadCount(std::max(0, line->GetLeadCount() + step));
    return KeyResult::kChanged;
  }
  auto* text = static_cast<FrameText*>(view.caretPlace.text);
  const std::int32_t count = view.caretPlace.text->GetCount();
  std::int32_t lineFirst = -1;
  if (count > 0) {
    LayOutCaretText();
    lineFirst = text->LineStart(std::min(view.caretPlace.index, count - 1));
    // The step starts from the indents the line really has, not from those left in the insertion
    // format by an earlier place.
    if (const auto* word =
            dynamic_cast<const FrameTextWord*>(view.caretPlace.text->GetWord(lineFirst))) {
      view.insertion.firstIndent = word->GetFirstIndent();
      view.insertion.startIndent = word->GetStartIndent();
      view.insertion.endIndent = word->GetEndIndent();
    }
  }
  // An empty text has no line, lineFirst stays -1, and it is treated as a paragraph's first line.
  // The test must come first, as ParagraphStart needs a real index.
  if (lineFirst < 0 || lineFirst == text->ParagraphStart(lineFirst))
    view.insertion.firstIndent = std::max(0, view.insertion.firstIndent + step);
  else
    view.insertion.startIndent = std::max(0, view.insertion.startIndent + step);
  text->SetFirstIndent(view.insertion.firstIndent);
  text->SetStartIndent(view.insertion.startIndent);
  // Words already there get the new indents as well; an empty text has none, so just the text's
  // own settings and the insertion format change.
  if (lineFirst >= 0)
    text->SetParagraphIndents(view.caretPlace.index, view.insertion.firstIndent,
                              view.insertion.startIndent, view.insertion.endIndent);
  return KeyResult::kChanged;
}

ContentTyping::KeyResult ContentTyping::DeleteCaretLine() {
  HideSelectionsUnlessPersistent();
  const std::int32_t count = view.caretPlace.text->GetCount();
  if (count == 0) return KeyResult::kNone;
  view.RecordTextUndo();
  // For a line text the whole text is the line, so the full range stands; a frame text narrows it
  // to the caret's laid-out line.
  std::int32_t first = 0, last = count - 1;
  if (!view.caretPlace.InLineText()) {
    LayOutCaretText();
    auto* text = static_cast<FrameText*>(view.caretPlace.text);
    first = text->LineStart(std::min(view.caretPlace.index, count - 1));
    last = text->LineEnd(first);
  }
  // The check needs the words still in place. The caret is then set to the start of the gap before
  // renumbering, because RenumberStream hands the index over and takes back an adjusted one.
  const bool affected = RenumberCheck(first, last);
  view.caretPlace.text->DeleteRange(first, last);
  view.caretPlace.index = first;
  RenumberAfterEdit(affected);
  return KeyResult::kChanged;
}

ContentTyping::KeyResult ContentTyping::JumpToNeighbour(KeyCode keyCode) {
  HideSelectionsUnlessPersistent();
  // The table search gets the plain arrow with the Shift bit taken off, while the field jump gets
  // the key as pressed.
  if (view.caretPlace.InCellText())
    return JumpToNeighbourCell(static_cast<KeyCode>(keyCode & ~kShiftKey));
  if (view.caretPlace.InFieldText()) return view.JumpToNeighbourField(keyCode);
  return KeyResult::kNone;
}

// Areas of the grid without a cell get one on the way; the empty ones are removed again,
// all but the cell the caret went to.
ContentTyping::KeyResult ContentTyping::JumpToNeighbourCell(KeyCode arrow) {
  DocData* content = view.GetPageContent();
  if (content == nullptr || view.caretPlace.cell == nullptr) return KeyResult::kNone;
  TableList& tables = content->GetTables();
  TableFrame* next = tables.FindAdjacentCell(view.caretPlace.cell, arrow, false);
  if (next != nullptr) view.StartCellText(next, true);
  // Must follow StartCellText: the cell to keep is read from the caret, and before the move that
  // would be the old cell. It also runs when no neighbour was found.
  tables.RemoveEmptyCells(view.caretPlace.cell);
  return KeyResult::kMoved;
}

// --- the typing path ---------------------------------------------------------------------------

ContentTyping::KeyResult ContentTyping::TypeCharacter(int character, KeyCode keyCode) {
  char punctuation[256];
  // Punctuation keys come before the lock test because InsertTextAtCaret makes that test itself.
  if (GetPunctuationKey(keyCode, punctuation, sizeof punctuation) > 0) {
    InsertTextAtCaret(punctuation);
    return KeyResult::kNone;  // the insertion did its own tail
  }
  if (view.IsLocked()) return KeyResult::kNone;
  // Stops control codes, 0 included, before the selection is deleted, so a key that types nothing
  // leaves the block alone.
  if (character < 32 && character != BaseWord::kLineEnd && character != BaseWord::kTab &&
      character != BaseWord::kFrameBreak && character != BaseWord::kPageBreak)
    return KeyResult::kNone;
  const TypingRules rules = view.GetTypingRules();
  if (!rules.peii && view.caretPlace.text->HasSelection()) DeleteBlock();
  if (rules.autoAdjustBracket)
    character = BaseTextStream::PunctuationForDirection(view.insertion.frameDirection, character);
  // Found before the insertion, while the caret is still in the paragraph being ended; -1 means
  // that no item number is to be continued. At the end of the text there is no word whose block
  // mark could be read, so the index is tested first.
  std::int32_t paragraphStart = -1;
  if (rules.autoFootnote && IsTypedBreak(character) && !view.caretPlace.InLineText() &&
      (view.caretPlace.index >= view.caretPlace.text->GetCount() ||
       !WordHasMark(view.caretPlace.text->GetWord(view.caretPlace.index), FrameTextWord::kInBlock)))
    paragraphStart =
        static_cast<FrameText*>(view.caretPlace.text)->ParagraphStart(view.caretPlace.index);
  // Asked before the undo record is made, so a refused character adds none.
  if (!view.AcceptTypedCharacter(character)) return KeyResult::kNone;
  view.RecordTypingUndo(character);
  if (!TypedCharacterInserts(character)) {
    OverwriteTypedWord(character);
    return KeyResult::kChanged;
  }
  // Taken before the leading mark goes in, so the renumbering covers it: from 4, a mark and a
  // character bring the caret to 6 and the range is 4 and 5. Any further shift by
  // ContinueItemNumber counts as well.
  const std::int32_t at = view.caretPlace.index;
  if (const int mark = view.LeadingMarkFor(character)) (void)InsertTypedWord(mark);
  if (!InsertTypedWord(character)) return KeyResult::kNone;
  if (paragraphStart >= 0) view.caretPlace.index = ContinueItemNumber(paragraphStart);
  RenumberAfterInsert(at, view.caretPlace.index - at);
  return KeyResult::kChanged;
}

bool ContentTyping::TypedCharacterInserts(int character) {
  // In overwrite mode a typed break still inserts, and so does a character at the end of the text
  // or before a break, a block end or a generated word, since writing over those would destroy the
  // text's structure. When this returns false there is a word at the caret, which
  // OverwriteTypedWord relies on.
  if (view.insertMode || IsTypedBreak(character)) return true;
  BaseWord* word = view.caretPlace.text->GetWord(view.caretPlace.index);
  if (word == nullptr) return true;
  const int code = word->GetCode();
  if (IsTypedBreak(code) || code == BaseWord::kBlockEnd) return true;
  return !view.caretPlace.InLineText() && IsGeneratedWord(word);
}

bool ContentTyping::InsertTypedWord(int character) {
  // Codes above 255 are the two-byte characters, such as 42048 for 0xA440, and take the Chinese
  // font.
  const int font = character > 255 ? view.insertion.chineseFont : view.insertion.englishFont;
  BaseWord* word = view.caretPlace.text->NewWord(
      character, view.insertion.colour, font, view.insertion.size, view.insertion.scale,
      view.insertion.style, view.insertion.direction, view.insertion.backColour, nullptr, 0, 0,
      BaseWord::kNoShadeColor);
  if (word == nullptr) return false;
  if (!view.caretPlace.text->InsertWord(view.caretPlace.index, word, view.GetContentFonts())) {
    // A text that refused the word has not taken it over, so it is freed here.
    delete word;
    return false;
  }
  ++view.caretPlace.index;
  return true;
}

// An overwritten character moves the caret past it, so that a typed run replaces as many
// characters as it has.
void ContentTyping::OverwriteTypedWord(int character) {
  // Checked while the old code stands: writing over a digit can end an item number, which a later
  // check would no longer find.
  const bool affected = RenumberCheck(view.caretPlace.index, view.caretPlace.index);
  BaseWord* word = view.caretPlace.text->GetWord(view.caretPlace.index);
  view.caretPlace.text->InvalidateFrom(view.caretPlace.index);
  // Code and font are the only things set, so the word keeps its other formatting instead of
  // taking that of the insertion.
  word->SetCode(character);
  word->SetFont(character > 255 ? view.insertion.chineseFont : view.insertion.englishFont);
  ++view.caretPlace.index;
  RenumberAfterEdit(affected);
}

std::int32_t ContentTyping::ContinueItemNumber(std::int32_t paragraphStart) {
  // Without an outline field or a number at the paragraph's start the present index comes back, so
  // the caller can assign the result either way.
  if (!view.IsOutlineField()) return view.caretPlace.index;
  ItemNumber item;
  const int convention = view.GetFootnoteConvention();
  if (!view.caretPlace.text->ParseItemNumber(paragraphStart, convention,
                                             view.GetTypingRules().extendFootnote, item))
    return view.caretPlace.index;
  return view.caretPlace.text->RenumberItem(view.caretPlace.index, paragraphStart, convention, item,
                                            view.GetContentFonts());
}

// --- whole texts
// -----------------------------------------------------------------------------------

void ContentTyping::InsertTextAtCaret(const char* text) {
  view.SetFocus();
  EditorHost::Current().NoteUserInput();
  if (text == nullptr || view.IsLocked() || view.caretPlace.text == nullptr) return;
  const TypingRules rules = view.GetTypingRules();
  // Text that replaces a block goes in as one insertion even in overwrite mode, because the block
  // has already made room for it. DeleteBlock has then recorded the undo, so no second record is
  // made below.
  const bool blockFirst = !rules.peii && view.caretPlace.text->HasSelection();
  if (blockFirst) DeleteBlock();
  if (!blockFirst && !view.insertMode) {
    // Overwrite mode: each character takes the typing path and its rules.
    const bool undoEachWord = view.SetAddWordUndo(false);
    // Word undo is switched off for the run and its old value put back after the loop; the break
    // on a lone lead byte leads there too.
    for (const char* p = text; *p != 0; ++p) {
      int character = static_cast<unsigned char>(*p);
      if (character >= 0x81 && character <= 0xFE) {
        if (p[1] == 0) break;  // a lone lead byte types nothing
        // Steps onto the trail byte, and the loop's own step then passes it, so a pair is sent as
        // one character.
        character = character * 256 + static_cast<unsigned char>(*++p);
      }
      view.KeyInput(character, ContentEditView::kTypedCharacter);
    }
    (void)view.SetAddWordUndo(undoEachWord);
    return;
  }
  if (!blockFirst) view.RecordTypingUndo(0);
  const int fixedEnglish = view.FixedEnglishFont();
  view.caretPlace.text->SetDefaultFormat(
      view.insertion.chineseFont, fixedEnglish >= 0 ? fixedEnglish : view.insertion.englishFont,
      view.insertion.size, view.insertion.scale, view.insertion.style, view.insertion.direction,
      view.insertion.colour);
  auto* frameText =
      view.caretPlace.InLineText() ? nullptr : static_cast<FrameText*>(view.caretPlace.text);
  if (frameText != nullptr) frameText->SetLineOffset(view.insertion.lineOffset);
  // The mark goes in before the words are counted, so it is not part of the added range. From
  // caret 4, a mark and a text of 3 words give a range of 5 to 7 and the caret at 8.
  if (const int mark = view.LeadingMarkFor(FirstCharacterOf(text))) (void)InsertTypedWord(mark);
  const std::int32_t before = view.caretPlace.text->GetCount();
  const bool inserted = view.caretPlace.text->InsertText(
      text, view.caretPlace.index, rules.autoAdjustBracket, view.insertion.frameDirection, 0, 0,
      BaseWord::kNoShadeColor);
  // The offset holds for this one insertion and is cleared before the result is tested, so a
  // failed insertion does not leave it behind.
  if (frameText != nullptr) frameText->SetLineOffset(0);
  if (!inserted) return;
  // The growth in words is measured, since the byte length does not tell it: a Big5 character
  // takes two bytes.
  const std::int32_t added = view.caretPlace.text->GetCount() - before;
  const std::int32_t at = view.caretPlace.index;
  view.caretPlace.index += added;
  // Renumbering may change words and caret, so it comes before the relayout and the caret display
  // in AfterTextChange.
  RenumberAfterInsert(at, added);
  AfterTextChange();
}

// --- after a change ------------------------------------------------------------------------------

void ContentTyping::RelayoutCaretText() {
  if (view.caretPlace.text == nullptr) return;
  LayOutCaretText();
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  view.caretPlace.text->TakeDirtyRect(x1, y1, x2, y2);
  // A line text, or a rectangle without width or height such as 10,20 to 10,40, gives no area to
  // go by, so the whole view is repainted.
  if (view.caretPlace.InLineText() || x2 <= x1 || y2 <= y1)
    view.Invalidate(false);
  else
    view.InvalidatePage(x1, y1, x2, y2);
  view.MarkModified();
}

void ContentTyping::DeleteBlock() {
  view.RecordTextUndo();
  std::int32_t start = 0, end = 0;
  // Callers make sure there is a selection. Its start is read before the deletion ends it, and the
  // clamp keeps the caret within the shortened text.
  view.caretPlace.text->GetSelection(start, end);
  view.caretPlace.text->DeleteSelection();
  view.caretPlace.index = std::clamp<std::int32_t>(start, 0, view.caretPlace.text->GetCount());
}

void ContentTyping::DropBlockWithoutSelection() {
  // The block is kept as long as its text still has a selection; a deletion or a hidden selection
  // is what ends it.
  if (view.pendingBlock.text == nullptr || view.pendingBlock.text->HasSelection()) return;
  view.pendingBlock.Forget();
}

void ContentTyping::AfterTextChange() {
  if (view.caretPlace.text == nullptr) return;
  // Takes the same steps as FinishKey after a change, except that the view's mode is not set.
  RelayoutCaretText();
  view.ShowCaret(true);
  RefreshOleObjects();
  DropBlockWithoutSelection();
}

void ContentTyping::RefreshOleObjects() {
  DocData* content = view.GetPageContent();
  if (content == nullptr) return;
  OleObjectList& objects = content->GetOleObjects();
  // Change and dirty area are asked for separately, so an object can be repainted without the
  // document becoming modified.
  if (objects.TakeChanged()) view.MarkModified();
  int left = 0, top = 0, right = 0, bottom = 0;
  if (objects.TakeDirtyRect(left, top, right, bottom))
    view.InvalidatePage(left, top, right, bottom);
}

// --- outline item numbers
// --------------------------------------------------------------------------

bool ContentTyping::RenumberFrom(int kind, BaseTextStream* stream, std::int32_t from,
                                 std::int32_t to) {
  if (stream == nullptr || kind == ContentEditView::kLineStream || stream->GetCount() == 0)
    return false;
  const int convention = view.GetFootnoteConvention();
  const bool dotted = view.GetTypingRules().extendFootnote;
  ItemNumber item;
  // If the words from..to go, the word at to + 1 moves up to this paragraph start, so a number
  // there is affected although it lies outside the range.
  const bool atParagraphStart = from == 0 || EndsParagraph(stream->GetWord(from - 1));
  if (atParagraphStart && stream->ParseItemNumber(to + 1, convention, dotted, item)) return true;
  if (from == 0 && stream->ParseItemNumber(0, convention, dotted, item)) return true;
  // Starts one word early, because a paragraph end just before the range puts an item at its first
  // word. For 6..8 the ends looked at are 5 to 8 and the numbers 6 to 9.
  for (std::int32_t i = std::max<std::int32_t>(from - 1, 0); i <= to; ++i)
    if (EndsParagraph(stream->GetWord(i)) &&
        stream->ParseItemNumber(i + 1, convention, dotted, item))
      return true;
  return false;
}

bool ContentTyping::RenumberCheck(std::int32_t from, std::int32_t to) {
  if (!view.GetTypingRules().autoFootnote || !view.IsOutlineField()) return false;
  return RenumberFrom(view.caretPlace.kind, view.caretPlace.text, from, to);
}

void ContentTyping::RenumberStream(int kind, BaseTextStream* stream, bool affected) {
  if (!affected || stream == nullptr || kind == ContentEditView::kLineStream) return;
  const TypingRules rules = view.GetTypingRules();
  // The caret index is passed and taken back just for the caret's own text; for another stream 0
  // stands in and the result is dropped.
  const std::int32_t caret = stream->RenumberItems(
      stream == view.caretPlace.text ? view.caretPlace.index : 0, view.GetFootnoteConvention(),
      rules.extendFootnote, rules.autoShrink, view.GetContentFonts());
  if (stream == view.caretPlace.text) view.caretPlace.index = caret;
}

void ContentTyping::RenumberAfterEdit(bool affected) {
  RenumberStream(view.caretPlace.kind, view.caretPlace.text, affected);
}

void ContentTyping::RenumberAfterInsert(std::int32_t at, std::int32_t count) {
  if (!view.GetTypingRules().autoFootnote || count <= 0 || view.caretPlace.text == nullptr ||
      !view.IsOutlineField())
    return;
  if (at < 0 || at >= view.caretPlace.text->GetCount()) return;
  const int convention = view.GetFootnoteConvention();
  const bool dotted = view.GetTypingRules().extendFootnote;
  ItemNumber item;
  bool affected = false;
  // At a paragraph start the number may be in the new words or be an old one pushed behind them: 2
  // words inserted at 0 move a number from 0 to 2.
  if (at == 0 || EndsParagraph(view.caretPlace.text->GetWord(at - 1)))
    affected = view.caretPlace.text->ParseItemNumber(at, convention, dotted, item) ||
               view.caretPlace.text->ParseItemNumber(at + count, convention, dotted, item);
  // Each paragraph end among the new words opens a paragraph behind it, whose number would then be
  // out of order; the first hit is enough.
  for (std::int32_t i = at; i < at + count && !affected; ++i)
    affected = EndsParagraph(view.caretPlace.text->GetWord(i)) &&
               view.caretPlace.text->ParseItemNumber(i + 1, convention, dotted, item);
  RenumberAfterEdit(affected);
}

// --- the view's side -----------------------------------------------------------------------------

ContentTyping& ContentEditView::Typing() {
  // Made at first use and kept, so later calls share one object.
  if (typing == nullptr) typing = std::make_unique<ContentTyping>(*this);
  return *typing;
}

void ContentEditView::InsertTextAtCaret(const char* text) { Typing().InsertTextAtCaret(text); }

void ContentEditView::SetInsertMode(bool on) {
  // Set before the status pane is refreshed, since the pane's text is chosen from this flag.
  insertMode = on;
  ShowInsertMode();
}

void ContentEditView::ShowInsertMode() { ShowStatus(kInsertPane, insertMode ? "插入" : "覆蓋"); }

void ContentEditView::AfterTextChange() { Typing().AfterTextChange(); }

void ContentEditView::RefreshOleObjects() { Typing().RefreshOleObjects(); }

ContentEditView::KeyResult ContentEditView::ActOnKey(int character, KeyCode keyCode) {
  return Typing().ActOnKey(character, keyCode);
}

void ContentEditView::FinishKey(KeyResult result) { Typing().FinishKey(result); }

void ContentEditView::FollowCaret(std::int32_t before, int moveKind) {
  Typing().FollowCaret(before, moveKind);
}
