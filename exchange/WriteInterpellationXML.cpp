// The reply file of an interpellation: the input copied tag by tag, the reply elements
// filled from the document, the elements the input lacks appended before the end of 案.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/Memory.h"
#include "base/PathName.h"
#include "base/ReplaceFileContents.h"
#include "base/Settings.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/InterpellationXML.h"
#include "exchange/WriteXmlSection.h"
#include "exchange/XmlFieldSource.h"
#include "exchange/XmlText.h"
#include "text/BaseWord.h"
#include "text/CharacterConversion.h"
#include "text/FrameTextWord.h"

namespace {

/// Room of the texts put before and after the base name of the reply file.
constexpr int kAffixSize = 40;

/// The elements of the input that take the document's values.
enum class Reply { kNone, kAnswer, kExplanation, kCompletionDate, kDispatchDate, kIssueNumber };

/// How the copy of the input ended.
enum class Copied { kWhole, kCutInTag, kFailed };

bool StartsLine(int code) {
  return code == BaseWord::kLineEnd || code == BaseWord::kFrameBreak ||
         code == BaseWord::kPageBreak;
}

bool InBlock(const BaseWord* word) {
  const auto* frameWord = dynamic_cast<const FrameTextWord*>(word);
  return frameWord != nullptr && frameWord->HasMark(FrameTextWord::kInBlock);
}

/// Removes the notes of a reply text: a "%" that starts a line outside a block, through the
/// next "%". A "%" without a partner is no note and stays.
void RemoveNotes(LinkTextStream& text) {
  std::vector<std::pair<std::int32_t, std::int32_t>> notes;
  bool lineStart = true;
  for (std::int32_t i = 0; i < text.GetCount(); ++i) {
    const BaseWord* word = text.GetWord(i);
    if (lineStart && word->GetCode() == '%' && !InBlock(word)) {
      std::int32_t end = i + 1;
      while (end < text.GetCount() && text.GetWord(end)->GetCode() != '%') ++end;
      if (end < text.GetCount()) {
        notes.emplace_back(i, end);
        i = end;  // the word after a note starts the line the note started
        continue;
      }
    }
    lineStart = StartsLine(word->GetCode());
  }
  for (auto note = notes.rbegin(); note != notes.rend(); ++note) {
    text.DeleteRange(note->first, note->second);
  }
}

/// The issue number of 發文字號 (ten bytes at most) up to its first blank.
std::string IssueNumber(QELFileData& document) {
  char number[QELFileData::kIssueNumberSize] = {};
  document.GetIssueNumber10(number);
  const std::string text(number);
  return text.substr(0, text.find(' '));
}

/// Writes the document's values of the reply elements.
class ReplyValues {
 public:
  ReplyValues(QELFileData& document, BaseFileIO& file) : doc(document), out(file) {}

  bool HasField(const char* name) { return doc.FindField(name) != nullptr; }

  /// The field's paragraphs without their notes; nothing without the field.
  bool Text(const char* name) {
    LinkTextStream* field = doc.FindField(name);
    if (field == nullptr) return true;
    const std::unique_ptr<LinkTextStream> copy = CopyFieldWords(*field);
    if (copy == nullptr) return false;
    RemoveNotes(*copy);
    return WriteXmlParagraphs(doc, out, copy.get(), 0, copy->GetCount() - 1);
  }

  /// The answer: 擬答內容, else 本文.
  bool Answer() { return Text(HasField("擬答內容") ? "擬答內容" : "本文"); }

  /// A 年月日 element with the date's Chinese numbers as digits; nothing without the field.
  bool Date(const char* name) {
    LinkTextStream* field = doc.FindField(name);
    if (field == nullptr) return true;
    const std::unique_ptr<LinkTextStream> copy = CopyFieldWords(*field);
    if (copy == nullptr) return false;
    copy->ConvertRange(kChineseToNumbers, 0, copy->GetCount() - 1);
    return WriteXmlBytes(out, "<年月日>") &&
           WriteXmlText(doc, out, copy.get(), 0, copy->GetCount() - 1) &&
           WriteXmlBytes(out, "</年月日>");
  }

  bool Number(const std::string& number) { return WriteXmlBytes(out, EscapeXmlText(number)); }

 private:
  QELFileData& doc;
  BaseFileIO& out;
};

/// The copy of the input with its reply elements, and what was written of them.
class ReplyCopy {
 public:
  ReplyCopy(QELFileData& document, std::string_view input, BaseFileIO& file)
      : in(input),
        out(file),
        values(document, file),
        number(IssueNumber(document)),
        explanation(values.HasField("說明")) {}

