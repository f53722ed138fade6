// The field list of a document: its binary form (which fields are stored, where the names
// sit, what the running sum covers, counts and records that the bytes cannot hold), the text
// sections in the tagged and the plain mode, the [TEXT] lines, and whole-field texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/Memory.h"
#include "docfile/QELTextStream.h"
#include "docfile/QELTextStreamList.h"
#include "docfile/tests/FieldTestSupport.h"
#include "testsupport/render/ImageTestUtil.h"
#include "text/TextReadContext.h"

namespace {

/// The names of a list's fields, joined by ';'.
std::string FieldNames(TextStreamList& list) {
  std::string names;
  for (Object* o = list.First(); o != nullptr; o = list.Next(o))
    names += std::string(static_cast<LinkTextStream*>(o)->GetName()) + ";";
  return names;
}

/// A field's text with LF line ends.
std::string TextOf(TextStreamList& list, const char* name) {
  char text[512];
  list.GetFieldText(name, text, sizeof text, false);
  return text;
}

// The name may have at most 80 bytes: the difference is unsigned, so a longer name would ask for
// an enormous string.
std::string Name80(const std::string& name) { return name + std::string(80 - name.size(), '\0'); }

bool ReadList(TextStreamList& list, const std::string& bytes, int textVersion = 263) {
  Memory stream;
  LoadMemory(stream, bytes);
  return list.Read(stream, 0, nullptr, 0, nullptr, textVersion, 257, 259, 257, false);
}

std::string WrittenList(TextStreamList& list, bool keyOnly = false) {
  Memory stream;
  // EXPECT and not ASSERT, because ASSERT returns without a value and would not compile in a
  // function that returns a string.
  EXPECT_TRUE(stream.Open("c"));
  EXPECT_TRUE(keyOnly ? list.WriteKeyFields(stream) : list.Write(stream));
  return MemoryBytes(stream);
}

class FieldListTest : public FieldFixture {
 protected:
  /// Makes the field bound to a cell of its name.
  void Bind(LinkTextStream& field) {
    // The cell goes on the fixture's paper, which outlives the lists local to a test, so a bound
    // field does not outlive its cell.
    TableFrame* cell = form.AddCell(paper, field.GetName(), 0, 0, 450, 130);
    field.BindFrame(cell, false, 0);
  }

