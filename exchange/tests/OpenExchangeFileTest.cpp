// The open exchange file: its conversion table tca.nam, the writer's bytes and escapes, the
// reader's code form, headers and unknown tags, and round trips of every kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/Memory.h"
#include "exchange/ExportOFM.h"
#include "exchange/TCAForm.h"
#include "exchange/tests/ExchangeDocument.h"
#include "testsupport/ToolRunner.h"
#include "text/BaseWord.h"

namespace {

// A line holds the two-character tag, the kind, a 0/1 flag for several values, and the field name.
// Kinds 1 to 9 each occur once, and tag 11 is plain text of kind 0. Tags 08 and 09 name the same
// field on purpose: the document number is split over both. Only tag 10 may hold several values.
const std::string kTable =
    "01 1 0 公文文別\r\n"
    "02 2 0 公文性質\r\n"
    "03 3 0 發文速別\r\n"
    "04 4 0 發文密等\r\n"
    "05 5 0 收發處理本別\r\n"
    "06 6 0 發文機關\r\n"
    "07 7 0 解密條件\r\n"
    "08 8 0 發文字號\r\n"
    "09 9 0 發文字號\r\n"
    "10 0 1 受文機關\r\n"
    "11 0 0 主旨\r\n";

// The table lies in the test directory, which is the system directory of doc. A test that makes
// its own QELFileData must call SetSystemPath with that directory before it reads or writes, or
// the table is not found.
class OpenExchangeFileTest : public ExchangeDocumentTest {
 protected:
  void SetUp() override {
    ExchangeDocumentTest::SetUp();
    ASSERT_TRUE(WriteWholeFile(dir / "tca.nam", kTable));
  }

  /// Reads the bytes into the document with the test table.
  bool Import(QELFileData& document, const std::string& bytes) {
    const std::string path = dir / "in.ofm";
    // EXPECT, not ASSERT: the fatal macros return without a value and so do not compile in a
    // function that returns bool.
    EXPECT_TRUE(WriteWholeFile(path, bytes));
    return ImportOFM(document, path.c_str());
  }

  /// A 主旨 with a "|", characters whose second byte is "\\" or "|", a line end and a
  /// multi-line block.
  void BlockSubject(QELFileData& document) {
    // Positions count characters, with the line end as one: 功 is 0, the line end 4, 區 7 and 塊 8.
    // Select takes both ends inclusively, so 7 to 8 marks just 區塊. Changing the text means
    // recounting these.
    Field(document, "主旨", "功四|a\n說明區塊尾");
    LinkTextStream* field = document.FindField("主旨");
    field->Select(7, 8, nullptr, 0, BaseTextStream::kAllVisible);
    field->MakeBlock(7);
    field->ClearSelection(nullptr, 0, BaseTextStream::kAllVisible);
    // A failure here leaves only this helper, and the calling test runs on.
    ASSERT_EQ(Big5(Blocks(document, "主旨")), Big5("功四|a\n說明<區塊>尾"));
  }
};

TEST_F(OpenExchangeFileTest, TableLinesAreCheckedAndBlankLedLinesSkipped) {
  struct Case {
    const char* lines;
    int entries;  // -1: refused
  };
  // A line led by a blank is skipped, so the first case keeps just its second line, and tabs
  // separate as well as spaces. The refused lines have a tag too long, a kind above 9, a flag
  // above 1, no name, or a kind that is no digit. The last case puts a good line before one with
  // an extra word: a single bad line refuses the whole table.
  const Case cases[] = {
      {" 01 0 0 主旨\r\n02 0 0 說明\r\n", 1},
      {"\r\n01\t3\t1\t主旨\r\n\r\n", 1},
      {"001 0 0 主旨\r\n", -1},
      {"01 10 0 主旨\r\n", -1},
      {"01 0 2 主旨\r\n", -1},
      {"01 0 0\r\n", -1},
      {"01 a 0 主旨\r\n", -1},
      {"02 0 0 說明\r\n01 0 0 主旨 多餘\r\n", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.lines));
    // The pending error outlasts a case. Without this, a refused line could pass on the text left
    // by the one before it.
    ClearError();
    ASSERT_TRUE(WriteWholeFile(dir / "tca.nam", c.lines));
    const std::unique_ptr<LinkList> table = LoadTcaTable(doc);
    if (c.entries < 0) {
      EXPECT_EQ(table, nullptr);
      EXPECT_EQ(Big5(GetErrorText()), Big5("轉換格式檔TCA.NAM資料格式不對"));
    } else {
      ASSERT_NE(table, nullptr);
      EXPECT_EQ(table->GetCount(), c.entries);
      EXPECT_FALSE(HasError());
    }
  }
  // Kind and flag are both nonzero and differ, so a mix-up of the two columns would show.
  ASSERT_TRUE(WriteWholeFile(dir / "tca.nam", "01 3 1 主旨\r\n"));
  const std::unique_ptr<LinkList> table = LoadTcaTable(doc);
  ASSERT_NE(table, nullptr);
  const auto* entry = static_cast<TCAForm*>(table->First());
  EXPECT_STREQ(entry->GetCode(), "01");
  EXPECT_EQ(entry->GetKind(), 3);
  EXPECT_TRUE(entry->IsMultiValue());
  EXPECT_EQ(Big5(entry->GetFieldName()), Big5("主旨"));
}

