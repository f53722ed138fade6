// The sample letter's paper, cell by cell.
#include "data/samples/SamplePaperMaker.h"

#include <memory>

#include "base/Error.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "docfile/QRNFileData.h"
#include "platform/Clock.h"
#include "text/FrameText.h"

namespace {

// Coordinates in 0.1 mm on an A4 page (2100 by 2970).
constexpr int kLeft = 250;
constexpr int kRight = 1850;
constexpr int kLabelWidth = 250;
constexpr int kRowHeight = 90;
constexpr int kTextSize = 40;
constexpr int kTitleSize = 70;
/// The built-in paper A4 (render/PaperTable.h), portrait.
constexpr int kA4 = 0;

/// A cell of the form: its field name (null for a printed label), the label's text, the
/// rectangle and the text size.
struct Cell {
  const char* name;
  const char* text;
  int x1;
  int y1;
  int x2;
  int y2;
  int size;
};

/// One table without visible rulings holding one cell over the rectangle. A named cell
/// holds a blank, so that its text, and the format it gives its field, is kept.
bool AddCell(QRNFileData& form, const Cell& c) {
  std::unique_ptr<Table> table(Table::Create(c.x1, c.y1, c.x2, c.y2, 0, Table::kSingle, 0));
  if (table == nullptr) return false;
  TableVLine* left = nullptr;
  TableHLine* top = nullptr;
  TableVLine* right = nullptr;
  TableHLine* bottom = nullptr;
  table->GetBorderLines(left, top, right, bottom);
  TableFrame* cell = table->AddCell(left, top, right, bottom);
  if (cell == nullptr) return false;
  if (c.name != nullptr && !cell->SetName(c.name)) return false;
  auto text = std::make_unique<FrameText>();
  text->SetDefaultSize(c.size);
  text->SetShrinkToFit(false);
  const char* content = c.name != nullptr ? " " : c.text;
  if (!text->InsertText(content, 0, false, 0, 0, 0, 0xFFFFFF)) return false;
  cell->SetText(text.release());
  if (!form.GetTables().Append(table.get())) return false;
  table.release();
  return true;
}

/// A printed label in the left column and the field's cell beside it, on row `row` of the
/// block of short fields.
Cell Label(int row, const char* text) {
  const int y = 450 + row * kRowHeight;
  return {nullptr, text, kLeft, y, kLeft + kLabelWidth, y + kRowHeight, kTextSize};
}
Cell Field(int row, const char* name) {
  const int y = 450 + row * kRowHeight;
  return {name, nullptr, kLeft + kLabelWidth, y, kRight, y + kRowHeight, kTextSize};
}

}  // namespace

bool MakeSamplePaper(QRNFileData& form) {
  // The office and the kind make the heading; the subject and the description carry their
  // own headings in their text, as a letter's fields do.
  const Cell cells[] = {
      {"發文機關", nullptr, kLeft, 200, 1350, 350, kTitleSize},
      {"公文文別", nullptr, 1350, 200, kRight, 350, kTitleSize},
      Label(0, "受文者："),
      Field(0, "受文者"),
      Label(1, "發文日期："),
      Field(1, "發文日期"),
      Label(2, "發文字號："),
      Field(2, "發文字號"),
      Label(3, "速別："),
      Field(3, "速別"),
      Label(4, "密等："),
      Field(4, "發文密等"),
      Label(5, "附件："),
      Field(5, "附件"),
      {"主旨", nullptr, kLeft, 1050, kRight, 1250, kTextSize},
      {"說明", nullptr, kLeft, 1250, kRight, 2150, kTextSize},
      Label(19, "正本："),
      Field(19, "正本"),
      Label(20, "副本："),
      Field(20, "副本"),
      {"署名", nullptr, 1100, 2500, kRight, 2650, kTitleSize},
  };
  for (const Cell& c : cells) {
    if (!AddCell(form, c)) {
      if (!HasError()) PostError(ERR_NO_MEMORY);
      return false;
    }
  }
  form.SetName(kSamplePaperTitle);
  form.SetPaperSize(kA4, 0, 0, 0);
  form.SetCreatorTexts("示範縣政府", "範例", "SAMPLE");
  return true;
}

bool SaveSamplePaper(const char* path) {
  // The form and its revision log are stamped with the clock's date and time.
  platform::DateTime when;
  when.year = 2026;
  when.month = 3;
  when.day = 5;
  when.hour = 9;
  platform::SetTestClock(when);
  QRNFileData form;
  const bool saved = MakeSamplePaper(form) && form.Save(path, false);
  platform::ResetTestClock();
  return saved;
}
