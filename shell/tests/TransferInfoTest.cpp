// The transfer-information list of the dispatch-data upload: its lines for each exchange
// category, the recipient sections over the recipient fields, and the documents it skips.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/OutsidePrograms.h"
#include "base/Settings.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "docfile/tests/WarningCapture.h"
#include "shell/DispatchDataUpload.h"
#include "shell/FieldItems.h"
#include "shell/IssueNumberName.h"
#include "shell/SplitBracketSuffix.h"
#include "shell/tests/Big5Lists.h"
#include "shell/tests/ManagerDocuments.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

using Lines = std::vector<std::string>;
using Fields = std::vector<std::pair<std::string, std::string>>;

// An address book of two organisations and one group.
class BookStandIn : public RecipientDirectory {
 public:
  BookStandIn() { previous = SetRecipientDirectory(this); }
  ~BookStandIn() override { SetRecipientDirectory(previous); }
  // Only one group is known; any other item gives an empty list. The suffix is joined to the name
  // of each unit.
  std::vector<std::string> ExpandGroup(const std::string& item,
                                       const std::string& suffix) override {
    if (item != "各縣市政府") return {};
    return {"新竹縣政府" + suffix, "苗栗縣政府" + suffix};
  }
  // The name is noted before it is searched for, so `looked` holds unknown names as well. For an
  // unknown name the record stays untouched.
  bool FillOrganisation(const std::string& name, RecipientRecord& record) override {
    looked.push_back(name);
    const auto found = methods.find(name);
    if (found == methods.end()) return false;
    record.transferMethod = found->second;
    // The resolved name differs from the name asked for, so an expected line shows which of the
    // two was written: 臺北市政府 under 正本, but 新竹縣政府全銜 under 副本.
    record.resolvedName = name + "全銜";
    return true;
  }
  // 高雄市政府, 苗栗縣政府 and 本府秘書處 are left out on purpose of the expected lines: as unknown names they
  // come out as 紙本 where the recipient's own method decides.
  std::map<std::string, int> methods{{"臺北市政府", RecipientRecord::kExchange},
                                     {"新竹縣政府", RecipientRecord::kEmail}};
  // The names in the order of the lookups, repeated names included.
  Lines looked;

 private:
  // Null until the constructor body has run; afterwards the directory to put back.
  RecipientDirectory* previous = nullptr;
};

// What Make writes into a document. The cases fill it by position in a brace list, so a new member
// belongs at the end; members left out keep these defaults, as in `{kLetter}` for category 1
// without attachments.
struct TransferSpec {
  Fields fields;
  int category = 1;
  int exchangeClass = 0;
  int services = 0;
  std::string deadline{};
  std::vector<std::string> attachments{};  // file names, made in the fixture
};

// A complete letter. Year 92 of the Republic reads as 92 + 1911 = 2003, and the 123 in the issue
// number names the list 123.lst. The carriage returns show how paragraphs are treated: the subject
// gives only its first one, without its label, while those of the attachment note are joined with
// a comma.
const Fields kLetter = {
    {"公文文別", "函"},
    {"發文密等", "普通"},
    {"發文速別", "最速件"},
    {"發文日期", "中華民國92年5月1日"},
    {"發文字號", "府授字第123號"},
    {"主旨", "主旨：請查照。\r說明如下"},
    {"附件說明", "附件一\r附件二"},
    {"檔號", "092/0101"},
    {"發文決行層次", "二層決行"},
    {"落款", "市長　王大明"},
    {"正本", "臺北市政府、高雄市政府（含附件）"},
    {"副本", "本府秘書處"},
};

// Keeps the saved documents apart from the `run` directory, where the lists are written, so that a
// test can tell by the content of `run` whether a list was made.
class TransferInfoTest : public ManagerFixture {
 protected:
  // Builds a document from the spec and saves it under `file` in the documents directory. Each
  // attachment is first written as a one-byte file, because Assign is given the path of a file
  // that exists.
  void Make(const std::string& file, const TransferSpec& spec) {
    QELFileData doc;
    doc.SetName(file.c_str());
    for (const auto& [name, text] : spec.fields)
      ASSERT_TRUE(doc.SetFieldText(name.c_str(), text.c_str())) << name;
    QELFileData::ExchangeSettings exchange;
    exchange.category = spec.category;
    exchange.exchangeClass = spec.exchangeClass;
    exchange.services = spec.services;
    exchange.deadline = spec.deadline;
    doc.SetExchangeSettings(exchange);
    for (const std::string& name : spec.attachments) {
      ASSERT_TRUE(WriteWholeFile(dir / name, "x"));
      auto* attachment = new AdditionalDoc(doc.GetAttachments().GetFolder());
      ASSERT_TRUE(attachment->Assign(name.c_str(), (dir / name).c_str(), true, true));
      ASSERT_TRUE(doc.GetAttachments().Append(attachment));
    }
    ASSERT_TRUE(doc.Save(Doc(file).c_str(), false, false, false, true));
  }

