// The adjustment modes: one ruling or figure piece, or one whole object, changed by a drag and
// the dialog its mode asks. The changes that a repeat can make again go through the repeat
// record: the dialog's answer is stored there first, then applied from it.
#include "editor/ui/ContentAdjustModes.h"

#include <algorithm>
#include <cstdint>

#include "base/Settings.h"
#include "base/ui/ChooseColour.h"
#include "base/ui/ImageDPISelector.h"
#include "base/ui/InputPositionDialog.h"
#include "base/ui/IntegerInput.h"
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
#include "dialogs/ui/FillPatternSelector.h"
#include "dialogs/ui/LinePantter.h"
#include "dialogs/ui/LineTypeSelector.h"
#include "editor/CommandIds.h"
#include "editor/FillOffer.h"
#include "editor/MouseModeTable.h"
#include "editor/SizingFactors.h"
#include "editor/UndoFamily.h"
#include "editor/ui/ContentEditView.h"
#include "editor/ui/ScaleBoxPuller.h"
#include "platform/MessageBox.h"
#include "render/ImageData.h"
#include "render/ZVFile.h"
#include "text/OleObject.h"

namespace {

// Ends an adjustment drag by changing what is selected. FinishAdjustDrag looks up the mode's row
// and either moves, scales or copies straight away, or runs an Ask step followed by an Apply step.
// The Ask step writes the view's repeat record and the Apply step reads only that record and the
// current selection, so it can run again without a dialog. The view's selection is shared by all
// the steps, and a step that deletes something must clear the pointers to it. Undo is recorded
// before the content is touched.
constexpr int kDefaultBitmapDPI = 600;
// True for OK alone; whatever else ends the box counts as a refusal.
bool AskOkCancel(const char* question) {
  return platform::ShowMessageBox(
             question, "注意", platform::MB_OKCANCEL | platform::MB_ICONQUESTION) == platform::IDOK;
}

/// Whether the piece is all its figure holds, so that deleting it deletes the figure.
int WholeFigureFlag(BaseGraph& piece, GroupGraph* figure) {
  ConnectGraph* chain = piece.GetOwner();
  if (chain == nullptr || figure == nullptr) return 0;
  // Both counts must be 1: in a figure of two chains with one piece each, deleting a piece leaves
  // the other chain, so the flag is 0.
  return chain->GetPieces().GetCount() == 1 && figure->GetChains().GetCount() == 1 ? 1 : 0;
}

}  // namespace

// `contentChanged` is written only where a change step runs. After a cancelled dialog, or a mode
// that is no adjustment, it keeps the caller's value.
void ContentAdjustModes::FinishAdjustDrag(int count, const int* xs, const int* ys,
                                          bool& contentChanged) {
  ViewSelection& selection = view.Selection();
  const int mode = view.MouseTools().mode;
  // With a single point the shift is 0, 0, which the move and copy steps take as nothing to do.
  const int dx = count >= 2 ? xs[1] - xs[0] : 0;
  const int dy = count >= 2 ? ys[1] - ys[0] : 0;
  // The mode's row says what the drag's end does; the row's dialog is asked in the Ask steps.
  switch (mouse_mode::Find(mode).finish) {
    case mouse_mode::Finish::MoveLine:
      contentChanged = MoveSelectedLine(dx, dy);
      return;
    case mouse_mode::Finish::ChangeLine:
      if (AskLineChange(mode)) contentChanged = ApplyLineChange();
      return;
    case mouse_mode::Finish::ChangeObject:
      if (AskObjectChange(mode)) contentChanged = ApplyObjectChange();
      return;
    case mouse_mode::Finish::EditOleObject:
      // The object reports its own change when its server saves it.
      if (selection.oleObject != nullptr) static_cast<void>(selection.oleObject->Edit());
      return;
    case mouse_mode::Finish::MoveObject:
      contentChanged = MoveSelectedObject(dx, dy);
      return;
    case mouse_mode::Finish::ScaleObject: {
      // The new box is held by the tracker, not by `xs` and `ys`, so the tracker must still be
      // active here. With another tracker or none the step ends without a change.
      auto* scaler = dynamic_cast<ScaleBoxPuller*>(view.GetActivePuller());
      if (scaler == nullptr) return;
      int left = 0, top = 0, right = 0, bottom = 0;
      scaler->GetBoxEdges(left, top, right, bottom);
      contentChanged = ScaleObjectToBox(left, top, right, bottom);
      return;
    }
    case mouse_mode::Finish::CopyObject:
      contentChanged = CopySelectedObject(dx, dy);
      return;
    default:  // not an adjustment
      return;
  }
}