  FormBuilder form;
  QRNPaper paper;
};

TEST_F(FieldListTest, RecordsOfTheStoredFieldsWithTheSumOverAllButCountAndNames) {
  TextStreamList list(nullptr);
  ASSERT_TRUE(list.SetFieldText("主旨", "甲乙"));
  ASSERT_NE(list.Get("空白"), nullptr);  // empty: not stored
  ASSERT_TRUE(list.SetFieldText("範本", "丙"));
  list.Find("範本")->SetImported(true);  // imported: not stored
  ASSERT_TRUE(list.SetFieldText("說明", "a"));
  list.Find("說明")->SetAltName("附註");
  const std::string bytes = WrittenList(list);

  // Each record is both names, then the frame text's own words and format.
  std::string expected = Le32(2);
  // One sum runs on through the records: both writers below take it and add to it, and it is
  // stored once, after the last record. Count and names are appended to the bytes without touching
  // it.
  std::int32_t sum = 0;
  for (const char* name : {"主旨", "說明"}) {
    LinkTextStream& field = *list.Find(name);
    // Copying the field into a plain FrameText leaves out what the field class adds, so the
    // expected words and format do not come from the list's own writer.
    FrameText twin;
    ASSERT_TRUE(twin.CopyFrom(field));
    Memory record;
    ASSERT_TRUE(record.Open("c"));
    ASSERT_TRUE(twin.WriteWords(record, sum, 0, twin.GetCount() - 1));
    ASSERT_TRUE(twin.FrameText::WriteFormat(record, sum));
    expected += Name80(field.GetAltName()) + Name80(name) + MemoryBytes(record);
  }
  expected += Le32(sum);
  EXPECT_EQ(bytes, expected);

  // A read appends copies; the names are outside the sum, the words inside it.
  TextStreamList back(nullptr);
  ASSERT_NE(back.Get("已有"), nullptr);
  ASSERT_TRUE(ReadList(back, bytes));
  EXPECT_EQ(FieldNames(back), "已有;主旨;說明;");
  EXPECT_EQ(TextOf(back, "主旨"), "甲乙");
  EXPECT_STREQ(back.Find("說明")->GetAltName(), "附註");
  EXPECT_TRUE(back.Find("主旨")->IsFormatted());
  std::string renamed = bytes;
  // Offset 84 is the first byte of the first record's name: 4 bytes of count, then 80 of the
  // alternative name. Only the lead byte of 主 is replaced, which is why just one byte is compared
  // below.
  renamed[4 + 80] = 'X';
  TextStreamList other(nullptr);
  EXPECT_TRUE(ReadList(other, renamed)) << "a name does not enter the sum";
  EXPECT_EQ(FieldNames(other).substr(0, 1), "X");
  std::string reworded = bytes;
  // The last four bytes are the sum, so size - 6 is the second last byte of the format before it.
  // Flipping one bit there makes the computed sum differ from the stored one.
  reworded[reworded.size() - 6] ^= 0x01;  // inside the format record of the last field
  EXPECT_FALSE(ReadList(other, reworded)) << "the format enters the sum";
}

TEST_F(FieldListTest, TheFinalSumIsCheckedFromTextVersion257On) {
  TextStreamList list(nullptr);
  ASSERT_TRUE(list.SetFieldText("主旨", "甲乙"));
  std::string bytes = WrittenList(list);
  // Changes the stored sum itself and leaves the records intact, so the field is read and only the
  // final comparison fails.
  bytes[bytes.size() - 1] ^= 0x10;
  struct Case {
    int version;
    std::string bytes;
    bool read;
    const char* fields;
  };
  // Word records differ between versions: the oldest is shown with a list of no fields.
  const Case cases[] = {
      {256, Le32(0) + Le32(12345), true, ""},
      {257, Le32(0) + Le32(12345), false, ""},
      {263, bytes, false, "主旨;"},
  };
  for (const Case& c : cases) {
    // The error text outlasts a call; without clearing it, a case that reads well could find the
    // text of an earlier one.
    ClearError();
    TextStreamList back(nullptr);
    EXPECT_EQ(ReadList(back, c.bytes, c.version), c.read) << c.version;
    EXPECT_EQ(FieldNames(back), c.fields) << "the fields read stay";
    EXPECT_STREQ(GetErrorText(), c.read ? "" : "文字檢查碼不正確") << c.version;
  }
}

TEST_F(FieldListTest, CountsAndRecordsTheBytesCannotHoldFailTheList) {
  TextStreamList list(nullptr);
  ASSERT_TRUE(list.SetFieldText("主旨", "甲乙"));
  ASSERT_TRUE(list.SetFieldText("說明", "丙"));
  const std::string bytes = WrittenList(list);
  const std::string records = bytes.substr(4, bytes.size() - 8);
  struct Case {
    const char* what;
    std::string bytes;
    const char* fields;
  };
  // A negative count, or one the bytes cannot hold, is refused before any field is made. Cutting
  // 20 bytes removes the sum and 16 bytes of the second record, so only the first field stays;
  // cutting 2 leaves half a sum and both fields. In the last case the zeros behind two records
  // must not pass for a third.
  const Case cases[] = {
      {"a count far beyond the bytes", Le32(0x7FFFFFFF) + records + Le32(0), ""},
      {"a negative count", Le32(-1) + records, ""},
      {"no count", std::string("\x01\x00", 2), ""},
      {"the second record cut short", bytes.substr(0, bytes.size() - 20), "主旨;"},
      {"no final sum", bytes.substr(0, bytes.size() - 2), "主旨;說明;"},
      {"three records announced, two there", Le32(3) + records + Le32(0) + std::string(200, '\0'),
       "主旨;說明;"},
  };
  for (const Case& c : cases) {
    ClearError();
    TextStreamList back(nullptr);
    EXPECT_FALSE(ReadList(back, c.bytes)) << c.what;
    EXPECT_EQ(FieldNames(back), c.fields) << c.what;
    EXPECT_TRUE(HasError()) << c.what;
  }
}

TEST_F(FieldListTest, KeyFieldsAreTheBoundEmbeddedAndKindFields) {
  TextStreamList list(nullptr);
  for (const char* name : {"主旨", "受文者", "嵌入", "公文文別", "公文性質", "範本", "空的"})
    ASSERT_TRUE(list.SetFieldText(name, std::strcmp(name, "空的") == 0 ? "" : "字"));
  // A field with text is a key field if it is bound, has a source name or is one of the two kind
  // fields; 受文者 is none of these. Being imported outweighs the binding of 範本, and 空的 is left out
  // although bound, because it has no text.
  Bind(*list.Find("主旨"));
  Bind(*list.Find("範本"));
  Bind(*list.Find("空的"));
  list.Find("範本")->SetImported(true);
  list.Find("嵌入")->SetSourceName("原名");
  TextStreamList back(nullptr);
  ASSERT_TRUE(ReadList(back, WrittenList(list, true)));
  EXPECT_EQ(FieldNames(back), "主旨;嵌入;公文文別;公文性質;");
}

TEST_F(FieldListTest, PaddedTextIsCutOnACharacterBoundary) {
  TextStreamList list(nullptr);
  ASSERT_TRUE(list.SetFieldText("號", "123"));
  ASSERT_TRUE(list.SetFieldText("名", "甲乙"));
  struct Case {
    const char* name;
    int length;
    std::string padded;
  };
  // The length counts bytes. 123 in 8 bytes gets five zeros on the right, and in 2 it is cut to
  // 12. 甲乙 in 3 bytes keeps the two bytes of 甲 and fills the third; in 1 byte not even 甲 fits. A
  // name the list does not have gives nothing but filling.
  const Case cases[] = {
      {"號", 8, "12300000"}, {"號", 2, "12"},    {"名", 4, "甲乙"},
      {"名", 3, "甲0"},  // the lead byte of 乙 would swallow the next field's first byte
      {"名", 1, "0"},        {"沒有", 3, "000"},
  };
  for (const Case& c : cases) {
    char buffer[16];
    // The x bytes show afterwards how far the call wrote.
    std::memset(buffer, 'x', sizeof buffer);
    list.GetFieldTextPadded(c.name, buffer, c.length, '0');
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(c.length)), c.padded);
    EXPECT_EQ(buffer[c.length], 'x') << "no terminator after the filling";
  }
}