  // Cuts a list from the run directory at each CR LF. Empty lines are kept, since the position of
  // a line carries its meaning: paper and fax lists have two of them after the exchange attribute.
  // Text after the last CR LF fails the check and is not returned.
  Lines ListLines(const std::string& name) {
    Lines lines;
    const std::string text = platform::test::ReadWholeFile(run + "/" + name);
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
      lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
    return lines;
  }

  void SetUp() override {
    ManagerFixture::SetUp();
    ASSERT_TRUE(platform::MakeDirectory(run));
  }

  // `run` and `scratch` must stay above `upload`, whose initializer uses both. Only the path is
  // set here; SetUp makes the directory.
  std::string run = dir / "run";
  QELFileData scratch;
  DispatchDataUpload upload{scratch, run};
};

// The lines up to the exchange attributes, the same for every category of kLetter.
Lines LetterHead(const std::string& word, const std::string& number) {
  // Word and number are parameters because the document gives them padded. The "2" counts the
  // attachments, whose names follow it.
  return {"函",
          "普通",
          "最速件",
          "2003/05/01",
          word,
          number,
          "請查照。",
          "2",
          "a.doc",
          "b.pdf",
          "附件：附件一, 附件二",
          "檔號：092/0101",
          "決行層次：二層決行",
          "落款：市長　王大明"};
}

