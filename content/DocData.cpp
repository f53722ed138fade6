/*
 * Holds a page's content in five lists (tables, graphics, images, graph files, OLE objects) and
 * turns page-wide requests into calls on the lists concerned. Rectangle operations hand the
 * caller's rectangle to those lists, which pick their own elements. WriteRegion and ReadLayers are
 * the two halves of one record and must agree on its order; clipboard transfer and AppendCopyOf
 * are built on them. AfterLoad has to follow a load: AppendCopyOf and ReadClipboardBlock call it
 * themselves, while Read and ReadKeepPage leave it to their caller.
 */
#include "content/DocData.h"

#include <new>
#include <utility>
#include <vector>

#include "base/Clipboard.h"
#include "base/Error.h"
#include "base/Memory.h"
#include "content/BaseGraph.h"
#include "content/ConnectGraph.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "text/TextReadContext.h"

namespace {

/// Widens (x1, y1, x2, y2) by a list's bounds; the first list's bounds are taken as they are.
void Unite(bool& any, int& x1, int& y1, int& x2, int& y2, int l, int t, int r, int b) {
  // While any is false the box holds no real bounds, only the caller's start values. Without that
  // test a first list spanning 100 to 200 would be joined to a start value of 0 and give a left
  // edge of 0 instead of 100.
  if (!any || l < x1) x1 = l;
  if (!any || t < y1) y1 = t;
  if (!any || r > x2) x2 = r;
  if (!any || b > y2) y2 = b;
  any = true;
}

}  // namespace

DocData::DocData(int number) : page(static_cast<std::int16_t>(number)) {}

DocData::~DocData() { Clear(); }

// Empties the five lists but leaves the page number as it is; Read and CopyFrom set the number
// themselves afterwards.
void DocData::Clear() {
  To('T');
  tables.DeleteAll();
  To('G');
  graphics.Clear();
  To('I');
  images.DeleteAll();
  To('O');
  oleObjects.DeleteAll();
  To('F');
  graphFiles.DeleteAll();
}

// The order is the stacking order: images, graph files and OLE objects are painted first, then
// graphics, then tables, so what is painted later can cover what came before. The two halves are
// separate methods and can also be called on their own.
void DocData::Draw(GDI& gdi, int dx, int dy) {
  DrawObjects(gdi, dx, dy);
  DrawTablesAndGraphics(gdi, dx, dy);
}

void DocData::DrawObjects(GDI& gdi, int dx, int dy) {
  To('I');
  images.Draw(gdi, dx, dy);
  To('F');
  graphFiles.Draw(gdi, dx, dy);
  To('O');
  oleObjects.Draw(gdi, dx, dy);
}

void DocData::DrawTablesAndGraphics(GDI& gdi, int dx, int dy) {
  To('G');
  graphics.Draw(gdi, dx, dy);
  To('T');
  tables.Draw(gdi, dx, dy);
}

void DocData::MoveBy(int dx, int dy, FontData* fonts) {
  To('T');
  tables.MoveAll(dx, dy, fonts);
  To('G');
  graphics.MoveAll(dx, dy, fonts);
  To('I');
  images.MoveAll(dx, dy);
  To('F');
  graphFiles.MoveAll(dx, dy);
  To('O');
  oleObjects.MoveAll(dx, dy);
}

void DocData::GetBounds(int& x1, int& y1, int& x2, int& y2) {
  // A page with nothing on it returns this zero rectangle. Scale relies on that and passes it on,
  // rather than inverted extremes, when there is no content.
  x1 = y1 = x2 = y2 = 0;
  bool any = false;
  int l = 0, t = 0, r = 0, b = 0;
  // Only lists that hold elements count: an empty list's bounds are inverted extremes.
  if (HasTables()) {
    tables.GetBounds(l, t, r, b);
    Unite(any, x1, y1, x2, y2, l, t, r, b);
  }
  if (HasGraphics()) {
    graphics.GetBounds(l, t, r, b);
    Unite(any, x1, y1, x2, y2, l, t, r, b);
  }
  if (!images.IsEmpty()) {
    images.GetBounds(l, t, r, b);
    Unite(any, x1, y1, x2, y2, l, t, r, b);
  }
  if (!graphFiles.IsEmpty()) {
    graphFiles.GetBounds(l, t, r, b);
    Unite(any, x1, y1, x2, y2, l, t, r, b);
  }
  if (!oleObjects.IsEmpty()) {
    oleObjects.GetBounds(l, t, r, b);
    Unite(any, x1, y1, x2, y2, l, t, r, b);
  }
}

