// Every output format of the converter on three letters: the sample letter on its paper, a
// letter with every field filled (a 10 KB 說明, brackets, user-defined characters, fields the
// paper has no cell for, the attachment) on the same paper, and the sample letter on a paper
// whose cells bear the exchange formats' own field names (受文機關, 行文單位正本, ...). Each is
// written and read back where a reader exists: every field the format carries comes back, each
// difference the format makes on purpose named with its reason, and the notices name exactly
// the fields each file left out and nothing else. The conversions run through the converter's
// driver, as qeltrans runs them (SampleLetterTest runs the built program on the sample letter),
// their warning boxes captured; every XML file is valid to xmllint against its DTD.
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "batchconv/RunConversion.h"
#include "batchconv/tests/TaggedTextFields.h"
#include "docfile/OfficialFieldNames.h"
#include "docfile/tests/DocumentBuilder.h"
#include "exchange/tests/XmlWriterSupport.h"
#include "platform/FileSystem.h"
#include "shell/DocFileType.h"
#include "testsupport/CapturedBoxes.h"
#include "testsupport/PosixSupport.h"

namespace output_formats_test {

const std::string kSamples = ZV_SOURCE_DIR "/data/samples";

enum class Letter { kSample, kFull, kOfficialNames };

std::string LetterName(Letter letter) {
  switch (letter) {
    case Letter::kSample:
      return "Sample";
    case Letter::kFull:
      return "Full";
    default:
      return "OfficialNames";
  }
}

/// The fields of the full letter that the sample paper has no cell for.
const std::vector<std::string> kOffPaper = {"解密條件", "辦法", "聯絡人",
                                            "聯絡電話", "檔號", "保存年限"};
constexpr const char* kAttachmentList = "附件檔案（schedule.txt）";
/// Two characters of the user-defined range of Big5.
const std::string kUserDefined = "\xFA\x40\xFA\x41";

struct Output {
  int format;
  const char* file;
  int reader;         ///< the format it is read back as; -1 when no reader takes it
  const char* title;  ///< as its notice names it; null for a file that holds the whole letter
  /// The fields of the full letter the file leaves out; every letter's attachment list goes
  /// with them unless `attachments`.
  std::vector<std::string> fullLeftOut;
  bool attachments = false;
  bool signature = true;  ///< whether it carries 署名
  bool package = false;
};

const Output kOutputs[] = {
    {DOC_FILE_QEL, "letter.qel", DOC_FILE_QEL, nullptr, {}, true},
    {DOC_FILE_TEXT, "letter.txt", DOC_FILE_TEXT, nullptr, {}, true},
    // The fixed records name the attachments' files, but have no place for the signature.
    {DOC_FILE_EDI, "letter.edi", DOC_FILE_EDI, "電子交換檔（EDI）", kOffPaper, true, false},
    // tca.nam holds the declassification and the telephone; no file name of an attachment.
    {DOC_FILE_OFM,
     "letter.ofm",
     DOC_FILE_OFM,
     "公文管理公開交換檔（OFM）",
     {"辦法", "聯絡人", "檔號", "保存年限"},
     false,
     false},
    // ZVSGML3.DTD declares the letter's fields, the declassification and the method.
    {DOC_FILE_SGML,
     "letter-sgml.di",
     DOC_FILE_SGML,
     "SGML交換檔",
     {"聯絡人", "聯絡電話", "檔號", "保存年限"}},
    {DOC_FILE_PLAIN_TEXT, "number.txt", -1, "欄位文字檔", {}},
    // notes.nam maps the letter's fields, the method and the contact.
    {DOC_FILE_FIELD_TEXT,
     "notes.txt",
     DOC_FILE_FIELD_TEXT,
     "Notes文字檔",
     {"解密條件", "檔號", "保存年限"}},
    {DOC_FILE_TAGGED_SGML, "tagged.di", DOC_FILE_TAGGED_SGML, "TolvarSGML交換檔", {}},
    {DOC_FILE_TEMPLATE, "letter.nod", DOC_FILE_TEMPLATE, nullptr, {}, true},
    // 91_2.dtd and dtddi.nam hold all but the file number and its keeping.
    {DOC_FILE_XML, "letter.di", DOC_FILE_XML, "XML交換檔", {"檔號", "保存年限"}, true},
    {DOC_FILE_XML,
     "package/letter.di",
     DOC_FILE_XML,
     "XML交換檔",
     {"檔號", "保存年限"},
     true,
     true,
     true},
    {DOC_FILE_WORD, "exchange.txt", -1, "交換文字檔", {}},
    // The frame list names the first page's cells: no text of the letter's at all.
    {DOC_FILE_FRAME_LIST, "frames.lst", -1, nullptr, {}, true},
};

struct Case {
  Letter letter;
  Output output;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << LetterName(c.letter) << " " << c.output.format << " " << c.output.file;
}

/// The horizontal brackets of the letters in the vertical forms the XML file holds them in.
std::string Vertical(std::string text) {
  const std::pair<const char*, const char*> forms[] = {{"「", "﹁"}, {"」", "﹂"}, {"（", "︵"},
                                                       {"）", "︶"}, {"〈", "︿"}, {"〉", "﹀"},
                                                       {"『", "﹃"}, {"』", "﹄"}};
  for (const auto& [horizontal, vertical] : forms)
    for (std::size_t at = text.find(horizontal); at != std::string::npos;
         at = text.find(horizontal, at + 2))
      text.replace(at, 2, vertical);
  return text;
}

/// What a field carried by the file comes back as: its text but where the format writes it
/// otherwise on purpose.
std::string ComesBackAs(const Output& output, const std::string& field, const std::string& text) {
  const FieldNames names = ExchangeFieldNamesOf(field.c_str());
  const bool receiver = names == ExchangeFieldNames(ExchangeField::kReceiver);
  if (output.format == DOC_FILE_EDI) {
    // The records carry a receiver for routing: a reader keeps only its own agency. Their
    // dates are digits, which read back in numerals.
    if (receiver) return "";
    if (field == "發文日期") return "中華民國一百一十五年三月五日";
  }
  if (output.format == DOC_FILE_XML) {
    // The package's file names the roster in place of the recipients.
    if (receiver && output.package) return "";
    if (field == "發文日期") return "中華民國一百一十五年三月五日";
    if (field == "發文字號") return "府教學字第１１５０００１２３４號";
    // The subject element holds the text after its heading; the reader puts the
    // declassification between brackets.
    if (field == "主旨") return Vertical(text.substr(std::string("主旨：").size()));
    if (field == "解密條件") return "︵" + text + "︶";
    return Vertical(text);
  }
  return text;
}

class OutputFormatsTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::test::SetEnv("ZAVON_WINDIR", windows.path()));
    CaptureBoxes(boxes);
    ASSERT_TRUE(WriteWholeFile(work / "schedule.txt", ReadWholeFile(kSamples + "/schedule.txt")));
  }

  void TearDown() override { ASSERT_TRUE(platform::test::ChangeDirectory(startedIn)); }

  /// Writes the letter, the paper it is written on and the paper it is read back on (one
  /// with a cell for each of its fields); the letter's path.
  std::string WriteLetter(Letter letter) {
    std::string text = ReadWholeFile(kSamples + "/letter.txt");
    if (letter == Letter::kFull) text = FullLetter(text);
    if (letter == Letter::kOfficialNames) {
      for (const auto& [paper, official] : kRenamed)
        text.replace(text.find("＠" + paper + "\r\n"), paper.size() + 4, "＠" + official + "\r\n");
    }
    std::vector<const char*> cells;
    for (const TaggedField& field : TaggedFields(text)) cells.push_back(Stored(field.name));
    SaveFieldForm(work / "whole.qrn", "全欄位用紙", cells);
    WritePaperHeader(wholePaper, work.path(), "whole.qrn");
    // The full letter is written on the sample paper, which lacks some of its cells.
    if (letter == Letter::kOfficialNames)
      WritePaperHeader(paper, work.path(), "whole.qrn");
    else
      WritePaperHeader(paper, kSamples, "letter.qrn");
    const std::string path = work / "letter.in";
    EXPECT_TRUE(WriteWholeFile(path, text));
    return path;
  }

  static void WritePaperHeader(const std::string& path, const std::string& directory,
                               const char* file) {
    EXPECT_TRUE(WriteWholeFile(
        path, "用紙目錄：" + directory + "\r\n檔名型態：英文\r\n首頁用紙：" + file + "\r\n"));
  }

  /// The sample letter with every field filled: brackets in the subject, a 說明 of over ten
  /// thousand bytes, user-defined characters in the signer's name, and fields the paper
  /// lacks.
  static std::string FullLetter(const std::string& sample) {
    std::string text = sample;
    const std::string subject = "檢送本縣閱讀推廣活動日程表一份";
    text.replace(text.find(subject), subject.size(),
                 "檢送本縣「閱讀推廣」（如附件）〈日程表〉『一份』");
    const std::size_t from = text.find("＠說明\r\n");
    // Paragraphs end at an empty line, as the tagged text writes them; each fits a line of
    // the tagged text, which wraps after 70 bytes.
    std::string items = "＠說明\r\n說明：\r\n";
    for (int i = 1; items.size() < 10240; ++i)
      items += "\r\n" + std::to_string(i) + "、依「要點」（附件）〈細則〉『手冊』辦理。\r\n";
    text.replace(from, text.find("＠正本") - from, items);
    const std::string signer = "縣長　王大明";
    text.replace(text.find(signer), signer.size(), "縣長　王" + kUserDefined + "明");
    const std::string more =
        "＠解密條件\r\n公布後解密\r\n＠辦法\r\n請依說明辦理。\r\n＠聯絡人\r\n李小華\r\n"
        "＠聯絡電話\r\n02-1234-5678\r\n＠檔號\r\n115/0101\r\n＠保存年限\r\n10年\r\n";
    text.insert(text.find("＠附件檔案"), more);
    return text;
  }

  /// A copy of the name that lives as long as the program: a form's cells keep the pointer.
  static const char* Stored(const std::string& name) {
    static std::list<std::string> names;
    return names.emplace_back(name).c_str();
  }

  /// One conversion through the driver on the paper; its boxes are `boxes`.
  ConversionExit Convert(const std::string& in, int inFormat, const std::string& out, int outFormat,
                         const std::string& onPaper, const std::string& more = "") {
    const std::string request = "IN_FILE=" + in + "\nIN_FORMAT=" + std::to_string(inFormat) +
                                "\nOUT_FILE=" + out + "\nOUT_FORMAT=" + std::to_string(outFormat) +
                                "\nUSE_PAPER=" + onPaper + "\n" + more;
    EXPECT_TRUE(WriteWholeFile(work / "request.par", request));
    boxes.clear();
    ClearError();
    return RunConversion((work / "request.par").c_str(), 0, nullptr, kProgram.c_str());
  }

  /// The notices the letter's file gives, in order.
  std::vector<std::string> ExpectedNotices(const Case& c) const {
    const Output& o = c.output;
    const bool full = c.letter == Letter::kFull;
    std::vector<std::string> notices;
    // Only a file that keeps every field keeps those no page shows.
    if (full && o.title == nullptr && o.format != DOC_FILE_FRAME_LIST) {
      std::string notice = "公文用紙沒有這些欄位，其文字保留在文卷中，但不印在用紙上：";
      for (std::size_t i = 0; i < kOffPaper.size(); ++i) notice += (i ? "、" : "") + kOffPaper[i];
      notices.push_back(notice);
    }
    if (o.title == nullptr) return notices;
    std::vector<std::string> left;
    if (!o.signature) left.emplace_back("署名");
    if (full) left.insert(left.end(), o.fullLeftOut.begin(), o.fullLeftOut.end());
    if (!o.attachments) left.emplace_back(kAttachmentList);
    if (left.empty()) return notices;
    std::string notice = std::string(o.title) + "沒有這些欄位，其文字未寫入：";
    for (std::size_t i = 0; i < left.size(); ++i) notice += (i ? "、" : "") + left[i];
    notices.push_back(notice);
    return notices;
  }

  /// The names the file's own notice lists; none for a file without a title.
  static std::vector<std::string> NamedIn(const std::vector<std::string>& notices,
                                          const char* title) {
    std::vector<std::string> names;
    if (title == nullptr || notices.empty()) return names;
    std::string list = notices.back();
    list.erase(0, list.find("：") + std::string("：").size());
    for (std::size_t at = 0; at <= list.size();) {
      const std::size_t end = std::min(list.find("、", at), list.size());
      names.push_back(list.substr(at, end - at));
      at = end + std::string("、").size();
    }
    return names;
  }

  static inline const std::string kProgram = std::string(ZV_BIN_DIR) + "/qeltrans";
  static inline const std::vector<std::pair<std::string, std::string>> kRenamed = {
      {"受文者", "受文機關"},
      {"正本", "行文單位正本"},
      {"副本", "行文單位副本"},
      {"速別", "發文速別"},
      {"附件", "附件說明"}};

  const std::string startedIn = platform::CurrentDirectory();
  platform::test::TempDir windows;
  platform::test::TempDir work;
  std::string paper = work / "paper.ppf";
  std::string wholePaper = work / "whole.ppf";
  std::vector<std::string> boxes;
};

