// The interpellation reply: the file name made of the document's session and case number,
// the reply copied from the interpellation with its reply elements filled, appended or
// refused, and the outside checks of what is written.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Settings.h"
#include "exchange/InterpellationXML.h"
#include "exchange/tests/ExchangeDocument.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "testsupport/Xmllint.h"

namespace {

/// Every CR LF as "\n".
std::string Lines(std::string bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    out += bytes[i];
  }
  return out;
}

/// "\n" as CR LF.
std::string CrLf(std::string_view lines) {
  std::string out;
  for (const char c : lines) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

/// An interpellation as it arrives: the case with its question and empty reply elements.
const std::string kCase = CrLf(
    "<案>\n"
    "<會議期次>第3會期</會議期次>\n"
    "<案號>12</案號>\n"
    "<質詢內容>請說明&amp;答覆</質詢內容>\n"
    "<擬答內容>舊答覆<段落><文字>舊</文字></段落></擬答內容>\n"
    "<發文號>0000001</發文號>\n"
    "</案>\n");

const char* const kInterpellationHead = "<?xml version=\"1.0\" encoding=\"BIG5\" ?> <立委質詢>\n";

class InterpellationXMLTest : public ExchangeDocumentTest {
 protected:
  void SetUp() override {
    ExchangeDocumentTest::SetUp();
    CaptureBoxes();
    ASSERT_TRUE(platform::MakeDirectory(in));
    ASSERT_TRUE(platform::MakeDirectory(send));
    Arrange();
  }

  /// The settings and the reply document of every test.
  void Arrange() {
    ASSERT_TRUE(SetSetting("QELPRN", "DIOut_Path", in.c_str()));
    ASSERT_TRUE(SetSetting("ZVQEL", "SendXMLData_Path", send.c_str()));
    Field("會議期次會次", "第三會期");
    Field("案號", "一二");
    Field("擬答內容", "%內部註記%答覆一\n答覆二 5% <可> & 否");
    Field("說明", "說明一");
    Field("完成日期", "中華民國一百十五年三月五日");
    Field("發文日期", "中華民國一百十五年三月六日");
    Field("發文字號", "院臺字第1140001號");
  }
  void TearDown() override { platform::SetMessageBoxHook({}); }

  /// The interpellation file of the document, holding the bytes.
  void Input(const std::string& bytes) {
    ASSERT_TRUE(WriteWholeFile(in + "/第3會期12.txt", bytes));
  }

  std::string Reply() { return ReadWholeFile(send + "/第3會期12.txt"); }

  /// The reply in the send directory, as the view's upload command writes it.
  bool Export(bool issueNumberRequired = false) {
    return ExportInterpellationXML(doc, issueNumberRequired, true);
  }

  std::string Boxes() const {
    std::string out;
    for (const std::string& box : boxes) out += box + "|";
    return out;
  }

  const std::string in = dir / "in";
  const std::string send = dir / "send";
};

TEST_F(InterpellationXMLTest, NameComesFromSessionAndCaseWithDigitNumerals) {
  struct Case {
    const char* session;
    const char* number;
    const char* name;
  };
  const Case cases[] = {
      {"第三會期", "一二", "第3會期12.txt"},
      {"第十會期", "○三", "第十會期03.txt"},  // 十 is no digit
      {"A", "7.dat", "A7.dat"},
      {"第三\n會期", "1", "第3\r\n會期1.txt"},  // refused later, being no plain name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Field("會議期次會次", c.session);
    Field("案號", c.number);
    std::string name;
    ASSERT_TRUE(InterpellationFileName(doc, name));
    EXPECT_EQ(Big5(name), Big5(c.name));
    EXPECT_EQ(Big5(Text(doc, "案號")), Big5(c.number));  // the document keeps its text
  }
  QELFileData bare;
  std::string name;
  EXPECT_FALSE(InterpellationFileName(bare, name));
}

TEST_F(InterpellationXMLTest, ReplyFillsTheInputAndAppendsWhatItLacks) {
  Input(kCase);
  ASSERT_TRUE(Export());
  EXPECT_EQ(Big5(Lines(Reply())), Big5(std::string(kInterpellationHead) +
                                       "<案>\n"
                                       "<會議期次>第3會期</會議期次>\n"
                                       "<案號>12</案號>\n"
                                       "<質詢內容>請說明&amp;答覆</質詢內容>\n"
                                       "<擬答內容><段落><文字>答覆一</文字></段落>\n"
                                       "<段落><文字>答覆二 5% &lt;可&gt; &amp; 否</文字></段落>\n"
                                       "</擬答內容>\n\n"
                                       "<發文號>1140001</發文號>\n\n"
                                       "<完成日期><年月日>中華民國115年3月5日</年月日></完成日期>\n"
                                       "<發文日期><年月日>中華民國115年3月6日</年月日></發文日期>\n"
                                       "<說明>\n<段落><文字>說明一</文字></段落>\n</說明>\n"
                                       "</案>\n</立委質詢>\n"));
  EXPECT_EQ(Big5(Boxes()), Big5("上傳行政院XML檔[" + send + "/第3會期12.txt]轉換成功|"));
  // The document keeps its notes, the input is untouched.
  EXPECT_EQ(Big5(Text(doc, "擬答內容")), Big5("%內部註記%答覆一\n答覆二 5% <可> & 否"));
  EXPECT_EQ(ReadWholeFile(in + "/第3會期12.txt"), kCase);
}

TEST_F(InterpellationXMLTest, ElementsPresentAreFilledInPlaceOnlyOnce) {
  Input(
      CrLf("\n<案><說明>舊</說明><完成日期><年月日>1</年月日></完成日期>"
           "<發文日期/><發文日期></發文日期><發文號></發文號>"));  // no end of 案
  ASSERT_TRUE(Export());
  EXPECT_EQ(Big5(Lines(Reply())),
            Big5(std::string(kInterpellationHead) +
                 "\n<案><說明><段落><文字>說明一</文字></段落>\n</說明>\n"
                 "<完成日期><年月日>中華民國115年3月5日</年月日></完成日期>\n"
                 "<發文日期/><發文日期><年月日>中華民國115年3月6日</年月日></發文日期>\n"
                 "<發文號>1140001</發文號>\n"
                 "</案>\n</立委質詢>\n"));
  // An input ending inside a reply element's content: the element is closed, the rest
  // appended.
  Input("<案><發文號>12<b>3");
  ASSERT_TRUE(Export());
  EXPECT_EQ(Big5(Lines(Reply())), Big5(std::string(kInterpellationHead) +
                                       "<案><發文號>1140001</發文號>\n"
                                       "<完成日期><年月日>中華民國115年3月5日</年月日></完成日期>\n"
                                       "<發文日期><年月日>中華民國115年3月6日</年月日></發文日期>\n"
                                       "<說明>\n<段落><文字>說明一</文字></段落>\n</說明>\n"
                                       "</案>\n</立委質詢>\n"));
}

TEST_F(InterpellationXMLTest, NotesAtLineStartsAreLeftOut) {
  struct Case {
    const char* text;
    const char* paragraphs;
  };
  const Case cases[] = {
      {"%註%甲\n%註%%再註%乙", "甲|乙|"},
      {"甲%非註%\n%未完", "甲%非註%|%未完|"},  // mid-line, and without its partner
      {"%跨\n行%丙", "丙|"},
  };
  Input(CrLf("<案><擬答內容></擬答內容></案>"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paragraphs);
    Field("擬答內容", c.text);
    boxes.clear();
    ASSERT_TRUE(Export()) << Utf8(Boxes());
    const std::string reply = Lines(Reply());
    const std::size_t from = reply.find("<擬答內容>");
    const std::string answer = reply.substr(from, reply.find("</擬答內容>") - from);
    std::string paragraphs;
    const std::string open = "<文字>";
    for (std::size_t at = answer.find(open); at != std::string::npos;
         at = answer.find(open, at + 1)) {
      const std::size_t text = at + open.size();
      paragraphs += answer.substr(text, answer.find("</文字>", text) - text) + "|";
    }
    EXPECT_EQ(Big5(paragraphs), Big5(c.paragraphs));
  }
}

TEST_F(InterpellationXMLTest, AnswerFallsBackToTheBody) {
  QELFileData letter;
  Field(letter, "會議期次會次", "第三會期");
  Field(letter, "案號", "一二");
  Field(letter, "本文", "本文答覆");
  Field(letter, "完成日期", "115年3月5日");
  Field(letter, "發文日期", "115年3月6日");
  Input(CrLf("<案><擬答內容>x</擬答內容></案>"));
  ASSERT_TRUE(ExportInterpellationXML(letter, false, true));
  EXPECT_NE(Reply().find("<擬答內容><段落><文字>本文答覆</文字></段落>"), std::string::npos);
  // No 說明 field: an input's 說明 is the interpellation's own.
  Input(CrLf("<案><說明>原<b>文</b></說明></案>"));
  ASSERT_TRUE(ExportInterpellationXML(letter, false, true));
  EXPECT_NE(Reply().find("<說明>原<b>文</b></說明>"), std::string::npos);
}

TEST_F(InterpellationXMLTest, AffixesNameTheReplyBesideTheInputOrInTheSendDirectory) {
  ASSERT_TRUE(SetSetting("ZVQEL", "XMLTopText", "A_"));
  ASSERT_TRUE(SetSetting("ZVQEL", "XMLEndText", "_R"));
  ASSERT_TRUE(WriteWholeFile(in + "/X.txt", kCase));
  ASSERT_TRUE(WriteInterpellationXML(doc, (in + "/X.txt").c_str(), true, false));
  EXPECT_TRUE(platform::PathExists(in + "/A_X_R.txt"));
  ASSERT_TRUE(WriteInterpellationXML(doc, (in + "/X.txt").c_str(), true, true));
  EXPECT_EQ(ReadWholeFile(send + "/A_X_R.txt"), ReadWholeFile(in + "/A_X_R.txt"));
  // An unset send directory leaves the reply beside the input.
  ASSERT_TRUE(SetSetting("ZVQEL", "SendXMLData_Path", ""));
  ASSERT_TRUE(SetSetting("ZVQEL", "XMLEndText", ".reply"));
  ASSERT_TRUE(WriteInterpellationXML(doc, (in + "/X.txt").c_str(), true, true));
  EXPECT_TRUE(platform::PathExists(in + "/A_X.reply"));
}

// A reply there already is replaced only when the question agrees: asked by its path, a No
// writes and says nothing more, a Yes writes the reply.
TEST_F(InterpellationXMLTest, AReplyThereAlreadyIsReplacedOnlyWhenAgreed) {
  Input(CrLf("<案><擬答內容>x</擬答內容></案>"));
  ASSERT_TRUE(WriteWholeFile(send + "/第3會期12.txt", "the clerk's own"));
  for (const bool agreed : {false, true}) {
    SCOPED_TRACE(agreed);
    std::vector<std::string> asked;
    boxes.clear();
    EXPECT_EQ(ExportInterpellationXML(doc, false, true,
                                      [&](const std::string& path) {
                                        asked.push_back(path);
                                        return agreed;
                                      }),
              agreed);
    EXPECT_EQ(asked, std::vector<std::string>{send + "/第3會期12.txt"});
    EXPECT_EQ(Reply() == "the clerk's own", !agreed);
    EXPECT_EQ(Big5(Boxes()),
              Big5(agreed ? "上傳行政院XML檔[" + send + "/第3會期12.txt]轉換成功|" : ""));
  }
}

TEST_F(InterpellationXMLTest, MissingDataIsNamedAndTheCompleteFileStays) {
  Input(CrLf("<案><擬答內容></擬答內容></案>"));
  ASSERT_TRUE(doc.SetFieldText("發文字號", "院臺字第號"));
  // Without an issue number the view's upload succeeds, the batch upload does not.
  ASSERT_TRUE(Export(false));
  EXPECT_EQ(Lines(Reply()).find("發文號"), std::string::npos);
  boxes.clear();
  EXPECT_FALSE(Export(true));
  EXPECT_EQ(Big5(Boxes()), Big5("找不到發文號資料|資料[" + in + "/第3會期12.txt]檔轉出有誤|"));
  // Missing dates: one box each; the reply is written whole all the same.
  QELFileData bare;
  Field(bare, "會議期次會次", "第三會期");
  Field(bare, "案號", "一二");
  boxes.clear();
  EXPECT_FALSE(ExportInterpellationXML(bare, true, true));
  EXPECT_EQ(Big5(Boxes()), Big5("找不到完成日期資料|找不到發文日期資料|找不到發文號資料|資料[" +
                                in + "/第3會期12.txt]檔轉出有誤|"));
  EXPECT_EQ(Big5(Lines(Reply())), Big5(std::string(kInterpellationHead) +
                                       "<案><擬答內容></擬答內容>\n</案>\n</立委質詢>\n"));
}

TEST_F(InterpellationXMLTest, RefusalsWriteNothing) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::string box;
  };
  const std::string name = in + "/第3會期12.txt";
  const Case cases[] = {
      {"no case number", [&] { doc.GetMainFields().Get("案號")->SetName("案"); },
       "找不到會次或案號"},
      {"no directory", [&] { ASSERT_TRUE(SetSetting("QELPRN", "DIOut_Path", "")); },
       "未定義XML轉出目錄"},
      {"no file", [&] { ASSERT_TRUE(platform::DeleteFile(name)); },
       "找不到[" + name + "]檔，無法轉出"},
      {"name leaving the directory", [&] { Field("案號", "/../../send/x"); }, "不合法的檔名"},
      {"line end in the name", [&] { Field("案號", "一\n二"); }, "不合法的檔名"},
      {"reply over its input",
       [&] { ASSERT_TRUE(SetSetting("ZVQEL", "SendXMLData_Path", in.c_str())); },
       "上傳檔[" + name + "]與質詢檔相同，無法轉出"},
      {"input cut inside a tag", [&] { Input(CrLf("<案><質詢內容>問</質詢")); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Arrange();
    Input(kCase);
    c.arrange();
    const std::string before = ReadWholeFile(name);
    boxes.clear();
    EXPECT_FALSE(Export());
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(Big5(boxes.front().substr(0, c.box.size())), Big5(c.box));
    EXPECT_EQ(ReadWholeFile(name), before);
    EXPECT_FALSE(platform::PathExists(send + "/第3會期12.txt"));
    EXPECT_FALSE(platform::PathExists(send + "/x"));
    if (c.box.empty()) {
      EXPECT_EQ(Big5(Boxes()), Big5("資料[" + name + "]檔轉出有誤|"));
    }
  }
}

TEST_F(InterpellationXMLTest, ReplyIsWellFormedXml) {
  if (!platform::test::XmllintInstalled()) GTEST_SKIP() << "xmllint missing";
  // An interpellation with a declaration of its own keeps it out of the reply's root.
  for (const std::string& input :
       {kCase, CrLf("<?xml version=\"1.0\" encoding=\"BIG5\"?>\n") + kCase}) {
    SCOPED_TRACE(Big5(input).bytes);
    Input(input);
    ASSERT_TRUE(Export());
    const std::string path = send + "/第3會期12.txt";
    const platform::test::ToolRun run =
        platform::test::RunXmllint({"--noout"}, platform::NativePath(path));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
  }
}

}  // namespace