// --- text sections ---------------------------------------------------------------------------

bool ReadSections(TextStreamList& list, const std::string& text, bool plain, Memory& stream) {
  LoadMemory(stream, text);
  return plain ? list.ReadPlainFields(stream) : list.ReadTaggedFields(stream);
}

TEST_F(FieldListTest, SectionsInTheTaggedAndThePlainMode) {
  const std::string text = "＠主旨\r\n請查照。\r\n@說明\r\n一、依據。\r\n＠附件檔案\r\na.doc\r\n";
  {
    TextStreamList list(nullptr);
    Memory stream;
    ASSERT_TRUE(ReadSections(list, text, false, stream));
    EXPECT_EQ(FieldNames(list), "主旨;說明;");
    EXPECT_EQ(TextOf(list, "主旨"), "請查照。");
    EXPECT_EQ(TextOf(list, "說明"), "一、依據。");
    // The tagged mode stops at the attachment name line and leaves the stream on its mark, so that
    // a following reader can begin there. The plain mode below takes the same line as one more
    // field.
    EXPECT_EQ(stream.Tell(), static_cast<std::int32_t>(text.find("＠附件檔案")));
  }
  {
    TextStreamList list(nullptr);
    Memory stream;
    ASSERT_TRUE(ReadSections(list, text, true, stream));
    EXPECT_EQ(FieldNames(list), "主旨;說明;附件檔案;");
    EXPECT_EQ(TextOf(list, "附件檔案"), "a.doc");
  }
}

