// A cell of a document page: the part of its field that the layout put into it.
#include <string>

#include "content/SplitNameNumber.h"
#include "content/TableFrame.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "docfile/QRNPaper.h"
#include "docfile/TextFrameList.h"
#include "exchange/HTML.h"

void HTML::FieldPart(QELFileData& document, int pageNumber, TableFrame& cell, FrameText*& text,
                     std::int32_t& first, std::int32_t& last) {
  std::string name;
  int number = 0;
  SplitNameNumber(cell.GetName(), name, number);
  // The number split off the name is not used here; the name alone finds the field and its frames.
  // A cell without a name keeps its own text.
  if (name.empty()) return;
  LinkTextStream* field = document.FindField(name.c_str());
  QRNPaper* paper = document.GetPaperOfPage(pageNumber);
  TextFrameList* frames = paper != nullptr ? paper->FindFrameList(name.c_str()) : nullptr;
  if (field == nullptr || frames == nullptr) return;
  int x1, y1, x2, y2;
  cell.GetRect(x1, y1, x2, y2);
  // Frames are counted from 1 in the order of the paper's list, so the third frame asks
  // GetFrameRange for position 3.
  int position = 1;
  for (Object* o = frames->First(); o != nullptr; o = frames->Next(o), ++position) {
    auto* frame = static_cast<TableFrame*>(o);
    int fx1, fy1, fx2, fy2;
    frame->GetRect(fx1, fy1, fx2, fy2);
    // All four coordinates must be equal, with no tolerance; a cell moved by one unit is not
    // recognised and shows its own text.
    if (frame->GetName() == cell.GetName() && fx1 == x1 && fy1 == y1 && fx2 == x2 && fy2 == y2) {
      // The text becomes the whole field, so the range must be set along with it to pick out this
      // frame's share.
      text = field;
      field->GetFrameRange(pageNumber, position, first, last);
      return;
    }
  }
}
