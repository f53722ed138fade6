// Character format and layout (typesetting) commands. Each changes the insertion attributes,
// which later text takes, and the caret's text: its format for new words, and the marked
// words when a block is marked. Every change is stored in the repeat record.
#include <algorithm>
#include <string>

#include "base/ui/ChooseColour.h"
#include "base/ui/IntegerInput.h"
#include "content/LineText.h"
#include "content/TableFrame.h"
#include "dialogs/ui/BlockAttrbSelector.h"
#include "dialogs/ui/FontPressRateSelector.h"
#include "dialogs/ui/FontSizeSelector.h"
#include "dialogs/ui/FontTypeSelector.h"
#include "dialogs/ui/LineShrinkWordInput.h"
#include "dialogs/ui/SegLineInput.h"
#include "dialogs/ui/SelectTypeSet.h"
#include "dialogs/ui/SimpleFontTypeSelector.h"
#include "dialogs/ui/TextAreaInput.h"
#include "editor/CommandIds.h"
#include "editor/FormatCommandRules.h"
#include "editor/ui/ContentEditView.h"
#include "editor/ui/ContentTyping.h"
#include "editor/ui/EditorHost.h"
#include "input/ui/DictionInputWindow.h"
#include "input/ui/SymbolPaletteWindow.h"
#include "render/FontTables.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"

namespace {

// Carries a format or layout choice from a command to the insertion attributes, the repeat record
// and the caret's text. Most commands pass StartFormatCommand, get their value from a dialog, a
// box or the command id, store it, and then call ApplyCharacterFormat or ApplyLayout. Those two
// read the attributes or run functions that read them, so the attributes must be set first. Layout
// commands give one function for each kind of text: field, cell and figure. FindFormatCommands
// ties the command ids to the handlers.
constexpr int kBoldBit = 0x800;
// The low nine bits of a direction value hold the angle, and the bold bit lies outside them, so
// either can change without the other. A value of 0x85A is bold (0x800) turned by 90 degrees
// (0x5A).
constexpr int kAngleBits = 0x1FF;

/// A frame text or a figure's text takes a writing direction; with `convert` its punctuation
/// takes the forms of that direction.
template <class Text>
void TurnText(Text& text, int direction, bool convert) {
  // The conversion is not told a direction, so the text must have its new one before the call. The
  // last index is the count less one; an empty text passes 0 and -1.
  text.SetDirection(direction);
  if (convert) text.ConvertPunctuationForDirection(0, text.GetCount() - 1);
}

}  // namespace

// --- the tool bar's boxes -----------------------------------------------------------------------

void ContentEditView::TakeFontBox(int box) {
  std::string face;
  if (!EditorHost::Current().GetToolBoxText(box, face)) return;
  // The box decides three things: which table the name is looked up in, which attribute takes the
  // index, and which of the marked words' two faces changes. The other face stays as it is.
  const bool chinese = box == kChineseFontBox;
  const int index = chinese
                        ? FaceIndexOf(GetChineseFontTable(), GetChineseFontCount(), face.c_str())
                        : FaceIndexOf(GetFontTable(), GetFontCount(), face.c_str());
  // A name no font of the table has would give the words an index no font stands for: the
  // format stays, and the box shows the current face again.
  if (index < 0) {
    SyncFontBoxes();
    return;
  }
  (chinese ? insertion.chineseFont : insertion.englishFont) = index;
  // The first value says what follows: 1 for a Chinese face, 2 for an English one, while
  // CmFontFaces stores 0 and then both. Index 5 from the Chinese box is stored as 1, 5.
  StoreRepeat(cmd::kFontFaces, {chinese ? 1 : 2, index});
  SyncFontBoxes();
  ApplyCharacterFormat(
      [chinese, index](BaseTextStream& text) {
        if (chinese)
          text.SetSelectionChineseFont(index);
        else
          text.SetSelectionAsciiFont(index);
      },
      false);
}

void ContentEditView::CmChineseFontBox() {
  if (StartFormatCommand()) TakeFontBox(kChineseFontBox);
}

void ContentEditView::CmAsciiFontBox() {
  if (StartFormatCommand()) TakeFontBox(kAsciiFontBox);
}

void ContentEditView::CmSizeBox() {
  if (!StartFormatCommand()) return;
  std::string typed;
  if (!EditorHost::Current().GetToolBoxText(kSizeBox, typed)) return;
  // The focus stays in the box: every typed change applies at once.
  const int size = SizeOfBoxNumber(SizeBoxNumber(typed.c_str()));
  insertion.size = size;
  StoreRepeat(cmd::kFontSize, {size});
  ApplyCharacterFormat([size](BaseTextStream& text) { text.SetSelectionSize(size); }, true);
}

// --- character format ----------------------------------------------------------------------------