  /// Everything from the declaration to the root's end; stops where the input is cut
  /// inside a tag.
  Copied Write() {
    if (!out.WriteLine("<?xml version=\"1.0\" encoding=\"BIG5\" ?> <立委質詢>")) {
      return Copied::kFailed;
    }
    const Copied copied = CopyInput();
    if (copied != Copied::kWhole) return copied;
    return AppendMissing() && out.WriteLine("</案>") && out.WriteLine("</立委質詢>")
               ? Copied::kWhole
               : Copied::kFailed;
  }

  bool completionWritten = false;
  bool dispatchWritten = false;
  bool numberWritten = false;
  bool explanationWritten = false;

 private:
  // "<" and ">" are below every second byte of a Big5 character: the input is scanned by
  // byte.

  /// The tag that starts at `open`; false when the input ends inside it.
  bool NextTag(std::size_t open, std::string_view& tag) {
    const std::size_t close = in.find('>', open);
    if (close == std::string_view::npos) return false;
    tag = in.substr(open, close + 1 - open);
    return true;
  }

  Copied CopyInput() {
    std::size_t at = 0;
    for (;;) {
      const std::size_t open = in.find('<', at);
      if (!WriteXmlBytes(out, in.substr(at, open == std::string_view::npos ? open : open - at)))
        return Copied::kFailed;
      if (open == std::string_view::npos) return Copied::kWhole;  // as if 案 ended here
      std::string_view tag;
      if (!NextTag(open, tag)) return Copied::kCutInTag;
      at = open + tag.size();
      if (tag == "</案>") return Copied::kWhole;
      // The reply has a declaration of its own; a second one inside its root would make it
      // no XML at all.
      if (IsDeclaration(tag)) continue;
      if (!WriteXmlBytes(out, tag)) return Copied::kFailed;
      const Reply reply = ReplyOf(tag);
      if (reply == Reply::kNone) continue;
      const std::string end = "</" + std::string(tag.substr(1));
      if (!SkipContent(end, at)) return Copied::kCutInTag;
      if (!WriteValue(reply) || !out.WriteLine(end.c_str())) return Copied::kFailed;
    }
  }

  /// Passes over an element's content, nested tags included, and its end tag; the end of
  /// the input ends the content too. False when the input ends inside a tag.
  bool SkipContent(const std::string& end, std::size_t& at) {
    for (;;) {
      const std::size_t open = in.find('<', at);
      if (open == std::string_view::npos) {
        at = in.size();
        return true;
      }
      std::string_view tag;
      if (!NextTag(open, tag)) return false;
      at = open + tag.size();
      if (tag == end) return true;
    }
  }

  static bool IsDeclaration(std::string_view tag) {
    return tag.size() > 6 && tag.substr(0, 5) == "<?xml" &&
           std::string_view(" \t\r\n?").find(tag[5]) != std::string_view::npos;
  }

  Reply ReplyOf(std::string_view tag) const {
    if (tag == "<擬答內容>") return Reply::kAnswer;
    if (tag == "<說明>" && explanation) return Reply::kExplanation;
    if (tag == "<完成日期>") return Reply::kCompletionDate;
    if (tag == "<發文日期>") return Reply::kDispatchDate;
    if (tag == "<發文號>") return Reply::kIssueNumber;
    return Reply::kNone;
  }

  /// The element's value; the element counts as written even when the document lacks it.
  bool WriteValue(Reply reply) {
    switch (reply) {
      case Reply::kAnswer:
        return values.Answer();
      case Reply::kExplanation:
        explanationWritten = true;
        return values.Text("說明");
      case Reply::kCompletionDate:
        completionWritten = true;
        return values.Date("完成日期");
      case Reply::kDispatchDate:
        dispatchWritten = true;
        return values.Date("發文日期");
      case Reply::kIssueNumber:
        numberWritten = true;
        return values.Number(number);
      case Reply::kNone:
        break;
    }
    return true;
  }

  /// The elements the input did not hold and the document can fill.
  bool AppendMissing() {
    if (!completionWritten && values.HasField("完成日期")) {
      completionWritten = true;
      if (!WriteXmlBytes(out, "<完成日期>") || !values.Date("完成日期") ||
          !out.WriteLine("</完成日期>"))
        return false;
    }
    if (!dispatchWritten && values.HasField("發文日期")) {
      dispatchWritten = true;
      if (!WriteXmlBytes(out, "<發文日期>") || !values.Date("發文日期") ||
          !out.WriteLine("</發文日期>"))
        return false;
    }
    if (!numberWritten && !number.empty()) {
      numberWritten = true;
      if (!WriteXmlBytes(out, "<發文號>") || !values.Number(number) || !out.WriteLine("</發文號>"))
        return false;
    }
    if (explanation && !explanationWritten) {
      explanationWritten = true;
      if (!out.WriteLine("<說明>") || !values.Text("說明") || !out.WriteLine("</說明>"))
        return false;
    }
    return true;
  }

