/*
 * Carries out the view's text format commands, from fonts, style and colour to layout, spacing,
 * indents and cell margins. Apart from CmBlockAttributes, a command must pass StartFormatCommand
 * before it changes anything. One that sets a value puts it in view.insertion and
 * view.repeatRecord first and gives it to the text at the caret last. Character formats reach the
 * text through ApplyCharacterFormat and single layout values mainly through ApplyLayout; both open
 * the undo record before they touch the text. With no text at the caret, a value can still stay in
 * view.insertion for later text.
 */
#include "editor/ui/ContentFormatCommands.h"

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

// `insertion.direction` packs two things: the rotation in its low nine bits, which hold 0 to 511
// and so a full turn in degrees, and bold in bit 11. Code that changes one must leave the other as
// it is.
constexpr int kBoldBit = 0x800;
constexpr int kAngleBits = 0x1FF;

/// A frame text or a figure's text takes a writing direction; with `convert` its punctuation
/// takes the forms of that direction.
template <class Text>
void TurnText(Text& text, int direction, bool convert) {
  // ConvertPunctuationForDirection is given no direction, so the text must have the new one before
  // the call. Its range includes the last word, hence the count less one.
  text.SetDirection(direction);
  if (convert) text.ConvertPunctuationForDirection(0, text.GetCount() - 1);
}

}  // namespace

// --- the tool bar's boxes -----------------------------------------------------------------------

void ContentFormatCommands::TakeFontBox(int box) {
  std::string face;
  // Without a text from the box nothing changes: neither the insertion format nor the stored
  // repeat.
  if (!EditorHost::Current().GetToolBoxText(box, face)) return;
  const bool chinese = box == cmd::kChineseFontBox;
  const int index = chinese
                        ? FaceIndexOf(GetChineseFontTable(), GetChineseFontCount(), face.c_str())
                        : FaceIndexOf(GetFontTable(), GetFontCount(), face.c_str());
  // A name no font of the table has would give the words an index no font stands for: the
  // format stays, and the box shows the current face again.
  if (index < 0) {
    view.SyncFontBoxes();
    return;
  }
  (chinese ? view.insertion.chineseFont : view.insertion.englishFont) = index;
  // The first value says which face the record holds: 1 for the Chinese font, 2 for the English
  // one, with the index second. CmFontFaces stores 0 and then both indexes, so the Chinese font 4
  // is {1, 4} here and {0, 4, 7} there beside the English font 7.
  StoreRepeat(cmd::kFontFaces, {chinese ? 1 : 2, index});
  view.SyncFontBoxes();
  ApplyCharacterFormat(
      [chinese, index](BaseTextStream& text) {
        if (chinese)
          text.SetSelectionChineseFont(index);
        else
          text.SetSelectionAsciiFont(index);
      },
      false);
}

void ContentFormatCommands::CmChineseFontBox() {
  if (StartFormatCommand()) TakeFontBox(cmd::kChineseFontBox);
}

void ContentFormatCommands::CmAsciiFontBox() {
  if (StartFormatCommand()) TakeFontBox(cmd::kAsciiFontBox);
}

void ContentFormatCommands::CmSizeBox() {
  if (!StartFormatCommand()) return;
  std::string typed;
  if (!EditorHost::Current().GetToolBoxText(cmd::kSizeBox, typed)) return;
  // The focus stays in the box: every typed change applies at once.
  const int size = SizeOfBoxNumber(SizeBoxNumber(typed.c_str()));
  // SyncSizeBox is not called here, because it could replace the text of the box while the number
  // is still being typed.
  view.insertion.size = size;
  StoreRepeat(cmd::kFontSize, {size});
  ApplyCharacterFormat([size](BaseTextStream& text) { text.SetSelectionSize(size); }, true);
}

// --- character format ----------------------------------------------------------------------------

bool ContentFormatCommands::StartFormatCommand() {
  // A locked view refuses the command before its mode is touched. Callers must stop on false.
  if (view.IsLocked()) return false;
  // The switch to text editing comes before any dialog opens, so it stays in force even when the
  // dialog is then cancelled.
  view.SetMode(cmd::kTextEditing);
  return true;
}

