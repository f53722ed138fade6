// Documents built in memory for the tests: papers whose cells carry field names (each cell
// the one cell of a table of the paper's own), main fields holding text, and the binding of
// the fields to the papers as loading them does.
//
//   DocumentBuilder build(doc);
//   QRNPaper& first = build.FirstPaper();
//   build.Cell(first, "主旨", 0, 0);            // a cell of 20 characters by 2 lines
//   build.Field("主旨", "...");
//   build.Bind();                              // frame lists, binding, layout
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/tests/TableTestSupport.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "docfile/QRNPaper.h"
#include "text/FrameText.h"

class DocumentBuilder {
 public:
  /// Cell geometry: 450 by 130 units hold 20 characters of size 40 in two lines.
  static constexpr int kCellWidth = 450;
  static constexpr int kCellHeight = 130;
  static constexpr int kRowStep = 200;

  explicit DocumentBuilder(QELFileData& document) : doc(document) {}

  QELFileData& Document() { return doc; }

  /// The document's papers, made when missing: the first-page paper, the continuation paper
  /// (which turns the continuation on), the last-page paper and a page's own paper.
  QRNPaper& FirstPaper() { return Made(Papers().GetFirstPaper(), &QELPaperList::SetFirstPaper); }
  QRNPaper& ContinuationPaper() {
    Papers().SetHasContinuation(true);
    return Made(Papers().GetDefaultPaper(), &QELPaperList::SetDefaultPaper);
  }
  QRNPaper& LastPaper() { return Made(Papers().GetLastPaper(), &QELPaperList::SetLastPaper); }
  QRNPaper& PagePaper(int page) {
    auto* paper = new QRNPaper;
    Papers().SetPagePaper(page, paper);
    papers.push_back(paper);
    return *paper;
  }

  /// A cell named `name` (a field name, a number at its end giving its order) at column
  /// `column` and row `row` of the paper's grid of cells, its text of the given size.
  TableFrame* Cell(QRNPaper& paper, const char* name, int column, int row, int size = 40) {
    const int x = column * (kCellWidth + 50);
    const int y = row * kRowStep;
    return CellAt(paper, name, x, y, x + kCellWidth, y + kCellHeight, size);
  }
  /// The same over any rectangle, with borders of the given width and colour.
  TableFrame* CellAt(QRNPaper& paper, const char* name, int x1, int y1, int x2, int y2,
                     int size = 40, int border = 2, std::int32_t colour = 0) {
    Table* table = Table::Create(x1, y1, x2, y2, border, 0, colour);
    EXPECT_TRUE(paper.GetTables().Append(table));
    TableFrame* cell = AddBorderCell(*table);
    EXPECT_TRUE(cell->SetName(name));
    auto* text = new FrameText;
    text->SetDefaultSize(size);
    text->SetShrinkToFit(false);
    cell->SetText(text);
    return cell;
  }

  /// Appends the text to the main field of that name, made when missing.
  void Field(const char* name, const std::string& text) {
    ASSERT_TRUE(doc.GetMainFields().SetFieldText(name, text.c_str()));
  }
  /// Makes the field an embedded one of the host.
  void Embed(const char* name, const char* host) {
    LinkTextStream* field = doc.GetMainFields().Get(name);
    ASSERT_NE(field, nullptr);
    field->SetSourceName(host);
  }

  /// Gathers every paper's cells into frame lists (once per paper), binds the main fields
  /// to the first, continuation, last and page papers and lays them out.
  void Bind() {
    for (QRNPaper* paper : papers) {
      if (paper->IsLoaded()) continue;
      ASSERT_TRUE(paper->BuildFrameLists(false));
    }
    for (QRNPaper* paper : papers) {
      ASSERT_TRUE(doc.GetMainFields().BindFields(paper));
    }
    doc.GetMainFields().LayoutAll(nullptr);
  }

 private:
  QELPaperList& Papers() { return doc.GetMainPapers(); }
  QRNPaper& Made(QRNPaper* held, void (QELPaperList::*set)(QRNPaper*)) {
    if (held != nullptr) return *held;
    auto* paper = new QRNPaper;
    (Papers().*set)(paper);
    papers.push_back(paper);
    return *paper;
  }

  QELFileData& doc;
  /// The papers made here, in the order they were made; the document owns them.
  std::vector<QRNPaper*> papers;
};

/// A form of one column of cells named as given, saved at the path under the title. Each
/// cell holds a blank: a cell keeps its text, and so the format it gives its field, only
/// when it holds some.
inline void SaveFieldForm(const std::string& path, const char* title,
                          const std::vector<const char*>& names) {
  QELFileData scratch;
  DocumentBuilder build(scratch);
  QRNPaper& form = build.FirstPaper();
  for (std::size_t row = 0; row < names.size(); ++row) {
    FrameText* text = build.Cell(form, names[row], 0, static_cast<int>(row))->GetText();
    ASSERT_TRUE(text->InsertText(" ", 0, false, 0, 0, 0, 0xFFFFFF));
  }
  form.SetName(title);
  ASSERT_TRUE(form.Save(path.c_str(), false));
}