TEST_P(OutputFormatsTest, WrittenNamedAndReadBack) {
  const Case& c = GetParam();
  const Output& o = c.output;
  const std::string in = WriteLetter(c.letter);
  std::string more;
  if (o.package) {
    ASSERT_TRUE(MakeDirectory((work / "package").c_str()));
    ASSERT_TRUE(
        WriteWholeFile(work / "recipients.txt", ReadWholeFile(kSamples + "/recipients.txt")));
    // TXT_XML_TAB holds 79 characters, fewer than a path into the build tree may take: the
    // list is named relative to the folder the conversion runs in.
    ASSERT_TRUE(platform::test::ChangeDirectory(work.path()));
    more = "TXT_XML_TAB=recipients.txt\n";
  }
  const std::string out = work / o.file;
  ASSERT_EQ(Convert(in, DOC_FILE_TEXT, out, o.format, paper, more), kConversionDone)
      << Big5(GetErrorText()).bytes;
  std::vector<Big5> shown, expected;
  for (const std::string& box : boxes) shown.emplace_back(box);
  for (const std::string& notice : ExpectedNotices(c)) expected.emplace_back(notice);
  EXPECT_EQ(shown, expected);
  if (o.reader < 0) return;
  const std::string file = o.package ? work / "package/letter-a.di" : out;
  if (o.format == DOC_FILE_XML) {
    // xmllint's Big5 table has no user-defined characters: a copy stands in for them with
    // characters it has, and the file's structure is what it checks.
    std::string bytes = ReadWholeFile(file);
    for (std::size_t at = bytes.find(kUserDefined); at != std::string::npos;
         at = bytes.find(kUserDefined, at))
      bytes.replace(at, kUserDefined.size(), "造字");
    const std::string copy = std::string(file).insert(file.rfind('.'), "-check");
    ASSERT_TRUE(WriteWholeFile(copy, bytes));
    EXPECT_TRUE(XmlChecks::Valid(copy, ZV_SOURCE_DIR "/data"));
  }

  // Read back on a paper with a cell for each field, so that no reader refuses a field.
  const std::string back = work / "back.txt";
  ASSERT_EQ(Convert(file, o.reader, back, DOC_FILE_TEXT, wholePaper), kConversionDone)
      << Big5(GetErrorText()).bytes;
  const std::string written = ReadWholeFile(back);
  std::map<std::string, std::string> got;
  for (const TaggedField& field : TaggedFields(written)) got[field.name] = field.text;
  const std::vector<std::string> left = NamedIn(ExpectedNotices(c), o.title);
  for (const TaggedField& field : TaggedFields(ReadWholeFile(in))) {
    SCOPED_TRACE(Big5(field.name).bytes);
    // Every reader gives a field back on the paper's cell, whichever of its names the file
    // holds it under (受文者 in an XML file, read onto a paper whose cell is 受文機關).
    const std::string value = got.count(field.name) != 0 ? got[field.name] : "";
    const bool carried = std::find(left.begin(), left.end(), field.name) == left.end();
    EXPECT_EQ(Big5(value), Big5(carried ? ComesBackAs(o, field.name, field.text) : ""));
  }
  EXPECT_EQ(written.find("＠附件檔案\r\n活動日程表：schedule.txt") != std::string::npos,
            o.attachments)
      << Big5(written).bytes;
}

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (Letter letter : {Letter::kSample, Letter::kFull, Letter::kOfficialNames})
    for (const Output& output : kOutputs) cases.push_back({letter, output});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Letters, OutputFormatsTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return LetterName(info.param.letter) + "_" +
                                  std::to_string(info.param.output.format) +
                                  (info.param.output.package ? "_package" : "");
                         });

}  // namespace output_formats_test
