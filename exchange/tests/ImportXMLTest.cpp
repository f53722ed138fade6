// Tests of reading XML exchange files into a document: the field texts that each family of
// rules makes, the indents of the body's headings and items, attachments named by entities,
// files that break off or close the wrong element, and the doubled-parenthesis block marks.
#include "exchange/ImportXML.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/Error.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/AdditionalDocList.h"
#include "exchange/tests/ExchangeDocument.h"
#include "platform/MessageBox.h"
#include "text/BaseWord.h"

namespace {

// Every element the fixtures use, so that none is dropped as undeclared.
constexpr const char* kImportDtd =
    "<!ELEMENT 函 (#PCDATA)>\n"
    "<!ELEMENT 開會通知單 (#PCDATA)>\n"
    "<!ELEMENT 主旨 (#PCDATA)>\n"
    "<!ELEMENT 文字 (#PCDATA)>\n"
    "<!ELEMENT 發文字號 (#PCDATA)>\n"
    "<!ELEMENT 發文日期 (#PCDATA)>\n"
    "<!ELEMENT 正本 (#PCDATA)>\n"
    "<!ELEMENT 全銜 (#PCDATA)>\n"
    "<!ELEMENT 開會時間 (#PCDATA)>\n"
    "<!ELEMENT 聯絡方式 (#PCDATA)>\n"
    "<!ELEMENT 速別 (#PCDATA)>\n"
    "<!ELEMENT 密等及解密條件 (#PCDATA)>\n"
    "<!ELEMENT 承辦人 (#PCDATA)>\n";

// The other kinds' files: their roots and every first-level element their fixtures use, 署名
// among them.
const std::string kOtherDtd = std::string(kImportDtd) +
                              "<!ELEMENT 令 (#PCDATA)>\n"
                              "<!ELEMENT 簽 (#PCDATA)>\n"
                              "<!ELEMENT 公文時效統計 (#PCDATA)>\n"
                              "<!ELEMENT 會銜公文會辦單 (#PCDATA)>\n"
                              "<!ELEMENT 簽稿會核單 (#PCDATA)>\n"
                              "<!ELEMENT 書本式分類目錄 (#PCDATA)>\n"
                              "<!ELEMENT 檔案目次表 (#PCDATA)>\n"
                              "<!ELEMENT 交換表單 (#PCDATA)>\n"
                              "<!ELEMENT 段落 (#PCDATA)>\n"
                              "<!ELEMENT 敬陳 (#PCDATA)>\n"
                              "<!ELEMENT 署名 (#PCDATA)>\n"
                              "<!ELEMENT 資料時間 (#PCDATA)>\n"
                              "<!ELEMENT 填表日期 (#PCDATA)>\n"
                              "<!ELEMENT 立委_本月新收件數 (#PCDATA)>\n"
                              "<!ELEMENT 發文機關 (#PCDATA)>\n"
                              "<!ELEMENT 會辦機關 (#PCDATA)>\n"
                              "<!ELEMENT 主辦機關 (#PCDATA)>\n"
                              "<!ELEMENT 受會單位 (#PCDATA)>\n"
                              "<!ELEMENT 會核意見 (#PCDATA)>\n"
                              "<!ELEMENT 檔案號碼 (#PCDATA)>\n"
                              "<!ELEMENT 案名 (#PCDATA)>\n"
                              "<!ELEMENT 目次 (#PCDATA)>\n"
                              "<!ELEMENT 來文者 (#PCDATA)>\n"
                              "<!ELEMENT 受文者 (#PCDATA)>\n"
                              "<!ELEMENT 續存 (#PCDATA)>\n"
                              "<!ELEMENT 單位名 (#PCDATA)>\n"
                              "<!ELEMENT 姓名 (#PCDATA)>\n"
                              "<!ELEMENT 機關代碼 (#PCDATA)>\n"
                              "<!ELEMENT 單位代碼 (#PCDATA)>\n";

// A key is the root's name run together with the element's and, where the map goes deeper, the
// child's: 函 + 密等及解密條件 + 解密條件 leads to the field 解密條件. Several keys may name one field, as the
// five 交換表單 rows do with 名單, and their texts then gather there. An element needs its row here as
// well as its DTD declaration, so a new fixture element usually means touching both tables.
constexpr const char* kFieldMap =
    "函主旨 本文\n"
    "函說明： 本文\n"
    "函發文字號 發文字號\n"
    "函發文日期 發文日期\n"
    "函正本 正本\n"
    "函聯絡方式 聯絡方式\n"
    "函速別 速別\n"
    "函密等及解密條件解密條件 解密條件\n"
    "函承辦人 ?\n"
    "函公文類別 ?\n"
    "開會通知單開會時間 開會時間\n"
    "令主旨 本文\n"
    "令段落 本文\n"
    "簽敬陳 敬陳\n"
    "簽署名 署名\n"
    "公文時效統計資料時間 資料時間\n"
    "公文時效統計填表日期 填表日期\n"
    "公文時效統計立委_本月新收件數 立委_本月份新收件數\n"
    "會銜公文會辦單發文機關全銜 發文機關\n"
    "會銜公文會辦單公文類別 公文類別\n"
    "會銜公文會辦單會辦機關全銜 會辦機關\n"
    "會銜公文會辦單會辦機關承辦 會辦承辦\n"
    "會銜公文會辦單會辦機關發文字號 會辦發文字號\n"
    "會銜公文會辦單主辦機關全銜 主辦機關\n"
    "會銜公文會辦單主辦機關發文字號 主辦發文字號\n"
    "簽稿會核單受會單位 受會單位\n"
    "簽稿會核單會核意見 會核意見\n"
    "書本式分類目錄檔案號碼 檔案號碼\n"
    "書本式分類目錄案名 案名\n"
    "檔案目次表目次 目次\n"
    "檔案目次表來文者 來文者\n"
    "檔案目次表受文者 受文者\n"
    "檔案目次表續存 續存\n"
    "交換表單全銜 名單\n"
    "交換表單單位名 名單\n"
    "交換表單姓名 名單\n"
    "交換表單機關代碼 名單\n"
    "交換表單單位代碼 名單\n";

// Runs the import on small files built by each test. SetUp puts the field map and the DTDs in
// `dir`; Import wraps a body in a declaration, DOCTYPE and root element, writes it to `in` and
// hands it to ImportRaw, which reads it into the shared `doc`. Text, Cells, Indents and WordAt
// then look at the fields of that document. Because `doc` lives through a whole test, loops over
// cases must empty its fields before each import.
class ImportXMLTest : public ExchangeDocumentTest {
 protected:
  void SetUp() override {
    ExchangeDocumentTest::SetUp();
    CaptureBoxes();
    ASSERT_TRUE(WriteWholeFile(dir / "dtddi.nam", kFieldMap));
    // These names get the short DTD, which leaves 署名 undeclared. The case of dropped elements in
    // FieldTextsByRule depends on that, so 署名 must not move into kImportDtd.
    for (const char* name : {"91_2.dtd", "91_4.dtd"}) {
      ASSERT_TRUE(WriteWholeFile(dir / name, kImportDtd));
    }
    // The remaining names all share one wide DTD, so a case for one kind does not show that its
    // DTD leaves out the elements of another.
    for (const char* name : {"91_1.dtd", "91_5.dtd", "91_6.dtd", "91_7.dtd", "91_8.dtd", "9.dtd",
                             "A.dtd", "91_Roster.dtd"}) {
      ASSERT_TRUE(WriteWholeFile(dir / name, kOtherDtd));
    }
  }