  std::string_view in;
  BaseFileIO& out;
  ReplyValues values;
  const std::string number;
  const bool explanation;
};

bool Fail(const char* message) {
  WarningBox(message);
  return false;
}

/// Shows the pending error (the argument's, `code`, when none is pending); false.
bool ShowFailure(int code, const char* argument) {
  PostError(code, argument);
  ShowError();
  return false;
}

/// The reply's path: the affixed base name of the input, beside it or in the send directory.
bool ReplyPath(const char* inputPath, bool useSendDirectory, std::string& path) {
  char top[kAffixSize] = {};
  char end[kAffixSize] = {};
  char sendDirectory[PathSize] = {};
  (void)GetSetting("ZVQEL", "XMLTopText", top, sizeof top);
  (void)GetSetting("ZVQEL", "XMLEndText", end, sizeof end);
  if (useSendDirectory) (void)GetSetting("ZVQEL", "SendXMLData_Path", sendDirectory, PathSize);
  char directory[PathSize] = {};
  char name[PathSize] = {};
  char base[PathSize] = {};
  DepartPathFilename(inputPath, directory, name);
  DepartFilenameAppendix(name, base, nullptr);
  std::string replyName = std::string(top) + base + end;
  if (replyName.find('.') == std::string::npos) replyName += ".txt";
  char joined[PathSize] = {};
  if (!IsPlainFileName(replyName) ||
      !JoinPath(*sendDirectory != '\0' ? sendDirectory : directory, replyName.c_str(), joined)) {
    return ShowFailure(ERR_BAD_FILENAME, replyName.c_str());
  }
  path = joined;
  return true;
}

/// The whole input file; the pending error is shown when it cannot be read.
bool ReadInput(const char* path, std::string& bytes) {
  File file(path);
  if (!file.Open("r")) return ShowFailure(ERR_OPEN_FILE, path);
  const std::int32_t size = file.GetSize();
  bytes.assign(static_cast<std::size_t>(std::max<std::int32_t>(size, 0)), '\0');
  const bool read = size >= 0 && file.Read(bytes.data(), size) == size;
  static_cast<void>(file.Close());  // opened for reading: nothing to lose
  return read || ShowFailure(ERR_READ, path);
}

}  // namespace

bool WriteInterpellationXML(QELFileData& document, const char* path, bool issueNumberRequired,
                            bool useSendDirectory, const ReplyReplaceQuestion& mayReplace) {
  ClearError();
  std::string replyPath;
  if (path == nullptr || !ReplyPath(path, useSendDirectory, replyPath)) return false;
  char inputPath[PathSize] = {};
  if (!FullPathName(path, inputPath)) return ShowFailure(ERR_BAD_FILENAME, path);
  // The reply never takes the place of the interpellation it answers.
  if (IsSamePath(inputPath, replyPath.c_str())) {
    return Fail(("上傳檔[" + replyPath + "]與質詢檔相同，無法轉出").c_str());
  }
  // A reply written before (or the clerk's own file of that name) goes only when agreed.
  if (mayReplace && FileExists(replyPath.c_str()) && !mayReplace(replyPath)) return false;
  std::string input;
  if (!ReadInput(path, input)) return false;

  Memory reply;
  if (!reply.Open("c")) return ShowFailure(ERR_NO_MEMORY, nullptr);
  ReplyCopy copy(document, input, reply);
  const Copied copied = copy.Write();
  // A reply cut inside a tag is no XML file: nothing is put in place.
  if (copied == Copied::kCutInTag) return false;
  if (copied == Copied::kFailed) return ShowFailure(ERR_WRITE, replyPath.c_str());
  const std::int32_t size = reply.GetSize();
  const bool replaced = ReplaceFileContents(
      replyPath.c_str(), [&](BaseFileIO& stream) { return reply.CopyTo(stream, size); });
  if (!replaced) return ShowFailure(ERR_WRITE, replyPath.c_str());

  bool complete = true;
  if (!copy.completionWritten) complete = Fail("找不到完成日期資料");
  if (!copy.dispatchWritten) complete = Fail("找不到發文日期資料");
  if (issueNumberRequired && !copy.numberWritten) complete = Fail("找不到發文號資料");
  if (!complete) return false;
  WarningBox(("上傳行政院XML檔[" + replyPath + "]轉換成功").c_str());
  return true;
}