// The whole record is replaced, so no value, colour or flag of the previous command lingers in it.
// Fields beyond the six values, such as the colours and the layout flags, must therefore be set
// after this call.
void ContentFormatCommands::StoreRepeat(int command, std::initializer_list<int> values) {
  view.repeatRecord = RepeatRecord{};
  view.repeatRecord.command = command;
  int* slots[] = {&view.repeatRecord.value1, &view.repeatRecord.value2, &view.repeatRecord.value3,
                  &view.repeatRecord.value4, &view.repeatRecord.value5, &view.repeatRecord.value6};
  int i = 0;
  // Callers pass at most six values, one for each slot; slots without a value keep the defaults of
  // RepeatRecord.
  for (int value : values) *slots[i++] = value;
}

// Gives the text at the caret the insertion format for new words and runs `onBlock` on the marked
// words, if there are any. Callers must have updated view.insertion already, since the default
// format is read from there.
void ContentFormatCommands::ApplyCharacterFormat(
    const std::function<void(BaseTextStream&)>& onBlock, bool showCaret) {
  if (view.caretPlace.text == nullptr) return;  // the value waits for the next text
  // The pending block is taken over before HasSelection is asked below, and the undo record is
  // opened before the first change to the text.
  view.TakePendingSelection();
  view.RecordTextUndo();
  // A result of 0 or more overrides the chosen English font, but only in the default format: with
  // 3 fixed and 5 chosen, new words get 3. A negative result leaves the choice in force.
  const int fixed = view.FixedEnglishFont();
  view.caretPlace.text->SetDefaultFormat(
      view.insertion.chineseFont, fixed >= 0 ? fixed : view.insertion.englishFont,
      view.insertion.size, view.insertion.scale, view.insertion.style, view.insertion.direction,
      view.insertion.colour);
  view.MarkModified();
  if (showCaret) view.ShowCaret(false);
  // With nothing marked only the default format has changed, so AfterTextChange is not needed; the
  // document was marked as modified above.
  if (!view.caretPlace.text->HasSelection()) return;
  onBlock(*view.caretPlace.text);
  view.AfterTextChange();
}

void ContentFormatCommands::CmFontAll() {
  if (!StartFormatCommand()) return;
  // The dialog writes straight into the insertion attributes through this reference, not into
  // copies as in CmFontFaces, so there is nothing to copy back afterwards.
  InsertionAttributes& a = view.insertion;
  if (!RunFontTypeSelector(&view, &a.chineseFont, &a.englishFont, &a.size, &a.scale, &a.style,
                           &a.direction))
    return;
  StoreRepeat(cmd::kFontAll, {a.chineseFont, a.englishFont, a.size, a.scale, a.style, a.direction});
  view.SyncFontBoxes();
  view.SyncSizeBox();
  // Capturing `a` by reference is sound because ApplyCharacterFormat runs the function before it
  // returns and does not keep it.
  ApplyCharacterFormat(
      [&a](BaseTextStream& text) {
        text.SetSelectionFonts(a.chineseFont, a.englishFont);
        text.SetSelectionFormat(a.size, a.scale, a.style, a.direction);
      },
      true);
}

void ContentFormatCommands::CmFontFaces() {
  if (!StartFormatCommand()) return;
  // The dialog works on copies, so a cancelled choice leaves the insertion fonts alone.
  int chinese = view.insertion.chineseFont, english = view.insertion.englishFont;
  if (!RunSimpleFontTypeSelector(&view, &chinese, &english)) return;
  view.insertion.chineseFont = chinese;
  view.insertion.englishFont = english;
  StoreRepeat(cmd::kFontFaces, {0, chinese, english});
  view.SyncFontBoxes();
  ApplyCharacterFormat(
      [chinese, english](BaseTextStream& text) { text.SetSelectionFonts(chinese, english); },
      false);
}

void ContentFormatCommands::CmFontSize() {
  if (!StartFormatCommand()) return;
  int size = view.insertion.size;
  if (!RunFontSizeSelector(&view, &size)) return;
  view.insertion.size = size;
  StoreRepeat(cmd::kFontSize, {size});
  // The size came from the dialog, so the box may still show the old number. SyncSizeBox writes to
  // it only when the two differ.
  view.SyncSizeBox();
  ApplyCharacterFormat([size](BaseTextStream& text) { text.SetSelectionSize(size); }, true);
}