  // A file of the root's kind holding the body; true when the import succeeded.
  bool Import(const std::string& body, const char* root = "函", const char* dtd = "91_2.dtd",
              const std::string& subset = "", bool splitContact = true) {
    // Every call overwrites the same file, so only the latest import's source is on disk.
    const std::string path = in / "收文.di";
    std::string text = "<?xml version=\"1.0\" encoding=\"BIG5\"?>\r\n<!DOCTYPE ";
    text += std::string(root) + " SYSTEM \"" + dtd + "\"";
    // The subset is the inside of the DOCTYPE's brackets. When it is empty the brackets are left
    // out altogether, so most tests read a DOCTYPE with the system name alone.
    if (!subset.empty()) text += " [\r\n" + subset + "]";
    text += ">\r\n<" + std::string(root) + ">\r\n" + body + "</" + root + ">\r\n";
    // ASSERT_TRUE returns without a value and so cannot stand in a function that returns bool; a
    // failed write is recorded and the import still runs.
    EXPECT_TRUE(WriteWholeFile(path, text));
    return ImportRaw(path, splitContact);
  }
  // For files whose shape Import cannot make, such as one without a DOCTYPE or one that breaks off
  // before the root's end tag. The caller writes the file first.
  bool ImportRaw(const std::string& path, bool splitContact = true) {
    return ImportXML(doc, path.c_str(), splitContact);
  }
  // This one-argument form hides the base's two-argument one inside the fixture, hence the
  // qualified call.
  std::string Text(const char* name) { return ExchangeDocumentTest::Text(doc, name); }
  // The field's text with "|" for each column separator.
  std::string Cells(const char* name) {
    std::string text = Blocks(doc, name);
    // Trail bytes of Big5 start at 0x40, so a byte of value 3 is a separator and not half of a
    // character.
    std::replace(text.begin(), text.end(), '\x03', '|');
    return text;
  }

