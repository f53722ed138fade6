// The reader of the fixed-record exchange file.
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/BaseFileIO.h"
#include "base/Big5View.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/PathName.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/AdditionalDocList.h"
#include "docfile/DocCatalogue.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/DamagedFile.h"
#include "exchange/DocKindCode.h"
#include "exchange/EdiRecord.h"
#include "exchange/ExportEDI.h"
#include "exchange/ImportTargets.h"
#include "input/FootnoteCode.h"
#include "text/CharacterConversion.h"

namespace {

constexpr const char* kBadFormat = "資料格式不對";
/// The numbered-symbol code of a parenthesised number n is this plus n.
constexpr std::uint32_t kSymbolNumberBase = 0x1300;
constexpr int kMaxSymbolNumber = 100;

/// The field of `offset` and `width` in the record, blanks at its end kept.
std::string Field(const std::string& record, std::size_t offset, std::size_t width) {
  return record.substr(offset, width);
}

bool IsBlankText(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string TrimmedEnd(std::string text) {
  const std::size_t end = text.find_last_not_of(' ');
  text.resize(end == std::string::npos ? 0 : end + 1);
  return text;
}

/// The entry of the list by the byte, the first entry for a byte out of range.
const char* Entry(char c, char first, std::initializer_list<const char*> entries) {
  const int index = c - first;
  if (index < 0 || index >= static_cast<int>(entries.size())) return *entries.begin();
  return entries.begin()[index];
}

std::string ChineseDigits(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const std::uint16_t code =
        ConvertCharacterCode(kDigitsToChineseLower, static_cast<unsigned char>(c));
    if (code >= 256) {
      out += static_cast<char>(code >> 8);
      out += static_cast<char>(code & 0xFF);
    } else {
      out += c;
    }
  }
  return out;
}

/// The first number of ASCII digits (with its parentheses, when it has both) that is 1 to
/// 100 becomes the footnote symbol of the convention.
std::string SymbolForNumber(const std::string& text, int convention) {
  for (std::size_t at = 0; at < text.size();) {
    if (static_cast<unsigned char>(text[at]) >= 0x80) {
      at += 2;
      continue;
    }
    if (text[at] < '0' || text[at] > '9') {
      ++at;
      continue;
    }
    std::size_t end = at;
    int n = 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9' && n <= kMaxSymbolNumber)
      n = n * 10 + (text[end++] - '0');
    if (n < 1 || n > kMaxSymbolNumber ||
        (end < text.size() && text[end] >= '0' && text[end] <= '9'))
      return text;
    std::size_t first = at, last = end;
    if (first > 0 && text[first - 1] == '(' && last < text.size() && text[last] == ')') {
      --first;
      ++last;
    }
    std::uint32_t code = kSymbolNumberBase + static_cast<std::uint32_t>(n);
    if (!NumberToFootnoteCode(convention, code)) return text;
    const char symbol[2] = {static_cast<char>(code >> 8 & 0xFF), static_cast<char>(code & 0xFF)};
    return text.substr(0, first) + std::string(symbol, 2) + text.substr(last);
  }
  return text;
}

class EdiReader {
 public:
  /// `source` names the file in a refusal; null for a stream of no file.
  EdiReader(QELFileData& document, BaseFileIO& stream, const EdiImportOptions& options,
            const char* source)
      : doc(document), stream(stream), options(options), source(source), targets(document) {}