void ContentFormatCommands::CmFontScale() {
  if (!StartFormatCommand()) return;
  int scale = view.insertion.scale;
  if (!RunFontPressRateSelector(&view, &scale)) return;
  view.insertion.scale = scale;
  StoreRepeat(cmd::kFontScale, {scale});
  ApplyCharacterFormat([scale](BaseTextStream& text) { text.SetSelectionScale(scale); }, false);
}

// Slant and bold toggle from the insertion attributes, so that mixed marked words all take
// the one new state.
void ContentFormatCommands::CmSlant() {
  if (!StartFormatCommand()) return;
  const int angle = ToggledSlant(view.insertion.style);
  view.insertion.style = StyleWithSlant(view.insertion.style, angle);
  // The record keeps the angle that was reached, not the mere fact of a toggle.
  StoreRepeat(cmd::kFontSlant, {angle});
  ApplyCharacterFormat([angle](BaseTextStream& text) { text.SetSelectionSlant(angle); }, false);
}

void ContentFormatCommands::CmBold() {
  if (!StartFormatCommand()) return;
  // The exclusive or flips bit 11 alone and keeps the angle: 0x05A, which is 90 degrees, becomes
  // 0x85A with `bold` 0x800, and a second command brings back 0x05A with `bold` 0.
  view.insertion.direction ^= kBoldBit;
  const int bold = view.insertion.direction & kBoldBit;
  // The record holds the mask and then the bits, the same pair SetSelectionDirectionBits takes.
  // CmRotation stores its angle in the same form.
  StoreRepeat(cmd::kFontBold, {kBoldBit, bold});
  ApplyCharacterFormat(
      [bold](BaseTextStream& text) { text.SetSelectionDirectionBits(kBoldBit, bold); }, false);
}

void ContentFormatCommands::CmRotation() {
  if (!StartFormatCommand()) return;
  std::int32_t answer = view.insertion.direction & kAngleBits;
  if (!InputInteger(&view, answer, -30000, 30000, "字形順時針旋轉角度：", "度", "設定字形旋轉角度"))
    return;
  const int angle = NormalizedRotation(answer);
  // Clearing the nine angle bits first keeps bold: 0x85A with a new angle of 45 becomes 0x800 and
  // then 0x82D. The normalized angle must fit in those nine bits, or it would spill into the
  // others.
  view.insertion.direction = (view.insertion.direction & ~kAngleBits) | angle;
  StoreRepeat(cmd::kFontRotation, {kAngleBits, angle});
  ApplyCharacterFormat(
      [angle](BaseTextStream& text) { text.SetSelectionDirectionBits(kAngleBits, angle); }, false);
}

void ContentFormatCommands::CmTextColour() {
  if (!StartFormatCommand()) return;
  std::uint32_t colour = view.insertion.colour;
  if (!ChooseColour(&view, colour, "選擇文字顏色")) return;
  view.insertion.colour = colour;
  StoreRepeat(cmd::kFontColour, {});
  // The colours have fields of their own and can only be filled in now, since StoreRepeat has just
  // replaced the whole record.
  view.repeatRecord.colour = static_cast<int>(colour);
  view.repeatRecord.colour2 = static_cast<int>(view.insertion.backColour);
  // SetSelectionColors takes both colours, so the marked words are given the insertion's
  // background colour along with the new text colour.
  const std::uint32_t back = view.insertion.backColour;
  ApplyCharacterFormat(
      [colour, back](BaseTextStream& text) { text.SetSelectionColors(colour, back); }, false);
}

