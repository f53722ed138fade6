// Notes text through a small field map: values on the field line and on the lines after it,
// a date composed of three references, lines that are no field lines, unmapped values, the
// text without a field line, the export of each kind of value with the separator line, long
// values converted whole, and import -> export -> import with the separator lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "base/Memory.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELTextStreamList.h"
#include "docfile/tests/FieldTestSupport.h"
#include "testsupport/Big5Print.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"
#include "testsupport/render/ImageTestUtil.h"
#include "text/NotesNames.h"

namespace notes_text_test {

constexpr const char* kMap =
    "主旨 [SUBJECT]\n"
    "發文日期 中華民國[YEAR]年[MONTH]月[DAY]日\n"
    "[YEAR] 0\n[MONTH] 0\n[DAY] 0\n"
    "說明 [BODY]\n"
    "字號 第[NUMBER]號\n"
    "[NUMBER] 1\n";
constexpr const char* kScratch = "Notes文字檔暫讀";

/// A field's text with LF line ends; "<none>" when the list has no such field.
std::string TextOf(TextStreamList& list, const char* name) {
  LinkTextStream* field = list.Find(name);
  if (field == nullptr) return "<none>";
  std::string text(2 * static_cast<std::size_t>(field->GetCount()) + 1, '\0');
  list.GetFieldText(name, text.data(), static_cast<std::int32_t>(text.size()), false);
  return text.c_str();
}

class NotesTextTest : public FieldFixture {
 protected:
  void SetUp() override {
    FieldFixture::SetUp();
    ClearError();
    InitNotesNames();
    ASSERT_TRUE(WriteWholeFile(dir / "notes.nam", kMap));
    ASSERT_TRUE(LoadNotesNames(dir.path().c_str()));
  }
  void TearDown() override {
    DoneNotesNames();
    FieldFixture::TearDown();
  }

  static bool Import(QELTextStreamList& list, const std::string& text, bool file = false) {
    Memory stream;
    LoadMemory(stream, text);
    return file ? list.ImportNotesFile(stream) : list.ImportNotesText(stream);
  }
  static std::string Export(QELTextStreamList& list) {
    Memory stream;
    EXPECT_TRUE(stream.Open("c"));
    EXPECT_TRUE(list.ExportNotesText(stream));
    return MemoryBytes(stream);
  }

