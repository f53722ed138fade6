// Shared by the table tests: a text dump of a table that a failing test prints as UTF-8, and a
// builder of hand-written table records that keeps the running sum as it goes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "base/Memory.h"
#include "base/RunningSum.h"
#include "content/Table.h"
#include "content/TableDLine.h"
#include "content/TableFrame.h"
#include "platform/Big5.h"
#include "render/GDI.h"
#include "testsupport/render/ImageTestUtil.h"
#include "text/FrameText.h"
#include "text/TextReadContext.h"

/// A table as text: each ruling with position, ends, width, style, colour and flags, each
/// diagonal with its corners and fills, each cell with its rulings, fill, numbers, name, note
/// and text. Compared as Big5, printed as UTF-8.
struct TableDump {
  std::string text;
  bool operator==(const TableDump& other) const { return text == other.text; }
};

inline void PrintTo(const TableDump& dump, std::ostream* os) {
  *os << "\n" << platform::Big5ToUtf8(dump.text);
}

namespace table_test {

inline std::string Hex(std::int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(value));
  return text;
}

inline std::string NameOf(LinkList& list, const Object* line, char prefix) {
  const std::int32_t index = list.IndexOf(const_cast<Object*>(line));
  return index < 0 ? std::string(1, prefix) + "?" : prefix + std::to_string(index);
}

inline std::string Attributes(const BaseTableLine& line) {
  return " w" + std::to_string(line.GetWidth()) + " s" + std::to_string(line.GetStyle()) + " c" +
         Hex(line.GetColor()) + " f" + std::to_string(line.GetFlags() & BaseTableLine::kStoredBits);
}

inline std::string TextOf(FrameText* text) {
  if (text == nullptr) return "none";
  std::string bytes(static_cast<std::size_t>(text->GetCount()) * 4 + 1, '\0');
  text->GetText(bytes.data(), static_cast<std::int32_t>(bytes.size()), false, 0,
                text->GetCount() - 1, true);
  return "\"" + std::string(bytes.c_str()) + "\"";
}

}  // namespace table_test

inline TableDump DumpTable(Table& table) {
  using namespace table_test;
  std::ostringstream out;
  LinkList& h = table.GetHLines();
  LinkList& v = table.GetVLines();
  for (LinkList* list : {&h, &v}) {
    const char self = list == &h ? 'H' : 'V';
    LinkList& other = list == &h ? v : h;
    const char end = list == &h ? 'V' : 'H';
    for (Object* o = list->First(); o != nullptr; o = list->Next(o)) {
      auto* line = static_cast<BaseTableHVLine*>(o);
      BaseTableHVLine* lower = nullptr;
      BaseTableHVLine* higher = nullptr;
      line->GetEnds(lower, higher);
      out << NameOf(*list, line, self) << " @" << line->GetPosition() << " "
          << NameOf(other, lower, end) << "-" << NameOf(other, higher, end) << Attributes(*line)
          << "\n";
    }
  }
  LinkList& d = table.GetDLines();
  for (Object* o = d.First(); o != nullptr; o = d.Next(o)) {
    auto* line = static_cast<TableDLine*>(o);
    TableVLine* v1 = nullptr;
    TableHLine* h1 = nullptr;
    TableVLine* v2 = nullptr;
    TableHLine* h2 = nullptr;
    line->GetCorners(v1, h1, v2, h2);
    out << NameOf(d, line, 'D') << " " << NameOf(v, v1, 'V') << NameOf(h, h1, 'H') << "-"
        << NameOf(v, v2, 'V') << NameOf(h, h2, 'H') << Attributes(*line);
    for (int side : {1, 2}) {
      int pattern = 0, mode = 0;
      std::int32_t colour = 0;
      line->GetFill(side, pattern, mode, colour);
      out << " side" << side << "=" << pattern << "/" << mode << "/" << Hex(colour);
    }
    out << "\n";
  }
  LinkList& c = table.GetCells();
  for (Object* o = c.First(); o != nullptr; o = c.Next(o)) {
    auto* cell = static_cast<TableFrame*>(o);
    TableVLine* l = nullptr;
    TableHLine* t = nullptr;
    TableVLine* r = nullptr;
    TableHLine* b = nullptr;
    cell->GetBoundLines(l, t, r, b);
    int pattern = 0, mode = 0;
    std::int32_t colour = 0;
    cell->GetFill(pattern, mode, colour);
    out << NameOf(c, cell, 'C') << " " << NameOf(v, l, 'V') << " " << NameOf(h, t, 'H') << " "
        << NameOf(v, r, 'V') << " " << NameOf(h, b, 'H') << " fill=" << pattern << "/" << mode
        << "/" << Hex(colour) << " field=" << cell->GetFieldNumber()
        << " order=" << cell->GetOrderNumber() << " name=\"" << cell->GetName() << "\" note=\""
        << cell->GetNote() << "\" text=" << TextOf(cell->GetOwnText()) << "\n";
  }
  return TableDump{out.str()};
}

