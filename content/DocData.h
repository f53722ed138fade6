// The content of one page besides its field text: the tables, the figures, the images, the
// placed graph files and the embedded objects, each in its own list. Every page operation is
// passed on to the lists in an order fixed per operation. The same record serves the
// document file, copies in memory and the clipboard block "ZAVON Document Data".
// Rectangles are left, top, right, bottom in document units.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "base/Object.h"
#include "content/ContentVersions.h"
#include "content/GraphData.h"
#include "content/OleObjectList.h"
#include "content/TableList.h"
#include "render/GraphFileList.h"
#include "render/ImageList.h"

class BaseFileIO;
class BaseGraph;
class FontData;
class GDI;
class GroupGraph;
class ImageData;
class OleObject;
class Table;
class TableFrame;
class TableDLine;
class TableHLine;
class TableVLine;
class ZVFile;

class DocData : public Object {
 public:
  /// The rectangle that holds a whole page: every element, wherever it lies. A stored
  /// element may lie far off the paper (its corner and size are int16 each), and the page
  /// record written over this rectangle keeps every element that was read.
  static constexpr int kWhole = std::numeric_limits<int>::max();
  /// The clipboard format of copied page content.
  static constexpr const char* kClipboardFormat = "ZAVON Document Data";

  explicit DocData(int page = 0);
  DocData(const DocData&) = delete;
  DocData& operator=(const DocData&) = delete;
  ~DocData() override;

  /// Empties the five lists.
  void Clear();
  void SetPage(int number) { page = static_cast<std::int16_t>(number); }
  int GetPage() const { return page; }
  TableList& GetTables() { return tables; }
  GraphData& GetGraphData() { return graphics; }
  ImageList& GetPictureLayer() { return images; }
  GraphFileList& GetGraphFiles() { return graphFiles; }
  OleObjectList& GetOleObjects() { return oleObjects; }

  /// Any list holds an element.
  bool HasContent() const { return HasTables() || HasGraphics() || HasObjects(); }
  bool HasTables() const { return !tables.IsEmpty(); }
  bool HasGraphics() const { return graphics.HasFigures(); }
  /// Images, graph files or embedded objects.
  bool HasObjects() const {
    return !images.IsEmpty() || !graphFiles.IsEmpty() || !oleObjects.IsEmpty();
  }

  /// The objects, then the figures and tables over them.
  void Draw(GDI& gdi, int dx, int dy);
  void DrawObjects(GDI& gdi, int dx, int dy);
  void DrawTablesAndGraphics(GDI& gdi, int dx, int dy);

  void MoveBy(int dx, int dy, FontData* fonts);
  /// The union of the elements' rectangles; 0, 0, 0, 0 for a page without content.
  void GetBounds(int& x1, int& y1, int& x2, int& y2);
  /// The union of the rectangles of the elements inside replaces the rectangle; false (and
  /// unchanged) when none is inside.
  bool GetBoundsInRect(int& x1, int& y1, int& x2, int& y2);

  // Operations on the elements inside a rectangle.
  void DeleteInRect(int x1, int y1, int x2, int y2);
  void MoveInRect(int x1, int y1, int x2, int y2, int dx, int dy, FontData* fonts);
  /// Scales the arrangement about the rectangle's corner, then moves it by (dx, dy).
  void ScaleInRect(int x1, int y1, int x2, int y2, double sx, double sy, int dx, int dy,
                   FontData* fonts);
  /// The whole page scaled about the corner of its bounds.
  void Scale(double sx, double sy, FontData* fonts);
  void ResizeInRect(int x1, int y1, int x2, int y2, double factor, FontData* fonts);
  void SetSizeInRect(int x1, int y1, int x2, int y2, int width, int height, FontData* fonts);
  /// Images take their size at the resolution, graph files their natural size.
  void SetDPIInRect(int x1, int y1, int x2, int y2, int dpi);
  void ToggleOpaqueInRect(int x1, int y1, int x2, int y2);
  void DeleteLinesInRect(int x1, int y1, int x2, int y2, FontData* fonts);
  void SetLineAttributesInRect(int x1, int y1, int x2, int y2, int width, int style,
                               std::int32_t colour);
  void SetLineWidthInRect(int x1, int y1, int x2, int y2, int width);
  void SetLineStyleInRect(int x1, int y1, int x2, int y2, int style);
  void SetLineColorInRect(int x1, int y1, int x2, int y2, std::int32_t colour);
  void SetFillInRect(int x1, int y1, int x2, int y2, int pattern, int mode, std::int32_t colour,
                     int reserved);