bool ContentEditView::StartFormatCommand() {
  // The lock is tested before the mode changes, so a refused command leaves the view as it was,
  // and the handler must stop on false. Once accepted, the view stays in text editing even when
  // the dialog that follows is cancelled.
  if (IsLocked()) return false;
  SetMode(kTextEditing);
  return true;
}

// Starts from an empty record so that nothing of the previous command lingers, then fills the
// value slots in the order given. There are six slots, so a caller passes at most six values.
// Colours and flags have fields of their own, which callers must set after this call, or the reset
// would clear them.
void ContentEditView::StoreRepeat(int command, std::initializer_list<int> values) {
  repeatRecord = RepeatRecord{};
  repeatRecord.command = command;
  int* slots[] = {&repeatRecord.value1, &repeatRecord.value2, &repeatRecord.value3,
                  &repeatRecord.value4, &repeatRecord.value5, &repeatRecord.value6};
  int i = 0;
  for (int value : values) *slots[i++] = value;
}

// Expects the new value to be in the insertion attributes already, since the format for new words
// is built from them. `onBlock` runs only when words are marked, so it may use the selection calls
// without asking. The callers that set a size pass `showCaret` as true; the others pass false.
void ContentEditView::ApplyCharacterFormat(const std::function<void(BaseTextStream&)>& onBlock,
                                           bool showCaret) {
  if (caretPlace.text == nullptr) return;  // the value waits for the next text
  // A block still pending is taken before the undo step and before the HasSelection test below,
  // which decides whether any existing words change.
  TakePendingSelection();
  RecordTextUndo();
  // A fixed English font replaces the chosen one only in the format for new words; the attribute
  // and the marked words keep the choice. With fixed font 3 and chosen font 7, newly typed words
  // get 3 and the block gets 7.
  const int fixed = FixedEnglishFont();
  caretPlace.text->SetDefaultFormat(
      insertion.chineseFont, fixed >= 0 ? fixed : insertion.englishFont, insertion.size,
      insertion.scale, insertion.style, insertion.direction, insertion.colour);
  // The text counts as modified even with nothing marked, because its format for new words has
  // changed. AfterTextChange is kept for the case where existing words changed too.
  MarkModified();
  if (showCaret) ShowCaret(false);
  if (!caretPlace.text->HasSelection()) return;
  onBlock(*caretPlace.text);
  AfterTextChange();
}

void ContentEditView::CmFontAll() {
  if (!StartFormatCommand()) return;
  InsertionAttributes& a = insertion;
  if (!RunFontTypeSelector(this, &a.chineseFont, &a.englishFont, &a.size, &a.scale, &a.style,
                           &a.direction))
    return;
  StoreRepeat(cmd::kFontAll, {a.chineseFont, a.englishFont, a.size, a.scale, a.style, a.direction});
  SyncFontBoxes();
  SyncSizeBox();
  ApplyCharacterFormat(
      [&a](BaseTextStream& text) {
        text.SetSelectionFonts(a.chineseFont, a.englishFont);
        text.SetSelectionFormat(a.size, a.scale, a.style, a.direction);
      },
      true);
}

void ContentEditView::CmFontFaces() {
  if (!StartFormatCommand()) return;
  // The selector works on copies, so a cancelled dialog leaves both attributes untouched.
  int chinese = insertion.chineseFont, english = insertion.englishFont;
  if (!RunSimpleFontTypeSelector(this, &chinese, &english)) return;
  insertion.chineseFont = chinese;
  insertion.englishFont = english;
  StoreRepeat(cmd::kFontFaces, {0, chinese, english});
  SyncFontBoxes();
  ApplyCharacterFormat(
      [chinese, english](BaseTextStream& text) { text.SetSelectionFonts(chinese, english); },
      false);
}

void ContentEditView::CmFontSize() {
  if (!StartFormatCommand()) return;
  int size = insertion.size;
  if (!RunFontSizeSelector(this, &size)) return;
  insertion.size = size;
  StoreRepeat(cmd::kFontSize, {size});
  SyncSizeBox();
  ApplyCharacterFormat([size](BaseTextStream& text) { text.SetSelectionSize(size); }, true);
}

void ContentEditView::CmFontScale() {
  if (!StartFormatCommand()) return;
  int scale = insertion.scale;
  if (!RunFontPressRateSelector(this, &scale)) return;
  insertion.scale = scale;
  StoreRepeat(cmd::kFontScale, {scale});
  ApplyCharacterFormat([scale](BaseTextStream& text) { text.SetSelectionScale(scale); }, false);
}

