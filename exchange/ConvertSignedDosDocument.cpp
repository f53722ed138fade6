// The signature form: a header, the paper names, then field records up to the end of the
// file, each a field head followed by its characters (or a skipped block).
#include <cstring>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/File.h"
#include "base/ReplaceFileContents.h"
#include "exchange/DamagedFile.h"
#include "exchange/DosDocument.h"
#include "exchange/DosLosses.h"
#include "exchange/DosReader.h"

namespace {

constexpr std::int32_t kHeaderBytes = 5 + 15;
constexpr std::int32_t kSignedTitleBlocks = 80 + 80;
constexpr std::int32_t kFieldHead = 33;
constexpr std::int32_t kSignedTextHead = 18;
constexpr std::int32_t kRecordBytes = 8;
constexpr std::int32_t kSkippedRecord = 23;
constexpr int kSignedMaxNameCodes = 15;
constexpr int kLineCharacters = 30;
constexpr int kParagraphEnd = 1;

bool IsSkippedBlock(const std::uint8_t* head) {
  static const char kMark[] = "＠＠＠ＸＮＳ";
  return std::memcmp(head + 2, kMark, 12) == 0;
}

// The name from the head's codes; false when it holds no character.
bool FieldName(const std::uint8_t* head, int n, std::string& name, DosLosses* losses) {
  std::vector<int> codes;
  for (int i = 0; i < n; ++i) codes.push_back(head[2 + 2 * i] | head[3 + 2 * i] << 8);
  name = DosFieldName(codes, losses);
  return !name.empty();
}

// The characters of the field `name`; `out` null drops them.
bool ConvertCharacters(DosReader& in, std::string* out, const std::string& name,
                       DosLosses* losses) {
  std::uint8_t head[kSignedTextHead];
  if (!in.Read(head, kSignedTextHead)) return false;
  const int count = static_cast<std::int16_t>(head[0] | head[1] << 8);
  std::string text;
  int counted = 0;
  for (int i = 0; i < count; ++i) {
    std::uint8_t record[kRecordBytes];
    if (!in.Read(record, kRecordBytes)) return false;
    const int code = record[1] | record[2] << 8;
    if (code == kParagraphEnd) {
      text += "\r\n\r\n";
      counted = 0;
    } else if (code <= 32) {
      text += ' ';
    } else if (AppendDosCode(text, code) == 0) {
      if (out != nullptr && losses != nullptr) losses->NoteTextCode(name);
    } else if (++counted > kLineCharacters) {
      text += "\r\n";
      counted = 0;
    }
  }
  if (out != nullptr) *out += text + "\r\n";
  return true;
}

bool ConvertFields(DosReader& in, std::string& out, DosLosses* losses) {
  while (!in.AtEnd()) {
    std::uint8_t head[kFieldHead];
    if (!in.Read(head, kFieldHead)) return false;
    if (IsSkippedBlock(head)) {
      std::int16_t count = 0;
      if (!in.Short(count) || count < 0 || !in.Skip(count * kSkippedRecord)) return false;
      continue;
    }
    // The length is a signed byte, and the head holds no more than 15 codes.
    const int n = static_cast<std::int8_t>(head[0]);
    if (n < 0 || n > kSignedMaxNameCodes) return false;
    std::string name;
    const bool written = FieldName(head, n, name, losses);
    if (written) out += "＠" + name + "\r\n";
    if (!ConvertCharacters(in, written ? &out : nullptr, name, losses)) return false;
  }
  return true;
}

}  // namespace

bool ConvertSignedDosDocument(const char* source, const char* target, DosLosses* losses) {
  File file(source);
  if (!file.Open("r")) return false;
  DosReader in(file);
  char papers[3][81] = {};
  bool read = in.Skip(kHeaderBytes + kSignedTitleBlocks);
  for (auto& paper : papers) read = read && in.Read(paper, 80);
  std::string out;
  if (read) WriteDosDocumentHead(source, papers, out);
  read = read && ConvertFields(in, out, losses);
  static_cast<void>(file.Close());
  if (!read) {
    PostErrorText(DamagedFileText(source, ErrorMessage(ERR_BAD_DATA, "文案卷檔")).c_str());
    return false;
  }
  return ReplaceFileContents(target, out);
}