  // The first-line and start indents of the paragraph holding the word.
  std::pair<int, int> Indents(const char* name, std::int32_t index) {
    // The field has to exist before the call. A word that is no FrameTextWord, or a null one,
    // gives {-1, -1}, which matches none of the expected pairs and so shows up as a failed
    // comparison.
    auto* word = dynamic_cast<FrameTextWord*>(doc.FindField(name)->GetWord(index));
    return word == nullptr ? std::pair{-1, -1}
                           : std::pair{word->GetFirstIndent(), word->GetStartIndent()};
  }
  // Where the text begins in the field, counted in words (characters).
  std::int32_t WordAt(const char* name, const std::string& part) {
    // The search gives a byte offset, while GetWord takes a word index, so the loop walks the Big5
    // text up to the offset and counts characters. In "主旨：請查照。\n說明：依據來函。" the part "依據" starts at
    // byte 21: seven two-byte characters, a line break and three more two-byte characters, which
    // makes word 11.
    const std::string text = Text(name);
    const std::size_t at = text.find(part);
    EXPECT_NE(at, std::string::npos) << Utf8(part);
    std::int32_t words = 0;
    for (std::size_t i = 0; i < at; ++words) {
      // A byte from 0x81 up leads a two-byte character; the line break and other ASCII take one
      // byte and still count as one word.
      i += static_cast<unsigned char>(text[i]) >= 0x81 ? 2 : 1;
    }
    return words;
  }

  // The hook is global and outlives the fixture, so it is emptied before the next test starts.
  void TearDown() override { platform::SetMessageBoxHook({}); }