// Slant and bold toggle from the insertion attributes, so that mixed marked words all take
// the one new state.
void ContentEditView::CmSlant() {
  if (!StartFormatCommand()) return;
  // The style value holds more than the slant, so the new angle is worked out from it and then put
  // back into it. The marked words receive the angle alone and keep the rest of their style.
  const int angle = ToggledSlant(insertion.style);
  insertion.style = StyleWithSlant(insertion.style, angle);
  StoreRepeat(cmd::kFontSlant, {angle});
  ApplyCharacterFormat([angle](BaseTextStream& text) { text.SetSelectionSlant(angle); }, false);
}

void ContentEditView::CmBold() {
  if (!StartFormatCommand()) return;
  insertion.direction ^= kBoldBit;
  // Either 0x800 or 0, never 1. It travels with its mask, so the marked words change this bit and
  // keep their angle. From 0x5A the toggle gives 0x85A and 0x800; the next one gives 0x5A and 0.
  const int bold = insertion.direction & kBoldBit;
  StoreRepeat(cmd::kFontBold, {kBoldBit, bold});
  ApplyCharacterFormat(
      [bold](BaseTextStream& text) { text.SetSelectionDirectionBits(kBoldBit, bold); }, false);
}

void ContentEditView::CmRotation() {
  if (!StartFormatCommand()) return;
  // The dialog opens with the angle alone, without the bold bit. It takes negative and large
  // answers, which are normalized before they reach the direction value.
  std::int32_t answer = insertion.direction & kAngleBits;
  if (!InputInteger(this, answer, -30000, 30000, "字形順時針旋轉角度：", "度", "設定字形旋轉角度"))
    return;
  const int angle = NormalizedRotation(answer);
  // The old angle is cleared before the new one is put in, or the bits of both would mix. From
  // 0x85A an angle of 180 (0xB4) gives 0x800 and then 0x8B4, still bold. The angle must fit the
  // mask, or it would disturb the bits above.
  insertion.direction = (insertion.direction & ~kAngleBits) | angle;
  StoreRepeat(cmd::kFontRotation, {kAngleBits, angle});
  ApplyCharacterFormat(
      [angle](BaseTextStream& text) { text.SetSelectionDirectionBits(kAngleBits, angle); }, false);
}

void ContentEditView::CmTextColour() {
  if (!StartFormatCommand()) return;
  std::uint32_t colour = insertion.colour;
  if (!ChooseColour(this, colour, "選擇文字顏色")) return;
  insertion.colour = colour;
  // Stored without values, and before the two colour fields are filled, because StoreRepeat clears
  // the whole record.
  StoreRepeat(cmd::kFontColour, {});
  repeatRecord.colour = static_cast<int>(colour);
  repeatRecord.colour2 = static_cast<int>(insertion.backColour);
  // SetSelectionColors takes both colours together, so the marked words also receive the back
  // colour of the insertion attributes, though only the text colour was chosen.
  const std::uint32_t back = insertion.backColour;
  ApplyCharacterFormat(
      [colour, back](BaseTextStream& text) { text.SetSelectionColors(colour, back); }, false);
}

void ContentEditView::CmBlockAttributes() {
  // A view that may not change its text keeps its words' attributes too.
  if (IsLocked() || caretPlace.text == nullptr || !caretPlace.text->HasSelection()) return;
  std::int32_t start = 0, end = 0;
  // The dialog opens with the attributes, shade and shade colour of the first marked word. On OK
  // the whole block takes the one answer, so words that differed before become alike.
  caretPlace.text->GetSelection(start, end);
  const BaseWord* first = caretPlace.text->GetWord(start);
  if (first == nullptr) return;
  int attributes = first->GetBlockAttr();
  int shade = first->GetShade();
  int shadeColour = static_cast<int>(first->GetShadeColor());
  if (!RunBlockAttrbSelector(this, &attributes, &shade, &shadeColour)) return;
  caretPlace.text->SetSelectionBlockAttr(attributes, shade,
                                         static_cast<std::uint32_t>(shadeColour));
  // The words' boxes are the changed rectangle; the layout itself stays.
  Typing().RelayoutCaretText();
}

// --- layout --------------------------------------------------------------------------------------

FrameText* ContentEditView::CaretFrameText() const {
  // The kind of the caret's place is what makes the cast valid: a field's and a cell's text are
  // frame texts, a figure's is a LineText. The result is null for a figure's text, and also when
  // the place has no text.
  if (!caretPlace.InFieldText() && !caretPlace.InCellText()) return nullptr;
  return static_cast<FrameText*>(caretPlace.text);
}