// --- lines
// -----------------------------------------------------------------------------------------

bool ContentAdjustModes::MoveSelectedLine(int dx, int dy) {
  ViewSelection& selection = view.Selection();
  // Tested before anything is recorded, so a click without a drag leaves no undo step.
  if (dx == 0 && dy == 0) return false;
  FontData* fonts = view.GetContentFonts();
  // A figure piece takes precedence over a ruling, and is moved by its chain.
  if (selection.piece != nullptr && selection.piece->GetOwner() != nullptr) {
    view.RecordUndo(cmd::kMoveLine, undo_family::kFigures, 0, selection.group);
    return selection.piece->GetOwner()->MovePiece(selection.piece, dx, dy, fonts);
  }
  BaseTableHVLine* ruling = selection.Ruling();
  if (ruling == nullptr) return false;
  Table* table = ruling->GetTable();
  int low = 0, high = 0;
  table->GetLineLimits(ruling, low, high);
  // A horizontal ruling takes only the vertical part of the drag, a vertical one only the
  // horizontal part. At 500 with limits 300 and 900, a shift of 600 gives 1100, which is cut to
  // 900. std::clamp needs `low` not above `high`.
  const int position =
      std::clamp(ruling->GetPosition() + (selection.hLine != nullptr ? dy : dx), low, high);
  view.RecordUndo(cmd::kMoveLine, undo_family::kTables, 0, table);
  table->MoveLine(ruling, position, fonts);
  return true;
}

// The dialog starts from the line's present width, style and colour. The answer is collected in a
// local record, so a cancel returns false and leaves the last repeatable change as it was.
bool ContentAdjustModes::AskLineChange(int mode) {
  ViewSelection& selection = view.Selection();
  BaseLineData* line = selection.piece;
  if (line == nullptr) line = selection.hLine;
  if (line == nullptr) line = selection.vLine;
  if (line == nullptr) return false;
  RepeatRecord answer;
  answer.command = mode;
  int width = line->GetWidth();
  int style = line->GetStyle();
  int colour = line->GetColor();
  switch (mouse_mode::Find(mode).ask) {
    case mouse_mode::Ask::ConfirmLineDelete:
      if (!AskOkCancel("是否刪除該線段？")) return false;
      break;
    case mouse_mode::Ask::LineType:
      if (!RunLineTypeSelector(&view, &style, &width, &colour)) return false;
      // The slots depend on the command: here `value1` is the width and `value2` the style, while
      // the width and style dialogs each put their single value in `value1`. ApplyLineChange reads
      // them by the same rule.
      answer.value1 = width;
      answer.value2 = style;
      answer.colour = colour;
      break;
    case mouse_mode::Ask::LineWidth: {
      std::int32_t value = width;
      if (!InputCentimetres(&view, value, 0, 10000, "線粗：", "公分", "設定線粗")) return false;
      answer.value1 = value;
      break;
    }
    case mouse_mode::Ask::LineStyle:
      if (!RunLinePantter(&view, &style)) return false;
      answer.value1 = style;
      break;
    default: {  // the colour
      // ChooseColour works on an unsigned value, so the colour is converted for the dialog and
      // back for the record.
      auto chosen = static_cast<std::uint32_t>(colour);
      if (!ChooseColour(&view, chosen, "設定線色")) return false;
      answer.colour = static_cast<int>(chosen);
      break;
    }
  }
  view.GetRepeatRecord() = answer;
  return true;
}

