// The reader of the open exchange file.
#include <cstring>
#include <string>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/PathName.h"
#include "docfile/DocCatalogue.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/DamagedFile.h"
#include "exchange/DocKindCode.h"
#include "exchange/ExportOFM.h"
#include "exchange/ImportTargets.h"
#include "exchange/LtdIDDatabase.h"
#include "exchange/TCAForm.h"

namespace {

constexpr const char* kOfmBadFormat = "檔案格式不正確";
/// The longest header text and code value kept.
constexpr std::size_t kValueSize = 79;
/// Text goes into a field in pieces of at most this many bytes.
constexpr std::size_t kPieceSize = 72;

/// The stream byte by byte up to its end (never reading past it, which is an error of the
/// stream), with one step back.
class ByteReader {
 public:
  explicit ByteReader(BaseFileIO& stream) : stream(stream), left(stream.GetRemaining()) {}
  bool Get(char& byte) {
    if (left <= 0 || stream.Read(&byte, 1) != 1) return false;
    --left;
    return true;
  }
  bool Back() {
    if (stream.Seek(-1, 1) < 0) return false;
    ++left;
    return true;
  }
  bool AtEnd() const { return left <= 0; }

 private:
  BaseFileIO& stream;
  std::int32_t left;
};

/// After a byte: when it was a lead byte, its trail byte appended to the text; any other
/// byte is left for the next character.
void TakeTrail(ByteReader& in, char byte, std::string& text) {
  char trail = 0;
  if (!Big5View::IsLeadByte(static_cast<unsigned char>(byte)) || !in.Get(trail)) return;
  if (Big5View::IsTrailByte(static_cast<unsigned char>(trail)))
    text += trail;
  else
    static_cast<void>(in.Back());
}

bool Fail(const char* text) {
  PostErrorText(text);
  return false;
}

/// The bytes up to the next "|" (consumed), at most kValueSize of them kept, a Big5
/// character read whole so that its second byte is never taken for the bar. False at the
/// end of the stream.
bool ReadValue(ByteReader& in, std::string& value) {
  value.clear();
  char byte = 0;
  while (in.Get(byte)) {
    if (byte == '|') return true;
    std::string character(1, byte);
    TakeTrail(in, byte, character);
    if (value.size() + character.size() <= kValueSize) value += character;
  }
  return false;
}

/// The entries of a fixed list by the code character, the first entry for any other.
const char* OfmEntry(char code, char first, std::initializer_list<const char*> entries) {
  const int index = code - first;
  if (index < 0 || index >= static_cast<int>(entries.size())) return *entries.begin();
  return entries.begin()[index];
}

/// The text that a value of the code form stands for; false with the error pending.
bool DecodeValue(QELFileData& document, int kind, const std::string& value, std::string& text) {
  const char c = value.empty() ? '\0' : value[0];
  switch (kind) {
    case TCAForm::kDocType:
      text = DocCatalogue::GetType(DocTypeOfKindCode(c));
      return true;
    case TCAForm::kNature:
      text = DocCatalogue::GetNature(c - '1');
      return true;
    case TCAForm::kSpeed:
      text = OfmEntry(c, '1', {"普通件", "速件", "最速件"});
      return true;
    case TCAForm::kSecrecy:
      text = OfmEntry(c, '0', {"普通", "密", "機密", "極機密", "絕對機密"});
      return true;
    case TCAForm::kCopyKind:
      text = OfmEntry(c, '1', {"正本", "副本", "抄本", "影本", "譯本"});
      return true;
    case TCAForm::kDeclassification:
      text = OfmEntry(c, '1', {"公布後解密", "附件抽存後解密", "特定日期解密"});
      return true;
    default:
      break;
  }
  // An organisation code.
  if (*document.GetSystemPath() == '\0') {
    PostError(ERR_NO_SYSTEM_DIR);
    return false;
  }
  char directory[PathSize];
  FirstDirectory(document.GetSystemPath(), directory);
  LtdIDDatabase database(directory);
  if (!database.IsValid()) return false;
  char name[LtdIDDatabase::kNameSize + 1];
  if (!database.FindNameByCode(value.c_str(), name)) return Fail("不合法的機關名稱代碼");
  text = name;
  return true;
}

/// The two parts of the document number come under two tags, in either order: each part
/// read so far is kept, and the field is written whole after each.
struct IssueParts {
  std::string fieldName;
  std::string word;
  std::string number;
};

class OfmReader {
 public:
  /// `source` names the file in a refusal; null for a stream of no file.
  OfmReader(QELFileData& document, BaseFileIO& stream, LinkList& table, const char* source)
      : document(document), in(stream), table(table), source(source), targets(document) {}