// An empty function in `targets` means that this kind of text does not take the setting. That is
// no failure: the attribute and the repeat record were changed by the caller and stay so.
// `pending` is true for settings that also go to marked words, so that a pending block is taken
// before the function runs.
void ContentEditView::ApplyLayout(const LayoutTargets& targets, bool pending) {
  if (caretPlace.text == nullptr) return;  // only the attribute changes
  if (pending) TakePendingSelection();
  // Asked before RecordTextUndo, so that a text that takes no change gets no undo step. Field and
  // cell are tested in the same order as in the dispatch below, and whatever is neither counts as
  // a figure's text; both places must keep to this.
  const bool applies = caretPlace.InFieldText()  ? static_cast<bool>(targets.field)
                       : caretPlace.InCellText() ? static_cast<bool>(targets.cell)
                                                 : static_cast<bool>(targets.line);
  if (!applies) return;  // this kind of text keeps the value elsewhere
  RecordTextUndo();
  if (caretPlace.InFieldText())
    targets.field(*CaretFrameText());
  else if (caretPlace.InCellText())
    targets.cell(*CaretFrameText());
  else
    targets.line(*static_cast<LineText*>(caretPlace.text));
  AfterTextChange();
}

void ContentEditView::ApplyLayoutChoice(int command, int first, int InsertionAttributes::*value,
                                        const LayoutTargets& targets, bool pending) {
  if (!StartFormatCommand()) return;
  // The distance from the family's first id is the value, so the ids must run without gaps in the
  // order of the values. A command two above kFirstLineAlignment sets the alignment to 2. The id
  // alone tells the choice, hence the record without values.
  insertion.*value = command - first;
  StoreRepeat(command, {});
  ApplyLayout(targets, pending);
}

void ContentEditView::ApplyLayoutToggle(int command, bool InsertionAttributes::*flag,
                                        const LayoutTargets& targets) {
  if (!StartFormatCommand()) return;
  // The new state comes from the insertion attribute, not from the caret's text, so a text that
  // differed from it takes the toggled attribute. The record keeps the state reached, 1 or 0,
  // rather than the fact of a toggle.
  const bool on = !(insertion.*flag);
  insertion.*flag = on;
  StoreRepeat(command, {on ? 1 : 0});
  ApplyLayout(targets, false);
}

void ContentEditView::SetFrameLineAlign(FrameText& text, int value) {
  text.SetLineAlign(value);
  // The text's own setting alone would not reach existing lines. The marked part takes the value,
  // or, with nothing marked, the place at the caret; `text` must therefore be the caret's own
  // text, as the index belongs to it.
  if (text.HasSelection())
    text.SetSelectionLineAlign(value);
  else
    text.SetLineAlignAt(caretPlace.index, value);
}

void ContentEditView::SetFrameSmallAlign(FrameText& text, int value) {
  text.SetSmallAlign(value);
  text.SetSelectionSmallAlign(value);
}

void ContentEditView::CmDirection(int command) {
  const bool convert = GetTypingRules().autoAdjustBracket;
  auto frame = [this, convert](FrameText& text) {
    // The attribute is read when the function runs, after ApplyLayoutChoice has stored the new
    // direction. Reading it while the function is being built would give the old one.
    TurnText(text, insertion.frameDirection, convert);
  };
  auto line = [this, convert](LineText& text) {
    TurnText(text, insertion.frameDirection, convert);
  };
  // A field takes its direction from its paper's frame.
  ApplyLayoutChoice(command, cmd::kFirstDirection, &InsertionAttributes::frameDirection,
                    {{}, frame, line}, false);
}

void ContentEditView::CmPlacement(int command) {
  auto cell = [this](FrameText& text) { text.SetPlacement(insertion.placement); };
  ApplyLayoutChoice(command, cmd::kFirstPlacement, &InsertionAttributes::placement, {{}, cell, {}},
                    false);
}

void ContentEditView::CmLineAlign(int command) {
  auto frame = [this](FrameText& text) { SetFrameLineAlign(text, insertion.lineAlignment); };
  auto line = [this](LineText& text) { text.SetLineAlign(insertion.lineAlignment); };
  // Field and cell share one function, since both are frame texts. The final true has a pending
  // block taken first, so that SetFrameLineAlign finds it marked.
  ApplyLayoutChoice(command, cmd::kFirstLineAlignment, &InsertionAttributes::lineAlignment,
                    {frame, frame, line}, true);
}

void ContentEditView::CmEnglishBreak(int command) {
  auto frame = [this](FrameText& text) { text.SetEnglishBreak(insertion.englishBreak); };
  ApplyLayoutChoice(command, cmd::kFirstEnglishBreak, &InsertionAttributes::englishBreak,
                    {frame, frame, {}}, false);
}

void ContentEditView::CmSmallAlign(int command) {
  auto frame = [this](FrameText& text) { SetFrameSmallAlign(text, insertion.smallAlignment); };
  auto line = [this](LineText& text) {
    text.SetSmallAlign(insertion.smallAlignment);
    text.SetSelectionSmallAlign(insertion.smallAlignment);
  };
  ApplyLayoutChoice(command, cmd::kFirstSmallAlignment, &InsertionAttributes::smallAlignment,
                    {frame, frame, line}, true);
}

