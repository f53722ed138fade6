// The repeat's steps: the record on the selection, at a single repeat's point and over a
// region's cells, a text format on a whole cell, and the cell picks.
#include "editor/ui/ContentRepeat.h"

#include <algorithm>

#include "base/Error.h"
#include "content/BaseGraph.h"
#include "content/ConnectGraph.h"
#include "content/DocData.h"
#include "content/GraphData.h"
#include "content/GroupGraph.h"
#include "content/Table.h"
#include "content/TableDLine.h"
#include "content/TableFrame.h"
#include "content/TableHLine.h"
#include "content/TableList.h"
#include "content/TableVLine.h"
#include "editor/CommandIds.h"
#include "editor/RepeatCommand.h"
#include "editor/UndoFamily.h"
#include "editor/ui/ContentAdjustModes.h"
#include "editor/ui/ContentEditView.h"
#include "editor/ui/ContentTableModes.h"
#include "render/ImageData.h"
#include "render/ZVFile.h"
#include "text/FrameText.h"
#include "text/OleObject.h"

using repeat_command::Setting;
using repeat_command::Target;

// --- the record on the selection -----------------------------------------------------------------

void ContentRepeat::ApplyRepeat() {
  // Sends the record to the code for its kind of target, using what is selected now. Nothing here
  // checks the selection; that is left to the called methods.
  MouseToolState& tools = view.MouseTools();
  const RepeatRecord& repeatRecord = view.GetRepeatRecord();
  if (view.GetPageContent() == nullptr) return;
  switch (repeat_command::TargetOf(repeatRecord.command)) {
    case Target::Table:
      RepeatOnTable();
      break;
    case Target::AllTables:
      // The undo step is recorded here for the line distance, whereas RepeatOnTable and
      // RepeatOnCell record their own.
      view.RecordUndo(static_cast<unsigned>(repeatRecord.command));
      view.TableModes().ChangeLineDistance(tools.pairFirst, tools.pairSecond, repeatRecord.value1,
                                           repeatRecord.value2, repeatRecord.value3 != 0);
      break;
    // Lines, objects and images change as their adjustment modes change them.
    case Target::Line:
      static_cast<void>(view.AdjustModes().ApplyLineChange());
      break;
    case Target::Object:
    case Target::Image:
      static_cast<void>(view.AdjustModes().ApplyObjectChange());
      break;
    case Target::Cell:
      RepeatOnCell();
      break;
    case Target::CellName:
      static_cast<void>(view.RepeatCellName());
      break;
    case Target::None:
      break;
  }
}

