// The import of DOS-version documents: the probe, the conversion into a private temporary
// file read as tagged text, and what both forms write alike (the head, the field names and
// the characters).
#include <cstring>
#include <string>
#include <vector>

#include "base/Big5View.h"
#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "docfile/QELFileData.h"
#include "exchange/DosDocument.h"
#include "exchange/DosLosses.h"
#include "platform/FileSystem.h"

namespace {

// The probe compares five bytes, so the terminating zero of each literal counts: a file starting
// "QEL " matches only if its fifth byte is 0.
constexpr const char* kSignatures[] = {"QEL ", "QEL\xFF", "QELk"};
constexpr std::int32_t kKeyedMagic = 0x10211031;
constexpr int kSignedMark = 4;

}  // namespace

// Reads at most 20 bytes and sorts the file by them. Anything too short or unmatched stays
// kDosForeign, while a null path, a missing file or a failed open gives kDosCannotOpen.
DosDocumentKind ProbeDosDocument(const char* path) {
  File file(path);
  if (path == nullptr || !FileExists(path) || !file.Open("r")) return kDosCannotOpen;
  std::uint8_t head[5] = {};
  std::uint8_t header[15] = {};
  DosDocumentKind kind = kDosForeign;
  if (file.GetRemaining() >= 5 && file.Read(head, 5) == 5) {
    bool signed_ = false;
    for (const char* signature : kSignatures) {
      signed_ = signed_ || std::memcmp(head, signature, 5) == 0;
    }
    // The magic is little-endian, so a keyed file starts 31 10 21 10 in hex. The top byte is
    // shifted as unsigned because a value of 0x80 or more would not fit a signed int.
    const std::int32_t magic = static_cast<std::int32_t>(head[0] | head[1] << 8 | head[2] << 16 |
                                                         static_cast<std::uint32_t>(head[3]) << 24);
    if (signed_) {
      // A signature alone is not enough: the mark is byte 4 of the second read, offset 9 in the
      // file. Without it the file stays foreign and is not tried as keyed.
      if (file.GetRemaining() >= 15 && file.Read(header, 15) == 15 && header[kSignedMark] == 0xFF) {
        kind = kDosSigned;
      }
    } else if (magic == kKeyedMagic) {
      kind = kDosKeyed;
    }
  }
  static_cast<void>(file.Close());
  return kind;
}

// Replaces the paper's path, in place, with that document's title. A path that does not exist here
// is retried by its bare file name in the directory of the importing document; if that fails too,
// the result is empty.
void ResolvePaperTitle(const char* documentPath, std::string& paper) {
  std::string path = paper;
  if (path.empty()) return;
  if (!FileExists(path.c_str())) {
    char directory[PathSize] = "";
    char name[PathSize] = "";
    char beside[PathSize] = "";
    DepartPathFilename(documentPath, directory, nullptr);
    DepartPathFilename(path.c_str(), nullptr, name);
    if (name[0] == '\0' || !JoinPath(directory, name, beside) || !FileExists(beside)) {
      paper.clear();
      return;
    }
    path = beside;
  }
  char title[DocumentTitleSize] = "";
  ReadDocumentTitle(path.c_str(), title);
  paper = title;
}

void WriteDosDocumentHead(const char* documentPath, const char (&papers)[3][81], std::string& out) {
  static constexpr const char* kLabels[] = {"首頁用紙：", "續頁用紙：", "末頁用紙："};
  out += "＠\r\n檔名型態：中文\r\n";
  for (int i = 0; i < 3; ++i) {
    std::string title = papers[i];
    ResolvePaperTitle(documentPath, title);
    out += kLabels[i];
    // A title is one line of characters.
    for (const char c : title) {
      // The cast keeps Big5 bytes, negative where char is signed, from passing for control
      // characters and cutting the title short.
      if (static_cast<unsigned char>(c) < 0x20) break;
      out += c;
    }
    out += "\r\n";
  }
}

// Returns the number of bytes appended; 0 tells the caller that the code was dropped.
int AppendDosCode(std::string& out, int code) {
  if (code >= 0x20 && code <= 0x7E) {
    out += static_cast<char>(code);
    return 1;
  }
  const auto lead = static_cast<unsigned char>(code >> 8);
  const auto trail = static_cast<unsigned char>(code & 0xFF);
  // The range test must stay beside the byte tests: 0x1A440 would otherwise be cut to lead A4 and
  // trail 40 and written as the character 0xA440.
  if (code > 0xFF && code <= 0xFFFF && Big5View::IsLeadByte(lead) && Big5View::IsTrailByte(trail)) {
    out += static_cast<char>(lead);
    out += static_cast<char>(trail);
    return 2;
  }
  return 0;
}

std::string DosFieldName(const std::vector<int>& codes, DosLosses* losses) {
  std::string name;
  int left = 0;
  for (const int code : codes)
    if (AppendDosCode(name, code) == 0) ++left;
  // A name that lost every code has nothing to be reported under, so it is noted as unnamed. An
  // empty code list notes nothing.
  if (losses != nullptr && left > 0) {
    if (name.empty())
      losses->NoteUnnamedField();
    else
      losses->NoteNameCodes(name, left);
  }
  return name;
}

bool ImportDOSDocument(QELFileData& document, const char* path, const DosDescrambler* descrambler) {
  const DosDocumentKind kind = ProbeDosDocument(path);
  if (kind == kDosCannotOpen) {
    WarningBox("找不到指定的文案卷檔");
    return false;
  }
  if (kind == kDosForeign) {
    WarningBox("不是ZavonDOS版公文製作產生之文案卷檔");
    return false;
  }
  // A name of its own in the private temporary directory: no other import meets it.
  std::string temp;
  if (!platform::CreateUniqueFile("", "dos", ".txt", temp)) {
    PostError(ERR_CREATE_FILE, "");
    return false;
  }
  DosLosses losses;
  const bool converted = kind == kDosSigned
                             ? ConvertSignedDosDocument(path, temp.c_str(), &losses)
                             : ConvertKeyedDosDocument(path, temp.c_str(), descrambler, &losses);
  const bool imported = converted && document.ImportText(temp.c_str(), false);
  // Runs whether or not the conversion and import succeeded, so the temporary text does not
  // outlive the call.
  static_cast<void>(platform::DeleteFile(temp));
  // Losses are shown only for a document that was imported.
  if (imported && !losses.IsEmpty()) WarningBox(losses.Notice().c_str());
  return imported;
}
