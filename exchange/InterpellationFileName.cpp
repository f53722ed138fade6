// The interpellation file's name, made of the document's meeting session and case number.
#include <memory>

#include "base/PathName.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/InterpellationXML.h"
#include "exchange/XmlFieldSource.h"
#include "text/CharacterConversion.h"

namespace {

/// The bytes each field gives at most.
constexpr std::int32_t kPartMax = 255;

/// The field's text with digit numerals as ASCII, read from a scratch copy; false when the
/// document has no such field.
bool NamePart(QELFileData& document, const char* fieldName, std::string& out) {
  LinkTextStream* field = document.FindField(fieldName);
  if (field == nullptr) return false;
  const std::unique_ptr<LinkTextStream> copy = CopyFieldWords(*field);
  if (copy == nullptr) return false;
  copy->ConvertRange(kNumeralsToDigits, 0, copy->GetCount() - 1);
  char text[kPartMax + 1] = {};
  copy->GetText(text, sizeof text, true, 0, copy->GetCount() - 1, false);
  out += text;
  return true;
}

}  // namespace

bool InterpellationFileName(QELFileData& document, std::string& name) {
  name.clear();
  if (!NamePart(document, "會議期次會次", name) || !NamePart(document, "案號", name)) return false;
  if (name.find('.') == std::string::npos) name += ".txt";
  return true;
}
