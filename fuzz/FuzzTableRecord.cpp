// Feeds arbitrary bytes to the table reader. The first byte picks the record version (256 to
// 260) and, with bit 3, has the header's sum written over what the bytes hold, so that random
// inputs reach the rulings, diagonals and cells. A failed read leaves an error; what is read
// writes back, reads back as the same record, and can be laid out and drawn.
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
#include "fuzz/FuzzStream.h"
#include "fuzz/FuzzTableHeader.h"
#include "platform/draw/RecordingDevice.h"
#include "render/GDI.h"
#include "text/TextReadContext.h"

namespace {

std::string Record(Table& table) {
  Memory out;
  if (!out.Open("c") || !table.Write(out)) std::abort();
  std::string bytes(static_cast<std::size_t>(out.GetSize()), '\0');
  if (out.Seek(0, 0) != 0 || out.Read(bytes.data(), out.GetSize()) != out.GetSize()) std::abort();
  return bytes;
}

void Exercise(Table& table) {
  // --- grid repair passes ---
  // The grid's repair and rebuild passes run here on what was read.
  table.RepairCells(nullptr);
  if (!table.RebuildCells()) return;
  const std::string rewritten = Record(table);
  if (rewritten.empty()) std::abort();
  // --- end of grid repair passes ---
  table.RelayoutCells(nullptr);
  static_cast<void>(table.GetEffectiveCornerRadius());
  TableFrame* cell = nullptr;
  for (const char* name = table.FirstNamedCell(cell); name != nullptr;
       name = table.NextNamedCell(cell))
    if (table.FindCellByName(name, true) == nullptr) std::abort();
  platform::RecordingDevice device;
  GDI gdi(&device, 0, 0, 0.5f, 0.5f, -40000, -40000, 40000, 40000);
  for (bool screen : {true, false}) {
    gdi.SetScreen(screen);
    for (Object* o = table.GetCells().First(); o != nullptr; o = table.GetCells().Next(o))
      static_cast<TableFrame*>(o)->Draw(gdi, 3, -7, false);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  ClearError();
  const int version = Table::kOldestVersion + data[0] % 5;
  std::vector<std::uint8_t> bytes(data + 1, data + size);
  if ((data[0] & 0x08) != 0) fuzz_table::PatchHeaderSum(bytes.data(), bytes.size());
  Memory stream;
  if (!FillStream(stream, bytes.data(), bytes.size())) return 0;
  const TextReadContext context;
  std::unique_ptr<Table> table(Table::Create(0, 0, 0, 0, 0, 0, 0));
  if (table == nullptr) return 0;
  if (!table->Read(stream, context, version)) {
    if (!HasError()) std::abort();
    return 0;
  }
  const std::string first = Record(*table);
  Memory again;
  if (!FillStream(again, reinterpret_cast<const std::uint8_t*>(first.data()), first.size()))
    return 0;
  std::unique_ptr<Table> copy(Table::Create(0, 0, 0, 0, 0, 0, 0));
  if (!copy->Read(again, context, Table::kVersion) || Record(*copy) != first) std::abort();
  Exercise(*table);
  return 0;
}
