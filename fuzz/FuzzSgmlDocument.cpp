// The SGML exchange file's readers over any bytes. Bit 0 of the first byte chooses: the rest
// read as an SGML file after its first line, and the fields it filled written out again
// against a DTD of two text elements; or the rest read as a DTD from a system directory, each
// record checked to hold at most 79 bytes cut on a character boundary.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/LinkList.h"
#include "base/Memory.h"
#include "docfile/QELFileData.h"
#include "exchange/SGMLForm.h"
#include "exchange/SgmlDocument.h"
#include "exchange/SgmlDtd.h"
#include "fuzz/FuzzScratch.h"
#include "fuzz/FuzzStream.h"

namespace {

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

bool Bounded(const char* text) {
  const std::string_view view(text);
  return view.size() < SGMLForm::kTextSize && Big5View(view).IsBoundary(view.size());
}

void ReadDocument(const std::uint8_t* data, std::size_t size) {
  LinkList dtd(true);
  for (const char* name : {"主旨", "說明"}) {
    if (!dtd.Append(new SGMLForm(name, "(#PCDATA)>"))) return;
  }
  Memory stream;
  if (!FillStream(stream, data, size)) return;
  QELFileData doc;
  static_cast<void>(ReadSgmlDocument(doc, stream));
  Memory out;
  if (!out.Open("c")) return;
  Check(WriteSgmlDocument(doc, out, dtd), "the fields read cannot be written");
}

void ReadDtd(const std::uint8_t* data, std::size_t size) {
  static const FuzzScratch scratch("sgml", "", "ZVSGML3.DTD");
  if (!scratch.Fill(data, size)) return;
  const std::unique_ptr<LinkList> list = LoadSgmlDtd(3, scratch.directory.c_str(), nullptr);
  if (list == nullptr) return;
  for (Object* at = list->First(); at != nullptr; at = list->Next(at)) {
    const auto* form = static_cast<const SGMLForm*>(at);
    Check(Bounded(form->GetName()) && Bounded(form->GetModel()), "a record text out of bounds");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  ClearError();
  if ((data[0] & 1) != 0) {
    ReadDtd(data + 1, size - 1);
  } else {
    ReadDocument(data + 1, size - 1);
  }
  ClearError();
  return 0;
}