// Returns whether the content changed. It asks nothing, so the record must already hold a line
// command and its values.
bool ContentAdjustModes::ApplyLineChange() {
  ViewSelection& selection = view.Selection();
  // A reference to the view's record, not a copy: the record must not be rewritten until the last
  // value has been read from it.
  const RepeatRecord& r = view.GetRepeatRecord();
  const auto command = static_cast<unsigned>(r.command);
  FontData* fonts = view.GetContentFonts();
  DocData* page = view.GetPageContent();
  // Left before RecordUndo, so that no undo step is made when there is no page to change.
  if (page == nullptr) return false;
  if (selection.piece != nullptr && selection.piece->GetOwner() != nullptr) {
    // A figure piece changes with its whole chain.
    ConnectGraph& chain = *selection.piece->GetOwner();
    // The flag tells the undo record that the whole figure goes with its last piece. It must be
    // worked out before the removal, while the piece and its chain can still be counted.
    const int whole =
        r.command == cmd::kDeleteLine ? WholeFigureFlag(*selection.piece, selection.group) : 0;
    view.RecordUndo(command, undo_family::kFigures, whole, selection.group);
    if (r.command == cmd::kDeleteLine) {
      const bool removed = page->GetGraphData().RemovePiece(selection.piece, fonts);
      // Both pointers are dropped even if the figure keeps other pieces, so that no later step
      // uses the removed piece.
      selection.piece = nullptr;
      selection.group = nullptr;
      return removed;
    }
    if (r.command == cmd::kLineAttributes) chain.SetLineAttributes(r.value1, r.value2, r.colour);
    if (r.command == cmd::kLineWidth) chain.SetLineWidth(r.value1);
    if (r.command == cmd::kLineStyle) chain.SetLineStyle(r.value1);
    if (r.command == cmd::kLineColour) chain.SetLineColor(r.colour);
    // Run for whichever attribute was set, the colour included.
    chain.UpdateLength(fonts);
    return true;
  }
  // A ruling (straight or diagonal) changes only itself.
  BaseTableLine* line = selection.TableLine();
  if (line == nullptr) return false;
  view.RecordUndo(command, undo_family::kTables, 0, line->GetTable());
  TableList& tables = page->GetTables();
  if (r.command == cmd::kDeleteLine) {
    // The three selected line pointers go in together and are cleared afterwards, because the
    // deleted line must not stay selected.
    tables.DeleteLines(selection.hLine, selection.vLine, selection.dLine, fonts);
    selection.hLine = nullptr;
    selection.vLine = nullptr;
    selection.dLine = nullptr;
    return true;
  }
  if (r.command == cmd::kLineAttributes)
    tables.SetLineAttributes(line, r.value1, r.value2, r.colour);
  if (r.command == cmd::kLineWidth) tables.SetLineWidth(line, r.value1);
  if (r.command == cmd::kLineStyle) tables.SetLineStyle(line, r.value1);
  if (r.command == cmd::kLineColour) tables.SetLineColor(line, r.colour);
  return true;
}

// --- objects
// ---------------------------------------------------------------------------------------

int ContentAdjustModes::SelectedObjectKind() const { return view.Selection().ObjectKind(); }

Object* ContentAdjustModes::SelectedObject() const { return view.Selection().AnyObject(); }

// The first pointer set decides, in the order table, figure, image, graph file, OLE object.
// Scaling, shifting and deleting test in the same order, so the rectangle belongs to the object
// they change; keep the four in step. With nothing selected the rectangle is a default ViewRect.
ViewRect ContentAdjustModes::SelectedObjectRect() const {
  ViewSelection& selection = view.Selection();
  ViewRect box;
  if (selection.table != nullptr)
    selection.table->GetRect(box.left, box.top, box.right, box.bottom);
  else if (selection.group != nullptr)
    selection.group->GetBounds(box.left, box.top, box.right, box.bottom);
  else if (selection.image != nullptr)
    selection.image->GetRect(box.left, box.top, box.right, box.bottom);
  else if (selection.graphFile != nullptr)
    selection.graphFile->GetRect(box.left, box.top, box.right, box.bottom);
  else if (selection.oleObject != nullptr)
    selection.oleObject->GetRect(box.left, box.top, box.right, box.bottom);
  return box;
}

// Without `asks` no question is shown and the answer is yes.
bool ContentAdjustModes::ConfirmShrink(bool asks, const char* question) {
  return !asks || AskOkCancel(question);
}