// The rectangle is both input and output: it goes in as the area to search and comes back as the
// union of the bounds found there. When no list finds anything the result is false and the four
// values stay as the caller gave them.
bool DocData::GetBoundsInRect(int& x1, int& y1, int& x2, int& y2) {
  int ux1 = 0, uy1 = 0, ux2 = 0, uy2 = 0;
  bool any = false;
  // Each list is given a fresh copy of the rectangle, which it overwrites when it finds.
  const auto ask = [&](char list, auto&& bounds) {
    To(list);
    int l = x1, t = y1, r = x2, b = y2;
    // The results are gathered in separate variables because x1 to y2 must keep the search area
    // until the last list has been asked. Writing a find straight into them would narrow the area
    // for the lists that follow.
    if (bounds(l, t, r, b)) Unite(any, ux1, uy1, ux2, uy2, l, t, r, b);
  };
  ask('T', [this](int& l, int& t, int& r, int& b) { return tables.GetBoundsInRect(l, t, r, b); });
  ask('G', [this](int& l, int& t, int& r, int& b) { return graphics.GetBoundsInRect(l, t, r, b); });
  ask('I', [this](int& l, int& t, int& r, int& b) { return images.GetBoundsInRect(l, t, r, b); });
  ask('F',
      [this](int& l, int& t, int& r, int& b) { return graphFiles.GetBoundsInRect(l, t, r, b); });
  ask('O',
      [this](int& l, int& t, int& r, int& b) { return oleObjects.GetBoundsInRect(l, t, r, b); });
  if (!any) return false;
  x1 = ux1;
  y1 = uy1;
  x2 = ux2;
  y2 = uy2;
  return true;
}

void DocData::DeleteInRect(int x1, int y1, int x2, int y2) {
  To('T');
  tables.DeleteInRect(x1, y1, x2, y2);
  To('G');
  graphics.DeleteInRect(x1, y1, x2, y2);
  To('O');
  oleObjects.DeleteInRect(x1, y1, x2, y2);
  To('I');
  images.DeleteInRect(x1, y1, x2, y2);
  To('F');
  graphFiles.DeleteInRect(x1, y1, x2, y2);
}

void DocData::MoveInRect(int x1, int y1, int x2, int y2, int dx, int dy, FontData* fonts) {
  To('T');
  tables.MoveInRect(x1, y1, x2, y2, dx, dy, fonts);
  To('G');
  graphics.MoveInRect(x1, y1, x2, y2, dx, dy, fonts);
  To('I');
  images.MoveInRect(x1, y1, x2, y2, dx, dy);
  To('F');
  graphFiles.MoveInRect(x1, y1, x2, y2, dx, dy);
  To('O');
  oleObjects.MoveInRect(x1, y1, x2, y2, dx, dy);
}

void DocData::ScaleInRect(int x1, int y1, int x2, int y2, double sx, double sy, int dx, int dy,
                          FontData* fonts) {
  // Graphics, images and graph files take float factors, while tables and OLE objects get the
  // doubles unrounded.
  const auto fx = static_cast<float>(sx);
  const auto fy = static_cast<float>(sy);
  To('T');
  tables.ScaleInRect(x1, y1, x2, y2, sx, sy, dx, dy, fonts);
  To('G');
  graphics.ScaleInRect(x1, y1, x2, y2, fx, fy, dx, dy, fonts);
  To('O');
  oleObjects.ScaleInRect(x1, y1, x2, y2, sx, sy, dx, dy);
  To('I');
  images.ScaleInRect(x1, y1, x2, y2, fx, fy, dx, dy);
  To('F');
  graphFiles.ScaleInRect(x1, y1, x2, y2, fx, fy, dx, dy);
}

void DocData::Scale(double sx, double sy, FontData* fonts) {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // The bounds of the whole content serve as the rectangle, so this is ScaleInRect over everything
  // with no extra shift.
  GetBounds(x1, y1, x2, y2);
  ScaleInRect(x1, y1, x2, y2, sx, sy, 0, 0, fonts);
}

