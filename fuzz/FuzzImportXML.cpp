// Feeds arbitrary bytes through the XML exchange-file import into a document, with the
// shipped field map and DTDs. Half of the inputs get the envelope of a letter or a form first,
// so that the element rules are reached and not only the refusal of an unknown DTD.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/Error.h"
#include "docfile/DocCatalogue.h"
#include "docfile/QELFileData.h"
#include "exchange/ImportXML.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool loaded = DocCatalogue::Load("", 0);
  static_cast<void>(loaded);
  static FuzzScratch scratch("fuzzxml", ".di");
  static QELFileData doc;
  std::string bytes;
  // A letter, or one of the forms, whose readers keep rows and columns.
  static const char* const kEnvelopes[] = {
      "<!DOCTYPE 函 SYSTEM \"91_2.dtd\">",
      "<!DOCTYPE 會銜公文會辦單 SYSTEM \"91_7.dtd\">",
      "<!DOCTYPE 檔案目次表 SYSTEM \"A.dtd\">",
      "<!DOCTYPE 交換表單 SYSTEM \"91_Roster.dtd\">",
  };
  if (size > 0 && (data[0] & 1) != 0) {
    bytes = std::string("<?xml version=\"1.0\" encoding=\"BIG5\"?>\r\n") +
            kEnvelopes[(data[0] >> 1) & 3] + "\r\n";
  }
  bytes.append(reinterpret_cast<const char*>(data), size);
  if (!scratch.Fill(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())) return 0;
  doc.Clear();
  doc.SetSystemPath(ZV_FUZZ_DATA);
  ClearError();
  static_cast<void>(ImportXML(doc, scratch.path.c_str()));
  static_cast<void>(ApplyParenBlockMarks(doc));
  ClearError();
  return 0;
}