// Each case tests its selection before it records the undo, so a repeat without a fitting
// selection leaves no empty undo step.
void ContentRepeat::RepeatOnTable() {
  ViewSelection& selection = view.Selection();
  MouseToolState& tools = view.MouseTools();
  const RepeatRecord& r = view.GetRepeatRecord();
  const unsigned command = static_cast<unsigned>(r.command);
  FontData* fonts = view.GetContentFonts();
  switch (r.command) {
    case cmd::kTableFrameStyle:
    case cmd::kTableCornerRadius:
      if (selection.table == nullptr) return;
      view.TableModes().RecordTableUndo(command, selection.table);
      // Both commands keep their single setting in value1; the command alone decides whether it is
      // a border style or a radius.
      if (r.command == cmd::kTableFrameStyle)
        selection.table->SetBorderStyle(r.value1);
      else
        selection.table->SetCornerRadius(r.value1);
      return;
    case cmd::kCellLeftDiagonal:
    case cmd::kCellRightDiagonal:
      if (selection.cell == nullptr) return;
      view.TableModes().RecordTableUndo(command, selection.cell->GetTable());
      static_cast<void>(
          view.TableModes().AddCellDiagonal(selection.cell, r.command == cmd::kCellLeftDiagonal));
      return;
    case cmd::kCutRuling:
      // A horizontal ruling is tried first, and the vertical one only when there is none. The undo
      // is recorded while the ruling is still whole.
      if (selection.hLine != nullptr) {
        view.TableModes().RecordTableUndo(command, selection.hLine->GetTable());
        // The middle of tools.region picks the segment to erase: for a region from x 100 to 300 it
        // is the one at x 200. A vertical ruling uses the middle in y instead.
        static_cast<void>(selection.hLine->GetTable()->EraseHSegmentAt(
            selection.hLine, (tools.region[0] + tools.region[2]) / 2, fonts));
      } else if (selection.vLine != nullptr) {
        view.TableModes().RecordTableUndo(command, selection.vLine->GetTable());
        static_cast<void>(selection.vLine->GetTable()->EraseVSegmentAt(
            selection.vLine, (tools.region[1] + tools.region[3]) / 2, fonts));
      }
      return;
    case cmd::kToggleRulingShown: {
      // `line` serves only to find the table for the undo record. ToggleHiddenLines gets all three
      // selected lines, whichever of them are null.
      BaseTableLine* line =
          selection.hLine != nullptr   ? static_cast<BaseTableLine*>(selection.hLine)
          : selection.vLine != nullptr ? static_cast<BaseTableLine*>(selection.vLine)
                                       : static_cast<BaseTableLine*>(selection.dLine);
      if (line == nullptr) return;
      view.TableModes().RecordTableUndo(command, line->GetTable());
      view.GetPageContent()->GetTables().ToggleHiddenLines(selection.hLine, selection.vLine,
                                                           selection.dLine);
      return;
    }
    default:
      // A triangle fill is made where it is chosen; a single repeat fills its own triangle.
      return;
  }
}

void ContentRepeat::RepeatOnCell() {
  ViewSelection& selection = view.Selection();
  CaretPlace& caretPlace = view.Caret();
  if (selection.cell == nullptr) return;
  // The undo covers this one cell's text stream instead of a whole table, since only the cell's
  // text format is to change.
  view.RecordUndo(ContentEditView::kTextEditing, ContentEditView::kCellStream, 0, selection.cell);
  ClearError();
  static_cast<void>(ApplyTextFormatToCell(selection.cell));
  static_cast<void>(ShowError());
  // An empty cell must survive while the caret is in it, or the caret would refer to a removed
  // cell.
  const bool edited = caretPlace.InCellText() && caretPlace.cell == selection.cell;
  if (selection.cell->IsEmpty() && !edited) {
    // RemoveCell makes the selected pointer stale, so the selection is cleared right after it. The
    // table is reached through the cell and must be fetched before the cell goes.
    selection.cell->GetTable()->RemoveCell(selection.cell);
    selection.cell = nullptr;
  } else if (caretPlace.text != nullptr) {
    // The new format can move the text under the caret, so the caret is placed again.
    view.ShowCaret(false);
  }
}

// --- a single repeat -----------------------------------------------------------------------------

void ContentRepeat::RepeatAt(int px, int py, bool& contentChanged) {
  ViewSelection& selection = view.Selection();
  const RepeatRecord& repeatRecord = view.GetRepeatRecord();
  // Command 0 means that there is nothing to repeat; contentChanged then keeps the caller's value.
  if (repeatRecord.command == 0) return;
  // This fill is handled here because it needs the clicked point to choose the side of the
  // diagonal, and ApplyRepeat receives no point.
  if (repeatRecord.command == cmd::kDiagonalTriangleFill) {
    if (selection.dLine == nullptr) return;
    view.TableModes().RecordTableUndo(cmd::kDiagonalTriangleFill, selection.dLine->GetTable());
    selection.dLine->SetFillAt(px, py, repeatRecord.value1, repeatRecord.value2,
                               repeatRecord.colour);
  } else {
    ApplyRepeat();
  }
  contentChanged = true;
}

// --- the record over a region --------------------------------------------------------------------

