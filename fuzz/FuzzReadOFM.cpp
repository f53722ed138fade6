// Feeds arbitrary bytes to the reader of the open exchange file, with a table of every kind
// (the organisation kind without a database, so that its codes fail cleanly). Whatever the
// reader took in writes out again, and what is written reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/Error.h"
#include "base/Memory.h"
#include "docfile/DocCatalogue.h"
#include "docfile/QELFileData.h"
#include "exchange/ExportOFM.h"
#include "exchange/TCAForm.h"
#include "fuzz/FuzzStream.h"

namespace {

LinkList& Table() {
  static LinkList table(true);
  if (table.IsEmpty()) {
    const char* names[] = {"本文",         "公文文別", "公文性質", "發文速別", "發文密等",
                           "收發處理本別", "發文機關", "解密條件", "發文字號", "發文字號"};
    for (int kind = 0; kind <= 9; ++kind) {
      const std::string code{static_cast<char>('0' + kind), static_cast<char>('0' + kind)};
      if (!table.Append(new TCAForm(code, kind, false, names[kind]))) std::abort();
    }
    if (!table.Append(new TCAForm("MV", 0, true, "受文機關"))) std::abort();
  }
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool loaded = DocCatalogue::Load("", 0);
  static_cast<void>(loaded);
  Memory input;
  if (!FillStream(input, data, size, "|#AJ02")) return 0;
  ClearError();
  // A document makes its attachment folder on disk: two serve every input.
  static QELFileData doc;
  static QELFileData again;
  doc.Clear();
  again.Clear();
  static_cast<void>(ReadOFM(doc, input, Table()));
  ClearError();
  Memory written;
  if (!written.Open("c")) std::abort();
  // A refusal says why (no receiver, a name too long); a failure that says nothing is a fault.
  if (!WriteOFM(doc, written, Table())) {
    if (!HasError()) std::abort();
    return 0;
  }
  if (!written.Open(nullptr)) std::abort();
  if (!ReadOFM(again, written, Table())) std::abort();
  return 0;
}