TEST_F(OpenExchangeFileTest, ShippedTableLoads) {
  QELFileData shipped;
  shipped.SetSystemPath((std::string(ZV_SOURCE_DIR) + "/data").c_str());
  const std::unique_ptr<LinkList> table = LoadTcaTable(shipped);
  ASSERT_NE(table, nullptr) << Utf8(GetErrorText());
  // The count is that of data/tca.nam and has to change along with it.
  EXPECT_EQ(table->GetCount(), 22);
  EXPECT_EQ(Big5(static_cast<TCAForm*>(table->First())->GetFieldName()), Big5("公文文別"));
}

TEST_F(OpenExchangeFileTest, AMissingTableOrSystemDirectoryFailsBothWays) {
  ASSERT_EQ(std::remove((dir / "tca.nam").c_str()), 0);
  const std::string out = dir / "out.ofm";
  // An export that cannot load its table must leave an existing target file as it was.
  ASSERT_TRUE(WriteWholeFile(out, "old"));
  EXPECT_FALSE(ExportOFM(doc, out.c_str()));
  EXPECT_EQ(ReadWholeFile(out), "old");
  EXPECT_EQ(Big5(GetErrorText()), Big5("無法開啟TCA轉換格式檔：\n" + (dir / "tca.nam")));
  // An error already pending is the one the caller sees.
  SetErrorText("先前的錯誤");
  EXPECT_FALSE(ImportOFM(doc, out.c_str()));
  EXPECT_EQ(Big5(GetErrorText()), Big5("先前的錯誤"));
  // A pending error would hide the next one, so it has to go before the missing system directory
  // can be reported.
  ClearError();
  QELFileData bare;
  EXPECT_FALSE(ExportOFM(bare, out.c_str()));
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorMessage(ERR_NO_SYSTEM_DIR)));
}