// The size and fill dialogs store their own records and return directly. The other modes share the
// store at the end, and a mode without a question, such as the opaque switch, stores just its
// command.
bool ContentAdjustModes::AskObjectChange(int mode) {
  ViewSelection& selection = view.Selection();
  if (SelectedObject() == nullptr) return false;
  RepeatRecord answer;
  answer.command = mode;
  switch (mouse_mode::Find(mode).ask) {
    case mouse_mode::Ask::ImageDpi: {
      std::int32_t dpi = kDefaultBitmapDPI;
      // A setting that cannot be read, or is zero or negative, falls back to the default of 600.
      if (!GetSettingLong("COMMON", "BitmapDPI", dpi) || dpi <= 0) dpi = kDefaultBitmapDPI;
      int chosen = dpi;
      // Only an image is asked for its resolution. A graph file goes back to its size through
      // ResetSize, which takes no value, so the number stored for it is not used.
      if (selection.image != nullptr && !ChooseImageDPI(&view, chosen)) return false;
      answer.value1 = chosen;
      break;
    }
    case mouse_mode::Ask::ConfirmObjectDelete:
      if (!AskOkCancel("是否刪除該圖表？")) return false;
      break;
    case mouse_mode::Ask::ObjectSize:
    case mouse_mode::Ask::ObjectPercent:
      return AskSize(mode);
    case mouse_mode::Ask::Fill:
      return AskFill();
    default:
      break;
  }
  view.GetRepeatRecord() = answer;
  return true;
}

// Stores a size or a percentage, not the resulting factors. ApplyObjectChange works the factors
// out again from the object selected then, so repeating a size of 300 by 200 on another object
// gives that one 300 by 200 too.
bool ContentAdjustModes::AskSize(int mode) {
  const auto [left, top, right, bottom] = SelectedObjectRect();
  RepeatRecord answer;
  answer.command = mode;
  SizingFactors factors;
  if (mouse_mode::Find(mode).ask == mouse_mode::Ask::ObjectSize) {
    std::int32_t width = right - left, height = bottom - top;
    if (!InputPosition(&view, width, height, "圖表水平寬度：", "圖表垂直長度：",
                       "請輸入圖表要縮放的尺寸：", "輸入圖表尺寸"))
      return false;
    // Sizes are kept at 1 or more: an answer of 300 by 0 is stored as 300 by 1.
    answer.value1 = std::max(width, 1);
    answer.value2 = std::max(height, 1);
    factors = SizingFactorsFor(right - left, bottom - top, answer.value1, answer.value2);
  } else {
    std::int32_t percent = 100;
    if (!InputInteger(&view, percent, 1, 10000, "縮放比例：", "％", "輸入圖表縮放比例"))
      return false;
    answer.value1 = std::max(percent, 1);
    factors = SizingFactorsFor(answer.value1);
  }
  // The factors serve here only to decide whether to ask about shrinking. A refusal comes before
  // the store and so keeps the old record.
  if (!ConfirmShrink(factors.asksShrink, view.ObjectShrinkQuestion())) return false;
  view.GetRepeatRecord() = answer;
  return true;
}

// A selected cell is offered its own fill before a figure is considered; with neither there is
// nothing to fill and the step fails.
bool ContentAdjustModes::AskFill() {
  ViewSelection& selection = view.Selection();
  FillOffer offer;
  if (selection.cell != nullptr) {
    int pattern = 0, mode = 0;
    std::int32_t colour = 0;
    selection.cell->GetFill(pattern, mode, colour);
    offer = FillOffer::ForCell(pattern, mode, colour, 0);
  } else if (selection.group != nullptr) {
    int pattern = 0, mode = 0, reserved = 0;
    std::int32_t colour = 0;
    selection.group->GetFill(pattern, mode, colour, reserved);
    offer = FillOffer::ForFigure(pattern, mode, colour, reserved);
  } else {
    return false;
  }
  int colour = offer.colour;
  if (!RunFillPatternSelector(&view, &offer.pattern, &offer.mode, &colour, offer.inverseAllowed))
    return false;
  RepeatRecord answer;
  answer.command = cmd::kFill;
  answer.value1 = offer.pattern;
  answer.value2 = offer.mode;
  answer.colour = colour;
  // Carries the figure's fourth fill value through the dialog unchanged, so that SetFill can give
  // it back. For a cell it starts from 0 and ApplyObjectChange does not use it.
  answer.colour2 = offer.reserved;
  view.GetRepeatRecord() = answer;
  return true;
}