  platform::test::TempDir dir;
};

struct ImportCase {
  const char* text;
  const char* field;
  const char* expected;
};

TEST_F(NotesTextTest, ImportPutsEachValueIntoItsField) {
  const ImportCase cases[] = {
      {"SUBJECT:  請查照\r\n", "主旨", "請查照"},
      {"SUBJECT:  請查照", "主旨", "請查照"},
      // A value on the following lines keeps the line end of the field line.
      {"SUBJECT:\r\n第一行\r\n第二行\r\n", "主旨", "\n第一行\n第二行"},
      {"SUBJECT:\n第一行\n", "主旨", "\n第一行"},
      // Three references of one composition, digits as numerals.
      {"YEAR:  115\r\nMONTH:  3\r\nDAY:  7\r\n", "發文日期", "中華民國一一五年三月七日"},
      {"NUMBER:  1234\r\n", "字號", "第一千二百三十四號"},
      // A digit at a line start does not end a value.
      {"BODY:  甲\r\n2. 乙\r\nSUBJECT:  丙\r\n", "說明", "甲\n2. 乙"},
      // No field lines: a space before the colon, one space after it, no colon, a name of 21
      // characters. Each is more text of the value before it, on a line of its own.
      {"SUBJECT:  甲\r\nNOTE :  乙\r\n", "主旨", "甲\nNOTE :  乙"},
      {"SUBJECT:  甲\r\nNOTE: 乙\r\n", "主旨", "甲\nNOTE: 乙"},
      {"SUBJECT:  甲\r\nNote this\r\n", "主旨", "甲\nNote this"},
      {"SUBJECT:\r\nNOTE :\r\n", "主旨", "\nNOTE :"},
      {"SUBJECT:  甲\r\nA2345678901234567890X:  乙\r\n", "主旨", "甲\nA2345678901234567890X:  乙"},
      // The separator line after each value.
      {"SUBJECT:  甲\r\n\x12\r\nBODY:  乙\r\n\x12\r\n", "主旨", "甲"},
      {"SUBJECT:  甲\r\n\x12\r\nBODY:  乙\r\n\x12\r\n", "說明", "乙"},
      // Values of Notes fields the map does not name, the last one kept.
      {"OTHER:  一\r\nA2345678901234567890:  二\r\nSUBJECT:  甲\r\n", kScratch, "二"},
  };
  for (const ImportCase& c : cases) {
    SCOPED_TRACE(platform::Big5ToUtf8(c.text));
    QELTextStreamList list(nullptr);
    ASSERT_TRUE(list.SetFieldText("發文日期", "舊"));
    ASSERT_TRUE(list.SetFieldText("主旨", "舊"));
    ASSERT_TRUE(Import(list, c.text));
    EXPECT_EQ(Big5(TextOf(list, c.field)), Big5(c.expected));
  }
}

TEST_F(NotesTextTest, OnlyTheFirstReferenceClearsTheField) {
  QELTextStreamList list(nullptr);
  ASSERT_TRUE(list.SetFieldText("發文日期", "舊"));
  ASSERT_TRUE(Import(list, "DAY:  7\r\n"));
  EXPECT_EQ(Big5(TextOf(list, "發文日期")), Big5("舊月七日"));
  ASSERT_TRUE(Import(list, "YEAR:  9\r\n"));
  EXPECT_EQ(Big5(TextOf(list, "發文日期")), Big5("中華民國九"));
}

TEST_F(NotesTextTest, TheFileImportEmptiesTheScratchField) {
  QELTextStreamList list(nullptr);
  ASSERT_TRUE(Import(list, "OTHER:  一\r\nSUBJECT:  甲\r\n", true));
  EXPECT_EQ(Big5(TextOf(list, "主旨")), Big5("甲"));
  EXPECT_EQ(TextOf(list, kScratch), "");
}

TEST_F(NotesTextTest, TextWithoutAFieldLineIsRefused) {
  const char* const texts[] = {"",          "請查照\r\n", " SUBJECT:  甲\r\n", "SUBJECT: 甲\r\n",
                               ":  甲\r\n", "SUBJECT:"};
  for (const char* text : texts) {
    SCOPED_TRACE(platform::Big5ToUtf8(text));
    ClearError();
    QELTextStreamList list(nullptr);
    EXPECT_FALSE(Import(list, text, true));
    EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorMessage(ERR_BAD_FORMAT)));
  }
}

struct ExportCase {
  std::vector<std::pair<const char*, const char*>> fields;
  const char* expected;
};