void ContentFormatCommands::CmBlockAttributes() {
  // A view that may not change its text keeps its words' attributes too.
  if (view.IsLocked() || view.caretPlace.text == nullptr || !view.caretPlace.text->HasSelection())
    return;
  std::int32_t start = 0, end = 0;
  view.caretPlace.text->GetSelection(start, end);
  // The dialog starts from the first marked word, and its answer goes to the whole selection, so
  // words with differing attributes end up alike. Neither view.insertion nor the repeat record
  // takes part.
  const BaseWord* first = view.caretPlace.text->GetWord(start);
  if (first == nullptr) return;
  int attributes = first->GetBlockAttr();
  int shade = first->GetShade();
  int shadeColour = static_cast<int>(first->GetShadeColor());
  if (!RunBlockAttrbSelector(&view, &attributes, &shade, &shadeColour)) return;
  view.caretPlace.text->SetSelectionBlockAttr(attributes, shade,
                                              static_cast<std::uint32_t>(shadeColour));
  // The words' boxes are the changed rectangle; the layout itself stays.
  view.Typing().RelayoutCaretText();
}

// --- layout --------------------------------------------------------------------------------------

FrameText* ContentFormatCommands::CaretFrameText() const {
  // The kind is tested before the cast because static_cast checks nothing: a figure's LineText
  // would otherwise be used as a FrameText. The result is also null when the caret has no text.
  if (!view.caretPlace.InFieldText() && !view.caretPlace.InCellText()) return nullptr;
  return static_cast<FrameText*>(view.caretPlace.text);
}

// Runs the one target that fits the kind of text at the caret, in the order field, cell, line. An
// empty target means that this kind does not take the value.
void ContentFormatCommands::ApplyLayout(const LayoutTargets& targets, bool pending) {
  if (view.caretPlace.text == nullptr) return;  // only the attribute changes
  if (pending) view.TakePendingSelection();
  // For the placement, given as {{}, cell, {}}, a caret in a field yields false here. The return
  // below then comes before any undo record is opened, and the value stays only in view.insertion
  // and the repeat record.
  const bool applies = view.caretPlace.InFieldText()  ? static_cast<bool>(targets.field)
                       : view.caretPlace.InCellText() ? static_cast<bool>(targets.cell)
                                                      : static_cast<bool>(targets.line);
  if (!applies) return;  // this kind of text keeps the value elsewhere
  view.RecordTextUndo();
  if (view.caretPlace.InFieldText())
    targets.field(*CaretFrameText());
  else if (view.caretPlace.InCellText())
    targets.cell(*CaretFrameText());
  else
    targets.line(*static_cast<LineText*>(view.caretPlace.text));
  view.AfterTextChange();
}

// Serves the commands that pick one value from a group of menu items. `pending` says whether a
// block that is still pending is to be taken over before the change.
void ContentFormatCommands::ApplyLayoutChoice(int command, int first,
                                              int InsertionAttributes::*value,
                                              const LayoutTargets& targets, bool pending) {
  if (!StartFormatCommand()) return;
  // The value is the command's place in its group, so the ids must run without gaps in the order
  // of the values: `first` + 2 means 2. It must be set before ApplyLayout, because the targets
  // read it from view.insertion when they run.
  view.insertion.*value = command - first;
  // No value is stored, as the command number already carries it.
  StoreRepeat(command, {});
  ApplyLayout(targets, pending);
}

void ContentFormatCommands::ApplyLayoutToggle(int command, bool InsertionAttributes::*flag,
                                              const LayoutTargets& targets) {
  if (!StartFormatCommand()) return;
  // The new state is the opposite of the insertion attribute, whatever the text at the caret has
  // now.
  const bool on = !(view.insertion.*flag);
  view.insertion.*flag = on;
  // A toggle's command number does not tell which state was reached, so the record keeps it as 1
  // or 0.
  StoreRepeat(command, {on ? 1 : 0});
  ApplyLayout(targets, false);
}

// Sets the text's own alignment and then that of the marked part; with nothing marked, the place
// at the caret index takes it instead.
void ContentFormatCommands::SetFrameLineAlign(FrameText& text, int value) {
  text.SetLineAlign(value);
  if (text.HasSelection())
    text.SetSelectionLineAlign(value);
  else
    text.SetLineAlignAt(view.caretPlace.index, value);
}

void ContentFormatCommands::SetFrameSmallAlign(FrameText& text, int value) {
  // Unlike SetFrameLineAlign, this has no branch for the caret: without marked words only the
  // text's own value is meant to change.
  text.SetSmallAlign(value);
  text.SetSelectionSmallAlign(value);
}