void ContentRepeat::RepeatInRegion(int x1, int y1, int x2, int y2) {
  // Applies the record to what the box touches, with one undo step, one error message and one
  // redraw for the whole region. Commands for tables, lines and objects go to bulk calls; the rest
  // go cell by cell.
  const RepeatRecord& repeatRecord = view.GetRepeatRecord();
  CaretPlace& caretPlace = view.Caret();
  DocData* page = view.GetPageContent();
  if (page == nullptr) return;
  // The drag may run in any direction, so the corners are sorted before the calls that take a
  // rectangle.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // The tracker is put aside so that the changes draw without its feedback.
  Puller* tracker = view.puller;
  view.puller = nullptr;
  // Recorded under the region command, not the repeated one, and before any case changes the page.
  view.RecordUndo(cmd::kRegionRepeat);
  ClearError();
  const RepeatRecord& r = repeatRecord;
  TableList& tables = page->GetTables();
  FontData* fonts = view.GetContentFonts();
  // Taken before the switch, for the cases that change rulings and so the shape of the cells. They
  // leave text editing first, because the edited cell may not keep its form.
  const bool cellEdited = caretPlace.InCellText();
  switch (r.command) {
    case cmd::kTableFrameStyle:
      tables.SetBorderStyleInRect(x1, y1, x2, y2, r.value1);
      break;
    case cmd::kTableCornerRadius:
      tables.SetCornerRadiusInRect(x1, y1, x2, y2, r.value1);
      break;
    case cmd::kSpaceRulingsUpDown:
    case cmd::kSpaceRulingsLeftRight:
      if (cellEdited) view.LeaveTextEditing();
      if (r.command == cmd::kSpaceRulingsUpDown)
        tables.DistributeHLines(x1, y1, x2, y2, r.value1, fonts);
      else
        tables.DistributeVLines(x1, y1, x2, y2, r.value1, fonts);
      break;
    case cmd::kCutRuling:
      if (cellEdited) view.LeaveTextEditing();
      // value1 holds the direction: 1 erases vertical segments, anything else horizontal ones. A
      // false result only posts the error, which is shown after the tracker is back.
      if (!(r.value1 == 1 ? tables.EraseVSegmentsInRect(x1, y1, x2, y2, fonts)
                          : tables.EraseHSegmentsInRect(x1, y1, x2, y2, fonts)))
        PostError(1);
      break;
    case cmd::kToggleRulingShown:
      tables.ToggleHiddenInRect(x1, y1, x2, y2);
      break;
    case cmd::kDiagonalTriangleFill:
      tables.SetDLineFillsInRect(x1, y1, x2, y2, r.value1, r.value2, r.colour);
      break;
    case cmd::kRestoreImageSize:
      page->SetDPIInRect(x1, y1, x2, y2, r.value1);
      break;
    case cmd::kDeleteLine:
      // Text can belong to a line as well as to a cell, so both kinds of caret are withdrawn
      // before lines are deleted.
      if (caretPlace.InCellText() || caretPlace.InLineText()) view.LeaveTextEditing();
      page->DeleteLinesInRect(x1, y1, x2, y2, fonts);
      break;
    case cmd::kLineAttributes:
      page->SetLineAttributesInRect(x1, y1, x2, y2, r.value1, r.value2, r.colour);
      break;
    case cmd::kLineWidth:
      page->SetLineWidthInRect(x1, y1, x2, y2, r.value1);
      break;
    case cmd::kLineStyle:
      page->SetLineStyleInRect(x1, y1, x2, y2, r.value1);
      break;
    case cmd::kLineColour:
      page->SetLineColorInRect(x1, y1, x2, y2, r.colour);
      break;
    case cmd::kDeleteObject:
      // A caret in a field text stays where it is; any other edited text could be among the
      // deleted content, so its editing ends first.
      if (caretPlace.text != nullptr && !caretPlace.InFieldText()) view.LeaveTextEditing();
      page->DeleteInRect(x1, y1, x2, y2);
      break;
    case cmd::kObjectSize:
      page->SetSizeInRect(x1, y1, x2, y2, r.value1, r.value2, fonts);
      break;
    case cmd::kObjectPercent:
      // The record keeps a percentage and the call takes a factor: 150 becomes 1.5.
      page->ResizeInRect(x1, y1, x2, y2, r.value1 * 0.01, fonts);
      break;
    case cmd::kFill:
      page->SetFillInRect(x1, y1, x2, y2, r.value1, r.value2, r.colour, r.colour2);
      break;
    case cmd::kToggleOpaque:
      page->ToggleOpaqueInRect(x1, y1, x2, y2);
      break;
    default:
      // What remains acts on cells: the two diagonals, the text formats and the cell name.
      RegionOnCells(*page, x1, y1, x2, y2);
      break;
  }
  // Every case leaves the switch by break, so the tracker set aside above is always put back here.
  // A return inside a case would lose it.
  view.puller = tracker;
  static_cast<void>(ShowError());
  view.MarkModified();
  view.InvalidatePage(0, 0, ContentEditView::kWholeView, ContentEditView::kWholeView);
}