// Applies the record to the selected object and returns whether it was changed. A negative kind
// means there is no object to work on.
bool ContentAdjustModes::ApplyObjectChange() {
  ViewSelection& selection = view.Selection();
  const RepeatRecord& r = view.GetRepeatRecord();
  const int kind = SelectedObjectKind();
  if (kind < 0) return false;
  const auto command = static_cast<unsigned>(r.command);
  const auto [left, top, right, bottom] = SelectedObjectRect();
  // At least 1, so that a flat object still has a size to multiply in the percentage case.
  const int w0 = std::max(right - left, 1), h0 = std::max(bottom - top, 1);
  switch (r.command) {
    case cmd::kRestoreImageSize:
      view.RecordUndo(command, kind, 0, SelectedObject());
      if (selection.image != nullptr)
        selection.image->SetSizeFromDPI(r.value1);
      else if (selection.graphFile != nullptr)
        selection.graphFile->ResetSize();
      return selection.image != nullptr || selection.graphFile != nullptr;
    case cmd::kDeleteObject:
      view.RecordUndo(command, kind, 0, SelectedObject());
      DeleteSelectedObject();
      return true;
    case cmd::kObjectSize: {
      // Factors come from the present rectangle, while the stored size is passed along as it is;
      // ScaleSelectedObject uses whichever suits the object's kind.
      const SizingFactors f = SizingFactorsFor(right - left, bottom - top, r.value1, r.value2);
      view.RecordUndo(command, kind, 0, SelectedObject());
      ScaleSelectedObject(f.fx, f.fy, r.value1, r.value2);
      return true;
    }
    case cmd::kObjectPercent: {
      const SizingFactors f = SizingFactorsFor(r.value1);
      view.RecordUndo(command, kind, 0, SelectedObject());
      // The product is cut to a whole number: a width of 201 at factor 0.5 gives 100.5 and so 100.
      ScaleSelectedObject(f.fx, f.fy, static_cast<int>(static_cast<float>(w0) * f.fx),
                          static_cast<int>(static_cast<float>(h0) * f.fy));
      return true;
    }
    case cmd::kFill:
      if (selection.table != nullptr && selection.cell != nullptr) {
        view.RecordUndo(command, undo_family::kTables, 0, selection.table);
        selection.cell->SetFill(r.value1, r.value2, r.colour);
        // Tested after the new fill is set, since taking the fill away can leave the cell empty.
        // The table then drops it, and the selection must let go of it as well.
        if (selection.cell->IsEmpty()) {
          selection.table->RemoveCell(selection.cell);
          selection.cell = nullptr;
        }
        return true;
      }
      if (selection.group == nullptr) return false;
      view.RecordUndo(command, undo_family::kFigures, 0, selection.group);
      selection.group->SetFill(r.value1, r.value2, r.colour, r.colour2);
      return true;
    // Flips the object's present state instead of storing the wanted one, so a repeat on the same
    // object switches it back. Only tables and graph files have this switch here.
    case cmd::kToggleOpaque:
      if (selection.table != nullptr) {
        view.RecordUndo(command, undo_family::kTables, 0, selection.table);
        selection.table->SetOpaque(!selection.table->IsOpaque());
        return true;
      }
      if (selection.graphFile == nullptr) return false;
      view.RecordUndo(command, undo_family::kGraphFiles, 0, selection.graphFile);
      selection.graphFile->SetOpaque(!selection.graphFile->IsOpaque());
      return true;
    default:
      return false;
  }
}

// Tables and figures are scaled by the factors; images, graph files and OLE objects take the width
// and height. Callers must pass both pairs, and they must describe the same change.
void ContentAdjustModes::ScaleSelectedObject(float fx, float fy, int width, int height) {
  ViewSelection& selection = view.Selection();
  FontData* fonts = view.GetContentFonts();
  if (selection.table != nullptr)
    selection.table->Scale(fx, fy, fonts);
  else if (selection.group != nullptr)
    selection.group->Scale(fx, fy, fonts);
  else if (selection.image != nullptr)
    selection.image->SetSize(width, height);
  else if (selection.graphFile != nullptr)
    selection.graphFile->SetSize(width, height);
  else if (selection.oleObject != nullptr)
    selection.oleObject->SetExtent(width, height);
}

