// A form of the old table-form data file in memory: the flat records as stored, and what the
// reconstruction rebuilds from them (which table each ruling and cell belongs to, the ends of
// every ruling, the text format and field name of every cell, the frames of the body field).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/ViewRect.h"
#include "exchange/OldGraphicRecord.h"
#include "exchange/OldPictureRecord.h"
#include "exchange/OldRulingRecord.h"
#include "exchange/OldTableItem.h"
#include "exchange/OldTextBlock.h"
#include "exchange/OldTextFormat.h"

class BaseFileIO;

class OldTableForm {
 public:
  /// The first int32 of such a file.
  static constexpr std::uint32_t kSignature = 0x10210101;
  static constexpr int kOldestVersion = 161;
  /// From this version on an unused word follows the title.
  static constexpr int kExtraWordVersion = 191;
  /// Only items up to this index have a text format.
  static constexpr int kLastFormattedItem = 1500;
  static constexpr int kMostBodyFrames = 100;
  /// Two frames of the body belong together when their spans differ by less than this.
  static constexpr int kFrameTolerance = 20;
  static constexpr int kMostWalkSteps = 799;
  static constexpr int kMostNameBytes = 79;

  /// One frame of the body field: its table item and its two bounds along the text flow.
  struct BodyFrame {
    int item = 0;
    int low = 0;
    int high = 0;
  };

  /// Reads the file; false on any failure, with the error pending where the file is bad.
  bool ReadOldTableForm(const char* path);
  /// The same from a stream just after the signature.
  bool ReadFrom(BaseFileIO& stream);
  /// Text formats, table numbers, ruling ends and body frames, in that order.
  void Reconstruct();

  /// The border ruling that a walk from ruling r along the links reaches, resolved to the
  /// table's top border; -1 when the walk fails.
  int FindTableBorder(int r) const;
  /// The field name a cell's text gives ("＠" then the name), at most 79 bytes cut on a
  /// character boundary; empty when it has none.
  std::string GetOldCellName(int item) const;
  /// The body frames in flow order, at most 100; empty unless exactly one cell is "本文".
  std::vector<BodyFrame> FindBodyFrames() const;

  const std::string& GetTitle() const { return title; }
  int GetVersion() const { return version; }
  int GetPaperCode() const { return paperCode; }
  int GetOrientation() const { return orientation; }
  const std::vector<OldRulingRecord>& GetRulings() const { return rulings; }
  const std::vector<OldTableItem>& GetItems() const { return items; }
  const std::vector<OldGraphicRecord>& GetGraphics() const { return graphics; }
  const std::vector<OldPictureRecord>& GetPictures() const { return pictures; }
  /// The item's text, null when it has none.
  const OldTextBlock* GetTextBlock(int item) const;
  const OldTextFormat& GetTextFormat(int item) const;

  /// After Reconstruct: the table number (from 1, 0 for none) of a ruling and of a cell.
  int GetRulingTable(int r) const { return rulingTable[static_cast<std::size_t>(r)]; }
  int GetCellTable(int item) const { return cellTable[static_cast<std::size_t>(item)]; }
  /// After Reconstruct: a ruling's ends (two, or four for a diagonal).
  const std::array<int, 4>& GetEnds(int r) const { return ends[static_cast<std::size_t>(r)]; }
  /// After Reconstruct: the body frames and their numbers (1 on) by item, 0 when none.
  const std::vector<BodyFrame>& GetBodyFrames() const { return bodyFrames; }
  int GetBodyFrameNumber(int item) const;
  /// (x1, y1) to (x2, y2) of a ruling by its kind; false for a ruling of no kind.
  bool GetRulingGeometry(int r, int& x1, int& y1, int& x2, int& y2) const;
  /// The item's left, top, right and bottom ruling values.
  ViewRect GetItemBounds(int item) const;

 private:
  bool ReadHead(BaseFileIO& stream, int counts[4]);
  bool ReadRulings(BaseFileIO& stream, int count);
  bool ReadItems(BaseFileIO& stream, int count);
  bool ReadGraphics(BaseFileIO& stream, int count);
  bool ReadPictures(BaseFileIO& stream, int count);
  bool ReadTextBlocks(BaseFileIO& stream);
  /// Every cell name within 79 bytes.
  bool NamesFit() const;
  void NumberTables();
  void SetRulingEnds();
  void SetCellTables();
  int Value(int r) const { return rulings[static_cast<std::size_t>(r)].value; }
  int First(int r) const { return rulings[static_cast<std::size_t>(r)].links[0]; }
  int Second(int r) const { return rulings[static_cast<std::size_t>(r)].links[1]; }
  bool IsBorder(int r) const { return rulings[static_cast<std::size_t>(r)].IsBorder(); }
  int TableOfBorder(int r) const { return r < 0 ? 0 : GetRulingTable(r); }
  /// The table record whose top ruling is r; -1 when none.
  int FindTableRecord(int top) const;
  /// The name without the 79-byte cut; false when the item has none.
  bool CellNameBytes(int item, std::string& name) const;

  int version = 0;
  std::string title;
  int paperCode = 0;
  int orientation = 0;
  std::vector<OldRulingRecord> rulings;
  std::vector<OldTableItem> items;
  std::vector<OldGraphicRecord> graphics;
  std::vector<OldPictureRecord> pictures;
  std::vector<std::unique_ptr<OldTextBlock>> textBlocks;

  std::vector<OldTextFormat> formats;
  std::vector<int> rulingTable;
  std::vector<int> cellTable;
  std::vector<std::array<int, 4>> ends;
  std::vector<BodyFrame> bodyFrames;
};