// Visits each table that the box touches, builds its cells, changes those lying in the box and
// then removes the ones still empty.
void ContentRepeat::RegionOnCells(DocData& page, int x1, int y1, int x2, int y2) {
  const RepeatRecord& repeatRecord = view.GetRepeatRecord();
  CaretPlace& caretPlace = view.Caret();
  // The cell under the caret is passed to RemoveEmptyCells as the exception, so that it outlives
  // the clean-up even when it has no content.
  TableFrame* edited = caretPlace.InCellText() ? caretPlace.cell : nullptr;
  const bool diagonal = repeatRecord.command == cmd::kCellLeftDiagonal ||
                        repeatRecord.command == cmd::kCellRightDiagonal;
  TableList& tables = page.GetTables();
  for (Table* table = tables.FirstTable(); table != nullptr; table = tables.NextTable(table)) {
    if (table->IsOutsideRect(x1, y1, x2, y2)) continue;
    // When the cells cannot be built, the empty ones are removed, the error is replaced by error 1
    // and the remaining tables are skipped. Tables already done keep their changes.
    if (!table->RebuildCells()) {
      table->RemoveEmptyCells(edited);
      ClearError();
      PostError(1);
      break;
    }
    for (Object* o = table->GetCells().First(); o != nullptr; o = table->GetCells().Next(o)) {
      auto* cell = static_cast<TableFrame*>(o);
      // The table test only rules out tables wholly outside, so a table that is partly in the box
      // still needs this test for each cell.
      if (!cell->LiesInRect(x1, y1, x2, y2)) continue;
      if (diagonal)
        static_cast<void>(view.TableModes().AddCellDiagonal(
            cell, repeatRecord.command == cmd::kCellLeftDiagonal));
      else
        static_cast<void>(ApplyTextFormatToCell(cell));
    }
    // Removal waits until the loop has ended, since Next must not be asked of a cell that is
    // already gone.
    table->RemoveEmptyCells(edited);
  }
  if (caretPlace.text != nullptr) view.ShowCaret(false);
}

// --- a text format on a cell ---------------------------------------------------------------------