void ContentEditView::CmLineOffset(int command) {
  // The marked words take the offset; new words take it always.
  auto frame = [this](FrameText& text) {
    text.SetSelectionLineOffset(insertion.lineOffset);
    text.SetLineOffset(insertion.lineOffset);
  };
  // Worked out before ApplyLayoutChoice changes the mode. A block still pending counts as marked,
  // although the caret's text does not show it as a selection yet; ApplyLayout then takes it, and
  // SetSelectionLineOffset can reach its words.
  const bool marked = pendingBlock.text != nullptr ||
                      (caretPlace.text != nullptr && caretPlace.text->HasSelection());
  ApplyLayoutChoice(command, cmd::kFirstLineOffset, &InsertionAttributes::lineOffset,
                    {frame, frame, {}}, marked);
}

void ContentEditView::CmRotationMode(int command) {
  auto line = [this](LineText& text) { text.SetRotationMode(insertion.rotationMode); };
  // Only a figure's text has this setting. With the caret in a field or a cell the choice is still
  // kept in the attribute and the record, but the text and its undo steps are left alone.
  ApplyLayoutChoice(command, cmd::kFirstLineTextRotation, &InsertionAttributes::rotationMode,
                    {{}, {}, line}, false);
}

void ContentEditView::CmGradualSize() {
  auto line = [this](LineText& text) { text.SetGradualSize(insertion.gradualSize); };
  ApplyLayoutToggle(cmd::kGradedSizes, &InsertionAttributes::gradualSize, {{}, {}, line});
}

void ContentEditView::CmGradualScale() {
  auto line = [this](LineText& text) { text.SetGradualScale(insertion.gradualScale); };
  ApplyLayoutToggle(cmd::kGradedScales, &InsertionAttributes::gradualScale, {{}, {}, line});
}

void ContentEditView::CmTurnEnglish() {
  auto frame = [this](FrameText& text) { text.SetTurnEnglish(insertion.turnEnglish); };
  auto line = [this](LineText& text) { text.SetTurnEnglish(insertion.turnEnglish); };
  ApplyLayoutToggle(cmd::kTurnVerticalAscii, &InsertionAttributes::turnEnglish,
                    {frame, frame, line});
}

void ContentEditView::CmShrinkToFit() {
  auto cell = [this](FrameText& text) { text.SetShrinkToFit(insertion.shrinkToFit); };
  // A cell setting only: in a field or a figure's text the flag still flips and is recorded, and
  // the caret's text stays as it is.
  ApplyLayoutToggle(cmd::kShrinkToFit, &InsertionAttributes::shrinkToFit, {{}, cell, {}});
}

void ContentEditView::CmOneLine() {
  auto cell = [this](FrameText& text) { text.SetOneLine(insertion.oneLine); };
  ApplyLayoutToggle(cmd::kOneLinePerFrame, &InsertionAttributes::oneLine, {{}, cell, {}});
}

void ContentEditView::CmAvoidEdgePunct() {
  auto frame = [this](FrameText& text) { text.SetAvoidEdgePunct(insertion.avoidEdgePunctuation); };
  ApplyLayoutToggle(cmd::kAvoidEdgePunctuation, &InsertionAttributes::avoidEdgePunctuation,
                    {frame, frame, {}});
}

void ContentEditView::CmWidowControl() {
  auto frame = [this](FrameText& text) { text.SetWidowControl(insertion.avoidWidows); };
  ApplyLayoutToggle(cmd::kWidowControl, &InsertionAttributes::avoidWidows, {frame, frame, {}});
}

void ContentEditView::CmDigitAlign() {
  auto frame = [this](FrameText& text) { text.SetDigitAlign(insertion.alignDigits); };
  ApplyLayoutToggle(cmd::kAlignDigits, &InsertionAttributes::alignDigits, {frame, frame, {}});
}

void ContentEditView::CmNotPrinted() {
  // Only a cell's text can be kept off the paper.
  if (!caretPlace.InCellText() || caretPlace.text == nullptr || !StartFormatCommand()) return;
  // The tests above come before the flip, so outside a cell neither the flag, the mode nor the
  // record changes. ApplyLayoutToggle would flip the flag there too, and it ends with
  // AfterTextChange, where this command only marks the content modified.
  insertion.notPrinted = !insertion.notPrinted;
  StoreRepeat(cmd::kTextNotPrinted, {insertion.notPrinted ? 1 : 0});
  RecordTextUndo();
  caretPlace.text->SetNotPrinted(insertion.notPrinted);
  MarkModified();
}

