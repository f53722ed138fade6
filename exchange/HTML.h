// A page, or several, of tables written as one Big5 HTML file. Each page's tables become
// the cells of an outer table laid on a grid of the tables' edges; each table becomes an
// inner table laid on the grid of its rulings, each cell holding its text. The file is built
// in memory and replaces the target only when every page was written: a failed export leaves
// no half-written page behind. Pictures go beside the file as img<N>.jpg.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "exchange/HTMLFrame.h"
#include "exchange/HTMLTable.h"
#include "exchange/IntData.h"

class DocData;
class FrameText;
class ImageData;
class QELFileData;
class Table;
class TableFrame;

class HTML : public Object {
 public:
  /// Edges closer than this (2 mm) are one edge.
  static constexpr int kEdgeTolerance = 20;
  using EdgeList = std::vector<IntData>;

  /// Names the file; the title is the given one or else the path (at most 255 bytes).
  HTML(const char* path, const char* title);
  /// Drops what was not closed: the target is left as it was.
  ~HTML() override;
  HTML(const HTML&) = delete;
  HTML& operator=(const HTML&) = delete;

  /// Starts the file again with its head.
  bool WriteHead();
  /// Ends the file and, when nothing failed, puts it in place of the target; true when
  /// nothing was open. Errors of the replacement are posted.
  bool Close();
  /// Leaves the target as it was; the content built so far is dropped.
  void Discard();
  bool IsOpen() const { return open; }
  /// Marks the export as failed, so that Close keeps the target as it was.
  void SetFailed() { failed = true; }
  /// Pictures left out of the pages because they could not be saved.
  int GetMissingPictures() const { return missingPictures; }

  /// The page's tables, each cell with its own text, or with the document's field text
  /// that flows into it on that page when a document is given.
  bool WritePage(DocData* page, QELFileData* document, int pageNumber);
  bool WriteTable(Table& table, QELFileData* document, int pageNumber);
  /// The range of the text with fonts, bold, italic, paragraphs and pictures. A picture
  /// that cannot be saved is left out and counted (error posted).
  bool WriteFrameText(FrameText* text, std::int32_t from, std::int32_t to);

  /// Adds the position unless an edge lies within the tolerance; the list stays ascending.
  static void AddEdge(EdgeList& list, int position);
  /// The first edge within the tolerance of the position; 0 when none is.
  static int FindEdgeIndex(const EdgeList& list, int position);

  /// Lays the tables out on the grid of the edges, ordered by row, then column.
  std::vector<std::unique_ptr<HTMLTable>> LayoutPage(const std::vector<Table*>& tables,
                                                     const EdgeList& xEdges,
                                                     const EdgeList& yEdges);
  /// Lays the table's cells out on the grid of the edges, ordered by row, then column.
  std::vector<std::unique_ptr<HTMLFrame>> LayoutTable(Table& table, const EdgeList& xEdges,
                                                      const EdgeList& yEdges);

  /// The content written so far (tests).
  const std::string& GetContent() const { return out; }

 private:
  struct Span {
    int left, top, right, bottom;
  };
  void ClearGrid(int columns, int rows);
  bool IsOccupied(int column, int row) const;
  /// Cuts the rectangle (in edge indexes) away from the occupied cells and marks it; false
  /// when nothing is left of it.
  bool Place(Span& span);
  Span ToSpan(int x1, int y1, int x2, int y2, const EdgeList& xEdges, const EdgeList& yEdges) const;
  /// Places the items in the order of their top, then left coordinate.
  template <class Placed, class Item>
  std::vector<std::unique_ptr<Placed>> PlaceItems(std::vector<Item*> order, const EdgeList& xEdges,
                                                  const EdgeList& yEdges);
  template <class Item, class WriteCell>
  void WriteGrid(const char* opening, const std::vector<std::unique_ptr<Item>>& items,
                 const EdgeList& xEdges, int total, WriteCell writeCell);
  void WriteEmptyCell(const EdgeList& xEdges, int column, int total);
  static int Percent(const EdgeList& xEdges, int first, int span, int total);
  void WriteLine(const std::string& line);
  /// The part of the document's field that flows into the cell on the page, when the cell
  /// is one of the field's frames on the paper of the page; else nothing is changed. The
  /// cell may be a copy of the paper's: it is known by its name and place.
  static void FieldPart(QELFileData& document, int pageNumber, TableFrame& cell, FrameText*& text,
                        std::int32_t& first, std::int32_t& last);
  /// The picture saved beside the file; false (error posted) when it cannot be.
  bool WritePicture(ImageData* picture, int size);

  std::string path;
  std::string out;
  char title[256] = {};
  char folder[256] = {};
  bool open = false;
  bool failed = false;
  int missingPictures = 0;
  std::vector<std::uint8_t> occupied;
  int gridColumns = 0;
  int gridRows = 0;
};