bool ContentRepeat::ApplyTextFormatToCell(TableFrame* cell) {
  // The selection setters act on selected text only, so the whole text is selected for a moment,
  // formatted and released; the user's own block is then restored. False means that the cell could
  // not be given a text.
  const RepeatRecord& repeatRecord = view.GetRepeatRecord();
  CaretPlace& caretPlace = view.Caret();
  if (repeat_command::TargetOf(repeatRecord.command) == Target::CellName) {
    // The field name goes; the text stays as it is.
    static_cast<void>(cell->SetName("", view.GetContentFonts()));
    // A cell showing its name while it is edited keeps its caret inside the emptied label.
    if (caretPlace.InCellText() && caretPlace.cell == cell && cell->GetText() != nullptr)
      caretPlace.index = std::min(caretPlace.index, cell->GetText()->GetCount());
    return true;
  }
  FrameText* text = cell->GetText();
  // A cell without text gets one here, so that the format is in place before anything is typed. A
  // refusal and a text that is still null both end without a change.
  if (text == nullptr && !view.NewFrameText(cell, text)) return false;
  if (text == nullptr) return false;
  // The user's block is saved because selecting the whole text replaces it.
  const bool hadBlock = text->HasSelection();
  std::int32_t blockStart = 0, blockEnd = -1;
  if (hadBlock) text->GetSelection(blockStart, blockEnd);
  const std::int32_t count = text->GetCount();
  // The end index is inclusive: 12 characters are selected as 0 to 11. An empty text has nothing
  // to select, and only its defaults change.
  if (count > 0) text->SelectRange(0, count - 1, nullptr, 0, count - 1, false);
  // Both methods run for each record. They read the same FormatStep, and each ignores the settings
  // that belong to the other.
  ApplyCharacterFormat(*text);
  ApplyLayoutFormat(*text, cell);
  text->ClearSelectionRange(nullptr, 0, count - 1, false);
  // The whole selection is cleared first, so that only the characters of the old block remain
  // selected.
  if (hadBlock) text->SelectRange(blockStart, blockEnd, nullptr, 0, count - 1, false);
  // Fonts, sizes, indents or margins may have changed, so the cell is laid out again after all the
  // settings are in.
  cell->Layout(view.GetContentFonts(), true);
  return true;
}

// Sets each value twice: in the text's default format and on the selected characters. The default
// counts even for an empty text, where no character is selected.
void ContentRepeat::ApplyCharacterFormat(BaseTextStream& text) {
  const RepeatRecord& repeatRecord = view.GetRepeatRecord();
  int chinese = 0, ascii = 0, size = 0, scale = 0, style = 0, direction = 0;
  std::uint32_t colour = 0, back = 0;
  // SetDefaultFormat takes the whole format at once, so the present values are read first and the
  // ones that a step does not change are passed back.
  text.GetDefaultFormat(chinese, ascii, size, scale, style, direction, colour, back);
  const repeat_command::FormatStep step = repeat_command::FormatOf(repeatRecord);
  const RepeatRecord& r = repeatRecord;
  switch (step.setting) {
    case Setting::AllCharacter:
      // All six values come straight from the record; only the colour is kept from the present
      // default.
      text.SetDefaultFormat(r.value1, r.value2, r.value3, r.value4, r.value5, r.value6, colour);
      text.SetSelectionFonts(r.value1, r.value2);
      text.SetSelectionFormat(r.value3, r.value4, r.value5, r.value6);
      return;
    case Setting::BothFonts:
      text.SetDefaultFormat(step.a, step.b, size, scale, style, direction, colour);
      text.SetSelectionFonts(step.a, step.b);
      return;
    case Setting::ChineseFont:
      text.SetDefaultFormat(step.a, ascii, size, scale, style, direction, colour);
      text.SetSelectionChineseFont(step.a);
      return;
    case Setting::AsciiFont:
      text.SetDefaultFormat(chinese, step.a, size, scale, style, direction, colour);
      text.SetSelectionAsciiFont(step.a);
      return;
    case Setting::Size:
      text.SetDefaultFormat(chinese, ascii, step.a, scale, style, direction, colour);
      text.SetSelectionSize(step.a);
      return;
    case Setting::Scale:
      text.SetDefaultFormat(chinese, ascii, size, step.a, style, direction, colour);
      text.SetSelectionScale(step.a);
      return;
    case Setting::Slant:
      // The slant sits above the low byte of the style, whose other bits must survive. Style
      // 0x0203 with slant 5 becomes 0x0503.
      text.SetDefaultFormat(chinese, ascii, size, scale, (step.a << 8) | (style & 0xff), direction,
                            colour);
      text.SetSelectionSlant(step.a);
      return;
    case Setting::DirectionBits:
      // step.a is the mask and step.b the new bits. Direction 1110 with mask 0011 and bits 0001
      // becomes 1101 in binary: bits outside the mask stay, and stray bits in step.b are cut off.
      text.SetDefaultFormat(chinese, ascii, size, scale, style,
                            (direction & ~step.a) | (step.b & step.a), colour);
      text.SetSelectionDirectionBits(step.a, step.b & step.a);
      return;
    case Setting::Colours:
      // The default format takes a single colour, so step.b reaches only the selected characters.
      text.SetDefaultFormat(chinese, ascii, size, scale, style, direction,
                            static_cast<std::uint32_t>(step.a));
      text.SetSelectionColors(static_cast<std::uint32_t>(step.a),
                              static_cast<std::uint32_t>(step.b));
      return;
    default:
      return;
  }
}