  bool Read() {
    char byte = 0;
    if (in.AtEnd()) return Damaged("檔案是空的");
    if (!in.Get(byte) || byte != '|') return BadFormat();
    for (;;) {
      if (!in.Get(byte)) return BadFormat();
      if (byte == '%') return targets.Finish();
      char tag[3] = {};
      if (byte != '#' || !in.Get(tag[0]) || !in.Get(tag[1])) return BadFormat();
      if (!(std::strcmp(tag, "AJ") == 0 ? ReadHeader() : ReadField(tag))) return false;
    }
  }

 private:
  /// A file that ends before its end mark "|%" was cut short; any other fault of the form
  /// is the format's.
  bool BadFormat() { return Damaged(in.AtEnd() ? "檔案不完整：沒有結尾的「|%」" : kOfmBadFormat); }

  bool Damaged(const std::string& what) {
    PostErrorText(DamagedFileText(source, what).c_str());
    return false;
  }

  bool ReadHeader() {
    char version = 0;
    std::string text;
    if (!in.Get(version) || !ReadValue(in, text)) return BadFormat();
    const bool big5 = version == '0' ? text.starts_with('2') : text.starts_with("BIG");
    return big5 || Fail("無法處理非BIG-5碼的公文管理公開交換檔");
  }

  bool ReadField(const char* tag) {
    const TCAForm* entry = FindTcaEntry(table, tag);
    if (entry == nullptr) return SkipField();
    const FieldNames names = ExchangeFieldNamesOf(entry->GetFieldName());
    const char* target = targets.Target(names);
    char form = 0;
    if (!in.Get(form)) return BadFormat();
    if (target == nullptr) return SkipMissing(names);
    LinkTextStream* field = document.GetField(target);
    if (field == nullptr) return false;
    const int kind = entry->GetKind();
    if (form == '0' && kind >= TCAForm::kDocType && kind <= TCAForm::kDeclassification)
      return ReadCode(*entry, target);
    if (kind == TCAForm::kIssueNumber || kind == TCAForm::kIssueWord)
      return ReadIssuePart(*entry, target);
    return ReadText(*field);
  }

  /// The text of a field the document's papers lack: read over, and noted unless blank.
  bool SkipMissing(const FieldNames& names) {
    std::string text;
    if (!GatherText(text)) return false;
    return targets.Replace(names, text);
  }

  /// An unknown field: up to the "|" that the next field or the end follows.
  bool SkipField() {
    char byte = 0;
    while (in.Get(byte)) {
      if (byte == '|') {
        if (!in.Get(byte)) break;
        if (byte == '#' || byte == '%') return in.Back();
      }
      std::string character;
      TakeTrail(in, byte, character);
    }
    return BadFormat();
  }

  bool ReadCode(const TCAForm& entry, const char* target) {
    std::string value;
    if (!ReadValue(in, value)) return BadFormat();
    // The line end before the next field is no part of the value.
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n')) value.pop_back();
    std::string text;
    if (!DecodeValue(document, entry.GetKind(), value, text)) return false;
    return document.ReplaceText(target, text.c_str());
  }

  bool ReadIssuePart(const TCAForm& entry, const char* target) {
    std::string text;
    if (!GatherText(text)) return false;
    IssueParts& parts = PartsOf(target);
    (entry.GetKind() == TCAForm::kIssueNumber ? parts.number : parts.word) = Trimmed(text);
    const std::string whole = parts.word + "字第" + parts.number + "號";
    return document.ReplaceText(parts.fieldName.c_str(), whole.c_str());
  }