void DocData::ResizeInRect(int x1, int y1, int x2, int y2, double factor, FontData* fonts) {
  const auto f = static_cast<float>(factor);
  To('T');
  tables.ResizeInRect(x1, y1, x2, y2, factor, fonts);
  To('G');
  graphics.ResizeInRect(x1, y1, x2, y2, f, fonts);
  To('O');
  oleObjects.ResizeInRect(x1, y1, x2, y2, factor);
  To('I');
  images.ResizeInRect(x1, y1, x2, y2, f);
  To('F');
  graphFiles.ResizeInRect(x1, y1, x2, y2, f);
}

void DocData::SetSizeInRect(int x1, int y1, int x2, int y2, int width, int height,
                            FontData* fonts) {
  To('T');
  tables.SetSizeInRect(x1, y1, x2, y2, width, height, fonts);
  To('G');
  graphics.SetSizeInRect(x1, y1, x2, y2, width, height, fonts);
  To('O');
  oleObjects.SetSizeInRect(x1, y1, x2, y2, width, height);
  To('I');
  images.SetSizeInRect(x1, y1, x2, y2, width, height);
  To('F');
  graphFiles.SetSizeInRect(x1, y1, x2, y2, width, height);
}

// The dpi value reaches the images alone. Graph files in the rectangle have their size reset
// instead, and the other three lists are not touched.
void DocData::SetDPIInRect(int x1, int y1, int x2, int y2, int dpi) {
  To('I');
  images.SetDPIInRect(x1, y1, x2, y2, dpi);
  To('F');
  graphFiles.ResetSizeInRect(x1, y1, x2, y2);
}

void DocData::ToggleOpaqueInRect(int x1, int y1, int x2, int y2) {
  To('T');
  tables.ToggleOpaqueInRect(x1, y1, x2, y2);
  To('F');
  graphFiles.SetOpaqueInRect(x1, y1, x2, y2);
}

void DocData::DeleteLinesInRect(int x1, int y1, int x2, int y2, FontData* fonts) {
  To('T');
  tables.DeleteLinesInRect(x1, y1, x2, y2, fonts);
  To('G');
  graphics.DeletePiecesInRect(x1, y1, x2, y2, fonts);
}

void DocData::SetLineAttributesInRect(int x1, int y1, int x2, int y2, int width, int style,
                                      std::int32_t colour) {
  To('T');
  tables.SetLineAttributesInRect(x1, y1, x2, y2, width, style, colour);
  To('G');
  graphics.SetLineAttributesInRect(x1, y1, x2, y2, width, style, colour);
}

void DocData::SetLineWidthInRect(int x1, int y1, int x2, int y2, int width) {
  To('T');
  tables.SetLineWidthInRect(x1, y1, x2, y2, width);
  To('G');
  graphics.SetLineWidthInRect(x1, y1, x2, y2, width);
}

void DocData::SetLineStyleInRect(int x1, int y1, int x2, int y2, int style) {
  To('T');
  tables.SetLineStyleInRect(x1, y1, x2, y2, style);
  To('G');
  graphics.SetLineStyleInRect(x1, y1, x2, y2, style);
}

void DocData::SetLineColorInRect(int x1, int y1, int x2, int y2, std::int32_t colour) {
  To('T');
  tables.SetLineColorInRect(x1, y1, x2, y2, colour);
  To('G');
  graphics.SetLineColorInRect(x1, y1, x2, y2, colour);
}

void DocData::SetFillInRect(int x1, int y1, int x2, int y2, int pattern, int mode,
                            std::int32_t colour, int reserved) {
  To('G');
  // Only graphics receive the reserved value; the table call below has no parameter for it.
  graphics.SetFillInRect(x1, y1, x2, y2, pattern, mode, colour, reserved);
  To('T');
  // A table that cannot give its empty areas cells keeps its fills; the call has no result.
  static_cast<void>(tables.SetFillInRect(x1, y1, x2, y2, pattern, mode, colour));
}

// Copies the content of the rectangle, shifted by (dx, dy), into the target, or into this page
// when target is null. The first list that fails ends the copy with false, and what earlier lists
// have already added is not taken back here. The skipExact flag affects tables only.
bool DocData::CopyRegion(int x1, int y1, int x2, int y2, int dx, int dy, FontData* fonts,
                         DocData* target, bool skipExact) {
  DocData& into = target != nullptr ? *target : *this;
  To('T');
  if (!tables.CopyInRect(x1, y1, x2, y2, dx, dy, fonts, &into.tables, skipExact)) return false;
  To('G');
  if (!graphics.CopyInRect(x1, y1, x2, y2, dx, dy, fonts, &into.graphics)) return false;
  To('I');
  if (!images.CopyInRect(x1, y1, x2, y2, dx, dy, &into.images)) return false;
  To('F');
  if (!graphFiles.CopyInRect(x1, y1, x2, y2, dx, dy, &into.graphFiles)) return false;
  To('O');
  return oleObjects.CopyInRect(x1, y1, x2, y2, dx, dy, &into.oleObjects);
}

