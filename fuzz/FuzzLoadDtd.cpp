// The DTD reader over any bytes, read from a file as the exchange routines read it, and the
// choice of a DTD from the same bytes taken as an incoming XML file. Lines of the input whose
// first byte is a control code below 13 begin with a declaration start instead, so that short
// random inputs reach the declarations, the comments and the includes (the entity x names the
// file itself, which the reader must refuse to read again).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/LinkList.h"
#include "exchange/DtdChoice.h"
#include "exchange/DtdReader.h"
#include "exchange/XMLForm.h"
#include "fuzz/FuzzScratch.h"

namespace {

constexpr const char* kLineStarts[] = {"<!ELEMENT ",
                                       "<!ATTLIST ",
                                       "<!ENTITY % ",
                                       "<!ENTITY % x SYSTEM \"main.dtd\">",
                                       "%x;",
                                       "<!-- ",
                                       "-->",
                                       "<!ELEMENT  簽稿會核單 ",
                                       "<!ELEMENT 簽 ",
                                       "\n",
                                       "<!DOCTYPE 函 SYSTEM \"",
                                       "<函>"};

std::string Expand(const std::uint8_t* data, std::size_t size) {
  std::string text;
  bool lineStart = true;
  for (std::size_t i = 0; i < size; ++i) {
    const auto byte = data[i];
    if (lineStart && byte >= 1 && byte <= 12 && byte != '\n') {
      text += kLineStarts[byte - 1];
    } else {
      text += static_cast<char>(byte);
    }
    lineStart = byte == '\n';
  }
  return text;
}

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

bool Bounded(const char* text, std::size_t max) {
  const std::string_view view(text);
  return view.size() <= max && Big5View(view).IsBoundary(view.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzScratch scratch("dtd", "", "main.dtd");
  const std::string text = Expand(data, size);
  if (!scratch.Fill(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())) return 0;
  const std::unique_ptr<LinkList> list =
      LoadDtd(XmlKindByFile, DtdModeByName, scratch.directory.c_str(), "main.dtd");
  if (list != nullptr) {
    for (Object* object = list->First(); object != nullptr; object = list->Next(object)) {
      const auto* record = static_cast<const XMLForm*>(object);
      const std::int32_t kind = record->GetKind();
      Check(kind == XmlElement || kind == XmlEntity || kind == XmlExternalEntity ||
                kind == XmlEmptyElement || kind == XmlAttribute || kind == XmlTextElement,
            "a record of no kind");
      Check(Bounded(record->GetName(), DtdNameMax), "a name too long or cut in a character");
      Check(Bounded(record->GetModel(), DtdModelMax), "a model too long or cut in a character");
      Check(Bounded(record->GetAttrName(), DtdNameMax), "an attribute name too long");
      Check(Bounded(record->GetDefault(), DtdNameMax), "a default too long");
    }
  }
  ClearError();
  std::string chosen;
  if (ChooseDtdFile(XmlKindByFile, DtdModeFromXmlFile, scratch.path.c_str(), chosen)) {
    Check(chosen.find_first_of("/\\") == std::string::npos, "a DTD chosen outside its directory");
  }
  ClearError();
  return 0;
}