  bool Read() {
    for (const char* name : {"出席單位", "列席單位"})
      if (doc.FindField(name) != nullptr && !doc.ReplaceText(name, "")) return false;
    if (stream.GetRemaining() == 0) return Damaged("檔案是空的");
    char last = 0;
    for (;;) {
      // Reading past the end would be an error of the stream: the bytes left decide.
      const std::int32_t left = stream.GetRemaining();
      if (left == 0) return Whole(last) && AttachListed() && targets.Finish();
      char type[4];
      if (left < 4 || stream.Read(type, 4) != 4 || std::memcmp(type, "OD0", 3) != 0)
        return Damaged(kBadFormat);
      if (type[3] < '1' || type[3] > '8') continue;
      // The record is read whole: a record cut short is refused, not read as blanks.
      std::string record(EdiRecord::kSize, ' ');
      std::memcpy(record.data(), type, 4);
      const auto rest = static_cast<std::int32_t>(EdiRecord::kSize - 4);
      if (stream.GetRemaining() < rest || stream.Read(record.data() + 4, rest) != rest)
        return Damaged("檔案不完整：最後一筆紀錄不足 256 位元組");
      // The head comes once, first: without it the file is no document (or the front of
      // one is missing), and a second one is the start of another document.
      if ((last == 0) != (type[3] == '1'))
        return Damaged(last == 0 ? "沒有 OD01 紀錄：第一筆紀錄是 OD0" + std::string(1, type[3])
                                 : std::string("OD01 紀錄不只一筆"));
      if (!ReadRecord(type[3], record)) return false;
      last = type[3];
      if (type[3] == '5') subject = true;
    }
  }

 private:
  /// The writer ends every file with the attachment records (at least one) after the
  /// subject's: a file that ends before them was cut short.
  bool Whole(char last) {
    if (!subject) return Damaged("檔案不完整：沒有 OD05（主旨）紀錄");
    if (last != '8')
      return Damaged("檔案不完整：最後一筆紀錄是 OD0" + std::string(1, last) + "，不是 OD08");
    return true;
  }

  /// The refusal of a file that is not whole, naming it when its path is known.
  bool Damaged(const std::string& what) {
    PostErrorText(DamagedFileText(source, what).c_str());
    return false;
  }

  bool ReadRecord(char type, const std::string& r) {
    switch (type) {
      case '1':
        return ReadHead(r);
      case '2':
        return ReadReceiver(r);
      case '3':
        return ReadMeeting(r);
      case '4':
        return Append(Field(r, 14, 3) == "001" ? "行文單位正本" : "行文單位副本",
                      Field(r, 17, 150));
      case '5':
        return ReadText(r, 160, SubjectTarget(), true);
      case '6': {
        const char* target = DescriptionTarget();
        return ReadText(r, 70, target, std::strcmp(target, "本文") != 0);
      }
      case '7':
        return ReadAttendee(r);
      default:
        return ReadAttachment(r);
    }
  }

  bool Replace(const char* name, const std::string& text) {
    return targets.Replace(ExchangeFieldNamesOf(name), text);
  }
  bool Append(const char* name, const std::string& text) {
    return targets.Append(ExchangeFieldNamesOf(name), text);
  }
  /// A value the writer gives a field that was empty or absent needs no field to go to.
  bool ReplaceUnlessDefault(const char* name, const std::string& text, bool isDefault) {
    if (isDefault && targets.Target(ExchangeFieldNamesOf(name)) == nullptr) return true;
    return Replace(name, text);
  }

  /// The date of yymmdd, and nothing for blanks (a field that was empty).
  static std::string DateText(const std::string& digits) {
    return IsBlankText(digits) ? std::string() : QELFileData::FormatRocDateText(digits.c_str());
  }
  static std::string TimeText(const std::string& digits) {
    return IsBlankText(digits) ? std::string() : QELFileData::FormatTimeText(digits.c_str());
  }