void ContentEditView::CmLayoutAll() {
  if (!StartFormatCommand()) return;
  InsertionAttributes& a = insertion;
  // The dialog works on the packed flags and a copy of the six choices. The attributes are written
  // only after OK, so cancelling changes nothing.
  int flags = PackLayoutFlags(a);
  int values[6] = {a.frameDirection, a.placement,      a.lineAlignment,
                   a.englishBreak,   a.smallAlignment, a.rotationMode};
  if (!RunSelectTypeSet(this, &values[0], &values[1], &values[2], &values[3], &values[4],
                        &values[5], &flags, LayoutItemMask(caretPlace.kind)))
    return;
  a.frameDirection = values[0];
  a.placement = values[1];
  a.lineAlignment = values[2];
  a.englishBreak = values[3];
  a.smallAlignment = values[4];
  a.rotationMode = values[5];
  UnpackLayoutFlags(flags, a);
  StoreRepeat(cmd::kLayoutAll, {values[0], values[1], values[2], values[3], values[4], values[5]});
  // The flags need nine bits, so the low eight go to one field and the ninth to the other: 0x105
  // is kept as 5 and 1. Both are written after StoreRepeat, which would clear them.
  repeatRecord.flags = static_cast<std::uint8_t>(flags & 0xFF);
  repeatRecord.flags2 = static_cast<std::uint8_t>(flags >> 8 & 1);
  if (caretPlace.text == nullptr) return;
  TakePendingSelection();
  RecordTextUndo();
  // No kind of text is turned away here, unlike in ApplyLayout, because ApplyLayoutAll picks the
  // settings that suit the caret's text.
  ApplyLayoutAll();
  AfterTextChange();
}

// Copies the insertion attributes to the caret's text, so they must be complete before the call,
// and the caller must have made sure that there is a text. Undo and the work after the change are
// the caller's too.
void ContentEditView::ApplyLayoutAll() {
  const InsertionAttributes& a = insertion;
  if (caretPlace.InLineText()) {
    auto& line = *static_cast<LineText*>(caretPlace.text);
    // The text is turned only when its direction differs, so punctuation is not converted again
    // when the dialog was confirmed for some other item.
    if (line.GetDirection() != a.frameDirection)
      TurnText(line, a.frameDirection, GetTypingRules().autoAdjustBracket);
    line.SetLineAlign(a.lineAlignment);
    line.SetSmallAlign(a.smallAlignment);
    line.SetSelectionSmallAlign(a.smallAlignment);
    line.SetRotationMode(a.rotationMode);
    line.SetTurnEnglish(a.turnEnglish);
    line.SetNotPrinted(a.notPrinted);
    line.SetGradualSize(a.gradualSize);
    line.SetGradualScale(a.gradualScale);
    return;
  }
  FrameText& frame = *CaretFrameText();
  // These settings belong to cells. A field is skipped because its direction comes from its
  // paper's frame, and the single commands for placement, one line, shrinking and printing leave a
  // field alone as well.
  if (caretPlace.InCellText()) {
    if (frame.GetDirection() != a.frameDirection)
      TurnText(frame, a.frameDirection, GetTypingRules().autoAdjustBracket);
    frame.SetPlacement(a.placement);
    frame.SetOneLine(a.oneLine);
    frame.SetShrinkToFit(a.shrinkToFit);
    frame.SetNotPrinted(a.notPrinted);
  }
  SetFrameLineAlign(frame, a.lineAlignment);
  frame.SetEnglishBreak(a.englishBreak);
  SetFrameSmallAlign(frame, a.smallAlignment);
  frame.SetTurnEnglish(a.turnEnglish);
  frame.SetAvoidEdgePunct(a.avoidEdgePunctuation);
  frame.SetWidowControl(a.avoidWidows);
  frame.SetDigitAlign(a.alignDigits);
}

// --- multi-line blocks, spacing, indents, margins ----------------------------------------------

void ContentEditView::CmMultiLineOn() {
  FrameText* text = CaretFrameText();
  if (text == nullptr || !StartFormatCommand()) return;
  RecordTextUndo();
  // With nothing marked the range is the caret's index twice, so RenumberCheck is asked about that
  // one place.
  std::int32_t from = caretPlace.index, to = caretPlace.index;
  if (text->HasSelection()) text->GetSelection(from, to);
  // Asked while the indexes still fit the text. MakeBlock may move the caret, which is why its
  // result becomes the new index, and the answer is kept for RenumberAfterEdit once the edit is
  // done.
  const bool renumber = Typing().RenumberCheck(from, to);
  caretPlace.index = text->MakeBlock(caretPlace.index);
  Typing().RenumberAfterEdit(renumber);
  AfterTextChange();
}