void ContentFormatCommands::CmDirection(int command) {
  // The typing rule is read once and captured by value. The insertion direction is read only
  // inside the targets, after ApplyLayoutChoice has set it.
  const bool convert = view.GetTypingRules().autoAdjustBracket;
  auto frame = [this, convert](FrameText& text) {
    TurnText(text, view.insertion.frameDirection, convert);
  };
  auto line = [this, convert](LineText& text) {
    TurnText(text, view.insertion.frameDirection, convert);
  };
  // A field takes its direction from its paper's frame.
  ApplyLayoutChoice(command, cmd::kFirstDirection, &InsertionAttributes::frameDirection,
                    {{}, frame, line}, false);
}

void ContentFormatCommands::CmPlacement(int command) {
  auto cell = [this](FrameText& text) { text.SetPlacement(view.insertion.placement); };
  ApplyLayoutChoice(command, cmd::kFirstPlacement, &InsertionAttributes::placement, {{}, cell, {}},
                    false);
}

void ContentFormatCommands::CmLineAlign(int command) {
  auto frame = [this](FrameText& text) { SetFrameLineAlign(text, view.insertion.lineAlignment); };
  auto line = [this](LineText& text) { text.SetLineAlign(view.insertion.lineAlignment); };
  // `pending` is true because the alignment is also meant for marked words, so a pending block has
  // to become part of the text's selection first.
  ApplyLayoutChoice(command, cmd::kFirstLineAlignment, &InsertionAttributes::lineAlignment,
                    {frame, frame, line}, true);
}

void ContentFormatCommands::CmEnglishBreak(int command) {
  auto frame = [this](FrameText& text) { text.SetEnglishBreak(view.insertion.englishBreak); };
  ApplyLayoutChoice(command, cmd::kFirstEnglishBreak, &InsertionAttributes::englishBreak,
                    {frame, frame, {}}, false);
}

void ContentFormatCommands::CmSmallAlign(int command) {
  auto frame = [this](FrameText& text) { SetFrameSmallAlign(text, view.insertion.smallAlignment); };
  auto line = [this](LineText& text) {
    text.SetSmallAlign(view.insertion.smallAlignment);
    text.SetSelectionSmallAlign(view.insertion.smallAlignment);
  };
  ApplyLayoutChoice(command, cmd::kFirstSmallAlignment, &InsertionAttributes::smallAlignment,
                    {frame, frame, line}, true);
}

void ContentFormatCommands::CmLineOffset(int command) {
  // The marked words take the offset; new words take it always.
  auto frame = [this](FrameText& text) {
    text.SetSelectionLineOffset(view.insertion.lineOffset);
    text.SetLineOffset(view.insertion.lineOffset);
  };
  // This is worked out before ApplyLayoutChoice switches the mode. Either a pending block or a
  // selection in the caret's text counts; with neither, TakePendingSelection is not called.
  const bool marked = view.pendingBlock.text != nullptr ||
                      (view.caretPlace.text != nullptr && view.caretPlace.text->HasSelection());
  ApplyLayoutChoice(command, cmd::kFirstLineOffset, &InsertionAttributes::lineOffset,
                    {frame, frame, {}}, marked);
}

void ContentFormatCommands::CmRotationMode(int command) {
  auto line = [this](LineText& text) { text.SetRotationMode(view.insertion.rotationMode); };
  // Only a figure's text has a target. With the caret in a field or cell the choice is kept for
  // later text and no undo record is opened.
  ApplyLayoutChoice(command, cmd::kFirstLineTextRotation, &InsertionAttributes::rotationMode,
                    {{}, {}, line}, false);
}

void ContentFormatCommands::CmGradualSize() {
  auto line = [this](LineText& text) { text.SetGradualSize(view.insertion.gradualSize); };
  ApplyLayoutToggle(cmd::kGradedSizes, &InsertionAttributes::gradualSize, {{}, {}, line});
}

void ContentFormatCommands::CmGradualScale() {
  auto line = [this](LineText& text) { text.SetGradualScale(view.insertion.gradualScale); };
  ApplyLayoutToggle(cmd::kGradedScales, &InsertionAttributes::gradualScale, {{}, {}, line});
}