// Most settings here belong to the text as a whole. Line alignment, small alignment and the line
// offset are set on the selection too, because text already present carries its own value.
void ContentRepeat::ApplyLayoutFormat(FrameText& text, TableFrame* cell) {
  const RepeatRecord& repeatRecord = view.GetRepeatRecord();
  const repeat_command::FormatStep step = repeat_command::FormatOf(repeatRecord);
  const RepeatRecord& r = repeatRecord;
  // For the on/off settings, anything but 0 in step.a counts as on.
  const bool on = step.a != 0;
  switch (step.setting) {
    case Setting::Layout:
      // This setting applies a complete layout from the record's own fields, not from the step.
      text.SetDirection(r.value1);
      text.SetPlacement(r.value2);
      text.SetLineAlign(r.value3);
      text.SetSelectionLineAlign(r.value3);
      text.SetEnglishBreak(r.value4);
      text.SetSmallAlign(r.value5);
      text.SetSelectionSmallAlign(r.value5);
      // Each bit is one switch, and a clear bit turns its switch off. Flags 0x85, which is 0x80,
      // 0x04 and 0x01, turn on TurnEnglish, OneLine and NotPrinted and turn off the other three.
      text.SetTurnEnglish((r.flags & 0x01) != 0);
      text.SetShrinkToFit((r.flags & 0x02) != 0);
      text.SetOneLine((r.flags & 0x04) != 0);
      text.SetAvoidEdgePunct((r.flags & 0x08) != 0);
      text.SetWidowControl((r.flags & 0x10) != 0);
      text.SetNotPrinted((r.flags & 0x80) != 0);
      text.SetDigitAlign((r.flags2 & 0x01) != 0);
      return;
    case Setting::Direction:
      text.SetDirection(step.a);
      return;
    case Setting::Placement:
      text.SetPlacement(step.a);
      return;
    case Setting::LineAlign:
      text.SetLineAlign(step.a);
      text.SetSelectionLineAlign(step.a);
      return;
    case Setting::Hyphenation:
      text.SetEnglishBreak(step.a);
      return;
    case Setting::SmallAlign:
      text.SetSmallAlign(step.a);
      text.SetSelectionSmallAlign(step.a);
      return;
    case Setting::TextOffset:
      text.SetLineOffset(step.a);
      text.SetSelectionLineOffset(step.a);
      return;
    case Setting::TurnEnglish:
      text.SetTurnEnglish(on);
      return;
    case Setting::ShrinkToFit:
      text.SetShrinkToFit(on);
      return;
    case Setting::OneLine:
      text.SetOneLine(on);
      return;
    case Setting::AvoidEdgePunct:
      text.SetAvoidEdgePunct(on);
      return;
    case Setting::WidowControl:
      text.SetWidowControl(on);
      return;
    case Setting::NotPrinted:
      text.SetNotPrinted(on);
      return;
    case Setting::DigitAlign:
      text.SetDigitAlign(on);
      return;
    case Setting::MultiLineSpacing:
      text.SetMultiLineSpacing(step.a);
      return;
    case Setting::MultiLineLimit:
      text.SetMultiLineLimit(step.a);
      return;
    case Setting::Spacings:
      // Spacings and indents each come as a set of three, so repeating one of them replaces the
      // other two as well.
      text.SetCharSpacing(step.a);
      text.SetLineSpacing(step.b);
      text.SetParagraphSpacing(step.c);
      return;
    case Setting::Indents:
      text.SetFirstIndent(step.a);
      text.SetStartIndent(step.b);
      text.SetEndIndent(step.c);
      return;
    case Setting::Margins:
      // The margins belong to the cell and not to its text, which is why this method needs the
      // cell at all.
      cell->SetMargins(step.a, step.b, step.c, step.d);
      return;
    default:
      return;
  }
}

