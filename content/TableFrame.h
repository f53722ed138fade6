// A cell of a table: the area between four rulings, with a fill, margins, its own text, and in
// forms a field name and note. A named cell is a frame of the form into which the document
// field of that name flows; a cell whose name less its trailing digits is a barcode word
// prints its text as that barcode. In kinds 1 and 2 a second text, the label, shows "＠" and
// the name or the note so that it can be edited in place. A switch of kind leaves the label to
// be made and laid out when the cell is first drawn, edited or asked for its text: a form
// switches every cell at once, and only those in view are drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Object.h"

class BaseFileIO;
class BaseTextStream;
class FontData;
class FrameText;
class GDI;
class PageView;
class Table;
class TableHLine;
class TableVLine;
struct TextReadContext;

class TableFrame : public Object {
 public:
  static constexpr int kPlain = 0;
  static constexpr int kShowsName = 1;
  static constexpr int kShowsNote = 2;
  static constexpr int kDefaultMargin = 10;
  /// The first record version with margins, and the first with a one-byte has-text flag.
  static constexpr int kFirstMarginVersion = 258;
  static constexpr int kFirstByteFlagVersion = 259;

  TableFrame(Table* owner, TableVLine* left, TableHLine* top, TableVLine* right,
             TableHLine* bottom);
  ~TableFrame() override;
  TableFrame(const TableFrame&) = delete;
  TableFrame& operator=(const TableFrame&) = delete;

  Table* GetTable() const { return table; }
  void SetBoundLines(TableVLine* left, TableHLine* top, TableVLine* right, TableHLine* bottom);
  /// Ordered by position; on equal positions the held order.
  void GetBoundLines(TableVLine*& left, TableHLine*& top, TableVLine*& right,
                     TableHLine*& bottom) const;
  bool HasAllBoundLines() const;
  /// From the rulings' positions, ordered.
  void GetRect(int& x1, int& y1, int& x2, int& y2) const;
  /// The rulings' positions less half their stored widths and the margins; collapsed to the
  /// centre point of the rulings when it would be turned inside out on either axis.
  void GetInnerRect(int& x1, int& y1, int& x2, int& y2) const;
  bool LiesInRect(int x1, int y1, int x2, int y2) const;

  void SetFill(int pattern, int mode, std::int32_t colour);
  void GetFill(int& pattern, int& mode, std::int32_t& colour) const;
  void SetMargins(int left, int right, int top, int bottom);
  void GetMargins(int& left, int& right, int& top, int& bottom) const;
  int GetFieldNumber() const { return fieldNumber; }
  void SetFieldNumber(int value) { fieldNumber = static_cast<std::int16_t>(value); }
  int GetOrderNumber() const { return orderNumber; }
  void SetOrderNumber(int value) { orderNumber = static_cast<std::int16_t>(value); }
  // --- number labels (NumberLabel.cpp) ---
  /// Store the number; with a view, the old label's area and the new one's are repainted.
  void SetFieldNumber(int number, PageView* view);
  void SetOrderNumber(int number, PageView* view);
  void DrawFieldNumber(GDI& gdi) const;
  void DrawOrderNumber(GDI& gdi) const;
  // --- end of number labels ---
  void SetContentShown(bool shown) { contentShown = shown ? 1 : 0; }
  bool IsContentShown() const { return (contentShown & 1) != 0; }

  /// Stored trimmed of ASCII and full-width spaces at both ends; an empty text clears it. In
  /// kind 1 the label text shows the new name.
  bool SetName(const char* text, FontData* fonts = nullptr);
  /// In kind 1 the name is first taken back from the label text, as the user edited it.
  const std::string& GetName();
  bool SetNote(const char* text, FontData* fonts = nullptr);
  const std::string& GetNote();
  void SetKind(int kind, FontData* fonts);
  int GetKind() const { return kind; }

  /// The cell takes the text: the label text in kinds 1 and 2, else its own; null deletes.
  void SetText(FrameText* text);
  /// The displayed text: the label text in kinds 1 and 2, the own text in kind 0.
  FrameText* GetText();
  FrameText* GetOwnText() const { return ownText.get(); }
  FrameText* GetLabelText();
  /// The last fitting index of the displayed text.
  std::int32_t GetLastFitIndex();

  /// Name, note, fill, margins, field number, kind and copies of both texts.
  bool CopyFrom(TableFrame& other);
  /// True without all four rulings; else false when anything but the colour is set.
  bool IsEmpty() const;

  /// Both texts laid out into the inner rectangle; words past the last fitting one get size
  /// 0. With reset the dirty rectangles are emptied.
  void Layout(FontData* fonts, bool reset);
  void Draw(GDI& gdi, int dx, int dy, bool inverted);
  void ReleaseBitmaps(bool writeFirst);

  /// The cell's record after its four ruling indices, added to the table's running sum.
  [[nodiscard]] bool Write(BaseFileIO& file, std::int32_t& sum);
  /// Reads the record of table versions 256-260. The name and the note are kept as stored.
  [[nodiscard]] bool Read(BaseFileIO& file, std::int32_t& sum, int version,
                          const TextReadContext& context);
  /// The fewest bytes a record of the version takes, the four ruling indices included.
  static int SmallestRecord(int version);

  /// The barcode type (0-7) for the cell's name less its trailing digits, or -1.
  int BarcodeType();

 private:
  /// Strips the spaces from both ends of the name and the note.
  void TrimNameAndNote();
  /// The text of the label read back: cut at the first control byte, a leading at-sign dropped.
  std::string ReadLabel() const;
  /// Empties the label text and fills it with "＠" and the text; false when it cannot be made.
  bool FillLabel(const std::string& text);
  /// The label a switch of kind left for later, made from the name or note and laid out.
  void MakePendingLabel();
  /// Leaving kind 1 or 2: an edited label gives back the name or note and its format; the
  /// cell keeps an own text, as it has whenever a label was shown.
  void TakeBackLabel(FontData* fonts);
  /// After a change of the name (kind 1) or the note (kind 2).
  void ShowInLabel(int forKind, const std::string& text, FontData* fonts);
  void LayoutText(FrameText& text, std::int32_t& lastFit, FontData* fonts);
  void LayoutOwnText(FontData* fonts, bool reset);
  void LayoutLabel(FontData* fonts, bool reset);

  Table* table = nullptr;
  TableHLine* top = nullptr;
  TableHLine* bottom = nullptr;
  TableVLine* left = nullptr;
  TableVLine* right = nullptr;
  std::uint8_t pattern = 0;
  std::uint8_t mode = 0;
  std::int32_t colour = 0xffffff;
  std::int16_t fieldNumber = 0;
  std::int16_t orderNumber = 0;
  std::string name;
  std::string note;
  std::unique_ptr<FrameText> ownText;
  std::unique_ptr<FrameText> labelText;
  std::int16_t leftMargin = kDefaultMargin;
  std::int16_t rightMargin = kDefaultMargin;
  std::int16_t topMargin = kDefaultMargin;
  std::int16_t bottomMargin = kDefaultMargin;
  std::int32_t ownLastFit = -1;
  std::int32_t labelLastFit = -1;
  std::uint8_t kind = kPlain;
  std::int32_t labelWordCount = 0;
  /// The label of kind 1 or 2 is still to be made; it is laid out with labelFonts.
  bool labelPending = false;
  FontData* labelFonts = nullptr;
  /// The own text was given, moved or reformatted since it was last laid out.
  bool ownNeedsLayout = false;
  std::uint8_t contentShown = 1;
};