void ContentEditView::CmMultiLineOff() {
  FrameText* text = CaretFrameText();
  if (text == nullptr || !StartFormatCommand()) return;
  RecordTextUndo();
  // Taken before SkipBlock edits the text. Here a marked block alone decides about renumbering,
  // with no look at the range as in CmMultiLineOn.
  const bool renumber = text->HasSelection();
  caretPlace.index = text->SkipBlock(caretPlace.index);
  Typing().RenumberAfterEdit(renumber);
  AfterTextChange();
}

void ContentEditView::CmMultiLineSpacing() {
  if (!StartFormatCommand()) return;
  std::int32_t spacing = insertion.multiLineSpacing;
  if (!InputCentimetres(this, spacing, 0, 10000, "多行行間距：")) return;
  // The lower bound is held here as well as in the dialog, so the attribute, the record and the
  // text never get a negative spacing.
  insertion.multiLineSpacing = std::max(spacing, 0);
  StoreRepeat(cmd::kMultiLineSpacing, {insertion.multiLineSpacing});
  auto frame = [this](FrameText& text) { text.SetMultiLineSpacing(insertion.multiLineSpacing); };
  ApplyLayout({frame, frame, {}}, false);
}

void ContentEditView::CmMultiLineLimit() {
  if (!StartFormatCommand()) return;
  std::int32_t limit = insertion.multiLineLimit;
  if (!InputInteger(this, limit, 10, 100, "行尾多行時的壓縮長平極限：", "％")) return;
  // The result of MultiLineLimitOf, not the typed number, is what the record and the text receive.
  insertion.multiLineLimit = MultiLineLimitOf(limit);
  StoreRepeat(cmd::kMultiLineScaleLimit, {insertion.multiLineLimit});
  auto frame = [this](FrameText& text) { text.SetMultiLineLimit(insertion.multiLineLimit); };
  ApplyLayout({frame, frame, {}}, false);
}

void ContentEditView::CmSpacing() {
  if (!StartFormatCommand()) return;
  InsertionAttributes& a = insertion;
  if (!RunSegLineInput(this, &a.charSpacing, &a.lineSpacing, &a.paragraphSpacing)) return;
  StoreRepeat(cmd::kSpacing, {a.charSpacing, a.lineSpacing, a.paragraphSpacing});
  auto frame = [&a](FrameText& text) {
    text.SetCharSpacing(a.charSpacing);
    text.SetLineSpacing(a.lineSpacing);
    text.SetParagraphSpacing(a.paragraphSpacing);
  };
  // A figure's text takes the character spacing only; the line and paragraph spacings stay in the
  // attributes for frame texts.
  auto line = [&a](LineText& text) { text.SetCharSpacing(a.charSpacing); };
  ApplyLayout({frame, frame, line}, false);
}

void ContentEditView::CmIndents() {
  // Unlike the spacing commands, this one needs a text: without one no dialog opens and the
  // attributes stay.
  if (caretPlace.text == nullptr || !StartFormatCommand()) return;
  int first = insertion.firstIndent, start = insertion.startIndent, end = insertion.endIndent;
  if (!RunLineShrinkWordInput(this, &first, &start, &end)) return;
  insertion.firstIndent = first;
  insertion.startIndent = start;
  insertion.endIndent = end;
  StoreRepeat(cmd::kIndents, {first, start, end});
  auto frame = [this, first, start, end](FrameText& text) {
    text.SetFirstIndent(first);
    text.SetStartIndent(start);
    text.SetEndIndent(end);
    // The three calls above set the text's own indents; existing paragraphs need this step. Marked
    // paragraphs take them, or else the one at the caret. ApplyLayout is called with true below,
    // so a pending block is marked by the time this asks.
    if (text.HasSelection())
      text.SetSelectionIndents(first, start, end);
    else
      text.SetParagraphIndents(caretPlace.index, first, start, end);
  };
  // A figure's text has no paragraphs: its ends keep gaps instead.
  auto line = [start, end](LineText& text) {
    // The first-line indent has no counterpart here and is dropped: indents of 2, 1 and 3 give a
    // lead of 1 and a tail of 3.
    text.SetLeadCount(start);
    text.SetTailCount(end);
  };
  ApplyLayout({frame, frame, line}, true);
}