// Repeats the content of the rectangle in the numbered table cells of this page, each copy placed
// by the cell's top-left corner. Without such a cell it returns true and changes nothing.
bool DocData::CopyCellContents(int x1, int y1, int x2, int y2, FontData* fonts) {
  std::vector<std::pair<int, int>> corners;
  // The corners are collected before anything is copied, because the copies may add tables to this
  // same list. Walking it while copying could then visit the new cells as well and go on placing
  // copies in them.
  for (Table* table = tables.FirstTable(); table != nullptr; table = tables.NextTable(table)) {
    LinkList& cells = table->GetCells();
    for (Object* o = cells.First(); o != nullptr; o = cells.Next(o)) {
      const auto* cell = static_cast<TableFrame*>(o);
      // Cells whose order number is zero or negative get no copy.
      if (cell->GetOrderNumber() <= 0) continue;
      int cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
      cell->GetRect(cx1, cy1, cx2, cy2);
      corners.emplace_back(cx1, cy1);
    }
  }
  if (corners.empty()) return true;
  // What the rectangle holds now is set aside first, so that a copy placed in one cell
  // inside the rectangle is not copied again into the next.
  DocData source;
  // With offset 0 the set-aside content keeps its coordinates, so the same rectangle finds it
  // again in source. Exact matches are skipped here, at the time of gathering, and not when the
  // copies are placed.
  if (!CopyRegion(x1, y1, x2, y2, 0, 0, fonts, &source, true)) return false;
  for (const auto& [cx, cy] : corners) {
    // The shift takes the rectangle's corner to the cell's corner: with the rectangle starting at
    // (100, 100) and a cell at (300, 500), the content moves by (200, 400).
    if (!source.CopyRegion(x1, y1, x2, y2, cx - x1, cy - y1, fonts, this, false)) return false;
  }
  return true;
}

// Adds a shifted copy of whichever arguments are not null, so a caller can pass the outputs of
// HitTest directly. The originals are only read through references to make the copies. A failure
// ends the call, and copies already added stay.
bool DocData::AddObjects(Table* table, GroupGraph* figure, OleObject* object, ImageData* image,
                         ZVFile* graphFile, int dx, int dy, FontData* fonts) {
  To('T');
  if (table != nullptr && !tables.AddCopy(*table, dx, dy, fonts)) return false;
  To('G');
  if (figure != nullptr && !graphics.AddCopy(*figure, dx, dy, fonts)) return false;
  To('I');
  if (image != nullptr && !images.AddCopy(*image, dx, dy)) return false;
  To('F');
  if (graphFile != nullptr && !graphFiles.AddCopy(*graphFile, dx, dy)) return false;
  To('O');
  return object == nullptr || oleObjects.AddCopy(*object, dx, dy);
}

bool DocData::CopyFrom(DocData& other, FontData* fonts) {
  // Copying a page to itself must stop here, since the Clear below would otherwise destroy the
  // source before it is read.
  if (&other == this) return true;
  Clear();
  page = other.page;
  To('T');
  // Once one list fails, the short-circuit keeps the later ones from being copied. The page is
  // then emptied, so the caller sees either a full copy or no content; the page number taken from
  // the other page remains in both cases.
  bool copied = tables.CopyFrom(other.tables, fonts);
  To('G');
  copied = copied && graphics.CopyFrom(other.graphics, fonts);
  To('I');
  copied = copied && images.CopyAll(other.images);
  To('F');
  copied = copied && graphFiles.CopyAll(other.graphFiles);
  To('O');
  copied = copied && oleObjects.CopyAll(other.oleObjects);
  if (!copied) Clear();
  return copied;
}

