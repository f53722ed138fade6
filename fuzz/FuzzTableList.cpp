// Feeds arbitrary bytes to the table-list reader, appending to a list that already holds one
// table. The first byte picks the record version (256 to 260) and, with bit 3, has the first
// table's header sum written over what the bytes hold. A failed read leaves an error and the
// list as it was; what is read writes back and reads back as the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/Memory.h"
#include "content/Table.h"
#include "content/TableList.h"
#include "fuzz/FuzzStream.h"
#include "fuzz/FuzzTableHeader.h"
#include "text/TextReadContext.h"

namespace {

constexpr int kWhole = 0x7fff;

std::string Record(TableList& list) {
  Memory out;
  if (!out.Open("c") || !list.WriteInRect(out, -kWhole, -kWhole, kWhole, kWhole)) std::abort();
  std::string bytes(static_cast<std::size_t>(out.GetSize()), '\0');
  if (out.Seek(0, 0) != 0 || out.Read(bytes.data(), out.GetSize()) != out.GetSize()) std::abort();
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  ClearError();
  const int version = Table::kOldestVersion + data[0] % 5;
  std::vector<std::uint8_t> bytes(data + 1, data + size);
  if ((data[0] & 0x08) != 0 && bytes.size() > 4)
    fuzz_table::PatchHeaderSum(bytes.data() + 4, bytes.size() - 4);
  Memory stream;
  if (!FillStream(stream, bytes.data(), bytes.size())) return 0;
  const TextReadContext context;
  TableList list;
  Table* first = Table::Create(1, 2, 30, 40, 1, 0, 0);
  if (first == nullptr || !list.Append(first)) {
    delete first;
    return 0;
  }
  const std::string before = Record(list);
  if (!list.ReadAppend(stream, context, version)) {
    if (!HasError() || list.GetCount() != 1 || Record(list) != before) std::abort();
    return 0;
  }
  const std::string written = Record(list);
  Memory again;
  if (!FillStream(again, reinterpret_cast<const std::uint8_t*>(written.data()), written.size()))
    return 0;
  TableList copy;
  if (!copy.Read(again, context, Table::kVersion) || Record(copy) != written) std::abort();
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  list.GetBounds(x1, y1, x2, y2);
  list.DeleteInRect(x1, y1, x2, y2);
  if (list.GetCount() != 0) std::abort();
  return 0;
}