void ContentEditView::CmCellMargins() {
  if (!caretPlace.InCellText() || caretPlace.cell == nullptr || !StartFormatCommand()) return;
  InsertionAttributes& a = insertion;
  int left = a.cellMarginLeft, right = a.cellMarginRight, top = a.cellMarginTop,
      bottom = a.cellMarginBottom;
  if (!RunTextAreaInput(this, &left, &right, &top, &bottom)) return;
  a.cellMarginLeft = left;
  a.cellMarginRight = right;
  a.cellMarginTop = top;
  a.cellMarginBottom = bottom;
  StoreRepeat(cmd::kCellTextMargins, {left, right, top, bottom});
  RecordTextUndo();
  // The outline is drawn inverted: drawing it again at the old place takes it off.
  InvertCellOutline(caretPlace.text);
  // The margins must change between the two outline calls. Changed earlier, the first call would
  // invert the new place and leave the old outline standing. The second call waits for
  // AfterTextChange, so that it draws around the text as it is after the change.
  caretPlace.cell->SetMargins(left, right, top, bottom);
  AfterTextChange();
  InvertCellOutline(caretPlace.text);
}

// --- the response table --------------------------------------------------------------------------

void ContentEditView::FindFormatCommands() {
  const std::pair<unsigned, void (ContentEditView::*)()> plain[] = {
      {cmd::kFontAll, &ContentEditView::CmFontAll},
      {cmd::kFontFaces, &ContentEditView::CmFontFaces},
      {cmd::kFontSize, &ContentEditView::CmFontSize},
      {cmd::kFontScale, &ContentEditView::CmFontScale},
      {cmd::kFontSlant, &ContentEditView::CmSlant},
      {cmd::kFontBold, &ContentEditView::CmBold},
      {cmd::kFontRotation, &ContentEditView::CmRotation},
      {cmd::kFontColour, &ContentEditView::CmTextColour},
      {cmd::kBlockAttributes, &ContentEditView::CmBlockAttributes},
      {cmd::kChineseFontBox, &ContentEditView::CmChineseFontBox},
      {cmd::kAsciiFontBox, &ContentEditView::CmAsciiFontBox},
      {cmd::kSizeBox, &ContentEditView::CmSizeBox},
      {cmd::kLayoutAll, &ContentEditView::CmLayoutAll},
      {cmd::kGradedSizes, &ContentEditView::CmGradualSize},
      {cmd::kTurnVerticalAscii, &ContentEditView::CmTurnEnglish},
      {cmd::kShrinkToFit, &ContentEditView::CmShrinkToFit},
      {cmd::kOneLinePerFrame, &ContentEditView::CmOneLine},
      {cmd::kAvoidEdgePunctuation, &ContentEditView::CmAvoidEdgePunct},
      {cmd::kWidowControl, &ContentEditView::CmWidowControl},
      {cmd::kTextNotPrinted, &ContentEditView::CmNotPrinted},
      {cmd::kAlignDigits, &ContentEditView::CmDigitAlign},
      {cmd::kGradedScales, &ContentEditView::CmGradualScale},
      {cmd::kMultiLineOn, &ContentEditView::CmMultiLineOn},
      {cmd::kMultiLineOff, &ContentEditView::CmMultiLineOff},
      {cmd::kMultiLineSpacing, &ContentEditView::CmMultiLineSpacing},
      {cmd::kMultiLineScaleLimit, &ContentEditView::CmMultiLineLimit},
      {cmd::kSpacing, &ContentEditView::CmSpacing},
      {cmd::kIndents, &ContentEditView::CmIndents},
      {cmd::kCellTextMargins, &ContentEditView::CmCellMargins},
  };
  // The handler is copied into each response, because the table lives only as long as this method.
  for (const auto& [id, handler] : plain)
    Responses.AddCommand(id, [this, h = handler] { (this->*h)(); });
  // A run of ids, both ends included, that shares one handler; the handler gets the id and takes
  // its value from it.
  struct Family {
    unsigned first, last;
    void (ContentEditView::*handler)(int);
  };
  const Family families[] = {
      {cmd::kFirstDirection, cmd::kLastDirection, &ContentEditView::CmDirection},
      {cmd::kFirstPlacement, cmd::kLastPlacement, &ContentEditView::CmPlacement},
      {cmd::kFirstLineAlignment, cmd::kLastLineAlignment, &ContentEditView::CmLineAlign},
      {cmd::kFirstEnglishBreak, cmd::kLastEnglishBreak, &ContentEditView::CmEnglishBreak},
      {cmd::kFirstSmallAlignment, cmd::kLastSmallAlignment, &ContentEditView::CmSmallAlign},
      {cmd::kFirstLineOffset, cmd::kLastLineOffset, &ContentEditView::CmLineOffset},
      {cmd::kFirstLineTextRotation, cmd::kLastLineTextRotation, &ContentEditView::CmRotationMode},
  };
  // Each response holds its own copy of the id, so one handler can tell its commands apart. The
  // third id of the line alignment family calls CmLineAlign with that id, which becomes the value
  // 2 once the first id is subtracted.
  for (const Family& f : families)
    for (unsigned id = f.first; id <= f.last; ++id)
      Responses.AddCommand(id, [this, id, h = f.handler] { (this->*h)(static_cast<int>(id)); });
}