/// A drawing interface that keeps the characters drawn and counts the boxes filled.
class CharLog : public GDI {
 public:
  CharLog() : GDI(nullptr, 0, 0, 1.0f, 1.0f, -30000, -30000, 30000, 30000) {}
  void CharOut(int, int, int code) override { chars += static_cast<char>(code); }
  void FillBox(int, int, int, int, int, int, Colour, Colour) override { ++boxes; }
  std::string chars;
  int boxes = 0;
};

/// A hand-written record: each piece is appended with its share of the running sum, as the
/// record's tables say.
class TableRecordBuilder {
 public:
  /// The header with its sum; the running sum starts there.
  TableRecordBuilder(int style, int corners, int radius, int flags, std::int32_t nH,
                     std::int32_t nV, std::int32_t nD, std::int32_t nC) {
    bytes = Bytes({style, corners}) + Le16(radius) + Bytes({flags}) + Le32(nH) + Le32(nV) +
            Le32(nD) + Le32(nC);
    for (std::int32_t v : {style, corners, radius, flags, nH, nV, nD, nC}) Add(v);
    bytes += Le32(sum) + Le32(0);
  }
  void Ruling(int position, int flags, int width, int style, std::int32_t colour) {
    bytes += Le16(position) + Bytes({flags}) + Le16(width) + Bytes({style}) + Le32(colour);
    for (std::int32_t v : {position, flags, width, style, colour}) Add(v);
  }
  void Indices(std::initializer_list<std::int32_t> indices) {
    for (std::int32_t i : indices) {
      bytes += Le32(i);
      Add(i);
    }
  }
  void Fill(int pattern, int mode, std::int32_t colour) {
    bytes += Bytes({pattern, mode}) + Le32(colour) + Le32(0);
    for (std::int32_t v : {pattern, mode, colour}) Add(v);
  }
  void Attributes(int flags, int width, int style, std::int32_t colour) {
    bytes += Bytes({flags}) + Le16(width) + Bytes({style}) + Le32(colour);
    for (std::int32_t v : {flags, width, style, colour}) Add(v);
  }
  /// A cell record after its indices; margins from version 258, has-text byte from 259.
  void Cell(int version, const std::string& name, const std::string& note, int pattern, int mode,
            std::int32_t colour, int field, int margin, FrameText* text) {
    bytes += Le16(static_cast<int>(name.size())) + name + Le16(static_cast<int>(note.size())) +
             note + Bytes({pattern, mode}) + Le32(colour) + Le32(0) + Le16(field);
    for (std::int32_t v : {static_cast<std::int32_t>(name.size()),
                           static_cast<std::int32_t>(note.size()), pattern, mode, colour, field})
      Add(v);
    if (version >= 258) {
      for (int i = 0; i < 4; ++i) {
        bytes += Le16(margin);
        Add(margin);
      }
    }
    for (char ch : name + note) Add(static_cast<signed char>(ch));
    const int hasText = text != nullptr ? 1 : 0;
    if (version >= 259) {
      bytes += Bytes({hasText});
      Add(hasText);
    } else {
      bytes += Le16(hasText);  // the older flag's sum took one less than a set value
    }
    if (text != nullptr) AppendText(*text);
  }
  std::string Finish() { return bytes + Le32(sum); }
  std::int32_t sum = 0;
  std::string bytes;

 private:
  void Add(std::int32_t value) { AddToChecksum(sum, static_cast<std::uint32_t>(value)); }
  // The text's own record comes from the frame text's writer, with the sum as it stands.
  void AppendText(FrameText& text) {
    Memory out;
    if (!out.Open("c") || !text.WriteWords(out, sum, 0, text.GetCount() - 1) ||
        !text.WriteFormat(out, sum))
      return;
    bytes += MemoryBytes(out);
  }
};

/// A cell bounded by the table's four borders, appended to its cells.
inline TableFrame* AddBorderCell(Table& table) {
  TableVLine* left = nullptr;
  TableHLine* top = nullptr;
  TableVLine* right = nullptr;
  TableHLine* bottom = nullptr;
  table.GetBorderLines(left, top, right, bottom);
  auto* cell = new TableFrame(&table, left, top, right, bottom);
  EXPECT_TRUE(table.GetCells().Append(cell));
  return cell;
}

/// The table read from the bytes, or null; the error slot tells why.
inline std::unique_ptr<Table> ReadTable(const std::string& bytes, int version = Table::kVersion) {
  Memory in;
  LoadMemory(in, bytes);
  std::unique_ptr<Table> table(Table::Create(0, 0, 0, 0, 0, 0, 0));
  const TextReadContext context;
  if (!table->Read(in, context, version)) return nullptr;
  return table;
}

inline std::string WriteTable(Table& table) {
  Memory out;
  EXPECT_TRUE(out.Open("c"));
  EXPECT_TRUE(table.Write(out));
  return MemoryBytes(out);
}
