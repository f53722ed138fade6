#include "exchange/TaggedTextExchange.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/ReplaceFileContents.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/DamagedFile.h"
#include "text/BaseWord.h"

namespace {

/// Lines are read in pieces of at most 255 bytes.
constexpr int kTaggedLineSize = 256;
/// The text of a block stops before a line that begins with "<".
constexpr std::uint16_t kStops[] = {'<', 0};

bool WriteField(BaseFileIO& file, LinkTextStream& field, bool plain) {
  const std::string name = field.GetName();
  if (!file.WriteLine(("<" + name + ">").c_str())) return false;
  const bool text = plain ? field.WritePlainText(file, 0, field.GetCount() - 1)
                          : field.WriteTaggedTextNoOffset(file, false, true);
  return text && file.WriteLine(("</" + name + ">").c_str());
}

bool Append(LinkTextStream& field, const std::string& text) {
  return field.InsertText(text.c_str(), field.GetCount(), false, field.GetDirection(), 0, 0,
                          BaseWord::kNoShadeColor);
}

/// The name of a line "<name>" that opens a block; empty for any other line, end lines
/// "</name>" among them.
std::string BlockName(const char* line) {
  const std::size_t length = std::strlen(line);
  if (length < 3 || line[0] != '<' || line[1] == '/' || line[length - 1] != '>') return {};
  return std::string(line + 1, length - 2);
}

/// The refusal of a file that ends inside a block: it was cut short.
bool CutInBlock(const char* source, const LinkTextStream& field) {
  PostErrorText(DamagedFileText(source, std::string("檔案不完整：欄位 ") + field.GetName() +
                                            " 沒有結尾的 </" + field.GetName() + "> 行")
                    .c_str());
  return false;
}

/// The block's lines up to its end line into the field; a file that ends before the end line
/// is refused.
bool ReadBlock(BaseFileIO& file, LinkTextStream& field, bool plain, const char* source) {
  const std::string endLine = std::string("</") + field.GetName() + ">";
  char line[kTaggedLineSize];
  for (bool first = true;; first = false) {
    const std::int32_t at = file.Tell();
    if (!file.ReadLine(line, sizeof line, true)) return CutInBlock(source, field);
    if (endLine == line) return true;
    if (file.Seek(at, 0) != at) return false;
    // The plain reader drops the line end of the last line it read; the text goes on after
    // it here.
    if (plain && !first && field.GetCount() > 0 && !Append(field, "\n")) return false;
    if (!(plain ? field.ReadPlainText(file, kStops) : field.ReadTaggedText(file, kStops)))
      return false;
    if (file.Tell() != at) continue;
    // The reader stops before a line that begins with "<": this one is text all the same.
    if (!file.ReadLine(line, sizeof line, true)) return CutInBlock(source, field);
    if (!Append(field, std::string(line) + "\n")) return false;
  }
}

bool ReadBlocks(QELFileData& document, BaseFileIO& file, bool plain, const char* source) {
  char line[kTaggedLineSize];
  bool blocks = false;
  while (file.ReadLine(line, sizeof line, true)) {
    const std::string name = BlockName(line);
    if (name.empty()) continue;
    LinkTextStream* field = document.GetField(name.c_str());
    if (field == nullptr) return false;
    field->Clear();
    // A block whose reading stops without saying why met a character cut off by the end of
    // the file.
    if (!ReadBlock(file, *field, plain, source))
      return HasError() ? false : CutInBlock(source, *field);
    blocks = true;
  }
  if (!blocks) {
    PostErrorText(DamagedFileText(source, "檔案中沒有任何欄位（<欄位名稱> 行）").c_str());
    return false;
  }
  return true;
}

}  // namespace

bool ExportTaggedText(QELFileData& document, const char* path, bool plain, CarriedFields* carried) {
  document.PullEmbeddedFields();
  QELTextStreamList& fields = document.GetMainFields();
  CarriedFields written;
  if (!ReplaceFileContents(path, [&](BaseFileIO& file) {
        written.clear();
        for (std::int32_t i = 0; i < fields.GetCount(); ++i) {
          auto& field = *static_cast<LinkTextStream*>(fields.At(i));
          if ((field.GetCount() == 0 && !field.IsBound()) || field.IsImported()) continue;
          if (!WriteField(file, field, plain)) return false;
          written.emplace_back(field.GetName());
        }
        return true;
      }))
    return false;
  if (carried != nullptr) *carried = std::move(written);
  return true;
}

bool ImportTaggedText(QELFileData& document, const char* path, bool plain) {
  document.PullEmbeddedFields();
  File file(path);
  if (!file.Open("r")) return false;
  const bool read = ReadBlocks(document, file, plain, path);
  const bool pushed = document.PushEmbeddedFields();
  const bool closed = file.Close();
  return read && pushed && closed;
}
