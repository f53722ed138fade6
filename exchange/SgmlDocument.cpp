#include "exchange/SgmlDocument.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseFileIO.h"
#include "base/Big5View.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/LinkList.h"
#include "base/ReplaceFileContents.h"
#include "docfile/DocCatalogue.h"
#include "docfile/LinkTextStream.h"
#include "docfile/OfficialFieldNames.h"
#include "docfile/QELFileData.h"
#include "exchange/DamagedFile.h"
#include "exchange/DtdText.h"
#include "exchange/SGMLForm.h"
#include "exchange/SgmlDtd.h"
#include "exchange/SgmlElementText.h"
#include "text/BaseWord.h"

namespace {

constexpr std::size_t kTagNameMax = SGMLForm::kTextSize - 1;
/// The first line is kept as far as the DTD reader reads it.
constexpr std::size_t kFirstLineMax = 255;
constexpr const char* kCrLf = "\r\n";
/// The SGML type 9 holds both 交辦 and 交議 notices under one root.
constexpr int kNoticeType = 9;
constexpr const char* kNoticeRoot = "交辦、交議單";
constexpr const char* kKindField = "公文文別";

std::string RootOf(QELFileData& document, int type) {
  return type == kNoticeType ? kNoticeRoot : DocCatalogue::GetType(document.GetDocType());
}

bool Write(BaseFileIO& file, const std::string& text) {
  return file.Write(text.data(), static_cast<std::int32_t>(text.size()));
}

bool BadFormat() {
  PostError(ERR_BAD_FORMAT);
  return false;
}

/// The bytes of a file after its first line, taken from the front.
class SgmlBytes {
 public:
  /// Skips the first line and takes the rest whole; false when there is no first line or the
  /// rest cannot be read.
  bool Load(BaseFileIO& file) {
    if (!ReadWholeLine(file, firstLine, kFirstLineMax)) return false;
    const std::int32_t left = file.GetSize() - file.Tell();
    if (left <= 0) return true;
    bytes.resize(static_cast<std::size_t>(left));
    return file.Read(bytes.data(), left) == left;
  }

  bool Next(char& c) {
    if (at >= bytes.size()) return false;
    c = bytes[at++];
    return true;
  }

  /// The root element the first line names ("<!DOCTYPE root dtd >"); empty when it names none.
  std::string Root() const {
    const std::vector<std::string> tokens = SplitBlankTokens(firstLine);
    return tokens.size() > 1 ? tokens[1] : std::string();
  }

  /// The element name of the tag up to the next ">", its first byte already taken: the tag's
  /// first word (anything after a blank is no part of the name), at most 79 bytes kept.
  bool TagName(char first, std::string& name) {
    const std::size_t end = bytes.find('>', at);
    if (end == std::string::npos) return false;
    const std::vector<std::string> words = SplitBlankTokens(first + bytes.substr(at, end - at));
    name = words.empty() ? std::string() : CutOnCharacter(words.front(), kTagNameMax);
    at = end + 1;
    return true;
  }

  /// Bytes up to the next "<", which is taken too, a double-byte character whole: a lead
  /// byte followed by "<" is no character, and the tag is not lost to it. False at the end.
  bool Text(std::string& text) {
    const std::size_t start = at;
    while (at < bytes.size()) {
      const char c = bytes[at];
      if (c == '<') {
        text.assign(bytes, start, at++ - start);
        return true;
      }
      at += Big5View::IsLeadByte(static_cast<unsigned char>(c)) && at + 1 < bytes.size() &&
                    bytes[at + 1] != '<'
                ? 2
                : 1;
    }
    text.assign(bytes, start, std::string::npos);
    return false;
  }