  bool ReadHead(const std::string& r) {
    std::string number = TrimmedEnd(Field(r, 4, 10));
    std::string word = TrimmedEnd(Field(r, 81, 16));
    if (options.convertSymbolNumbers) word = SymbolForNumber(word, options.footnoteConvention);
    if (options.digitsToChinese) {
      word = ChineseDigits(word);
      number = ChineseDigits(number);
    }
    const bool hasNumber = !word.empty() || !number.empty();
    const std::string count = Field(r, 217, 2);
    return ReplaceUnlessDefault("發文速別", Entry(r[17], '1', {"普通件", "速件", "最速件"}),
                                r[17] < '2' || r[17] > '3') &&
           ReplaceUnlessDefault("發文密等",
                                Entry(r[18], '0', {"普通", "密", "機密", "極機密", "絕對機密"}),
                                r[18] < '1' || r[18] > '4') &&
           Replace("發文機關", Field(r, 29, 40)) &&
           ReplaceUnlessDefault(
               "公文性質", DocCatalogue::GetNature(r[69] - '1'),
               DocCatalogue::GetNature(r[69] - '1') == DocCatalogue::GetNature(0)) &&
           Replace("公文文別", DocCatalogue::GetType(DocTypeOfKindCode(r[70]))) &&
           Replace("發文日期", DateText(Field(r, 71, 6))) &&
           Replace("發文時間", TimeText(Field(r, 77, 4))) &&
           Replace("發文字號", hasNumber ? word + "字第" + number + "號" : std::string()) &&
           Replace("附件說明", Field(r, 97, 120)) &&
           ReplaceUnlessDefault("附件數", std::to_string(std::atoi(count.c_str())),
                                IsBlankText(count));
  }

  bool ReadReceiver(const std::string& r) {
    const std::string code = TrimmedEnd(Field(r, 18, 10));
    const std::string name = Field(r, 28, 40);
    // The agency as the writer puts it into the record: cut to the field on a character
    // boundary. An agency without a code or a name matches no record by it.
    const std::string ownCode = doc.GetAgencyCode();
    const std::string ownName = TrimmedEnd(Big5Cut(doc.GetAgencyName(), 40));
    const bool own =
        (!ownCode.empty() && code == ownCode) || (!ownName.empty() && TrimmedEnd(name) == ownName);
    return !own || Replace("受文機關", name);
  }

  bool ReadMeeting(const std::string& r) {
    const std::string date = DateText(Field(r, 17, 6));
    const std::string time = TimeText(Field(r, 23, 4));
    const bool dateField = doc.FindField("開會日期") != nullptr;
    bool done = dateField ? Replace("開會日期", date) && Replace("開會時間", time)
                          : Replace("開會時間", date) && Append("開會時間", time);
    done = done && Replace("開會地點", Field(r, 27, 40));
    return done && ReadTwoNames("主持人", Field(r, 67, 22), Field(r, 89, 22)) &&
           ReadTwoNames("聯絡人", Field(r, 111, 10), Field(r, 121, 10)) &&
           Replace("聯絡電話", Field(r, 131, 14));
  }

  bool ReadTwoNames(const char* field, const std::string& first, const std::string& second) {
    if (!Replace(field, first)) return false;
    return second[0] == ' ' || Append(field, "、" + second);
  }

  /// The field the writer takes the subject from (so that each record goes back where it
  /// came from); the type's own field when the document has none of the choices.
  const char* SubjectTarget() {
    std::int32_t from = 0, to = 0;
    if (LinkTextStream* field = doc.FindSubjectField(from, to)) return field->GetName();
    return OwnField({{7, "開會事由"}, {9, "來文案由"}, {10, "事由"}, {11, "案由"}});
  }

  const char* DescriptionTarget() {
    std::int32_t from = 0, to = 0;
    if (LinkTextStream* field = doc.FindDescriptionField(from, to)) return field->GetName();
    return OwnField({{7, "開會備註"}, {9, "主旨"}, {10, "主旨"}, {11, "移送原因"}});
  }

  /// The field of the document type (numbered as the look-ups number it), else "本文".
  const char* OwnField(std::initializer_list<std::pair<int, const char*>> byType) {
    const int type = doc.GetDocType();
    const int t = type > 9 ? type - 1 : type;
    for (const auto& [index, name] : byType)
      if (index == t) return name;
    return "本文";
  }