// A section whose lines hold nothing but blanks has no text: the next name line starts the
// next section, in both modes, whatever blanks (half- or full-width) stood before it.
TEST_F(FieldListTest, ASectionOfBlankLinesEndsAtTheNextNameLine) {
  const char* date = "＠發文日期\r\n中華民國115年3月5日\r\n";
  const std::string blanks[] = {" ", "  ", "　", " \r\n\t", " \r\n ", ""};
  for (const bool plain : {false, true}) {
    for (const std::string& lines : blanks) {
      SCOPED_TRACE(std::string(plain ? "plain " : "tagged ") + std::to_string(lines.size()));
      TextStreamList list(nullptr);
      Memory stream;
      ASSERT_TRUE(ReadSections(list, "＠受文者\r\n" + lines + "\r\n" + date, plain, stream));
      EXPECT_EQ(FieldNames(list), "受文者;發文日期;");
      // Checks only that the name line was not swallowed as text; the blanks themselves may remain
      // in the field, so it is not compared with an empty string.
      EXPECT_EQ(TextOf(list, "受文者").find("發文日期"), std::string::npos);
      EXPECT_EQ(TextOf(list, "發文日期"), "中華民國115年3月5日");
    }
  }
  // Blanks before the mark on its own line still make it text of the field.
  TextStreamList list(nullptr);
  Memory stream;
  ASSERT_TRUE(ReadSections(list, "＠主旨\r\n甲\r\n ＠乙\r\n", false, stream));
  EXPECT_EQ(FieldNames(list), "主旨;");
}

TEST_F(FieldListTest, SectionsAppendToARepeatedNameAndReplaceOlderText) {
  TextStreamList list(nullptr);
  ASSERT_TRUE(list.SetFieldText("主旨", "舊"));
  Memory stream;
  // 舊 was in the field before this read and is dropped at the first 主旨 section, while the second
  // one in the same read appends, which gives 甲乙. 說明 has no text line and still becomes a field,
  // an empty one.
  ASSERT_TRUE(ReadSections(list, "＠主旨\r\n甲\r\n＠說明\r\n＠主旨\r\n乙\r\n", true, stream));
  EXPECT_EQ(TextOf(list, "主旨"), "甲乙");
  EXPECT_EQ(TextOf(list, "說明"), "");
}

TEST_F(FieldListTest, SectionLinesWithoutAMarkOrANameFail) {
  struct Case {
    std::string text;
    const char* error;
    const char* fields;
  };
  // In the second case the error comes only at the nameless mark, so 主旨, already complete, stays
  // in the list.
  const Case cases[] = {
      {"主旨\r\n甲\r\n", "欄位標記符號＠不正確", ""},
      {"＠主旨\r\n甲\r\n＠\r\n乙\r\n", "欄位名稱是空的", "主旨;"},
      {"@\r\n", "欄位名稱是空的", ""},
  };
  for (const Case& c : cases) {
    ClearError();
    TextStreamList list(nullptr);
    Memory stream;
    EXPECT_FALSE(ReadSections(list, c.text, false, stream));
    EXPECT_STREQ(GetErrorText(), c.error);
    EXPECT_EQ(FieldNames(list), c.fields);
  }
}

TEST_F(FieldListTest, ALongSectionNameIsCutBetweenCharacters) {
  // One single-byte character and 40 of two bytes make 81 bytes. The leading a shifts the
  // character edges to odd offsets, so a cut at an even number of bytes would split a character.
  std::string name = "a";
  for (int i = 0; i < 40; ++i) name += "欄";
  TextStreamList list(nullptr);
  Memory stream;
  ASSERT_TRUE(ReadSections(list, "＠" + name + "\r\n", false, stream));
  // 81 bytes of the line keep the mark, "a" and 39 characters: never half of the 40th.
  EXPECT_EQ(FieldNames(list), name.substr(0, 79) + ";");
}