 private:
  std::string firstLine;
  std::string bytes;
  std::size_t at = 0;
};

bool DeclaresElement(LinkList& dtd, const char* name) {
  for (Object* at = dtd.First(); at != nullptr; at = dtd.Next(at))
    if (std::strcmp(static_cast<SGMLForm*>(at)->GetName(), name) == 0) return true;
  return false;
}

/// The field of the element: the field of its name, else the document's field of another
/// name of the same field (受文機關 for 受文者) for which the DTD has no element of its own.
LinkTextStream* ElementField(QELFileData& document, LinkList& dtd, const char* name) {
  if (LinkTextStream* own = document.FindField(name)) return own;
  for (const char* other : ExchangeFieldNamesOf(name))
    if (LinkTextStream* field = document.FindField(other);
        field != nullptr && !DeclaresElement(dtd, other))
      return field;
  return nullptr;
}

/// The fields whose text the file holds: those of the elements that take text, and the kind,
/// which the root names but where the notices share one root (an element of the DTD then
/// takes it, when it declares one).
CarriedFields CarriedBy(QELFileData& document, LinkList& dtd, int type) {
  CarriedFields carried;
  if (type != kNoticeType) carried.emplace_back(kKindField);
  for (Object* at = dtd.First(); at != nullptr; at = dtd.Next(at)) {
    const auto& form = *static_cast<SGMLForm*>(at);
    const LinkTextStream* field = ElementField(document, dtd, form.GetName());
    if (form.HasText() && field != nullptr && field->GetCount() > 0)
      carried.emplace_back(field->GetName());
  }
  return carried;
}

/// A file that is not whole: with `source`, named with what is wrong; a stream of no file
/// gets the format error alone.
bool Damaged(const char* source, const char* what) {
  if (source == nullptr) return BadFormat();
  PostErrorText(DamagedFileText(source, what).c_str());
  return false;
}

constexpr const char* kCut = "檔案不完整：沒有結尾的根元素結束標籤";

/// The document's elements; the file ends with the end tag of the root its first line names
/// (a file without it was cut short).
bool ReadSgml(QELFileData& document, BaseFileIO& file, const char* source) {
  SgmlBytes bytes;
  if (!bytes.Load(file)) return Damaged(source, "檔案是空的");
  // The file names the document's kind by its root alone; the notices that share one root
  // carry their kind in an element of its own.
  const std::string root = bytes.Root();
  if (!root.empty() && root != kNoticeRoot && !document.SetFieldText(kKindField, root.c_str()))
    return false;
  char c = 0;
  if (!bytes.Next(c)) return Damaged(source, kCut);
  if (c != '<') return Damaged(source, "資料格式不正確：第二行不以「<」開頭");
  for (;;) {
    if (!bytes.Next(c)) return Damaged(source, kCut);
    std::string name;
    if (c == '/') {
      if (!bytes.Next(c) || !bytes.TagName(c, name) || (!root.empty() && name != root))
        return Damaged(source, kCut);
      return true;
    }
    if (!bytes.TagName(c, name)) return Damaged(source, kCut);
    if (name.empty()) return Damaged(source, "資料格式不正確：元素沒有名稱");
    // An element the DTD does not declare still names the field its text belongs to: the
    // text is kept there rather than lost.
    LinkTextStream* field = document.GetField(name.c_str());
    if (field == nullptr) return false;
    field->Clear();
    std::string text;
    const bool ended = bytes.Text(text);
    text = UnwrapSgmlText(text);
    if (!text.empty() && !field->InsertText(text.c_str(), field->GetCount(), false,
                                            field->GetDirection(), 0, 0, BaseWord::kNoShadeColor))
      return false;
    if (!ended) return Damaged(source, kCut);
  }
}

}  // namespace

int GetSgmlType(QELFileData& document) {
  const int type = document.GetDocType();
  return type > 9 ? type - 1 : type;
}

bool WriteSgmlDocument(QELFileData& document, BaseFileIO& file, LinkList& dtd) {
  const int type = GetSgmlType(document);
  const std::string root = RootOf(document, type);
  if (!Write(file, "<!DOCTYPE " + root + " " + SgmlDtdName(type) + " >")) return false;
  for (Object* at = dtd.First(); at != nullptr; at = dtd.Next(at)) {
    const auto& form = *static_cast<SGMLForm*>(at);
    LinkTextStream* field = ElementField(document, dtd, form.GetName());
    if (field == nullptr || field->GetCount() == 0) continue;
    std::string element = kCrLf + std::string("<") + form.GetName() + ">";
    if (form.HasText()) element += SgmlElementText(*field);
    if (!Write(file, element)) return false;
  }
  return Write(file, kCrLf + std::string("</") + root + ">");
}

bool ReadSgmlDocument(QELFileData& document, BaseFileIO& file) {
  return ReadSgml(document, file, nullptr);
}

bool ExportSGML(QELFileData& document, const char* path, CarriedFields* carried) {
  document.PullEmbeddedFields();
  const int type = GetSgmlType(document);
  const std::unique_ptr<LinkList> dtd = LoadSgmlDtd(type, document.GetSystemPath(), nullptr);
  if (dtd == nullptr) return false;
  if (!ReplaceFileContents(
          path, [&](BaseFileIO& file) { return WriteSgmlDocument(document, file, *dtd); }))
    return false;
  if (carried != nullptr) *carried = CarriedBy(document, *dtd, type);
  return true;
}

bool ImportSGML(QELFileData& document, const char* path) {
  document.PullEmbeddedFields();
  // A file is read only when it names a DTD of ours: the first line tells the format.
  if (LoadSgmlDtd(SgmlTypeByFile, document.GetSystemPath(), path) == nullptr) return false;
  File file(path);
  if (!file.Open("r")) return false;
  const bool read = ReadSgml(document, file, path);
  const bool closed = file.Close();
  const bool pushed = document.PushEmbeddedFields();
  return read && closed && pushed;
}

bool ExportOtherVendorSGML(QELFileData& /*document*/, const char* /*path*/) {
  PostErrorText("尚未支援凌群SGML交換檔");
  return false;
}

bool ImportOtherVendorSGML(QELFileData& /*document*/, const char* /*path*/) {
  PostErrorText("尚未支援凌群SGML交換檔");
  return false;
}
