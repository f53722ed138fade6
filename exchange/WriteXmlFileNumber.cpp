// The file number (檔號) of a catalogue row, cut by position: two characters of year, four of
// class, then the section with the volume, or one character of section and one of item.
#include <string>
#include <vector>

#include "base/BaseFileIO.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/XmlFixedForms.h"
#include "exchange/XmlText.h"
#include "text/BaseWord.h"

namespace {

/// Past this many characters the section has three and the rest is the volume.
constexpr std::size_t kShortNumber = 9;

/// The element holding the characters from..to (1-based, inclusive) of the number; empty
/// when the number is shorter than `needed`.
std::string Part(const char* name, const std::vector<int>& codes, std::size_t from, std::size_t to,
                 std::size_t needed) {
  std::string element = std::string("<") + name + ">";
  if (codes.size() >= needed) {
    for (std::size_t i = from; i <= to && i <= codes.size(); ++i)
      AppendXmlCode(element, codes[i - 1]);
  }
  return element + "</" + name + ">";
}

}  // namespace

bool WriteXmlFileNumber(QELFileData& /*document*/, BaseFileIO& file, LinkTextStream* field,
                        int line) {
  std::vector<int> codes;
  std::int32_t first = 0;
  std::int32_t last = -1;
  if (FindFieldLine(field, line, first, last)) {
    for (std::int32_t i = first; i <= last; ++i) {
      const int code = field->GetWord(i)->GetCode();
      if (code != BaseWord::kBlockEnd && code != BaseWord::kLineEnd) codes.push_back(code);
    }
  }
  const std::size_t n = codes.size();
  std::string parts = Part("年度", codes, 1, 2, 2) + Part("類綱目", codes, 3, 6, 6);
  if (n > kShortNumber) {
    parts += Part("節", codes, 7, 9, 9) + Part("卷次", codes, 10, n, 10);
  } else {
    parts += Part("節", codes, 7, 7, 7) + Part("目次", codes, 8, 8, 8);
  }
  return file.WriteLine("<檔案號碼>") && file.WriteLine(parts.c_str()) &&
         file.WriteLine("</檔案號碼>");
}