TEST_F(OpenExchangeFileTest, EveryKindIsWrittenAsTextAndReadBack) {
  Field("公文文別", "函");
  Field("公文性質", "一般公文");
  Field("發文速別", "速件");
  Field("發文密等", "密");
  Field("收發處理本別", "副本");
  Field("發文機關", "甲機關");
  Field("解密條件", "特定日期解密");
  // Tag 08 gets the digits and tag 09 the word before 字第, padded with spaces to 11 and 16 bytes in
  // Big5. The characters 字第 and 號 are not written; the reader puts them back.
  Field("發文字號", "府授人字第1140012345號");
  Field("受文機關", "甲機關、乙機關");
  BlockSubject(doc);
  const std::string path = dir / "out.ofm";
  ASSERT_TRUE(ExportOFM(doc, path.c_str()));
  const std::string bytes = ReadWholeFile(path);
  // After "|#" come the tag and a form digit, 1 for text, so "|#011函" is tag 01 with the text 函.
  // Inside a value "|@" parts the receivers, "|&" is a line end, and "|<" and "|>" enclose a
  // block. As "|" opens every mark, one in the text is written as the full-width ｜.
  EXPECT_EQ(Big5(bytes), Big5("|#AJ02\r\n"
                              "|#011函\r\n"
                              "|#021一般公文\r\n"
                              "|#031速件\r\n"
                              "|#041密\r\n"
                              "|#051副本\r\n"
                              "|#061甲機關\r\n"
                              "|#071特定日期解密\r\n"
                              "|#0811140012345 \r\n"
                              "|#091府授人          \r\n"
                              "|#101甲機關|@乙機關\r\n"
                              "|#111功四｜a|&說明|<區塊|>尾\r\n"
                              "|%"));
  if (platform::test::OnPath("iconv")) {
    EXPECT_EQ(
        platform::test::RunToolTo({"iconv", "-f", "CP950", "-t", "UTF-8", path}, dir / "out.txt"),
        0);
  }

  QELFileData back;
  back.SetSystemPath(dir.path().c_str());
  ASSERT_TRUE(ImportOFM(back, path.c_str())) << Utf8(GetErrorText());
  for (const char* name : {"公文文別", "公文性質", "發文速別", "發文密等", "收發處理本別",
                           "發文機關", "解密條件", "發文字號"}) {
    EXPECT_EQ(Big5(Text(back, name)), Big5(Text(doc, name))) << Utf8(name);
  }
  EXPECT_EQ(Big5(Text(back, "受文機關")), Big5("甲機關、乙機關"));
  // The one difference from the original: the full-width ｜ stays, since the reader cannot tell it
  // from one that was typed.
  EXPECT_EQ(Big5(Blocks(back, "主旨")), Big5("功四｜a\n說明<區塊>尾"));
}

TEST_F(OpenExchangeFileTest, EmptyAndImportedFieldsAreLeftOut) {
  Field("主旨", "");
  Field("發文機關", "甲機關");
  doc.FindField("發文機關")->SetImported(true);
  Field("受文機關", "乙機關");
  const std::string path = dir / "out.ofm";
  ASSERT_TRUE(ExportOFM(doc, path.c_str()));
  EXPECT_EQ(Big5(ReadWholeFile(path)), Big5("|#AJ02\r\n|#101乙機關\r\n|%"));
}

// A field under the name official papers give it is written under the table's tag, and a
// name whose second byte is that of "|" stays whole.
TEST_F(OpenExchangeFileTest, ReceiversUnderThePapersNameAndNoReceiverRefused) {
  Field("受文者", "教育處、乙");
  const std::string path = dir / "out.ofm";
  ASSERT_TRUE(ExportOFM(doc, path.c_str())) << Utf8(GetErrorText());
  EXPECT_EQ(Big5(ReadWholeFile(path)), Big5("|#AJ02\r\n|#101教育處|@乙\r\n|%"));
  QELFileData back;
  back.SetSystemPath(dir.path().c_str());
  // The empty field is there beforehand so that tag 10 has 受文者 to go to. In a document with
  // neither field the text lands in 受文機關, as the round trip above shows.
  Field(back, "受文者", "");
  ASSERT_TRUE(ImportOFM(back, path.c_str())) << Utf8(GetErrorText());
  EXPECT_EQ(Big5(Text(back, "受文者")), Big5("教育處、乙"));
  EXPECT_EQ(Big5(Text(back, "受文機關")), Big5("<absent>"));

  // A separator alone names nobody, so it counts as no receiver although the field is not empty.
  Field("受文者", "、");
  Field("主旨", "請查照。");
  // A fresh name, because out.ofm already exists and could not show that a refused export creates
  // no file.
  const std::string refused = dir / "refused.ofm";
  EXPECT_FALSE(ExportOFM(doc, refused.c_str()));
  EXPECT_EQ(Big5(GetErrorText()), Big5("找不到受文者（查過的欄位：受文者、受文機關）"));
  EXPECT_FALSE(FileExists(refused.c_str()));
}

// The file carries the table's fields, each under the first of its names that holds text:
// the rest is what the notice names.
TEST_F(OpenExchangeFileTest, TheFieldsOutsideTheTableAreTheOnesNotCarried) {
  Field("受文者", "乙機關");
  Field("主旨", "請查照。");
  Field("受文機關", "甲機關");
  Field("署名", "縣長");
  const std::string path = dir / "out.ofm";
  ExportReport report;
  ASSERT_TRUE(ExportOFM(doc, path.c_str(), &report)) << Utf8(GetErrorText());
  std::string left;
  for (const std::string& name : FieldsNotCarried(doc, report.carried))
    left += (left.empty() ? "" : "、") + name;
  // Both receiver fields hold text, but tag 10 carries only 受文機關. 受文者 is therefore reported, even
  // though its tag was written.
  EXPECT_EQ(Utf8(left), Utf8("受文者、署名"));
}