  bool ReadText(const std::string& r, std::size_t width, const char* target, bool firstReplaces) {
    const std::string text = Field(r, 17, width);
    if (firstReplaces && Field(r, 14, 3) == "000") return Replace(target, text);
    return Append(target, text);
  }

  bool ReadAttendee(const std::string& r) {
    const char* field = r[17] == '1' ? "出席單位" : "列席單位";
    const std::string name = TrimmedEnd(Field(r, 18, 22));
    if (name.empty()) return true;
    LinkTextStream* existing = doc.FindField(field);
    const bool hasText = existing != nullptr && existing->GetCount() > 0;
    return Append(field, hasText ? "、" + name : name);
  }

  bool ReadAttachment(const std::string& r) {
    const bool first = Field(r, 14, 3) == "000";
    const std::string name = Field(r, 17, 12);
    const std::string note = Field(r, 29, 100);
    if (AttachmentsToList()) {
      ListAttachment(TrimmedEnd(name), TrimmedEnd(note));
      return true;
    }
    if (first) return Replace("附件檔名", name) && Replace("附件備註", note);
    return (name[0] == ' ' || Append("附件檔名", "、" + name)) && Append("附件備註", note);
  }

  /// A document whose papers have no attachment fields lists the attachments the records
  /// name among its own.
  bool AttachmentsToList() {
    return targets.Target({"附件檔名"}) == nullptr && targets.Target({"附件備註"}) == nullptr;
  }

  /// A record with a file name names an attachment; one without goes on with the last
  /// one's description.
  void ListAttachment(const std::string& name, const std::string& note) {
    if (name.empty() && !listed.empty()) {
      listed.back().second += note;
    } else if (!name.empty() || !note.empty()) {
      listed.emplace_back(name, note);
    }
  }

  /// The attachments named, each an entry without a file (the exchange file carries none):
  /// the file's name and what it is. One already listed alike is not listed twice; a
  /// description longer than an entry holds is noted as a text without its field.
  bool AttachListed() {
    AdditionalDocList& attachments = doc.GetAttachments();
    for (const auto& [name, note] : listed) {
      if (note.size() > static_cast<std::size_t>(AdditionalDoc::kTextSize - 1)) {
        targets.NoteMissing({"附件備註"});
        continue;
      }
      if (IsListed(attachments, name, note)) continue;
      auto attachment = std::make_unique<AdditionalDoc>(attachments.GetFolder());
      if (!attachment->Assign(note.c_str(), name.c_str(), true, false)) return false;
      if (!attachments.Append(attachment.get())) {
        PostError(ERR_NO_MEMORY);
        return false;
      }
      attachment.release();
    }
    return true;
  }

  static bool IsListed(AdditionalDocList& attachments, const std::string& name,
                       const std::string& note) {
    for (std::int32_t i = 0; i < attachments.GetCount(); ++i) {
      const AdditionalDoc& attachment = *attachments.GetAt(i);
      if (attachment.GetDescription() == note &&
          PathFileName(attachment.GetFilePath(nullptr)) == name)
        return true;
    }
    return false;
  }

  QELFileData& doc;
  BaseFileIO& stream;
  const EdiImportOptions& options;
  const char* source;
  ImportTargets targets;
  bool subject = false;  ///< a subject record was read
  /// The attachments named when they go to the document's list: file name, description.
  std::vector<std::pair<std::string, std::string>> listed;
};

}  // namespace

bool ReadEDI(QELFileData& document, BaseFileIO& stream, const EdiImportOptions& options) {
  EnsureDocCatalogue(document);
  return EdiReader(document, stream, options, nullptr).Read();
}

bool ImportEDI(QELFileData& document, const char* path, const EdiImportOptions& options) {
  document.PullEmbeddedFields();
  File file(path);
  if (!file.Open("r")) return false;
  EnsureDocCatalogue(document);
  const bool read = EdiReader(document, file, options, path).Read();
  const bool closed = file.Close();
  const bool pushed = document.PushEmbeddedFields();
  return read && closed && pushed;
}
