// Shared by the field tests: papers built in memory from one-cell tables, a fixture with
// fixed font widths, and a dump of a field's layout (positions, sizes, marks, hyphens and
// page map) that two fields can be compared by.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/tests/TableTestSupport.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELPaperList.h"
#include "docfile/QRNPaper.h"
#include "docfile/TextFrameList.h"
#include "render/FontTables.h"
#include "testsupport/render/FontTestSupport.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"
#include "text/LinkTextFrameInfo.h"
#include "text/LinkTextPageInfo.h"

/// The cells of a form, each the one cell of a table of its own, kept alive here.
class FormBuilder {
 public:
  /// A cell over the rectangle (inner rectangle 10 units inside) named `name` on the paper,
  /// after the paper's other cells of that name; its template text has the given character
  /// size and settings.
  TableFrame* AddCell(QRNPaper& paper, const char* name, int x1, int y1, int x2, int y2,
                      int size = 40, int direction = FrameText::kLeftToRight,
                      bool oneLine = false) {
    std::unique_ptr<Table> table(Table::Create(x1, y1, x2, y2, 0, 0, 0));
    auto* cell = AddBorderCell(*table);
    EXPECT_TRUE(cell->SetName(name));
    auto* text = new FrameText;
    text->SetDefaultSize(size);
    text->SetDirection(direction);
    text->SetOneLine(oneLine);
    text->SetShrinkToFit(false);
    cell->SetText(text);
    TextFrameList* list = paper.FindFrameList(name);
    if (list == nullptr) {
      list = new TextFrameList(name);
      EXPECT_TRUE(paper.AddFrameList(list));
    }
    EXPECT_TRUE(list->Append(cell));
    tables.push_back(std::move(table));
    return cell;
  }

 private:
  std::vector<std::unique_ptr<Table>> tables;
};

/// Fixed widths: every single-byte character half a cell wide, so layouts do not depend on
/// the installed fonts.
class FieldFixture : public FontTablesFixture {
 protected:
  void SetUp() override {
    FontTablesFixture::SetUp();
    UseHalfCellWidths();
    if (HasFatalFailure()) return;
  }
};

/// Everything a layout decides about a field, as text: each word's code, place, current size
/// and marks, the hyphens the layout added, the page map, and the page count.
inline std::string LayoutDump(LinkTextStream& field) {
  std::ostringstream out;
  for (std::int32_t i = 0; i < field.GetCount(); ++i) {
    const BaseWord& word = *field.GetWord(i);
    int x = 0, y = 0;
    word.GetPosition(x, y);
    const auto* frameWord = dynamic_cast<const FrameTextWord*>(&word);
    out << i << ":" << word.GetCode() << "@" << x << "," << y << " s" << word.GetCurrentSize()
        << "/" << word.GetCurrentScale() << " m"
        << (frameWord != nullptr ? frameWord->GetMarks() & 0x0F : -1) << "\n";
  }
  BaseTextStream& hyphens = field.GetAdditional();
  for (std::int32_t i = 0; i < hyphens.GetCount(); ++i) {
    int x = 0, y = 0;
    hyphens.GetWord(i)->GetPosition(x, y);
    out << "hyphen " << hyphens.GetWord(i)->GetCode() << "@" << x << "," << y << "\n";
  }
  LinkTextInfo& map = field.GetPageMap();
  for (Object* o = map.First(); o != nullptr; o = map.Next(o)) {
    auto* page = static_cast<LinkTextPageInfo*>(o);
    std::int32_t a = 0, b = -1;
    page->GetRange(a, b);
    out << "page " << page->GetPage() << " " << a << ".." << b << ":";
    for (Object* f = page->First(); f != nullptr; f = page->Next(f)) {
      auto* frame = static_cast<LinkTextFrameInfo*>(f);
      frame->GetRange(a, b);
      out << " f" << frame->GetFrame() << " " << a << ".." << b;
    }
    out << "\n";
  }
  out << "last page " << field.GetLastPage() << (field.IsLaidOut() ? " laid out" : "") << "\n";
  return out.str();
}

/// The page map alone: "page: frame first..last, ..." per page, pages joined by " | ".
inline std::string PageMapText(LinkTextStream& field) {
  std::ostringstream out;
  LinkTextInfo& map = field.GetPageMap();
  for (Object* o = map.First(); o != nullptr; o = map.Next(o)) {
    auto* page = static_cast<LinkTextPageInfo*>(o);
    if (o != map.First()) out << " | ";
    out << page->GetPage() << ":";
    for (Object* f = page->First(); f != nullptr; f = page->Next(f)) {
      auto* frame = static_cast<LinkTextFrameInfo*>(f);
      std::int32_t a = 0, b = -1;
      frame->GetRange(a, b);
      out << " " << frame->GetFrame() << "=" << a << ".." << b;
    }
  }
  return out.str();
}