TEST_F(OpenExchangeFileTest, ObjectsAndLoneHighBytesAreNotWritten) {
  // An object's code or a lone byte above 127 would put bytes into the file that no Big5
  // reader can place, and a lone lead byte would swallow the "|" after it.
  const auto insert = [this](const char* name, std::int32_t at, int code) {
    LinkTextStream* field = doc.FindField(name);
    BaseWord* word = field->NewWordCopy(*field->GetWord(0));
    word->SetCode(code);
    ASSERT_TRUE(field->InsertWord(at, word, nullptr));
  };
  Field("主旨", "abc");
  // The later place comes first, so that 2 still counts in the plain "abc". The lone 0xA4 then
  // stands before "c" (0x63), with which it would read as one Big5 character.
  insert("主旨", 2, 0xA4);
  insert("主旨", 1, 300);
  Field("受文機關", "甲、乙");
  // Here the lone byte stands before the separator, which is written as "|@".
  insert("受文機關", 1, 0xA4);
  const std::string path = dir / "out.ofm";
  ASSERT_TRUE(ExportOFM(doc, path.c_str()));
  EXPECT_EQ(Big5(ReadWholeFile(path)), Big5("|#AJ02\r\n|#101甲|@乙\r\n|#111abc\r\n|%"));
}

TEST_F(OpenExchangeFileTest, TheDocumentNumberIsWholeWhicheverPartComesFirst) {
  // Each part has to fill its place without wiping out the other. The padding is dropped, while
  // the leading zeros of 00123 stay.
  for (const char* bytes : {"|#AJ02\r\n|#08100123     \r\n|#091府授人          \r\n|%",
                            "|#AJ02\r\n|#091府授人          \r\n|#08100123     \r\n|%"}) {
    QELFileData read;
    read.SetSystemPath(dir.path().c_str());
    ASSERT_TRUE(Import(read, bytes));
    EXPECT_EQ(Big5(Text(read, "發文字號")), Big5("府授人字第00123號"));
  }
}

TEST_F(OpenExchangeFileTest, CodeFormOfTheCodedKinds) {
  Database({{"A12345678A", "甲機關"}});
  struct Case {
    const char* tag;
    const char* value;
    const char* field;
    const char* text;
  };
  // A value such as "x" for tag 03 still reads, as 普通件. Tag 06 is stricter: its code is looked up
  // in the database, and one that is not there fails the import.
  const Case cases[] = {
      {"01", "1", "公文文別", "令"},
      {"01", "A", "公文文別", "交辦案件通知單"},
      {"01", "B", "公文文別", "催辦案件通知單"},
      {"01", "?", "公文文別", "機密文書機密等級變換或註銷通知單"},
      {"02", "2", "公文性質", "訴願案件"},
      {"02", "9", "公文性質", "一般公文"},
      {"03", "3", "發文速別", "最速件"},
      {"03", "x", "發文速別", "普通件"},
      {"04", "4", "發文密等", "絕對機密"},
      {"05", "5", "收發處理本別", "譯本"},
      {"06", "A12345678A", "發文機關", "甲機關"},
      {"07", "2", "解密條件", "附件抽存後解密"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " " + c.value);
    QELFileData read;
    read.SetSystemPath(dir.path().c_str());
    // The "0" after the tag selects the code form, where the writer's files have "1" for text.
    ASSERT_TRUE(Import(read, std::string("|#AJ02\r\n|#") + c.tag + "0" + c.value + "\r\n|%"));
    EXPECT_EQ(Big5(Text(read, c.field)), Big5(c.text));
  }
  ClearError();
  EXPECT_FALSE(Import(doc, "|#AJ02\r\n|#060B999999999\r\n|%"));
  EXPECT_EQ(Big5(GetErrorText()), Big5("不合法的機關名稱代碼"));
}