bool DocData::AppendCopyOf(DocData& other, int dx, int dy, FontData* fonts) {
  // The record is written whole before any of it is read back, so a page can take a copy of
  // itself.
  Memory stream;
  if (!stream.Open("c") || !other.WriteRegion(stream, -kWhole, -kWhole, kWhole, kWhole) ||
      !stream.Open("r"))
    return false;
  // Default ContentVersions are the current ones, which is what WriteRegion has just written. The
  // page number in the record is read past but not used, so this page keeps its own. No font maps
  // are passed.
  const bool read = ReadKeepPage(stream, dx, dy, 0, nullptr, 0, nullptr, ContentVersions{}, true);
  // This runs even after a failed read, because lists read before the failure may already have
  // gained elements that need updating.
  AfterLoad(fonts);
  return read;
}

// Only tables and graphics take part; the other three lists have no update step after loading.
void DocData::AfterLoad(FontData* fonts) {
  To('T');
  tables.UpdateAll(fonts);
  To('G');
  graphics.UpdateAll(fonts);
}

// Writes the page number and then the lists in the order tables, graphics, images, graph files,
// OLE objects. ReadLayers expects exactly this sequence, so a change here needs the same change
// there and a new page version. The versions themselves are not part of the record: the caller
// stores them ahead of it or knows them.
bool DocData::WriteRegion(BaseFileIO& stream, int x1, int y1, int x2, int y2) {
  if (!stream.WriteShort(page)) return false;
  To('T');
  if (!tables.WriteInRect(stream, x1, y1, x2, y2)) return false;
  To('G');
  if (!graphics.WriteInRect(stream, x1, y1, x2, y2)) return false;
  To('I');
  if (!images.WriteInRect(stream, x1, y1, x2, y2)) return false;
  To('F');
  if (!graphFiles.WriteInRect(stream, x1, y1, x2, y2)) return false;
  To('O');
  return oleObjects.WriteInRect(stream, x1, y1, x2, y2);
}

bool DocData::Read(BaseFileIO& stream, int chineseFontCount, const std::uint32_t* chineseFontMap,
                   int englishFontCount, const std::uint32_t* englishFontMap,
                   const ContentVersions& versions, bool paste) {
  // The old content goes before the versions are checked, so a refused or failed read does not
  // bring it back.
  Clear();
  return ReadLayers(stream, 0, 0, false, chineseFontCount, chineseFontMap, englishFontCount,
                    englishFontMap, versions, paste);
}

bool DocData::ReadKeepPage(BaseFileIO& stream, int dx, int dy, int chineseFontCount,
                           const std::uint32_t* chineseFontMap, int englishFontCount,
                           const std::uint32_t* englishFontMap, const ContentVersions& versions,
                           bool paste) {
  // Nothing is cleared first, and the true argument makes ReadLayers drop the stored page number.
  // The offset is handed to the lists for the elements being read.
  return ReadLayers(stream, dx, dy, true, chineseFontCount, chineseFontMap, englishFontCount,
                    englishFontMap, versions, paste);
}

bool DocData::ReadLayers(BaseFileIO& stream, int dx, int dy, bool keepPage, int chineseFontCount,
                         const std::uint32_t* chineseFontMap, int englishFontCount,
                         const std::uint32_t* englishFontMap, const ContentVersions& versions,
                         bool paste) {
  // The check comes before any byte is taken from the stream, and the version tests below depend
  // on it: page can only lie between 256 and 259 from here on.
  if (!versions.Check()) return false;
  std::int16_t number = 0;
  // The page version decides which parts the record has. Version 256 holds tables, graphics and
  // images; 257 adds OLE objects; 258 adds graph files ahead of them; 259 puts the page number in
  // front. Reading a part that is not there would take the bytes of the next one.
  if (versions.page >= ContentVersions::kPageNumberFrom) {
    if (stream.GetRemaining() < 2) {
      PostError(ERR_READ);
      return false;
    }
    number = stream.ReadShort();
  }
  // For versions before 259 the number is still 0, so a page loaded from such a record becomes
  // page 0 unless it keeps its own.
  if (!keepPage) page = number;
  // Tables and graphics get the text, image, graph-file and OLE versions and the font maps through
  // this context. Images and OLE objects directly on the page are given just their own version,
  // below.
  TextReadContext context;
  context.textVersion = versions.text;
  context.imageVersion = versions.image;
  context.graphVersion = versions.graphFile;
  context.oleVersion = versions.ole;
  context.chineseFontCount = chineseFontCount;
  context.chineseFontMap = chineseFontMap;
  context.englishFontCount = englishFontCount;
  context.englishFontMap = englishFontMap;
  context.paste = paste;
  To('T');
  if (!tables.ReadAt(stream, context, versions.table, dx, dy)) return false;
  To('G');
  if (!graphics.ReadAt(stream, dx, dy, versions.graphics, context)) return false;
  To('I');
  if (!images.ReadAt(stream, dx, dy, versions.image)) return false;
  if (versions.page >= ContentVersions::kGraphFilesFrom) {
    To('F');
    if (!graphFiles.ReadAt(stream, chineseFontCount, chineseFontMap, englishFontCount,
                           englishFontMap, dx, dy, versions.graphFile, paste))
      return false;
  }
  // The OLE list is absent only in the oldest version. An equality test is enough because Check
  // has refused anything lower.
  if (versions.page == ContentVersions::kOldest) return true;
  To('O');
  return oleObjects.ReadAt(stream, dx, dy, versions.ole);
}