void ContentFormatCommands::CmTurnEnglish() {
  auto frame = [this](FrameText& text) { text.SetTurnEnglish(view.insertion.turnEnglish); };
  auto line = [this](LineText& text) { text.SetTurnEnglish(view.insertion.turnEnglish); };
  // All three kinds of text take this toggle, unlike the graded sizes and scales, which are for a
  // figure's text alone.
  ApplyLayoutToggle(cmd::kTurnVerticalAscii, &InsertionAttributes::turnEnglish,
                    {frame, frame, line});
}

void ContentFormatCommands::CmShrinkToFit() {
  auto cell = [this](FrameText& text) { text.SetShrinkToFit(view.insertion.shrinkToFit); };
  ApplyLayoutToggle(cmd::kShrinkToFit, &InsertionAttributes::shrinkToFit, {{}, cell, {}});
}

void ContentFormatCommands::CmOneLine() {
  // Given to cells only; a field has no target for it, which matches ApplyLayoutAll, where one
  // line per frame is set inside the cell branch.
  auto cell = [this](FrameText& text) { text.SetOneLine(view.insertion.oneLine); };
  ApplyLayoutToggle(cmd::kOneLinePerFrame, &InsertionAttributes::oneLine, {{}, cell, {}});
}

void ContentFormatCommands::CmAvoidEdgePunct() {
  auto frame = [this](FrameText& text) {
    text.SetAvoidEdgePunct(view.insertion.avoidEdgePunctuation);
  };
  ApplyLayoutToggle(cmd::kAvoidEdgePunctuation, &InsertionAttributes::avoidEdgePunctuation,
                    {frame, frame, {}});
}

void ContentFormatCommands::CmWidowControl() {
  auto frame = [this](FrameText& text) { text.SetWidowControl(view.insertion.avoidWidows); };
  ApplyLayoutToggle(cmd::kWidowControl, &InsertionAttributes::avoidWidows, {frame, frame, {}});
}

void ContentFormatCommands::CmDigitAlign() {
  auto frame = [this](FrameText& text) { text.SetDigitAlign(view.insertion.alignDigits); };
  ApplyLayoutToggle(cmd::kAlignDigits, &InsertionAttributes::alignDigits, {frame, frame, {}});
}

// StartFormatCommand is asked last, so a caret outside a cell does not cause a switch of the mode.
void ContentFormatCommands::CmNotPrinted() {
  // Only a cell's text can be kept off the paper.
  if (!view.caretPlace.InCellText() || view.caretPlace.text == nullptr || !StartFormatCommand())
    return;
  view.insertion.notPrinted = !view.insertion.notPrinted;
  StoreRepeat(cmd::kTextNotPrinted, {view.insertion.notPrinted ? 1 : 0});
  // This command opens its own undo record, as it does not go through ApplyLayout, and it ends
  // with MarkModified instead of AfterTextChange.
  view.RecordTextUndo();
  view.caretPlace.text->SetNotPrinted(view.insertion.notPrinted);
  view.MarkModified();
}

void ContentFormatCommands::CmLayoutAll() {
  if (!StartFormatCommand()) return;
  InsertionAttributes& a = view.insertion;
  int flags = PackLayoutFlags(a);
  // The six choices are edited as copies and the toggles as one packed number, so a cancelled
  // dialog changes nothing. The mask passed below depends on the kind of text at the caret.
  int values[6] = {a.frameDirection, a.placement,      a.lineAlignment,
                   a.englishBreak,   a.smallAlignment, a.rotationMode};
  if (!RunSelectTypeSet(&view, &values[0], &values[1], &values[2], &values[3], &values[4],
                        &values[5], &flags, LayoutItemMask(view.caretPlace.kind)))
    return;
  a.frameDirection = values[0];
  a.placement = values[1];
  a.lineAlignment = values[2];
  a.englishBreak = values[3];
  a.smallAlignment = values[4];
  a.rotationMode = values[5];
  // The attributes must be complete by here, since ApplyLayoutAll reads nothing but view.insertion
  // and the typing rules.
  UnpackLayoutFlags(flags, a);
  StoreRepeat(cmd::kLayoutAll, {values[0], values[1], values[2], values[3], values[4], values[5]});
  // The packed toggles are split over two fields: the low eight bits go here and bit 8 into
  // `flags2`. Flags of 0x1A5 are stored as 0xA5 and 1.
  view.repeatRecord.flags = static_cast<std::uint8_t>(flags & 0xFF);
  view.repeatRecord.flags2 = static_cast<std::uint8_t>(flags >> 8 & 1);
  // Without text at the caret the command ends here, with the attributes and the repeat record
  // already set.
  if (view.caretPlace.text == nullptr) return;
  view.TakePendingSelection();
  view.RecordTextUndo();
  ApplyLayoutAll();
  view.AfterTextChange();
}

