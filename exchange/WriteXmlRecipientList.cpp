// The recipient name list (*.lst) that goes beside an XML exchange file.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/BaseFileIO.h"
#include "base/Big5View.h"
#include "base/ReplaceFileContents.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/ExportXML.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"
#include "text/Big5Code.h"

namespace {

// Writes a plain text list: for each field the document has, a heading line, then its names, one
// per line. The order here is the output order and also decides ownership, since a name already
// listed under an earlier field is not repeated under a later one. The list is produced through a
// callback that replaces the target file's contents.
constexpr const char* kFields[] = {"受文機關", "行文單位正本", "行文單位副本", "主持人",
                                   "聯絡人",   "出席單位",     "列席單位"};
constexpr std::size_t kNameMax = 40;

bool IsSeparator(int code) {
  return code == ',' || code == BaseWord::kFullWidthSpace || code == Big5Code("，") ||
         code == Big5Code("、") || code == Big5Code("。") || code == BaseWord::kLineEnd ||
         code == BaseWord::kFrameBreak || code == BaseWord::kPageBreak;
}

// The names of the field: the runs between separators, each cut to 40 bytes.
std::vector<std::string> NamesOf(BaseTextStream* field) {
  std::vector<std::string> names;
  std::string name;
  // Adjacent separators leave the run empty, so they add no blank name.
  auto finish = [&]() {
    if (!name.empty()) names.push_back(Big5Cut(name.c_str(), kNameMax));
    name.clear();
  };
  for (std::int32_t i = 0; i < field->GetCount(); ++i) {
    const int code = field->GetWord(i)->GetCode();
    if (IsSeparator(code)) {
      finish();
    } else if (code >= BaseWord::kFirstDoubleByte) {
      // A double-byte code is split high byte first: 0xA440 becomes the bytes A4 and 40.
      name += static_cast<char>(code >> 8);
      name += static_cast<char>(code & 0xFF);
    } else if (code >= 32 && code < 128) {
      // A code in neither range is dropped without ending the name, while an ASCII space stays
      // inside it.
      name += static_cast<char>(code);
    }
  }
  // The last name has no separator after it, so it is finished here.
  finish();
  return names;
}

bool WriteList(QELFileData& document, BaseFileIO& file) {
  std::vector<std::string> written;
  for (const char* fieldName : kFields) {
    LinkTextStream* field = document.FindField(fieldName);
    const bool lastField = std::string(fieldName) == "列席單位";
    // A missing field is skipped, except that 列席單位 still gets its heading when no name has been
    // written so far.
    if (field == nullptr && !(lastField && written.empty())) continue;
    const bool noneBefore = written.empty();
    if (!file.WriteLine((std::string(fieldName) + "：").c_str())) return false;
    bool any = false;
    for (const std::string& name : field != nullptr ? NamesOf(field) : std::vector<std::string>{}) {
      // Names are compared after the cut, so two that share their cut form count as one.
      if (std::find(written.begin(), written.end(), name) != written.end()) continue;
      if (!file.WriteLine(name.c_str())) return false;
      written.push_back(name);
      any = true;
    }
    // With no name in the whole list, an empty line follows the last heading.
    if (lastField && noneBefore && !any && !file.WriteLine("")) return false;
  }
  return true;
}

}  // namespace

bool WriteXmlRecipientList(QELFileData& document, const char* path) {
  return ReplaceFileContents(path, [&](BaseFileIO& file) { return WriteList(document, file); });
}