// The caller records undo first, while the object still exists. Apart from figures, which
// DeleteGroup handles, each object is taken out of its page list before it is deleted, so that the
// list never holds a dead pointer.
void ContentAdjustModes::DeleteSelectedObject() {
  ViewSelection& selection = view.Selection();
  DocData* page = view.GetPageContent();
  if (page == nullptr) return;
  if (selection.table != nullptr) {
    page->GetTables().Remove(selection.table);
    delete selection.table;
  } else if (selection.group != nullptr) {
    page->GetGraphData().DeleteGroup(selection.group);
  } else if (selection.image != nullptr) {
    page->GetPictureLayer().Remove(selection.image);
    delete selection.image;
  } else if (selection.graphFile != nullptr) {
    page->GetGraphFiles().Remove(selection.graphFile);
    delete selection.graphFile;
  } else if (selection.oleObject != nullptr) {
    page->GetOleObjects().Remove(selection.oleObject);
    delete selection.oleObject;
  }
  // Needed because the selection still points at the deleted object.
  view.ClearPressSelection();
}

// `region` holds left, top, right and bottom of the object at the press. With 100, 100, 300, 200
// there and a box of 150, 100, 550, 200, the size goes from 200 by 100 to 400 by 100 and the shift
// is 50, 0.
bool ContentAdjustModes::ScaleObjectToBox(int left, int top, int right, int bottom) {
  const MouseToolState& tools = view.MouseTools();
  // A box dragged flat or inside out counts as 1 wide or high.
  const int newWidth = std::max(right - left, 1), newHeight = std::max(bottom - top, 1);
  const SizingFactors f = SizingFactorsFor(tools.region[2] - tools.region[0],
                                           tools.region[3] - tools.region[1], newWidth, newHeight);
  const int kind = SelectedObjectKind();
  // The shrink question comes before RecordUndo, so a refusal leaves neither a change nor an undo
  // step.
  if (kind < 0 || !ConfirmShrink(f.asksShrink, view.ObjectShrinkQuestion())) return false;
  view.RecordUndo(cmd::kScaleObject, kind, 0, SelectedObject());
  // The box was the object's rectangle at the press, so moving by the corner's shift puts
  // every kind of object at the new corner.
  ShiftSelectedObject(left - tools.region[0], top - tools.region[1]);
  ScaleSelectedObject(f.fx, f.fy, newWidth, newHeight);
  return true;
}

bool ContentAdjustModes::MoveSelectedObject(int dx, int dy) {
  const int kind = SelectedObjectKind();
  // A drag that ends where it began is no move and gets no undo step.
  if ((dx == 0 && dy == 0) || kind < 0) return false;
  view.RecordUndo(ContentEditView::kMoveObject, kind, 0, SelectedObject());
  ShiftSelectedObject(dx, dy);
  return true;
}

// Records nothing itself: moving and scaling both call it after their own RecordUndo. Tables and
// figures also need the fonts, the other kinds only the shift.
void ContentAdjustModes::ShiftSelectedObject(int dx, int dy) {
  ViewSelection& selection = view.Selection();
  FontData* fonts = view.GetContentFonts();
  if (selection.table != nullptr)
    selection.table->Move(dx, dy, fonts);
  else if (selection.group != nullptr)
    selection.group->Move(dx, dy, fonts);
  else if (selection.image != nullptr)
    selection.image->Move(dx, dy);
  else if (selection.graphFile != nullptr)
    selection.graphFile->Move(dx, dy);
  else if (selection.oleObject != nullptr)
    selection.oleObject->Move(dx, dy);
}

bool ContentAdjustModes::CopySelectedObject(int dx, int dy) {
  ViewSelection& selection = view.Selection();
  DocData* page = view.GetPageContent();
  const int kind = SelectedObjectKind();
  // A copy without a shift would lie exactly on its original, so it is refused.
  if ((dx == 0 && dy == 0) || page == nullptr || kind < 0) return false;
  // Opened before the objects are added and handed back to CancelAddRecord if AddObjects fails, so
  // that a failed copy leaves no undo step.
  Object* record = view.OpenAddRecord(cmd::kCopyObject, kind);
  if (page->AddObjects(selection.table, selection.group, selection.oleObject, selection.image,
                       selection.graphFile, dx, dy, view.GetContentFonts()))
    return true;
  view.CancelAddRecord(record);
  return false;
}