// Expects text at the caret and an undo record already opened; the caller also has to call
// AfterTextChange when this returns.
void ContentFormatCommands::ApplyLayoutAll() {
  const InsertionAttributes& a = view.insertion;
  if (view.caretPlace.InLineText()) {
    auto& line = *static_cast<LineText*>(view.caretPlace.text);
    // The text is turned only when its direction really changes, so an unchanged direction does
    // not convert the punctuation again.
    if (line.GetDirection() != a.frameDirection)
      TurnText(line, a.frameDirection, view.GetTypingRules().autoAdjustBracket);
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
  // The line case has returned above, so the caret must be in a field or a cell here; for another
  // kind CaretFrameText would give null.
  FrameText& frame = *CaretFrameText();
  // Direction, placement, one line, shrinking and the print flag are set for cells only. What
  // follows this block applies to fields and cells alike.
  if (view.caretPlace.InCellText()) {
    if (frame.GetDirection() != a.frameDirection)
      TurnText(frame, a.frameDirection, view.GetTypingRules().autoAdjustBracket);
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

void ContentFormatCommands::CmMultiLineOn() {
  FrameText* text = CaretFrameText();
  // A figure's text gives null and is left alone, before the mode is switched.
  if (text == nullptr || !StartFormatCommand()) return;
  view.RecordTextUndo();
  // Without a selection the range is the caret alone: at index 12 both ends are 12. GetSelection
  // replaces both when words are marked.
  std::int32_t from = view.caretPlace.index, to = view.caretPlace.index;
  if (text->HasSelection()) text->GetSelection(from, to);
  // The check needs the range as it stands before the edit, so it is asked before MakeBlock and
  // its answer is used afterwards.
  const bool renumber = view.Typing().RenumberCheck(from, to);
  // Making the block can shift the words, so the caret takes the index that MakeBlock returns.
  view.caretPlace.index = text->MakeBlock(view.caretPlace.index);
  view.Typing().RenumberAfterEdit(renumber);
  view.AfterTextChange();
}

void ContentFormatCommands::CmMultiLineOff() {
  FrameText* text = CaretFrameText();
  if (text == nullptr || !StartFormatCommand()) return;
  view.RecordTextUndo();
  // The selection is asked for before SkipBlock edits the text, and it alone decides about the
  // renumbering; CmMultiLineOn asks RenumberCheck instead.
  const bool renumber = text->HasSelection();
  view.caretPlace.index = text->SkipBlock(view.caretPlace.index);
  view.Typing().RenumberAfterEdit(renumber);
  view.AfterTextChange();
}

void ContentFormatCommands::CmMultiLineSpacing() {
  if (!StartFormatCommand()) return;
  std::int32_t spacing = view.insertion.multiLineSpacing;
  if (!InputCentimetres(&view, spacing, 0, 10000, "多行行間距：")) return;
  // The lower bound is applied once more here, so that neither the attribute nor the record holds
  // a negative spacing.
  view.insertion.multiLineSpacing = std::max(spacing, 0);
  StoreRepeat(cmd::kMultiLineSpacing, {view.insertion.multiLineSpacing});
  auto frame = [this](FrameText& text) {
    text.SetMultiLineSpacing(view.insertion.multiLineSpacing);
  };
  ApplyLayout({frame, frame, {}}, false);
}

void ContentFormatCommands::CmMultiLineLimit() {
  if (!StartFormatCommand()) return;
  std::int32_t limit = view.insertion.multiLineLimit;
  if (!InputInteger(&view, limit, 10, 100, "行尾多行時的壓縮長平極限：", "％")) return;
  // The attribute, the record and the text all take the result of MultiLineLimitOf, not the number
  // as typed.
  view.insertion.multiLineLimit = MultiLineLimitOf(limit);
  StoreRepeat(cmd::kMultiLineScaleLimit, {view.insertion.multiLineLimit});
  auto frame = [this](FrameText& text) { text.SetMultiLineLimit(view.insertion.multiLineLimit); };
  ApplyLayout({frame, frame, {}}, false);
}

void ContentFormatCommands::CmSpacing() {
  if (!StartFormatCommand()) return;
  InsertionAttributes& a = view.insertion;
  // The dialog edits the three insertion spacings in place, and the targets below read them from
  // there.
  if (!RunSegLineInput(&view, &a.charSpacing, &a.lineSpacing, &a.paragraphSpacing)) return;
  StoreRepeat(cmd::kSpacing, {a.charSpacing, a.lineSpacing, a.paragraphSpacing});
  auto frame = [&a](FrameText& text) {
    text.SetCharSpacing(a.charSpacing);
    text.SetLineSpacing(a.lineSpacing);
    text.SetParagraphSpacing(a.paragraphSpacing);
  };
  // A figure's text takes the character spacing alone; line and paragraph spacing go to frame
  // texts.
  auto line = [&a](LineText& text) { text.SetCharSpacing(a.charSpacing); };
  ApplyLayout({frame, frame, line}, false);
}

void ContentFormatCommands::CmIndents() {
  // Unlike the spacing commands, this one needs text at the caret and does not merely set values
  // for later.
  if (view.caretPlace.text == nullptr || !StartFormatCommand()) return;
  int first = view.insertion.firstIndent, start = view.insertion.startIndent,
      end = view.insertion.endIndent;
  if (!RunLineShrinkWordInput(&view, &first, &start, &end)) return;
  view.insertion.firstIndent = first;
  view.insertion.startIndent = start;
  view.insertion.endIndent = end;
  StoreRepeat(cmd::kIndents, {first, start, end});
  auto frame = [this, first, start, end](FrameText& text) {
    // The first three calls set the text's own indents. The marked part then takes them too or,
    // with nothing marked, the paragraph at the caret.
    text.SetFirstIndent(first);
    text.SetStartIndent(start);
    text.SetEndIndent(end);
    if (text.HasSelection())
      text.SetSelectionIndents(first, start, end);
    else
      text.SetParagraphIndents(view.caretPlace.index, first, start, end);
  };
  // A figure's text has no paragraphs: its ends keep gaps instead.
  auto line = [start, end](LineText& text) {
    // The start and end indents become the counts at the two ends; the first indent has no
    // counterpart here and is not passed on.
    text.SetLeadCount(start);
    text.SetTailCount(end);
  };
  ApplyLayout({frame, frame, line}, true);
}

void ContentFormatCommands::CmCellMargins() {
  if (!view.caretPlace.InCellText() || view.caretPlace.cell == nullptr || !StartFormatCommand())
    return;
  InsertionAttributes& a = view.insertion;
  int left = a.cellMarginLeft, right = a.cellMarginRight, top = a.cellMarginTop,
      bottom = a.cellMarginBottom;
  if (!RunTextAreaInput(&view, &left, &right, &top, &bottom)) return;
  a.cellMarginLeft = left;
  a.cellMarginRight = right;
  a.cellMarginTop = top;
  a.cellMarginBottom = bottom;
  StoreRepeat(cmd::kCellTextMargins, {left, right, top, bottom});
  view.RecordTextUndo();
  // The outline is drawn inverted: drawing it again at the old place takes it off.
  view.InvertCellOutline(view.caretPlace.text);
  // The margins change between the two outline calls: the one above works with the old place, the
  // one at the end with the new layout.
  view.caretPlace.cell->SetMargins(left, right, top, bottom);
  view.AfterTextChange();
  // This call pairs with the one before SetMargins. A return added between them would leave the
  // outline off.
  view.InvertCellOutline(view.caretPlace.text);
}