  // Kept apart from `dir`, so that a file lying beside the imported one can be told from a file
  // lying beside the map and the DTDs.
  platform::test::TempDir in;
};

TEST_F(ImportXMLTest, FieldTextsByRule) {
  struct Case {
    const char* what;
    std::string body;
    std::map<std::string, std::string> fields;
  };
  // Two number rules differ here. An issue number is turned digit by digit: 年度 115 and 流水號 42
  // become 一一五 and 四二, set between 府授字第 and 號. A date is read as quantities, so 115 becomes 一百一十五.
  // The expected text "<absent>" stands for a field that the document does not have, which is how
  // the cases show that a text went elsewhere or was dropped.
  const std::vector<Case> cases = {
      {"root names the kind",
       "<主旨>請查照。</主旨>\r\n",
       {{"公文文別", "函"}, {"本文", "主旨：請查照。"}}},
      {"two names joined",
       "<正本>\r\n<全銜>甲機關</全銜>\r\n<全銜>乙機關</全銜>\r\n</正本>\r\n",
       {{"正本", "甲機關、乙機關"}}},
      {"issue number assembled",
       "<發文字號>\r\n<字>府授</字>\r\n<文號>\r\n<年度>115</年度>\r\n<流水號>42</流水號>\r\n"
       "</文號>\r\n</發文字號>\r\n",
       {{"發文字號", "府授字第一一五四二號"}}},
      {"date numbers",
       "<發文日期><年月日>中華民國115年3月5日</年月日></發文日期>\r\n",
       {{"發文日期", "中華民國一百一十五年三月五日"}}},
      {"contact text split",
       "<聯絡方式>傳真：02-1234</聯絡方式>\r\n",
       {{"傳真", "02-1234"}, {"聯絡方式", "<absent>"}}},
      {"urgency as empty element", "<速別 代碼=\"最速件\"/>\r\n", {{"速別", "最速件"}}},
      {"urgency label", "<速別 代碼=\"普通件\"></速別>\r\n", {{"速別", "普通件"}}},
      {"release condition in brackets",
       "<密等及解密條件><解密條件>公布後解密</解密條件></密等及解密條件>\r\n",
       {{"解密條件", "︵公布後解密︶"}}},
      {"a \"?\" value names the field after the element",
       "<承辦人>林小姐</承辦人>\r\n<公文類別 代碼=\"書函\"/>\r\n",
       {{"承辦人", "林小姐"}, {"公文類別", "書函"}, {"?", "<absent>"}}},
      {"every piece of text: references resolved or kept, text around a child element",
       "<主旨>甲&amp;乙&#65;&org;丙<文字>丁</文字>戊</主旨>\r\n",
       {{"本文", "主旨：甲&乙A&org;丙\n丁\n戊"}}},
      {"unmapped and undeclared dropped",
       "<備考>不要</備考>\r\n<署名>不要</署名>\r\n",
       {{"本文", "<absent>"}, {"署名", "<absent>"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the fields of earlier cases would remain: the last case expects no 本文, yet the
    // case before it has just filled one.
    doc.GetMainFields().DeleteAll();
    EXPECT_TRUE(Import(c.body));
    for (const auto& [name, text] : c.fields) {
      EXPECT_EQ(Utf8(Text(name.c_str())), Utf8(text));
      // Imported words are plain text: a shade colour would fill their boxes when drawn.
      LinkTextStream* field = doc.FindField(name.c_str());
      // Fields expected to be absent come back as null and skip the loop.
      for (std::int32_t i = 0; field != nullptr && i < field->GetCount(); ++i)
        EXPECT_EQ(field->GetWord(i)->GetShadeColor(), BaseWord::kNoShadeColor) << i;
    }
  }
}

// The rules of the other letter kinds: an order has no headings and starts each section on
// a line of its own; titles and signatures go one a line; a statistics file (which may come
// without a DOCTYPE) keys each figure by its own name and keeps its numbers as written.
TEST_F(ImportXMLTest, OrderSignaturesAndStatistics) {
  struct Case {
    const char* what;
    const char* root;
    const char* dtd;  // null: the file has no DOCTYPE
    std::string body;
    std::map<std::string, std::string> fields;
  };
  // In the order, three line breaks follow 第一條。, so two empty lines part the two 段落, while the 主旨
  // is followed by a single break. In the statistics, 年度 115 and 月份 3 make 115年3月份 with the digits
  // kept, unlike the letter's date. The figure is found by its own element name under the root;
  // the enclosing 立法委員質詢案件統計 has no part in the key of the map.
  const std::vector<Case> cases = {
      {"order",
       "令",
       "91_1.dtd",
       "<主旨><文字>公布條文。</文字></主旨>\r\n<段落><文字>第一條。</文字></段落>\r\n"
       "<段落><文字>第二條。</文字></段落>\r\n",
       {{"本文", "公布條文。\n第一條。\n\n\n第二條。\n"}}},
      {"titles and signatures",
       "簽",
       "91_5.dtd",
       "<敬陳><職稱>局長</職稱><職稱>處長</職稱></敬陳>\r\n"
       "<署名>王一</署名>\r\n<署名>李二</署名>\r\n",
       {{"敬陳", "局長\n處長"}, {"署名", "王一\n李二"}}},
      {"statistics",
       "公文時效統計",
       nullptr,
       "<填表日期>115年3月5日</填表日期>\r\n"
       "<資料時間><年度>115</年度><月份>3</月份></資料時間>\r\n"
       "<立法委員質詢案件統計><立委_本月新收件數><件數>7</件數></立委_本月新收件數>"
       "</立法委員質詢案件統計>\r\n",
       {{"填表日期", "115年3月5日"}, {"資料時間", "115年3月份"}, {"立委_本月份新收件數", "7"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doc.GetMainFields().DeleteAll();
    // The error state is not part of the document, so emptying the fields does not reset it, and a
    // failure message could otherwise show an earlier case's text.
    ClearError();
    if (c.dtd != nullptr) {
      EXPECT_TRUE(Import(c.body, c.root, c.dtd));
    } else {
      // Import always writes a DOCTYPE, so this file is put together by hand.
      const std::string path = in / "統計.di";
      ASSERT_TRUE(WriteWholeFile(path, "<?xml version=\"1.0\" encoding=\"BIG5\"?>\r\n<" +
                                           std::string(c.root) + ">\r\n" + c.body + "</" + c.root +
                                           ">\r\n"));
      EXPECT_TRUE(ImportRaw(path)) << Utf8(GetErrorText());
    }
    EXPECT_EQ(Utf8(Text("公文文別")), Utf8(c.root));
    for (const auto& [name, text] : c.fields) EXPECT_EQ(Utf8(Text(name.c_str())), Utf8(text));
  }
}

// The kinds whose content is a form: each text goes to its column field, the rows' texts
// separated by column separators ("|" here); numbers get "字第" and "號" only around a word.
TEST_F(ImportXMLTest, FormKindsFillTheirColumns) {
  struct Case {
    const char* root;
    const char* dtd;
    std::string body;
    std::map<std::string, std::string> fields;
  };
  // 年度 and 流水號 are set side by side: 乙字, 115 and 7 give 乙字字第1157號, while the second row's empty 字
  // gives plain 1158. A catalogue number is joined the same way, 115 + 0101 + 1 + 3 making
  // 115010113. In 檔案目次表 a row lacking an element still gets its separator, so 來文者 reads "乙部||" and
  // 受文者 "|丙署|" and the columns stay level. The empty element 銷燬 becomes a check mark there but the
  // word itself in 書本式分類目錄. In 名單 an empty 機關代碼 adds no brackets.
  const std::vector<Case> cases = {
      {"會銜公文會辦單",
       "91_7.dtd",
       "<發文機關><全銜>甲府</全銜></發文機關>\r\n<公文類別 代碼=\"函\"/>\r\n"
       "<會辦機關><全銜>乙部</全銜><承辦><姓名>王一</姓名></承辦>\r\n"
       "<發文字號><字>乙字</字><文號><年度>115</年度><流水號>7</流水號></文號></發文字號>"
       "</會辦機關>\r\n"
       "<會辦機關><全銜>丙署</全銜><承辦><姓名>李二</姓名></承辦>\r\n"
       "<發文字號><字></字><文號><年度>115</年度><流水號>8</流水號></文號></發文字號>"
       "</會辦機關>\r\n"
       "<主辦機關><全銜>甲府</全銜>\r\n"
       "<發文字號><字>府字</字><文號><年度>115</年度><流水號>9</流水號></文號></發文字號>"
       "</主辦機關>\r\n",
       {{"公文文別", "會銜公文會辦單"},
        {"公文類別", "函"},
        {"發文機關", "甲府"},
        {"會辦機關", "乙部|丙署|"},
        {"會辦承辦", "王一|李二|"},
        {"會辦發文字號", "乙字字第1157號|1158|"},
        {"主辦機關", "甲府"},
        {"主辦發文字號", "府字字第1159號"}}},
      {"簽稿會核單",
       "91_6.dtd",
       "<受會單位><單位名>人事處</單位名></受會單位>\r\n"
       "<會核意見><段落><文字>同意。</文字></段落></會核意見>\r\n"
       "<受會單位><單位名>主計處</單位名></受會單位>\r\n"
       "<會核意見><段落><文字>無意見。</文字></段落></會核意見>\r\n",
       {{"公文文別", "簽稿會核單"},
        {"公文類別", "簽稿會核單"},
        {"受會單位", "人事處|主計處|"},
        {"會核意見", "同意。|無意見。|"}}},
      {"書本式分類目錄",
       "9.dtd",
       "<檔案號碼><年度>115</年度><類綱目>0101</類綱目><節>1</節><目次>3</目次></檔案號碼>\r\n"
       "<案名><文字>預算</文字></案名>\r\n<移轉/>\r\n"
       "<檔案號碼><年度>115</年度><類綱目>0102</類綱目><節>2</節><目次>4</目次></檔案號碼>\r\n"
       "<案名><文字>決算</文字></案名>\r\n<銷燬/>\r\n",
       {{"檔案號碼", "115010113|115010224|"},
        {"案名", "預算|決算|"},
        {"移轉或銷毀", "移轉|銷燬|"}}},
      {"檔案目次表",
       "A.dtd",
       "<目次>1</目次>\r\n<來文者><單位><單位名>乙部</單位名></單位></來文者>\r\n"
       "<續存><年數>5</年數></續存>\r\n"
       "<目次>2</目次>\r\n<受文者><單位名>丙署</單位名></受文者>\r\n<銷燬/>\r\n",
       {{"目次", "1|2|"},
        {"來文者", "乙部||"},
        {"受文者", "|丙署|"},
        {"續存", "5||"},
        {"續存狀態", "ˇ||"},
        {"銷燬狀態", "|ˇ|"}}},
      {"交換表單",
       "91_Roster.dtd",
       "<全銜>甲府</全銜><機關代碼>A01</機關代碼>\r\n"
       "<單位名>秘書處</單位名><機關代碼>A01</機關代碼><單位代碼>U1</單位代碼>\r\n"
       "<姓名>王一</姓名><機關代碼></機關代碼>\r\n",
       {{"名單", "甲府[A01]\n秘書處[A01](U1)\n王一"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.root);
    doc.GetMainFields().DeleteAll();
    ClearError();
    EXPECT_TRUE(Import(c.body, c.root, c.dtd)) << Utf8(GetErrorText());
    // Cells rather than Text, so that the separators, and with them the empty cells, can be
    // compared.
    for (const auto& [name, text] : c.fields) EXPECT_EQ(Utf8(Cells(name.c_str())), Utf8(text));
  }
}

// A row of the catalogue ends after its 目次, with the next row's indents set there.
TEST_F(ImportXMLTest, CatalogueRowEndIndents) {
  ASSERT_TRUE(
      Import("<檔案號碼><年度>115</年度><目次>3</目次></檔案號碼>\r\n", "書本式分類目錄", "9.dtd"));
  // 年度 115 and 目次 3 make four digits, words 0 to 3, which leaves the separator as word 4. This is
  // an ASSERT because the index in the next check holds only for exactly this text.
  ASSERT_EQ(Utf8(Cells("檔案號碼")), Utf8("1153|"));
  EXPECT_EQ(Indents("檔案號碼", 4), (std::pair{0, 4}));
}

// The 星期 element holds only 三; the import adds the word 星期 and the vertical brackets and sets the
// result straight after the date.
TEST_F(ImportXMLTest, WeekdayOfAMeeting) {
  ASSERT_TRUE(Import("<開會時間><年月日>三月五日</年月日><星期>三</星期></開會時間>\r\n",
                     "開會通知單", "91_4.dtd"));
  EXPECT_EQ(Utf8(Text("開會時間")), Utf8("三月五日︵星期三︶"));
}

// The counterpart of the split case in FieldTextsByRule: with splitContact false the same element
// stays whole, label included, in the field the map names, and no 傳真 field is made.
TEST_F(ImportXMLTest, ContactTextWholeWhenNotSplit) {
  ASSERT_TRUE(Import("<聯絡方式>傳真：02-1234</聯絡方式>\r\n", "函", "91_2.dtd", "", false));
  EXPECT_EQ(Utf8(Text("聯絡方式")), Utf8("傳真：02-1234"));
  EXPECT_EQ(Text("傳真"), "<absent>");
}

TEST_F(ImportXMLTest, BodyHeadingsAndItemIndents) {
  // The first heading comes from the element's name, the second from the 段名 attribute, which
  // already carries its colon. The line breaks and the four spaces between the elements are there
  // to show that such layout does not reach the field.
  ASSERT_TRUE(
      Import("<主旨><文字>請查照。</文字></主旨>\r\n"
             "<段落 段名=\"說明：\">\r\n<文字>依據來函。</文字>\r\n"
             "    <條列 序號=\"一、\"><文字>第一項。</文字></條列>\r\n"
             "</段落>\r\n"));
  EXPECT_EQ(Utf8(Text("本文")), Utf8("主旨：請查照。\n說明：依據來函。\n一、第一項。"));
  // A start indent of 3 equals the three characters of 主旨：, so wrapped lines stand under the text
  // after the heading.
  EXPECT_EQ(Indents("本文", 0), (std::pair{0, 3}));
  EXPECT_EQ(Indents("本文", WordAt("本文", "依據")), (std::pair{0, 3}));
  // The item's first line is set in by 2 and its further lines by 4, the difference being the two
  // characters of the label 一、.
  EXPECT_EQ(Indents("本文", WordAt("本文", "一、")), (std::pair{2, 4}));
}

TEST_F(ImportXMLTest, FaultsKeepWhatWasRead) {
  struct Case {
    const char* what;
    std::string text;
  };
  // Both cases share a head with a complete 主旨, the part that has to survive, and go wrong only
  // after it.
  const std::string head =
      "<?xml version=\"1.0\" encoding=\"BIG5\"?>\r\n"
      "<!DOCTYPE 函 SYSTEM \"91_2.dtd\">\r\n<函>\r\n<主旨>請查照。</主旨>\r\n";
  const std::vector<Case> cases = {
      {"wrong end tag", head + "<說明>依據。</主旨>\r\n</函>\r\n"},
      {"ends inside the root", head + "<正本><全銜>甲"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Needed for the check to mean anything: the 本文 left by the first case equals the one expected
    // of the second.
    doc.GetMainFields().DeleteAll();
    ClearError();
    const std::string path = in / "壞.di";
    ASSERT_TRUE(WriteWholeFile(path, c.text));
    EXPECT_FALSE(ImportRaw(path));
    EXPECT_EQ(Utf8(Text("本文")), Utf8("主旨：請查照。"));
  }
}

TEST_F(ImportXMLTest, AttachmentsOnlyBesideTheFile) {
  ASSERT_TRUE(WriteWholeFile(in / "a.doc", "x"));
  ASSERT_TRUE(WriteWholeFile(in / "許可.doc", "x"));  // a trail byte 0x5C, no separator
  // This file exists, so the entity that points to it can be refused only for where it lies, not
  // for being missing.
  ASSERT_TRUE(WriteWholeFile(dir / "secret.txt", "x"));
  // Of the five entities, 一 and 五 name files beside the imported one. 二 names no file, 三 climbs
  // out of `in` to the sibling directory by the last part of its path, and 四 names a directory.
  const std::string subset =
      "<!NOTATION DI SYSTEM \"\">\r\n"
      "<!ENTITY 附件一 SYSTEM \"a.doc\" NDATA DI>\r\n"
      "<!ENTITY 附件二 SYSTEM \"missing.doc\" NDATA DI>\r\n"
      "<!ENTITY 附件三 SYSTEM \"../" +
      dir.path().substr(dir.path().rfind('/') + 1) +
      "/secret.txt\" NDATA DI>\r\n"
      "<!ENTITY 附件四 SYSTEM \"..\" NDATA DI>\r\n"
      "<!ENTITY 附件五 SYSTEM \"許可.doc\" NDATA DI>\r\n";
  // The files that can be taken are; the import fails naming the first one that cannot.
  EXPECT_FALSE(Import("<主旨>請查照。</主旨>\r\n", "函", "91_2.dtd", subset));
  EXPECT_EQ(Utf8(Text("本文")), Utf8("主旨：請查照。"));
  // front() on an empty vector is undefined, so the test stops here if no box was shown.
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(Utf8(boxes.front()), Utf8("找不到指定的附件檔案：\n" + in / "missing.doc"));
  AdditionalDocList& attachments = doc.GetAttachments();
  // Refused entities leave no gap in the list: 附件五 follows 附件一 directly, at index 1. The count is
  // asserted first because both entries are read below.
  ASSERT_EQ(attachments.GetCount(), 2);
  EXPECT_EQ(Utf8(attachments.GetAt(0)->GetDescription()), Utf8("附件一"));
  bool external = false;
  EXPECT_EQ(std::string(attachments.GetAt(0)->GetFilePath(&external)), in / "a.doc");
  EXPECT_EQ(Utf8(attachments.GetAt(1)->GetDescription()), Utf8("附件五"));
  EXPECT_EQ(std::string(attachments.GetAt(1)->GetFilePath(&external)), in / "許可.doc");
}

TEST_F(ImportXMLTest, ParenthesisedTextBecomesABlock) {
  struct Case {
    const char* text;
    const char* after;
    std::string blocked;  // '1' for each word with block attribute 1
  };
  // Only a complete pair is taken out and marks what stood inside it: a((bc))d becomes abcd with
  // the words b and c blocked. A closing mark with nothing open before it stays as text, as in the
  // second case, and so does an opening mark that is never closed, as in the last. Two pairs in a
  // row mark both their contents.
  const std::vector<Case> cases = {
      {"a((bc))d", "abcd", "0110"},
      {"))a((b))", "))ab", "0001"},
      {"((a))((b))", "ab", "11"},
      {"a((b", "a((b", "0000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Field("本文", c.text);
    ASSERT_TRUE(ApplyParenBlockMarks(doc));
    EXPECT_EQ(Text("本文"), c.after);
    std::string blocked;
    // The field is looked up after the marks are applied, so the words counted are those of the
    // changed text, one for each character.
    LinkTextStream* field = doc.FindField("本文");
    for (std::int32_t i = 0; i < field->GetCount(); ++i) {
      blocked += field->GetWord(i)->GetBlockAttr() == 1 ? '1' : '0';
    }
    EXPECT_EQ(blocked, c.blocked);
  }
}

TEST_F(ImportXMLTest, BareAmpersandOrLessThanReadOnceMore) {
  struct Case {
    const char* body;
    const char* text;
  };
  // None of these bodies is well-formed XML: one & stands before a space, one before a name with
  // no semicolon, and one < before a space. Each has to come through as the literal character.
  const std::vector<Case> cases = {
      {"<主旨>甲 & 乙</主旨>\r\n", "主旨：甲 & 乙"},
      {"<主旨>R&D</主旨>\r\n", "主旨：R&D"},
      {"<主旨>一 < 二</主旨>\r\n", "主旨：一 < 二"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    doc.GetMainFields().DeleteAll();
    ClearError();
    EXPECT_TRUE(Import(c.body));
    EXPECT_EQ(Utf8(Text("本文")), Utf8(c.text));
    // Success alone is not enough: a caller looking at the error state afterwards must not find a
    // complaint about the stray character.
    EXPECT_FALSE(HasError());
  }
}

// The letter our own writer made (the golden file of the export) read with the shipped field
// map and DTD.
TEST_F(ExchangeDocumentTest, OurLetterReadsBack) {
  // The fixture here is the base class, whose SetUp does not write the small map and DTDs of
  // ImportXMLTest, so the shipped ones are copied into `dir` under the same names.
  for (const char* name : {"dtddi.nam", "91_2.dtd"}) {
    ASSERT_TRUE(
        WriteWholeFile(dir / name, ReadWholeFile(std::string(ZV_SOURCE_DIR "/data/") + name)));
  }
  ASSERT_TRUE(ImportXML(doc, (std::string(ZV_TEST_DATA) + "/xml/kind1.di").c_str()));
  // The shipped map gives 主旨 and 說明 fields of their own, where kFieldMap sends both to 本文. 主旨
  // comes back without its heading and 說明 with it, and the brackets in 說明 are in their vertical
  // forms.
  const std::map<std::string, std::string> expected = {
      {"發文機關", "臺北市政府"},
      {"受文者", "甲機關、乙機關"},
      {"主旨", "請查照&辦理<速>。"},
      {"說明", "說明：\n一、依︵甲︶辦理。\n二、請配合﹁乙﹂。"},
      {"正本", "甲機關"},
      {"副本", "丙機關、丁機關"},
      {"署名", "市長　王大明"},
  };
  for (const auto& [name, text] : expected) {
    EXPECT_EQ(Big5(Text(doc, name.c_str())), Big5(text)) << Big5(name).bytes;
  }
}

}  // namespace
