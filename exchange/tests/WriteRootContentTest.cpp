// The root content: each child of the root routed to its writer, the empty line after each,
// the stop at the first child that fails, and a whole letter checked by an XML parser.
#include "exchange/WriteRootContent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/File.h"
#include "exchange/DtdChoice.h"
#include "exchange/DtdReader.h"
#include "exchange/tests/XmlWriterFixture.h"
#include "testsupport/Xmllint.h"

namespace {

// Runs WriteRootContent on documents built field by field and compares what it writes to out. A
// RouteCase row gives a document type, a root and one child; the row's test makes a content model
// of that child alone, fills the fields and expects only that child's output. The rows share one
// field map and one set of DTD records, prepared in SetUp. Two further tests cover a child that
// fails and whole documents written with the shipped map and DTDs.
struct RouteCase {
  const char* what;
  const char* type;  ///< 公文文別, which gives the XML kind
  const char* root;
  const char* child;  ///< with its occurrence mark
  // Names and texts of the fields the document gets. A field listed with an empty text is present
  // but blank, which is a different case from one left out.
  std::vector<std::pair<const char*, const char*>> fields;
  const char* expected;
  // Handed to WriteRootContent as the roster file; null where a row gives none.
  const char* roster = nullptr;
  // In the one row that sets it, this recipient wins over both the roster and the 受文者 field.
  const char* single = "";
};

// Every key of the cases below; a pair the case's document lacks the field of writes
// nothing.
const char kMap[] =
    "令主旨 主旨\n"
    "開會通知單備註 備註\n"
    "簽機關 機關\n"
    "簽機關單位 單位\n"
    "簽敬陳 敬陳\n"
    "函說明： 說明\n"
    "函辦法： 辦法\n"
    "函密等及解密條件 發文密等\n"
    "函密等及解密條件密等 發文密等\n"
    "函署名 署名\n"
    "函聯絡方式 聯絡方式\n"
    "函承辦單位 承辦單位\n"
    "函承辦人姓名 聯絡人\n"
    "函發文機關 發文機關\n"
    "函受文者 受文者\n"
    "訴願案件受文者 受文者\n"
    "函正本 正本\n"
    "開會通知單主持人 主持人\n"
    "函發文日期 發文日期\n"
    "函發文字號 發文字號\n";

// Rows with the same leading number test the same child with other data. The last \n is the one
// added after each child: it makes an empty line where the writer ended its own line, only closes
// the line in rows 6 and 16, and stands alone where nothing was written. In row 12, 府字第12號 splits
// into 府 and the serial 12, padded with zeros in full-width digits. In row 16 the 下午 after the
// date is dropped.
const RouteCase kRouteCases[] = {
    {"1 the subject of a decree",
     "令",
     "令",
     "主旨",
     {{"主旨", "甲\n乙"}},
     "<主旨><文字>甲</文字></主旨>\n<段落><文字>乙</文字></段落>\n\n"},
    {"2 the remark of a meeting notice",
     "開會通知單",
     "開會通知單",
     "備註?",
     {{"備註", "請準時"}},
     "<備註><段落><文字>請準時</文字>\n</段落></備註>\n\n"},
    {"3 the agency and the unit of a memo",
     "簽",
     "簽",
     "機關",
     {{"機關", "甲部"}, {"單位", "乙科"}},
     "<機關>\n<全銜>甲部</全銜>\n</機關>\n<機關>\n<全銜>乙科</全銜>\n</機關>\n\n"},
    {"4 敬陳 of a memo",
     "簽",
     "簽",
     "敬陳?",
     {{"敬陳", "部長"}},
     "<敬陳><職稱>部長</職稱></敬陳>\n\n"},
    {"5 the sections of a letter",
     "函",
     "函",
     "段落*",
     {{"本文", "說明：甲\n辦法：乙"}},
     "<段落 段名=\"說明：\"><文字>甲</文字>\n</段落>\n"
     "<段落 段名=\"辦法：\"><文字>乙</文字>\n</段落>\n\n"},
    {"5 no sections for a meeting notice",
     "開會通知單",
     "開會通知單",
     "段落*",
     {{"本文", "說明：甲"}},
     "\n"},
    {"6 the classification",
     "函",
     "函",
     "密等及解密條件?",
     {{"發文密等", "密"}},
     "<密等及解密條件><密等>密</密等></密等及解密條件>\n"},
    {"6 no classification without its words",
     "函",
     "函",
     "密等及解密條件?",
     {{"發文密等", ""}},
     "\n"},
    {"7 the signature", "函", "函", "署名?", {{"署名", "王"}}, "<署名>王</署名>\n\n"},
    {"7 an empty signature", "函", "函", "署名?", {{"署名", ""}}, "<署名></署名>\n\n"},
    {"8 the contact field",
     "函",
     "函",
     "聯絡方式*",
     {{"聯絡方式", "電話1"}},
     "<聯絡方式>電話1</聯絡方式>\n\n"},
    {"8 the contact from its parts",
     "函",
     "函",
     "聯絡方式*",
     {{"傳真", "02-1"}, {"聯絡人", ""}, {"電子信箱", "a&b"}},
     "<聯絡方式>傳真：02-1</聯絡方式>\n<聯絡方式>電子信箱：a&amp;b</聯絡方式>\n\n"},
    {"8 no contact", "函", "函", "聯絡方式*", {}, "<聯絡方式></聯絡方式>\n\n"},
    {"9 the handling unit",
     "函",
     "函",
     "承辦單位",
     {{"承辦單位", "資訊科"}},
     "<承辦單位>資訊科</承辦單位>\n\n"},
    {"10 the clerk from the contact person",
     "函",
     "函",
     "承辦人姓名",
     {{"聯絡人", "李四"}},
     "<承辦人姓名>李四</承辦人姓名>\n\n"},
    {"10 no clerk", "函", "函", "承辦人姓名", {}, "<承辦人姓名></承辦人姓名>\n\n"},
    {"11 the issuing office",
     "函",
     "函",
     "發文機關",
     {{"發文機關", "甲部"}},
     "<發文機關><全銜>甲部</全銜></發文機關>\n\n"},
    {"12 the document number",
     "函",
     "函",
     "發文字號",
     {{"發文字號", "府字第12號"}},
     "<發文字號><字>府</字><文號><流水號>０００００１２</流水號></文號></發文字號>\n\n"},
    {"13 the recipients",
     "函",
     "函",
     "受文者",
     {{"受文者", "甲、乙"}},
     "<受文者>\n<全銜>甲</全銜><機關代碼></機關代碼>\n<全銜>乙</全銜><機關代碼></機關代碼>\n"
     "</受文者>\n\n"},
    {"13 the roster",
     "函",
     "函",
     "受文者",
     {{"受文者", "甲"}},
     "<受文者><交換表 交換表單=\"名單\"></交換表></受文者>\n\n",
     "roster.di"},
    {"13 no roster above kind 4",
     "訴願案件",
     "訴願案件",
     "受文者",
     {{"受文者", "甲"}},
     "<受文者>\n<全銜>甲</全銜><機關代碼></機關代碼>\n</受文者>\n\n",
     "roster.di"},
    {"13 the one recipient of a dispatch",
     "函",
     "函",
     "受文者",
     {{"受文者", "甲"}},
     "<受文者><全銜>A&amp;B</全銜><機關代碼></機關代碼></受文者>\n\n",
     "roster.di",
     "A&B"},
    {"14 a unit list",
     "函",
     "函",
     "正本?",
     {{"正本", "甲\n乙"}},
     "<正本>\n<全銜>甲</全銜>\n<全銜>乙</全銜>\n</正本>\n\n"},
    {"15 the chair",
     "開會通知單",
     "開會通知單",
     "主持人",
     {{"主持人", "張三"}},
     "<主持人>\n<姓名>張三</姓名></主持人>\n\n"},
    {"16 any other child",
     "函",
     "函",
     "發文日期",
     {{"發文日期", "中華民國95年3月1日下午"}},
     "<發文日期><年月日>中華民國95年3月1日</年月日></發文日期>\n"},
};

class WriteRootContentTest : public XmlWriterFixture {
 protected:
  void SetUp() override {
    // The override replaces the base set-up, so it has to be called by hand, before Map and Dtd
    // use the fixture.
    XmlWriterFixture::SetUp();
    Map(kMap);
    Dtd({"主旨", "機關", "敬陳", "密等", "署名", "聯絡方式", "承辦單位", "承辦人姓名", "發文機關",
         "發文字號", "受文者", "正本", "主持人", "年月日"});
    // These two need a model of their own, because rows 6 and 16 expect 密等 and 年月日 nested inside
    // them.
    ASSERT_TRUE(dtd.Append(new XMLForm("密等及解密條件", "(密等,解密條件?)")));
    ASSERT_TRUE(dtd.Append(new XMLForm("發文日期", "(年月日)")));
  }
};

TEST_F(WriteRootContentTest, EachChildGoesToItsWriter) {
  for (const RouteCase& c : kRouteCases) {
    SCOPED_TRACE(c.what);
    // The whole output is compared, so each row has to start with an empty stream.
    ASSERT_TRUE(out.Open("c"));
    // The document is shared by the rows, so the fields of the row before must go. This comes
    // before Kind, since the 公文文別 that gives the XML kind is a field as well.
    doc.GetMainFields().DeleteAll();
    Kind(c.type);
    for (const auto& [name, text] : c.fields) Field(name, text);
    // Set for each row, even to the default, or a recipient given by an earlier row would stay in
    // force.
    doc.SetSingleRecipient(c.single);
    // The child "備註?" gives the model "(備註?)", so the occurrence mark reaches the writer as it
    // would from a DTD.
    XMLForm root(c.root, (std::string("(") + c.child + ")").c_str());
    EXPECT_TRUE(WriteRootContent(doc, out, &dtd, c.root, &root, c.roster));
    EXPECT_EQ(Big5(Output()), Big5(c.expected));
    // A message would mean that the writer found fault with the data, even if the bytes match.
    EXPECT_TRUE(boxes.empty());
  }
}

// The first child that fails ends the content at once: no empty line after it, nothing of
// the children after it.
TEST_F(WriteRootContentTest, StopsAtTheFirstChildThatFails) {
  Kind("函");
  Field("署名", "王");
  // The 之1 after 號 is what makes this number fail. The part before it is still written, then the
  // message is shown and the call returns false.
  Field("發文字號", "府字第12號之1");
  XMLForm root("函", "(署名,發文字號,受文者)");
  EXPECT_FALSE(WriteRootContent(doc, out, &dtd, "函", &root, nullptr));
  EXPECT_EQ(Big5(Output()),
            Big5("<署名>王</署名>\n\n"
                 "<發文字號><字>府</字><文號><流水號>０００００１２</流水號></文號></發文字號>\n"));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(Big5(boxes[0]), Big5("發文字號資料有誤"));

  // A child the DTD lacks, and a required child whose field is missing.
  for (const char* model : {"(署名,附件)", "(署名,附註+)"}) {
    ASSERT_TRUE(out.Open("c"));
    // This map takes the place of kMap, so 署名 has no pair any more and comes out empty below,
    // although its field still holds 王. With 附註 both mapped and declared, the second model can
    // fail only for want of the field.
    Map("函附註 附註\n");
    ASSERT_TRUE(dtd.Append(new XMLForm("附註", "(#PCDATA)")));
    XMLForm other("函", model);
    EXPECT_FALSE(WriteRootContent(doc, out, &dtd, "函", &other, nullptr)) << model;
    // Only the start is compared: 署名 must be complete with its empty line, and what the failing
    // child wrote after it is left open.
    EXPECT_EQ(Output().rfind("<署名></署名>\n\n", 0), 0u) << model;
  }
  // Without a record for the root there is no list of children to follow; that counts as a
  // failure, not as empty content.
  EXPECT_FALSE(WriteRootContent(doc, out, &dtd, "函", nullptr, nullptr));
}

/// A document with every field the shipped field map names, written as each XML kind 0 to
/// 4 against the shipped DTDs.
class WholeDocumentTest : public XmlWriterFixture {
 protected:
  void SetUp() override {
    XmlWriterFixture::SetUp();
    // Some texts hold &, < or quotation marks, which have to be escaped for the XML parser to
    // accept the file. Others repeat their own heading, as 主旨 does, or run over several lines. One
    // set serves all five types, each root taking the fields it has a place for.
    const std::pair<const char*, const char*> fields[] = {
        {"發文機關", "臺北市政府"},
        {"聯絡方式", "承辦人：王小明\n電話：(02)1234-5678"},
        {"受文者", "甲機關、乙機關&丙"},
        {"發文日期", "中華民國114年3月1日"},
        {"發文字號", "府授文字第1140012345號"},
        {"速別", "最速件"},
        {"發文密等", "密"},
        {"解密條件", "（本件於公布時解密）"},
        {"主旨", "主旨：請查照<回復>。"},
        {"依據", "依據：甲法。"},
        {"正本", "甲機關"},
        {"副本", "乙機關、丙機關"},
        {"署名", "市長 王大明"},
        {"開會事由", "研商\"甲\"案"},
        {"開會時間", "中華民國114年3月5日（星期三）上午10時"},
        {"開會地點", "本府會議室"},
        {"主持人", "王副市長"},
        {"聯絡人", "王小明"},
        {"聯絡電話", "1234"},
        {"出席單位", "甲局、乙局"},
        {"列席單位", "丙局"},
        {"備註", "一、請準時。\n二、請攜帶資料。"},
        {"機關", "臺北市政府"},
        {"單位", "秘書處"},
    };
    for (const auto& [name, text] : fields) Field(name, text);
    // One number for each of the six lines, following the depth of its numbering: 說明 0, 一 1, （一）
    // 2, 二 1, 辦法 0, 擬辦 0. A number too many or too few would no longer match the lines of the
    // text.
    Field("本文", "說明：\n一、依據「甲」辦理。\n（一）子項\n二、乙\n辦法：照辦。\n擬辦：可。",
          {0, 1, 2, 1, 0, 0});
  }
};

TEST_F(WholeDocumentTest, LeavesTheDocumentAsItWasAndValidates) {
  ASSERT_TRUE(LoadXmlFieldMap(ZV_SOURCE_DIR "/data", "dtddi.nam"));
  const bool lint = platform::test::XmllintInstalled();
  for (const char* type : {"令", "函", "公告", "開會通知單", "簽"}) {
    SCOPED_TRACE(Big5(type).bytes);
    // Only the type changes from pass to pass; the fields stay from SetUp, so a change made by one
    // pass would carry into the next.
    Kind(type);
    const int kind = doc.GetXmlKind();
    const std::unique_ptr<LinkList> model = LoadDtd(kind, 0, ZV_SOURCE_DIR "/data", nullptr);
    std::string dtdFile;
    // The kind and mode are those given to LoadDtd, so the DOCTYPE below names the DTD that the
    // content was written from.
    ASSERT_TRUE(model != nullptr && ChooseDtdFile(kind, 0, nullptr, dtdFile));
    const char* root = XmlRootName(kind);

    // The fields as the document file holds them: words, formats and paragraph settings.
    Memory before, after;
    // Taken after Kind and just before the writing, so a difference from the second copy can only
    // come from WriteRootContent.
    ASSERT_TRUE(before.Open("c") && doc.GetMainFields().Write(before));
    ASSERT_TRUE(out.Open("c"));
    EXPECT_TRUE(
        WriteRootContent(doc, out, model.get(), root, FindXmlForm(model.get(), root), nullptr));
    ASSERT_TRUE(after.Open("c") && doc.GetMainFields().Write(after));
    std::string a(static_cast<std::size_t>(before.GetSize()), '\0');
    std::string b(static_cast<std::size_t>(after.GetSize()), '\0');
    // Writing leaves each stream at its end, so both go back to the start before they are read.
    ASSERT_GE(before.Seek(0, 0), 0);
    ASSERT_GE(after.Seek(0, 0), 0);
    ASSERT_EQ(before.Read(a.data(), before.GetSize()), before.GetSize());
    ASSERT_EQ(after.Read(b.data(), after.GetSize()), after.GetSize());
    EXPECT_TRUE(SameBytes(b, a));

    // The comparison above needs no tool, so it runs for all five types even without xmllint; the
    // skip is reported only after the loop.
    if (!lint) continue;
    const std::string path = dir / "document.di";
    // WriteRootContent gives only what stands between the root's tags, so the XML declaration, the
    // DOCTYPE and the root element are added here to make a file that can be validated.
    const std::string xml = "<?xml version=\"1.0\" encoding=\"BIG5\"?>\n<!DOCTYPE " +
                            std::string(root) + " SYSTEM \"" + dtdFile + "\">\n<" + root + ">\n" +
                            Output() + "</" + root + ">\n";
    ASSERT_TRUE(WriteWholeFile(path, xml));
    const platform::test::ToolRun run =
        platform::test::RunXmllint({"--noout", "--valid"}, path, ZV_SOURCE_DIR "/data");
    EXPECT_EQ(run.status, 0) << platform::Big5ToUtf8(xml) << run.err;
  }
  if (!lint) GTEST_SKIP() << "xmllint is not installed";
}

}  // namespace
