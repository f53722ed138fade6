// A form for list merges: an A4 page of three rows, each row a cell named "姓名" and a cell
// named "地址", so that each field has three frames, numbered row by row.
#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "docfile/QRNFileData.h"
#include "text/FrameText.h"

namespace previewtest {

inline constexpr int kThreeFrameRows = 3;

/// Writes the form to `path`; false when a cell or the file cannot be made.
inline bool SaveThreeFrameForm(const std::string& path) {
  QRNFileData form;
  constexpr int kTop = 300, kRowHeight = 500, kLeft = 250, kMiddle = 900, kRight = 1850;
  for (int row = 0; row < kThreeFrameRows; ++row) {
    const int y = kTop + row * kRowHeight;
    for (const auto& [name, x1, x2] :
         {std::tuple{"姓名", kLeft, kMiddle}, std::tuple{"地址", kMiddle, kRight}}) {
      std::unique_ptr<Table> table(Table::Create(x1, y, x2, y + kRowHeight, 0, Table::kSingle, 0));
      if (table == nullptr) return false;
      TableVLine* left = nullptr;
      TableHLine* top = nullptr;
      TableVLine* right = nullptr;
      TableHLine* bottom = nullptr;
      table->GetBorderLines(left, top, right, bottom);
      TableFrame* cell = table->AddCell(left, top, right, bottom);
      if (cell == nullptr || !cell->SetName(name)) return false;
      cell->SetOrderNumber(row + 1);
      auto text = std::make_unique<FrameText>();
      text->SetDefaultSize(40);
      if (!text->InsertText(" ", 0, false, 0, 0, 0, 0xFFFFFF)) return false;
      cell->SetText(text.release());
      if (!form.GetTables().Append(table.get())) return false;
      table.release();
    }
  }
  form.SetName("三欄表格");
  form.SetPaperSize(0, 0, 0, 0);  // A4 portrait
  return form.Save(path.c_str(), false);
}

}  // namespace previewtest
