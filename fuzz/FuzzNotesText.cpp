// Feeds arbitrary bytes to the Notes text import, through a small fixed field map. Whatever
// the text holds, the import leaves only mapped fields and an empty scratch field, the fields
// export, and what an import took in exports to a text that imports again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/Error.h"
#include "base/Memory.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELTextStreamList.h"
#include "fuzz/FuzzScratch.h"
#include "fuzz/FuzzStream.h"
#include "text/NotesNames.h"

namespace {

constexpr char kMap[] =
    "主旨 [SUBJECT]\n"
    "發文日期 中華民國[YEAR]年[MONTH]月[DAY]日\n"
    "[YEAR] 0\n[MONTH] 0\n[DAY] 0\n"
    "說明 [BODY]\n"
    " 附註[NOTE]\n"
    "字號 第[NUMBER]號\n"
    "[NUMBER] 1\n";
constexpr const char* kScratch = "Notes文字檔暫讀";

bool LoadMap() {
  static const FuzzScratch scratch("notes", "", "notes.nam");
  static const bool filled =
      scratch.Fill(reinterpret_cast<const std::uint8_t*>(kMap), sizeof kMap - 1);
  return filled && LoadNotesNames(scratch.directory.c_str());
}

bool Exported(QELTextStreamList& list, Memory& out) {
  return out.Open("c") && list.ExportNotesText(out) && out.Seek(0, 0) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ClearError();
  InitNotesNames();
  if (!LoadMap()) std::abort();
  Memory stream;
  if (!FillStream(stream, data, size)) return 0;
  QELTextStreamList list(nullptr);
  const bool imported = list.ImportNotesFile(stream);
  for (Object* o = list.First(); o != nullptr; o = list.Next(o)) {
    auto* field = static_cast<LinkTextStream*>(o);
    const bool scratch = std::strcmp(field->GetName(), kScratch) == 0;
    if (scratch ? field->GetCount() != 0 : FindNotesComposition(field->GetName()) == nullptr)
      std::abort();
  }
  Memory out;
  if (!Exported(list, out)) std::abort();
  if (imported && out.GetSize() > 0) {
    QELTextStreamList again(nullptr);
    if (!again.ImportNotesFile(out)) std::abort();
  }
  DoneNotesNames();
  return 0;
}