TEST_F(FieldListTest, TextSectionsWriteTheEraBeforeADate) {
  TextStreamList list(nullptr);
  ASSERT_TRUE(list.SetFieldText("發文日期", "115年1月2日"));
  ASSERT_TRUE(list.SetFieldText("日期", "中華民國115年"));
  list.Find("日期")->SetName("發文日期");  // a second date field already with the era
  ASSERT_NE(list.Get("空的"), nullptr);
  for (bool includeEmpty : {false, true}) {
    Memory stream;
    ASSERT_TRUE(stream.Open("c"));
    // The era is put before 115年1月2日 and is not doubled where the text already has it. The second
    // argument decides whether the empty field is written, as a name line with no text line after
    // it.
    ASSERT_TRUE(list.WriteTextFields(stream, includeEmpty, false));
    EXPECT_EQ(MemoryBytes(stream),
              std::string("＠發文日期\r\n中華民國115年1月2日\r\n＠發文日期\r\n中華民國115年\r\n") +
                  (includeEmpty ? "＠空的\r\n" : ""));
  }
}

TEST_F(FieldListTest, PlainFieldLines) {
  struct Case {
    const char* what;
    bool keyOnly;
    bool bindAll;
    std::vector<std::pair<const char*, const char*>> fields;
    std::string lines;
  };
  // In the first case 主旨 is cut to 甲, while the two lines of 說明 run together as 一、二、; the empty
  // 公文文別 is written and the empty 空 is not. In the last case 本文 gives only its first line and 空 an
  // empty one, both without names.
  const Case cases[] = {
      {"first line of the subject, all lines of others",
       false,
       false,
       {{"主旨", "甲\n乙"}, {"說明", "一、\n二、"}, {"公文文別", ""}, {"空", ""}},
       "[TEXT]\r\n主旨=甲\r\n說明=一、二、\r\n公文文別=\r\n"},
      {"key fields only, empty ones too, and the kind outside them",
       true,
       false,
       {{"主旨", "甲\n乙"}, {"受文者", "丙"}, {"公文文別", "函"}},
       "[TEXT]\r\n主旨=甲\r\n公文文別=函\r\n"},
      {"key fields that are all body text carry no names",
       true,
       true,
       {{"本文", "第一段\n第二段"}, {"空", ""}},
       "[TEXT]\r\n第一段\r\n\r\n"},
  };
  for (const Case& c : cases) {
    TextStreamList list(nullptr);
    for (const auto& [name, text] : c.fields) {
      ASSERT_TRUE(list.SetFieldText(name, text));
      // The binding makes 主旨 a key field. 受文者 stays unbound and so drops out of the key-only
      // output, whereas 公文文別 is written there without a binding.
      if (c.bindAll || std::strcmp(name, "主旨") == 0) Bind(*list.Find(name));
    }
    Memory stream;
    ASSERT_TRUE(stream.Open("c"));
    ASSERT_TRUE(list.WritePlainFields(stream, c.keyOnly));
    EXPECT_EQ(MemoryBytes(stream), c.lines) << c.what;
  }
}

TEST_F(FieldListTest, CopiesAndWholeFieldConversions) {
  TextStreamList list(nullptr);
  ASSERT_TRUE(list.SetFieldText("主旨", "123"));
  ASSERT_TRUE(list.SetFieldText("說明", "甲"));
  QELTextStreamList copy(nullptr);
  ASSERT_TRUE(copy.CopyFrom(list));
  EXPECT_EQ(FieldNames(copy), "主旨;說明;");
  EXPECT_EQ(TextOf(copy, "主旨"), "123");
  // The receiving list decides the class of its fields: copied from a plain list, they become
  // document fields here.
  EXPECT_NE(dynamic_cast<QELTextStream*>(copy.Find("說明")), nullptr);
  // The codes are added up over both fields, and 甲 counts as one two-byte code, not as two bytes:
  // 49 + 50 + 51 + 42450 = 42600.
  EXPECT_EQ(list.SumCodes(), '1' + '2' + '3' + 0xA5D2);
  EXPECT_TRUE(copy.ConvertAll(5)) << "digits to a Chinese number";
  EXPECT_NE(TextOf(copy, "主旨"), "123");
  EXPECT_FALSE(list.ConvertSpecialCodesAll(0, 0));
}

}  // namespace