TEST_F(NotesTextTest, ExportWritesEachReferenceWithTheSeparatorLine) {
  const ExportCase cases[] = {
      {{{"主旨", "請查照"}}, "SUBJECT:  請查照\r\n\x12\r\n"},
      {{{"說明", "甲\n乙"}}, "BODY:  甲\r\n乙\r\n\x12\r\n"},
      {{{"發文日期", "中華民國一一五年三月七日"}},
       "YEAR:  115\r\n\x12\r\nMONTH:  3\r\n\x12\r\nDAY:  7\r\n\x12\r\n"},
      // An empty value has no spaces after the colon; a missing literal lets the value run
      // to the end.
      {{{"發文日期", "中華民國年三月七日"}},
       "YEAR:\r\n\x12\r\nMONTH:  3\r\n\x12\r\nDAY:  7\r\n\x12\r\n"},
      {{{"發文日期", "一一五年三月七"}},
       "YEAR:  115\r\n\x12\r\nMONTH:  3\r\n\x12\r\nDAY:  7\r\n\x12\r\n"},
      {{{"發文日期", "九○"}}, "YEAR:  90\r\n\x12\r\nMONTH:\r\n\x12\r\nDAY:\r\n\x12\r\n"},
      {{{"字號", "第一千二百三十四號"}}, "NUMBER:  1234\r\n\x12\r\n"},
      // Empty and unmapped fields are left out; fields go in the list's order.
      {{{"說明", "乙"}, {"其他", "丙"}, {"主旨", ""}, {"字號", "第五號"}},
       "BODY:  乙\r\n\x12\r\nNUMBER:  5\r\n\x12\r\n"},
  };
  for (const ExportCase& c : cases) {
    SCOPED_TRACE(platform::Big5ToUtf8(c.expected));
    QELTextStreamList list(nullptr);
    for (const auto& [name, text] : c.fields) ASSERT_TRUE(list.SetFieldText(name, text));
    EXPECT_EQ(Big5(Export(list)), Big5(c.expected));
  }
}

TEST_F(NotesTextTest, ExportLeavesImportedFieldsOutAndUsesTheSetSeparator) {
  QELTextStreamList list(nullptr);
  ASSERT_TRUE(list.SetFieldText("主旨", "甲"));
  ASSERT_TRUE(list.SetFieldText("說明", "乙"));
  list.Find("說明")->SetImported(true);
  SetNotesSeparator('#');
  EXPECT_EQ(Big5(Export(list)), Big5("SUBJECT:  甲\r\n#\r\n"));
}

TEST_F(NotesTextTest, LongValuesAreConvertedWhole) {
  // 300 numerals and a number of 200 digits' worth of text: far past 253 bytes.
  std::string numerals, digits;
  for (int i = 0; i < 300; ++i) {
    numerals += "一二三"[2 * (i % 3)];
    numerals += "一二三"[2 * (i % 3) + 1];
    digits += static_cast<char>('1' + i % 3);
  }
  std::string number;
  for (int i = 0; i < 40; ++i) number += "一千二百三十四，";
  std::string numbers;
  for (int i = 0; i < 40; ++i) numbers += "1234，";
  QELTextStreamList list(nullptr);
  ASSERT_TRUE(list.SetFieldText("發文日期", ("中華民國" + numerals + "年").c_str()));
  ASSERT_TRUE(list.SetFieldText("字號", ("第" + number + "號").c_str()));
  EXPECT_TRUE(SameBytes(Export(list), "YEAR:  " + digits + "\r\n\x12\r\nMONTH:\r\n\x12\r\n" +
                                          "DAY:\r\n\x12\r\nNUMBER:  " + numbers + "\r\n\x12\r\n"));
}

TEST_F(NotesTextTest, ImportExportImportKeepsTheFields) {
  const std::vector<std::vector<std::pair<const char*, const char*>>> cases = {
      {{"主旨", "請查照"}, {"說明", "一、甲\n二、乙\n\n丙"}},
      {{"發文日期", "中華民國一一五年一二月三一日"}, {"字號", "第一千零五號"}},
      {{"說明", "\n開頭空行"}, {"主旨", "末行"}},
  };
  for (const auto& fields : cases) {
    SCOPED_TRACE(platform::Big5ToUtf8(fields.front().second));
    QELTextStreamList first(nullptr);
    for (const auto& [name, text] : fields) ASSERT_TRUE(first.SetFieldText(name, text));
    const std::string notes = Export(first);
    QELTextStreamList second(nullptr);
    ASSERT_TRUE(Import(second, notes, true));
    for (const auto& [name, text] : fields)
      EXPECT_EQ(Big5(TextOf(second, name)), Big5(text)) << platform::Big5ToUtf8(name);
    EXPECT_EQ(Big5(Export(second)), Big5(notes));
  }
}

}  // namespace notes_text_test
