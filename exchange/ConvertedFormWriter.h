// Writes a rebuilt old table form as a form file of version 776 whose page content keeps the
// older record versions: tables and texts 258, graphics, pictures, graph files and OLE
// objects 257. Every table, figure and text carries the running check sum its reader repeats.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class BaseFileIO;
class OldTableForm;
struct OldTextFormat;

class ConvertedFormWriter {
 public:
  ConvertedFormWriter(const OldTableForm& form, BaseFileIO& stream, const char* oldPath);

  /// Every part in order, stopping at the first failure.
  bool Write();

 private:
  /// The rulings and cells of one table, each kind in record order.
  struct TableLists {
    std::vector<int> horizontal, vertical, diagonal, cells;
  };
  /// A picture record whose file lies beside the data file.
  struct Placed {
    int record = 0;
    int format = -1;  ///< image format; -1 for a graph file
    std::string path;
  };

  bool WriteHeader();
  bool WriteFonts();
  bool WritePaper();
  bool WriteLayers();

  // Tables (ConvertedFormTables.cpp).
  /// The tables the reader can hold (two rulings of each direction at least).
  std::vector<TableLists> CollectTables();
  bool WriteTable(const TableLists& table);
  void TableHeader(const TableLists& table, int& style, int& corners, int& radius) const;
  bool WriteRuling(int r);
  /// The list index of ruling r when it is of that kind in the table; else error 17.
  bool IndexIn(int r, int table, bool horizontal, std::int32_t& index) const;
  bool WriteIndexes(int table, const int (&links)[4], const bool (&horizontal)[4]);
  bool WriteCell(int item);

  // Cell texts (ConvertedFormText.cpp).
  bool WriteWords(int item, const OldTextFormat& format);
  bool WriteFormat(const OldTextFormat& format);

  // Graphics, pictures and graph files (ConvertedFormGraphics.cpp).
  bool WriteGraphics();
  bool WriteFigure(const std::vector<int>& records, std::int32_t& figureSum);
  std::vector<Placed> PlacePictures() const;
  bool WritePictures(const std::vector<Placed>& placed, bool graphFiles);

  // Summed writes: the value goes to the stream and, signed, to the running sum.
  bool Byte(int value);
  bool Short(int value);
  bool Long(std::int32_t value);

  const OldTableForm& form;
  BaseFileIO& stream;
  std::string oldPath;
  std::int32_t sum = 0;
  std::vector<int> listIndex;  ///< per ruling: its place in its table's list of its kind
};