// --- cell picks ----------------------------------------------------------------------------------

void ContentRepeat::StartCellPick(TableFrame* cell) {
  // Begins a pick with its first cell, which later serves as the source for CarryOutCellPick. The
  // mode must already be set, since the undo record and the prompt both depend on it.
  MouseToolState& tools = view.MouseTools();
  CaretPlace& caretPlace = view.Caret();
  DocData* page = view.GetPageContent();
  if (page == nullptr || cell == nullptr) return;
  // These two modes work on cell texts, so an edited cell is left before its text is read or
  // changed.
  if ((tools.mode == cmd::kCopyCellText || tools.mode == cmd::kMergeCellText) &&
      caretPlace.InCellText())
    view.LeaveTextEditing();
  TableList& tables = page->GetTables();
  // Numbers from an earlier pick are cleared before the first cell gets 1; otherwise old cells
  // would be treated as picked.
  tables.ClearOrderNumbers();
  // The undo is recorded at the start of the pick. CarryOutCellPick makes the changes without a
  // record of its own and relies on this one.
  view.RecordUndo(static_cast<unsigned>(tools.mode));
  tools.StartCellPick(cell, tables.SetOrderNumber(cell, 1));
  view.ShowStatus(ContentEditView::kModePane, view.CellPickPrompt(tools.mode));
  view.InvalidatePage(0, 0, ContentEditView::kWholeView, ContentEditView::kWholeView);
}

void ContentRepeat::CarryOutCellPick() {
  // Does nothing unless StartCellPick has set a first cell. The other cells are found by the order
  // numbers they carry in the tables.
  MouseToolState& tools = view.MouseTools();
  DocData* page = view.GetPageContent();
  if (page == nullptr || tools.firstPickedCell == nullptr) return;
  TableList& tables = page->GetTables();
  FontData* fonts = view.GetContentFonts();
  // The first cell is passed separately as the source, so its number is taken off to keep it from
  // also being one of the numbered cells.
  tools.firstPickedCell->SetOrderNumber(0);
  // Only the merge joins the numbered texts. The other pick modes copy the first cell's text to
  // the numbered cells, and kCopyCellContent goes on from there.
  if (tools.mode == cmd::kMergeCellText)
    tables.JoinNumberedCellTexts(tools.firstPickedCell, fonts);
  else
    tables.CopyTextToNumberedCells(tools.firstPickedCell, fonts);
  if (tools.mode == cmd::kCopyCellContent) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The page copies the other contents by place, so the first cell's rectangle says what to
    // take. This runs after the text copy and adds to it.
    tools.firstPickedCell->GetRect(x1, y1, x2, y2);
    if (!page->CopyCellContents(x1, y1, x2, y2, fonts)) PostError(1);
  }
  view.MarkModified();
  view.InvalidatePage(0, 0, ContentEditView::kWholeView, ContentEditView::kWholeView);
}