  // Copies.
  /// Copies of the elements inside, moved by (dx, dy), into the target (this page when null);
  /// with skipExact a table whose rectangle is the given one is not copied. False at the
  /// first failure.
  [[nodiscard]] bool CopyRegion(int x1, int y1, int x2, int y2, int dx, int dy, FontData* fonts,
                                DocData* target, bool skipExact);
  /// Into every cell with an order number, a copy of what lies in the rectangle, its top-left
  /// corner on the cell's; a table that is exactly the rectangle is left out. The cells are
  /// those numbered when the call begins.
  [[nodiscard]] bool CopyCellContents(int x1, int y1, int x2, int y2, FontData* fonts);
  /// A copy of each given element moved by (dx, dy); false at the first failure.
  [[nodiscard]] bool AddObjects(Table* table, GroupGraph* figure, OleObject* object,
                                ImageData* image, ZVFile* graphFile, int dx, int dy,
                                FontData* fonts);
  /// The other page's number and a copy of its elements; empty again on a failure.
  [[nodiscard]] bool CopyFrom(DocData& other, FontData* fonts);
  /// The other page's elements (this page itself allowed) appended through their record,
  /// moved by (dx, dy); the page number stays.
  [[nodiscard]] bool AppendCopyOf(DocData& other, int dx, int dy, FontData* fonts);
  /// The cell and figure texts laid out again.
  void AfterLoad(FontData* fonts);

  // The page record.
  /// The page number, then each list's record of its elements inside the rectangle.
  [[nodiscard]] bool WriteRegion(BaseFileIO& stream, int x1, int y1, int x2, int y2);
  /// Empties the page, then reads a page record. Font maps map stored font indexes to ours
  /// (none: taken as stored); the paste flag is set for copies.
  [[nodiscard]] bool Read(BaseFileIO& stream, int chineseFontCount,
                          const std::uint32_t* chineseFontMap, int englishFontCount,
                          const std::uint32_t* englishFontMap, const ContentVersions& versions,
                          bool paste);
  /// Appends a page record's elements moved by (dx, dy), keeping this page's number.
  [[nodiscard]] bool ReadKeepPage(BaseFileIO& stream, int dx, int dy, int chineseFontCount,
                                  const std::uint32_t* chineseFontMap, int englishFontCount,
                                  const std::uint32_t* englishFontMap,
                                  const ContentVersions& versions, bool paste);

  // Hit tests.
  /// The nearest element: a later list's element wins only when strictly nearer, and the
  /// outputs of the others are null. False when the page is empty.
  bool HitTest(int x, int y, Table*& table, GroupGraph*& figure, OleObject*& object,
               ImageData*& image, ZVFile*& graphFile);
  /// The cell or the text figure around the point, the smaller one winning (the cell on
  /// equal sizes); the loser's outputs are null. False when neither is found.
  bool FindCellOrTextFigure(int x, int y, Table*& table, TableFrame*& cell, TableVLine*& left,
                            TableHLine*& top, TableVLine*& right, TableHLine*& bottom,
                            GroupGraph*& figure);
  /// The nearest table ruling or figure piece, the piece only when strictly nearer; the
  /// loser's outputs are null. The distance is stored when one is given.
  bool HitTestTableLine(int x, int y, TableHLine*& horizontal, TableVLine*& vertical,
                        TableDLine*& diagonal, BaseGraph*& piece, int* distance);

  // Texts of cells and figures.
  std::int32_t CountTextWords();
  /// Each true when the tables or the figures changed something.
  bool ConvertTexts(int kind);
  bool ConvertTextPunctuation();
  bool ConvertTextSpecialCodes(int from, int to);
  void ClearTextSelections();

  // The clipboard.
  /// Shrinks the rectangle to the elements inside and puts them on the clipboard under
  /// kClipboardFormat. True with nothing placed when nothing lies inside.
  [[nodiscard]] bool CopySelectionToClipboard(int& x1, int& y1, int& x2, int& y2);
  /// The content on the clipboard as a new page 0; null with error 27 when the clipboard
  /// holds none, with the reader's error (else error 1) when it cannot be read.
  static std::unique_ptr<DocData> PasteFromClipboard();
  /// The clipboard block read from the stream: the seven versions, then the page record.
  static std::unique_ptr<DocData> ReadClipboardBlock(BaseFileIO& stream);

  /// For tests: each call passed on to a list appends the list's letter to the log
  /// (T tables, G figures, I images, F graph files, O embedded objects); null stops it.
  void SetCallLog(std::string* log) { callLog = log; }

 private:
  [[nodiscard]] bool ReadLayers(BaseFileIO& stream, int dx, int dy, bool keepPage,
                                int chineseFontCount, const std::uint32_t* chineseFontMap,
                                int englishFontCount, const std::uint32_t* englishFontMap,
                                const ContentVersions& versions, bool paste);
  /// Notes a call passed on to the list of that letter.
  void To(char list) {
    if (callLog != nullptr) callLog->push_back(list);
  }

  std::int16_t page = 0;
  TableList tables;
  GraphData graphics;
  ImageList images;
  GraphFileList graphFiles;
  OleObjectList oleObjects;
  std::string* callLog = nullptr;
};