// One letter is sent under three categories: only the tail of the list changes. For paper and fax
// one word serves every recipient; for category 3 the directory decides for each.
TEST_F(TransferInfoTest, ListLinesForEachExchangeCategory) {
  BookStandIn book;
  struct Case {
    int category;
    int exchangeClass;
    int services;
    Lines tail;
  } cases[] = {
      {1,
       0,
       0,
       {"電子交換屬性：紙本", "", "", "正本：", "紙本：臺北市政府-附",
        "紙本：高雄市政府（含附件）-附", "副本：", "紙本：本府秘書處-附"}},
      {2,
       0,
       0,
       {"電子交換屬性：傳真", "", "", "正本：", "傳真：臺北市政府-附",
        "傳真：高雄市政府（含附件）-附", "副本：", "傳真：本府秘書處-附"}},
      // Class 2 carries its text; option bits 1 and 4 are the digits 1 and 3. A known
      // organisation goes by its method, an unknown one on paper.
      {3,
       2,
       1 | 4,
       {"電子交換屬性：電子交換", "3,2003/06/01", "13", "正本：", "交換：臺北市政府-附",
        "紙本：高雄市政府（含附件）-附", "副本：", "紙本：本府秘書處-附"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    // The deadline goes into all three documents but is listed for category 3 alone. The
    // attachments are given as b.pdf, a.doc and expected the other way round.
    Make("a.qel",
         {kLetter, c.category, c.exchangeClass, c.services, "2003/06/01", {"b.pdf", "a.doc"}});
    WarningCapture warnings;
    // A new upload for each case, so that the commands checked below belong to this document
    // alone.
    DispatchDataUpload one(scratch, run);
    ASSERT_TRUE(one.WriteTransferInfo(Doc("a.qel").c_str(), "甲", false, ""));
    EXPECT_EQ(B(warnings.texts), B({}));
    // Issue word and number as the document gives them, blank-padded.
    char word[QELFileData::kIssueWordSize];
    char number[QELFileData::kIssueNumberSize];
    // `scratch` holds the document that WriteTransferInfo has just loaded, so word and number can
    // be read only after that call.
    scratch.GetIssueNumber(number);
    EXPECT_EQ(Big5(scratch.GetIssueWord(word, false)), Big5("府授            "));
    Lines want = LetterHead(word, number);
    want.insert(want.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(B(ListLines("123.lst")), B(want));
    // The commands name the bare file, without the run directory; the delete comes before the put.
    EXPECT_EQ(one.GetCommands(), (Lines{"del 123.lst", "put 123.lst"}));
    // Every list is Big5 as iconv knows it.
    const auto iconv = platform::test::RunToolCapturing(
        {"/usr/bin/iconv", "-f", "CP950", "-t", "UTF-8", run + "/123.lst"});
    // iconv ends with a status other than 0 when it meets bytes it cannot convert.
    EXPECT_EQ(iconv.status, 0) << iconv.err;
  }
}

// The headings 正本 and 副本 stand even where the document lacks the field; 抄件 and 存卷 appear only with
// theirs. An empty 抄件 field still gives one line with no name. Each recipient line ends in 附 or 無
// after the attachment flag.
TEST_F(TransferInfoTest, RecipientSectionsOverTheirFields) {
  BookStandIn book;
  struct Case {
    const char* name;
    Fields fields;
    bool attachment;
    Lines want;
  } cases[] = {
      {"two names in 正本, no attachment",
       {{"正本", "臺北市政府、高雄市政府"}},
       false,
       {"正本：", "交換：臺北市政府-無", "紙本：高雄市政府-無", "副本："}},
      // A group stands for its units; the copy sections write the resolved name.
      {"a group in 副本",
       {{"副本", "各縣市政府"}},
       false,
       {"正本：", "副本：", "信箱：新竹縣政府全銜-無", "紙本：苗栗縣政府-無"}},
      {"an empty 抄件 field",
       {{"正本", "臺北市政府"}, {"抄件", ""}},
       true,
       {"正本：", "交換：臺北市政府-附", "副本：", "抄件：", "紙本：-附"}},
      {"存卷 with a name; items of 正本： passed over",
       {{"存卷", "正本：甲,人事室"}},
       false,
       {"正本：", "副本：", "存卷：", "紙本：人事室-無"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QELFileData doc;
    for (const auto& [name, text] : c.fields)
      ASSERT_TRUE(doc.SetFieldText(name.c_str(), text.c_str()));
    const std::vector<RecipientRecord> records = DispatchDataUpload::CollectRecipients(doc, false);
    Lines lines;
    // With 3 as the last argument the line takes the word of the recipient's own method, 交換, 信箱 or
    // 紙本, as for category 3 in the test above.
    DispatchDataUpload::WriteRecipientLines(doc, lines, records, c.attachment, 3);
    EXPECT_EQ(B(lines), B(c.want));
  }
}

TEST_F(TransferInfoTest, SkipReceiverLeavesTheReceiverFieldUnlooked) {
  BookStandIn book;
  QELFileData doc;
  ASSERT_TRUE(doc.SetFieldText("受文機關", "臺北市政府"));
  ASSERT_TRUE(doc.SetFieldText("副本", "高雄市政府"));
  const auto records = DispatchDataUpload::CollectRecipients(doc, true);
  // An assertion rather than an expectation, because the next line reads the first record.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_TRUE(records[0].copy);
  EXPECT_EQ(B(book.looked), B({"高雄市政府"}));
  // Without this the second check would still see the 高雄市政府 of the first collection.
  book.looked.clear();
  ASSERT_EQ(DispatchDataUpload::CollectRecipients(doc, false).size(), 2u);
  EXPECT_EQ(B(book.looked), B({"臺北市政府", "高雄市政府"}));
}

// Each case spoils one thing only: 124 is a plain number beside a bad date, and the bad numbers
// stand beside a good date. The message about the number carries the title passed in, 甲.
TEST_F(TransferInfoTest, SkippedDocumentsLeaveNoListAndNoCommand) {
  struct Case {
    const char* name;
    std::string issue;
    std::string date;
    std::string message;
  } cases[] = {
      {"a date that reads only as a year", "府授字第124號", "92年", "發文日期格式不正確"},
      {"a number with a separator", "府授字第1/2號", "92年5月1日", "傳遞資訊檔[甲]無法產生"},
      {"a number going up", "府授字第..號", "92年5月1日", "傳遞資訊檔[甲]無法產生"},
      {"a number with a blank", "府授字第1 2號", "92年5月1日", "傳遞資訊檔[甲]無法產生"},
      {"a number with a line end", "府授字第1\rbye號", "92年5月1日", "傳遞資訊檔[甲]無法產生"},
      {"no number", "府授", "92年5月1日", "傳遞資訊檔[甲]無法產生"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Make("a.qel", {{{"發文字號", c.issue}, {"發文日期", c.date}, {"正本", "臺北市政府"}}});
    WarningCapture warnings;
    DispatchDataUpload one(scratch, run);
    EXPECT_FALSE(one.WriteTransferInfo(Doc("a.qel").c_str(), "甲", false, ""));
    EXPECT_EQ(B(warnings.texts), B({c.message}));
    EXPECT_TRUE(one.GetCommands().empty());
    // The refusal must come before anything is written: not even a partly filled list may remain.
    EXPECT_TRUE(Names("run").empty());
  }
}

// A list at <send directory>/123/123.lst takes the place of the one that would be built from the
// document. Its text here could not come from the letter, so finding it in the run directory shows
// that it was copied.
TEST_F(TransferInfoTest, ListFoundInTheSendDirectoryIsUsedAsItIs) {
  ASSERT_TRUE(platform::test::SetEnv("ZAVON_WINDIR", dir.path()));
  platform::ResetFileSystemCaches();
  ASSERT_TRUE(platform::MakeDirectory(dir / "dax"));
  ASSERT_TRUE(platform::MakeDirectory(dir / "dax/123"));
  ASSERT_TRUE(WriteWholeFile(dir / "dax/123/123.lst", "sent as it is\r\n"));
  ASSERT_TRUE(WriteWholeFile(dir / "dax.ini", "[dax]\r\nFilePath=" + (dir / "dax") + "\r\n"));
  // The mail settings read the send directory only where an address-book program is named.
  ASSERT_TRUE(WriteWholeFile(dir / "zvodmail.ini", "[SETUP]\r\nAddressBookProgram=book\r\n"));
  // Must follow the writing of both ini files, since it is this call that takes up the send
  // directory from them.
  LoadMailSettings();
  Make("a.qel", {kLetter});
  EXPECT_TRUE(upload.WriteTransferInfo(Doc("a.qel").c_str(), "甲", false, ""));
  EXPECT_EQ(platform::test::ReadWholeFile(run + "/123.lst"), "sent as it is\r\n");
  EXPECT_EQ(upload.GetCommands(), (Lines{"del 123.lst", "put 123.lst"}));
  EXPECT_EQ(upload.GetTempFiles(), (Lines{"123.lst"}));
  // Puts environment and mail settings back, so that later tests do not find this send directory.
  platform::test::UnsetEnv("ZAVON_WINDIR");
  platform::ResetFileSystemCaches();
  LoadMailSettings();
}

TEST(TransferTexts, BracketsItemsAndIssueNumbers) {
  struct Bracket {
    std::string text, name, bracket;
  } brackets[] = {
      {"臺北市政府（含附件）", "臺北市政府", "（含附件）"},
      {"高雄市政府(副本)", "高雄市政府", "(副本)"},
      {"本府秘書處", "本府秘書處", ""},
      {"甲" + std::string(100, 'x') + "（" + std::string(100, 'y'), "甲" + std::string(100, 'x'),
       "（" + std::string(77, 'y')},
  };
  for (const Bracket& b : brackets) {
    std::string text = b.text;
    std::string bracket;
    // Shortens `text` in place and hands the cut part to `bracket`, hence the copy above. In the
    // long case the name stays whole while the bracket is cut to 79 bytes: 2 for （ and 77 for the
    // y's.
    SplitBracketSuffix(text, bracket);
    EXPECT_EQ(Big5(text), Big5(b.name));
    EXPECT_EQ(Big5(bracket), Big5(b.bracket));
  }
  // The separators of a recipient field, code 3 among them, and runs of them.
  QELFileData doc;
  ASSERT_TRUE(doc.SetFieldText("正本", "甲,乙　丙，丁、、戊。己\r庚"));
  LinkTextStream* field = doc.FindField("正本");
  // Code 3 is inserted at the end of the field through its stream, with 辛 behind it. The doubled 、
  // in the text above must not yield an empty item.
  ASSERT_TRUE(field->InsertText("\x03辛", field->GetCount(), false, 0, 0, 0, 0));
  EXPECT_EQ(B(RecipientFieldItems(field, 255)),
            B({"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛"}));
  for (const char* plain : {"123", "A-09", "0920001234"}) EXPECT_TRUE(IsPlainIssueNumber(plain));
  // The number becomes a file name and a word in the del and put commands, so path separators,
  // blanks and semicolons are refused, and so are full-width digits.
  for (const char* unsafe : {"", "1/2", "..", "1 2", "1\\2", "1;2", "１２"})
    EXPECT_FALSE(IsPlainIssueNumber(unsafe)) << unsafe;
}

}  // namespace