// Finds the single element nearest to the point over all five lists and sets at most one output.
// Equal distances go to the list asked first, in the order tables, graphics, OLE objects, images,
// graph files: a table at 5 keeps its place against a piece at 5 but loses it to an image at 3.
bool DocData::HitTest(int x, int y, Table*& table, GroupGraph*& figure, OleObject*& object,
                      ImageData*& image, ZVFile*& graphFile) {
  table = nullptr;
  figure = nullptr;
  object = nullptr;
  image = nullptr;
  graphFile = nullptr;
  bool found = false;
  int nearest = 0;
  // A candidate replaces the one held only when strictly nearer; the outputs are cleared for it.
  const auto takes = [&](bool has, int distance) {
    // A list without a candidate is turned away before its distance is looked at, so a value left
    // from the previous list cannot count.
    if (!has || (found && distance >= nearest)) return false;
    table = nullptr;
    figure = nullptr;
    object = nullptr;
    image = nullptr;
    graphFile = nullptr;
    found = true;
    nearest = distance;
    return true;
  };
  int distance = 0;
  To('T');
  Table* nearTable = tables.FindNearestTable(x, y, distance);
  if (takes(nearTable != nullptr, distance)) table = nearTable;
  To('G');
  BaseGraph* piece = graphics.FindNearestPiece(x, y, distance);
  // The search works on single pieces, but the caller is given the whole figure, reached from the
  // piece through its chain.
  if (takes(piece != nullptr, distance) && piece->GetOwner() != nullptr)
    figure = piece->GetOwner()->GetGroup();
  To('O');
  OleObject* nearObject = oleObjects.FindNearest(x, y, distance);
  if (takes(nearObject != nullptr, distance)) object = nearObject;
  To('I');
  ImageData* nearImage = images.FindNearest(x, y, distance);
  if (takes(nearImage != nullptr, distance)) image = nearImage;
  To('F');
  ZVFile* nearGraphFile = graphFiles.FindNearest(x, y, distance);
  if (takes(nearGraphFile != nullptr, distance)) graphFile = nearGraphFile;
  return found;
}

bool DocData::FindCellOrTextFigure(int x, int y, Table*& table, TableFrame*& cell,
                                   TableVLine*& left, TableHLine*& top, TableVLine*& right,
                                   TableHLine*& bottom, GroupGraph*& figure) {
  int cellSize = 0;
  To('T');  // sets every table output, null when no table holds the point
  const bool inCell = tables.FindCellAt(x, y, table, cell, left, top, right, bottom, cellSize);
  int size = 0;
  To('G');
  figure = graphics.FindTextFigure(x, y, size);
  // With one hit or none the outputs are already right; only a double hit needs a decision.
  if (!inCell || figure == nullptr) return inCell || figure != nullptr;
  // Both hold the point: the smaller one is the one inside the other.
  if (size < cellSize) {
    // The sizes settle it: a figure of size 800 inside a cell of size 5000 clears the table
    // outputs and stays. At equal sizes the test is false, so the cell wins and the figure is
    // dropped.
    table = nullptr;
    cell = nullptr;
    left = nullptr;
    top = nullptr;
    right = nullptr;
    bottom = nullptr;
  } else {
    figure = nullptr;
  }
  return true;
}