TEST_F(OpenExchangeFileTest, ReaderRefusesBadFilesAndSkipsUnknownTags) {
  struct Case {
    const char* bytes;
    const char* error;  // null: read
  };
  // A damaged file is named; a file that ends before its end mark was cut short.
  const std::string kBadFile = dir / "in.ofm" + "：\n檔案格式不正確，不予讀入";
  const std::string kCut = dir / "in.ofm" + "：\n檔案不完整：沒有結尾的「|%」，不予讀入";
  const std::string kEmpty = dir / "in.ofm" + "：\n檔案是空的，不予讀入";
  const char* kNotBig5 = "無法處理非BIG-5碼的公文管理公開交換檔";
  // The rows keep pointers into the strings above, which must outlive them. The end mark counts
  // before the content: "|x" without "|%" is cut short, with it the file is damaged. The header
  // uses the same form digit, so "02" and "1BIG5" both declare Big5. Blocks may not nest, and the
  // last value needs no line end before "|%".
  const Case cases[] = {
      {"#AJ02\r\n|%", kBadFile.c_str()},
      {"|#AJ02\r\n", kCut.c_str()},
      {"|#AJ02\r\n|#111主旨", kCut.c_str()},
      {"|#AJ02\r\n|x", kCut.c_str()},
      {"|#AJ02\r\n|x|%", kBadFile.c_str()},
      {"", kEmpty.c_str()},
      {"|#AJ03\r\n|%", kNotBig5},
      {"|#AJ1UTF8\r\n|%", kNotBig5},
      {"|#AJ1BIG5\r\n|#111主旨\r\n|%", nullptr},
      {"|#AJ02\r\n|#991未知\r\n|#111主旨\r\n|%", nullptr},
      {"|#AJ02\r\n|#111主旨\r\n|#991最後的未知欄|%", nullptr},
      {"|#AJ02\r\n|#111a|<b|<c|>|%", kBadFile.c_str()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.bytes));
    ClearError();
    QELFileData read;
    read.SetSystemPath(dir.path().c_str());
    const bool imported = Import(read, c.bytes);
    if (c.error != nullptr) {
      EXPECT_FALSE(imported);
      EXPECT_EQ(Big5(GetErrorText()), Big5(c.error));
    } else {
      EXPECT_TRUE(imported) << Utf8(GetErrorText());
      EXPECT_EQ(Big5(Text(read, "主旨")), Big5("主旨"));
    }
  }
  QELFileData empty;
  empty.SetSystemPath(dir.path().c_str());
  // A header and an end mark make a complete file, which adds no field.
  ASSERT_TRUE(Import(empty, "|#AJ02\r\n|%"));
  EXPECT_EQ(empty.GetMainFields().GetCount(), 0);
  // A zero byte is no character, nor is a lead byte that no trail byte follows.
  QELFileData broken;
  broken.SetSystemPath(dir.path().c_str());
  // The length is given because the text holds a zero byte, at which the constructor would
  // otherwise stop; it must be recounted if the bytes change. The lone carriage return after the
  // dropped 0xA4 still reads as a line end.
  ASSERT_TRUE(Import(broken, std::string("|#AJ02\r\n|#111a\0b\xA4\rc\r\n|%", 23)));
  EXPECT_EQ(Big5(Text(broken, "主旨")), Big5("ab\nc"));
}

TEST_F(OpenExchangeFileTest, StreamReaderTakesLongTextsInPiecesWithoutSplittingCharacters) {
  std::string text;
  // Three characters take 2 + 2 + 1 bytes in Big5, 100 in all. The odd group length shifts the
  // character borders, so pieces of a fixed size would sooner or later cut through a character. A
  // 四 cut in two would leave its second byte to be taken for "|".
  for (int i = 0; i < 60; ++i) text += i % 3 == 0 ? "功" : i % 3 == 1 ? "四" : "x";
  Memory stream;
  ASSERT_TRUE(stream.Open("c"));
  const std::string bytes = "|#AJ02\r\n|#111" + text + "\r\n|%";
  ASSERT_TRUE(stream.Write(bytes.data(), static_cast<std::int32_t>(bytes.size())));
  // Opened for writing first, the stream is opened again so that reading starts at its beginning.
  ASSERT_TRUE(stream.Open(nullptr));
  const std::unique_ptr<LinkList> table = LoadTcaTable(doc);
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(ReadOFM(doc, stream, *table));
  EXPECT_EQ(Big5(Text(doc, "主旨")), Big5(text));
}

}  // namespace
