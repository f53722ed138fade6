// Feeds arbitrary bytes to the field list reader of documents: the first byte picks the text
// version (256 + its low 3 bits); the rest is the list. The fields read write out again and
// read back with the same names and words; laid out through two cells of their names, their
// page maps hold every word once, in contiguous ranges.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/Memory.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QRNPaper.h"
#include "docfile/QRNPaperList.h"
#include "docfile/TextFrameList.h"
#include "docfile/TextStreamList.h"
#include "fuzz/FuzzStream.h"
#include "text/LinkTextFrameInfo.h"
#include "text/LinkTextPageInfo.h"
#include "text/TextReadContext.h"

namespace {

/// The names and word counts of the fields that a list stores (not empty, not imported).
std::string Stored(TextStreamList& list) {
  std::string summary;
  for (Object* o = list.First(); o != nullptr; o = list.Next(o)) {
    auto* field = static_cast<LinkTextStream*>(o);
    if (field->GetCount() == 0 || field->IsImported()) continue;
    summary += std::string(field->GetAltName()) + "|" + field->GetName() + "|" +
               std::to_string(field->GetCount()) + ";";
  }
  return summary;
}

/// A cell of one table of its own, named, with a template text.
TableFrame* AddCell(std::vector<std::unique_ptr<Table>>& tables, TextFrameList& list, int row) {
  std::unique_ptr<Table> table(Table::Create(0, row * 300, 600, row * 300 + 250, 0, 0, 0));
  if (table == nullptr) return nullptr;
  TableVLine* l = nullptr;
  TableHLine* t = nullptr;
  TableVLine* r = nullptr;
  TableHLine* b = nullptr;
  table->GetBorderLines(l, t, r, b);
  auto* cell = new TableFrame(table.get(), l, t, r, b);
  if (!table->GetCells().Append(cell)) {
    delete cell;
    return nullptr;
  }
  cell->SetText(new FrameText);
  if (!list.Append(cell)) return nullptr;
  tables.push_back(std::move(table));
  return cell;
}

void CheckPageMap(LinkTextStream& field) {
  LinkTextInfo& map = field.GetPageMap();
  std::int32_t next = 0;
  for (Object* o = map.First(); o != nullptr; o = map.Next(o)) {
    auto* page = static_cast<LinkTextPageInfo*>(o);
    std::int32_t first = 0, last = -1;
    page->GetRange(first, last);
    if (first != next) std::abort();
    for (Object* f = page->First(); f != nullptr; f = page->Next(f)) {
      std::int32_t a = 0, b = -1;
      static_cast<LinkTextFrameInfo*>(f)->GetRange(a, b);
      if (a != next || b < a - 1) std::abort();
      next = b + 1;
    }
    if (last != next - 1) std::abort();
  }
  if (next > field.GetCount()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  ClearError();
  Memory stream;
  if (!FillStream(stream, data + 1, size - 1)) return 0;
  const int version = TextReadContext::kOldestTextVersion + (data[0] & 7);
  TextStreamList list(nullptr);
  const bool read = list.Read(stream, 0, nullptr, 0, nullptr, version, 257, 259, 257, false);
  if (read && HasError()) std::abort();

  // What was read writes out, and reads back the same.
  Memory copy;
  if (!copy.Open("c") || !list.Write(copy) || !copy.Open(nullptr)) return 0;
  TextStreamList back(nullptr);
  if (!back.Read(copy, 0, nullptr, 0, nullptr, TextReadContext::kTextVersion, 257, 259, 257,
                 false) ||
      Stored(back) != Stored(list))
    std::abort();

  // Each field flows through two cells of its name on every page.
  QRNPaperList papers;
  auto* paper = new QRNPaper;
  papers.SetDefaultPaper(paper);
  papers.SetPageCount(3);
  std::vector<std::unique_ptr<Table>> tables;
  for (Object* o = list.First(); o != nullptr; o = list.Next(o)) {
    auto* field = static_cast<LinkTextStream*>(o);
    if (paper->FindFrameList(field->GetName()) != nullptr) continue;
    auto* cells = new TextFrameList(field->GetName());
    if (!paper->AddFrameList(cells) || AddCell(tables, *cells, 0) == nullptr ||
        AddCell(tables, *cells, 1) == nullptr)
      return 0;
  }
  list.SetPaperList(&papers);
  if (!list.BindFields(paper)) return 0;
  list.LayoutAll(nullptr);
  for (Object* o = list.First(); o != nullptr; o = list.Next(o))
    CheckPageMap(*static_cast<LinkTextStream*>(o));
  list.SetPaperList(nullptr);
  return 0;
}