bool DocData::HitTestTableLine(int x, int y, TableHLine*& horizontal, TableVLine*& vertical,
                               TableDLine*& diagonal, BaseGraph*& piece, int* distance) {
  int nearest = 0;
  To('T');
  const bool ruling = tables.FindNearestRuling(x, y, horizontal, vertical, diagonal, nearest);
  int pieceDistance = 0;
  To('G');
  piece = graphics.FindNearestPiece(x, y, pieceDistance);
  // A piece must be strictly nearer than the ruling to win, so a table line is preferred where
  // both lie at the same distance. The loser's outputs are cleared to leave the caller with one
  // kind of line.
  if (piece != nullptr && (!ruling || pieceDistance < nearest)) {
    horizontal = nullptr;
    vertical = nullptr;
    diagonal = nullptr;
    nearest = pieceDistance;
  } else {
    piece = nullptr;
  }
  // The caller's distance is written only on a hit and keeps its old value otherwise; null means
  // it is not wanted.
  if ((ruling || piece != nullptr) && distance != nullptr) *distance = nearest;
  return ruling || piece != nullptr;
}

std::int32_t DocData::CountTextWords() {
  To('T');
  const std::int32_t words = tables.CountWords();
  To('G');
  return words + graphics.CountTextWords();
}

bool DocData::ConvertTexts(int kind) {
  To('T');
  const bool changed = tables.ConvertRange(kind);
  To('G');
  // The graphics call stands on the left of the || so that it runs even when the tables have
  // changed. The other way round, a change in a table would leave the figures' texts unconverted.
  // The two conversions below follow the same rule.
  return graphics.ConvertTexts(kind) || changed;
}

bool DocData::ConvertTextPunctuation() {
  To('T');
  const bool changed = tables.ConvertPunctuation();
  To('G');
  return graphics.ConvertTextPunctuation() || changed;
}

bool DocData::ConvertTextSpecialCodes(int from, int to) {
  To('T');
  const bool changed = tables.ConvertSpecialCodes(from, to);
  To('G');
  return graphics.ConvertTextSpecialCodes(from, to) || changed;
}

void DocData::ClearTextSelections() {
  To('T');
  tables.ClearSelection();
  To('G');
  graphics.ClearTextSelections();
}

bool DocData::CopySelectionToClipboard(int& x1, int& y1, int& x2, int& y2) {
  // Finding nothing counts as success and leaves the clipboard alone. Otherwise the rectangle now
  // holds the bounds of what was found, which is both the area written below and the caller's
  // result.
  if (!GetBoundsInRect(x1, y1, x2, y2)) return true;
  // The block is made whole before the clipboard is touched: a failed write places nothing.
  Memory block;
  // The block starts with the 14 bytes of versions, followed by the page record;
  // ReadClipboardBlock reads them in that order.
  if (!block.Open("c") || !ContentVersions{}.Write(block) || !WriteRegion(block, x1, y1, x2, y2))
    return false;
  Clipboard clipboard;
  clipboard.SetFormat(kClipboardFormat);
  return clipboard.Open("w") && block.CopyTo(clipboard, block.GetSize()) && clipboard.Close() &&
         clipboard.Flush();
}

// Gives the pasted content as a page of its own, owned by the caller, who then has to place it.
// Null means the format is missing, the clipboard did not open or the block could not be read.
std::unique_ptr<DocData> DocData::PasteFromClipboard() {
  if (!ClipboardHasFormat(kClipboardFormat)) {
    PostError(ERR_CLIP_FORMAT);
    return nullptr;
  }
  Clipboard clipboard;
  clipboard.SetFormat(kClipboardFormat);
  if (!clipboard.Open("r")) return nullptr;
  std::unique_ptr<DocData> pasted = ReadClipboardBlock(clipboard);
  // The content is already in memory by now, so the result of closing does not change the outcome.
  static_cast<void>(clipboard.Close());
  return pasted;
}

std::unique_ptr<DocData> DocData::ReadClipboardBlock(BaseFileIO& stream) {
  // The nothrow form turns a failed allocation into null, which the test below handles together
  // with the read failures. The unique_ptr deletes a partly read page on those paths.
  std::unique_ptr<DocData> pasted(new (std::nothrow) DocData(0));
  ContentVersions versions;
  // Pasted content stays page 0 whatever page it was copied from.
  if (pasted == nullptr || !versions.Read(stream) ||
      !pasted->ReadKeepPage(stream, 0, 0, 0, nullptr, 0, nullptr, versions, true)) {
    PostError(ERR_NO_MEMORY);
    return nullptr;
  }
  // No font data is at hand here, so tables and graphics are updated with null.
  pasted->AfterLoad(nullptr);
  return pasted;
}