  /// The text of a field up to its end, the escapes as text; false at the end of the stream.
  bool GatherText(std::string& text) {
    char byte = 0;
    for (;;) {
      if (!in.Get(byte)) return BadFormat();
      if (byte == '|') {
        if (!in.Get(byte)) return BadFormat();
        if (byte == '@') {
          text += "、";
          continue;
        }
        if (byte == '&' || byte == '<' || byte == '>') continue;
        if (!in.Back()) return BadFormat();
        DropRecordEnd(text);
        return true;
      }
      // A zero byte would end the text where it stands: it is no character.
      if (byte == '\0') continue;
      text += byte;
      TakeTrail(in, byte, text);
    }
  }

  /// The text of a field into the emptied field, block and line-end escapes as such.
  bool ReadText(LinkTextStream& field) {
    field.ClearSelection(nullptr, 0, BaseTextStream::kAllVisible);
    field.Clear();
    std::int32_t at = 0;
    std::string piece;
    char byte = 0;
    for (;;) {
      if (!in.Get(byte)) return BadFormat();
      if (byte == '\0') continue;
      if (byte != '|') {
        piece += byte;
        TakeTrail(in, byte, piece);
        if (piece.size() >= kPieceSize && !InsertHead(field, piece, at)) return false;
        continue;
      }
      if (!in.Get(byte)) return BadFormat();
      if (byte == '@' || byte == '&') {
        piece += byte == '@' ? "、" : "\r";
        continue;
      }
      if (byte == '<' || byte == '>') {
        if (!Insert(field, piece, at)) return false;
        if (byte == '>') {
          at = field.SkipBlock(at);
          continue;
        }
        const std::int32_t before = field.GetCount();
        at = field.MakeBlock(at);
        if (field.GetCount() != before + 1) return BadFormat();
        continue;
      }
      // The CR LF before the next field ends the line of this one and is no text.
      DropRecordEnd(piece);
      if (!in.Back() || !Insert(field, piece, at)) return BadFormat();
      return true;
    }
  }

  bool Insert(LinkTextStream& field, std::string& piece, std::int32_t& at) {
    if (piece.empty()) return true;
    const std::int32_t before = field.GetCount();
    const bool inserted =
        field.InsertText(piece.c_str(), at, false, field.GetDirection(), 0, 0, 0xFFFFFF);
    piece.clear();
    if (!inserted) return false;
    at += field.GetCount() - before;
    return true;
  }

  /// Inserts the piece but a line end at its end, which may be the end of the record.
  bool InsertHead(LinkTextStream& field, std::string& piece, std::int32_t& at) {
    std::size_t keep = 0;
    if (piece.ends_with("\r\n"))
      keep = 2;
    else if (piece.ends_with('\r'))
      keep = 1;
    std::string head = piece.substr(0, piece.size() - keep);
    std::string tail = piece.substr(head.size());
    if (!Insert(field, head, at)) return false;
    piece = std::move(tail);
    return true;
  }

  static void DropRecordEnd(std::string& text) {
    if (text.ends_with("\r\n")) text.resize(text.size() - 2);
  }

  static std::string Trimmed(const std::string& text) {
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\r' || text[end - 1] == '\n'))
      --end;
    return text.substr(0, end);
  }

  IssueParts& PartsOf(const char* fieldName) {
    for (IssueParts& parts : issueParts)
      if (parts.fieldName == fieldName) return parts;
    issueParts.push_back({fieldName, {}, {}});
    return issueParts.back();
  }

  QELFileData& document;
  ByteReader in;
  LinkList& table;
  const char* source;
  ImportTargets targets;
  std::vector<IssueParts> issueParts;
};

}  // namespace

bool ReadOFM(QELFileData& document, BaseFileIO& stream, LinkList& table) {
  EnsureDocCatalogue(document);
  return OfmReader(document, stream, table, nullptr).Read();
}

bool ImportOFM(QELFileData& document, const char* path) {
  document.PullEmbeddedFields();
  const std::unique_ptr<LinkList> table = LoadTcaTable(document);
  if (table == nullptr) return false;
  File file(path);
  if (!file.Open("r")) return false;
  EnsureDocCatalogue(document);
  const bool read = OfmReader(document, file, *table, path).Read();
  const bool closed = file.Close();
  const bool pushed = document.PushEmbeddedFields();
  return read && closed && pushed;
}
