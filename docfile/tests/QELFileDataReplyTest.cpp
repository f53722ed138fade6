// Tests of the reply checks and of the upload record: one table of documents and the first
// message each gives, and golden records checked column by column by an outside script.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "base/Error.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "input/FootnoteCode.h"
#include "testsupport/CaseName.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "text/FrameTextWord.h"

namespace {

/// A sound reply of the kind: dated ROC 90, control and issue numbers alike, a body with
/// its category code for kinds 2 and 3.
void MakeReply(QELFileData& doc, int kind) {
  doc.SetKind(kind);
  ASSERT_TRUE(doc.SetFieldText("發文日期", "90/05/01"));
  ASSERT_TRUE(doc.SetFieldText("列管編號", "1234567"));
  ASSERT_TRUE(
      doc.SetFieldText("發文字號", kind == 1 ? "(90)府人字第123456號" : "(90)府人字第1234567號"));
  ASSERT_TRUE(doc.SetFieldText("本文", kind == 1 ? "主旨：請查照。" : "%12%主旨：請查照。"));
}

struct CheckCase {
  const char* label;
  int kind;
  std::function<void(QELFileData&)> change;
  const char* message;  ///< empty: the checks pass
};

// Listed by its label, not by its bytes (which hold pointers).
void PrintTo(const CheckCase& c, std::ostream* os) { *os << CaseName(c.label); }

void Set(QELFileData& doc, const char* name, const char* text) {
  ASSERT_TRUE(doc.SetFieldText(name, text));
}

void FirstWordIndents(QELFileData& doc, int first, int start) {
  LinkTextStream* body = doc.FindField("本文");
  for (std::int32_t i = 0; i < body->GetCount(); ++i)
    static_cast<FrameTextWord*>(body->GetWord(i))->SetIndents(first, start, 0);
}

/// An issue word whose year is the numbered symbol of that number in the document's
/// footnote convention.
void SymbolYear(QELFileData& doc, int year) {
  doc.SetFootnoteType(1, 0);
  std::uint32_t code = 0x1000 | static_cast<std::uint32_t>(year);
  ASSERT_TRUE(NumberToFootnoteCode(1, code));
  std::string word;
  if (code > 0xFF) word += static_cast<char>(code >> 8);
  word += static_cast<char>(code);
  Set(doc, "發文字號", (word + "府人字第123456號").c_str());
}

const CheckCase kCheckCases[] = {
    {"sound kind 1", 1, [](QELFileData&) {}, ""},
    {"sound kind 2", 2, [](QELFileData&) {}, ""},
    {"no reply", 0, [](QELFileData& d) { Set(d, "發文日期", ""); }, ""},
    {"ROC year 70", 1, [](QELFileData& d) { Set(d, "發文日期", "70/12/31"); },
     "發文日期的資料不正確"},
    {"ROC year 99", 1, [](QELFileData& d) { Set(d, "發文日期", "99/12/31"); }, ""},
    {"ROC year 114", 3, [](QELFileData& d) { Set(d, "發文日期", "114/10/05"); }, ""},
    {"ROC year 200", 1, [](QELFileData& d) { Set(d, "發文日期", "200/01/01"); },
     "發文日期的資料不正確"},
    {"month 13", 1, [](QELFileData& d) { Set(d, "發文日期", "90/13/01"); }, "發文日期的資料不正確"},
    {"control of six", 1, [](QELFileData& d) { Set(d, "列管編號", "123456"); },
     "列管編號長度應為7位數"},
    {"control letter", 1, [](QELFileData& d) { Set(d, "列管編號", "12345A7"); },
     "列管編號必須全部都是數字"},
    {"control numerals", 2, [](QELFileData& d) { Set(d, "列管編號", "一二三四五六七\n"); }, ""},
    {"number letter", 1, [](QELFileData& d) { Set(d, "發文字號", "(90)府人字第12a456號"); },
     "發文號必須全部都是數字"},
    {"number of five", 1, [](QELFileData& d) { Set(d, "發文字號", "(90)府人字第12345號"); },
     "發文號長度應為6位數"},
    {"number of six, kind 3", 3, [](QELFileData& d) { Set(d, "發文字號", "(90)府人字第123456號"); },
     "發文號長度應為7位數"},
    {"number not control", 2, [](QELFileData& d) { Set(d, "發文字號", "(90)府人字第7654321號"); },
     "發文號應與列管編號相同"},
    {"year as a numbered symbol", 1, [](QELFileData& d) { SymbolYear(d, 90); }, ""},
    {"year as a numbered symbol 50", 1, [](QELFileData& d) { SymbolYear(d, 50); },
     "發文字中的年別太大或太小"},
    {"year in numerals", 1, [](QELFileData& d) { Set(d, "發文字號", "九十府人字第123456號"); }, ""},
    {"year 114 in digit numerals 一一四", 2,
     [](QELFileData& d) { Set(d, "發文字號", "一一四府人字第1234567號"); }, ""},
    {"year 103 in spelled numerals 一百零三", 2,
     [](QELFileData& d) { Set(d, "發文字號", "一百零三府人字第1234567號"); }, ""},
    {"no year", 1, [](QELFileData& d) { Set(d, "發文字號", "府人字第123456號"); },
     "找不到發文字中的年別字串"},
    {"year 70", 1, [](QELFileData& d) { Set(d, "發文字號", "70府人字第123456號"); },
     "發文字中的年別太大或太小"},
    {"year 200", 1, [](QELFileData& d) { Set(d, "發文字號", "200府人字第123456號"); },
     "發文字中的年別太大或太小"},
    {"short rest, kind 1", 1, [](QELFileData& d) { Set(d, "發文字號", "(90)字第123456號"); },
     "發文字長度至少應為1個中文字"},
    {"short rest, kind 2", 2, [](QELFileData& d) { Set(d, "發文字號", "(90)府字第1234567號"); },
     "發文字長度至少應為2個中文字"},
    {"no body", 1,
     [](QELFileData& d) {
       LinkTextStream* body = d.FindField("本文");
       d.GetMainFields().Remove(body);
       delete body;
     },
     "找不到本文欄"},
    {"no category", 3, [](QELFileData& d) { Set(d, "本文", "主旨：請查照。"); },
     "找不到類別代碼，請在段首處加上%類別代碼%"},
    {"category of one", 3, [](QELFileData& d) { Set(d, "本文", "%1%主旨"); },
     "每個類別代碼長度至少要2位數"},
    {"category of seven", 2, [](QELFileData& d) { Set(d, "本文", "%1234567%主旨"); },
     "類別代碼最多只能6位數"},
    {"category letter", 2, [](QELFileData& d) { Set(d, "本文", "%1a%主旨"); },
     "類別代碼必須全部都是數字"},
    {"later category of one", 2, [](QELFileData& d) { Set(d, "本文", "%12%主旨\n%3%說明"); },
     "每個類別代碼長度至少要2位數"},
    {"first indent 32", 1, [](QELFileData& d) { FirstWordIndents(d, 32, 0); }, ""},
    {"first indent 33", 1, [](QELFileData& d) { FirstWordIndents(d, 33, 0); }, "段首縮太大了"},
    {"start indent 33", 1,
     [](QELFileData& d) {
       Set(d, "本文", std::string(80, 'x').c_str());
       FirstWordIndents(d, 0, 33);
     },
     "行首縮太大了"},
};

class ReplyCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ReplyCheckTest, FirstFaultGivesItsMessage) {
  const CheckCase& c = GetParam();
  QELFileData doc;
  MakeReply(doc, c.kind == 0 ? 1 : c.kind);
  c.change(doc);
  if (c.kind == 0) doc.SetKind(0);
  ClearError();
  const bool sound = doc.CheckExportFields();
  EXPECT_EQ(sound, *c.message == '\0') << c.label;
  EXPECT_EQ(std::string(GetErrorText()), c.message) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Documents, ReplyCheckTest, ::testing::ValuesIn(kCheckCases),
                         [](const ::testing::TestParamInfo<CheckCase>& info) {
                           return CaseName(info.param.label);
                         });

class ReplyRecordTest : public ::testing::Test {
 protected:
  std::string Write(QELFileData& doc, const char* name) {
    const std::string path = dir / name;
    EXPECT_TRUE(doc.WriteReplyRecord(path.c_str())) << GetErrorText();
    return path;
  }
  /// The record after iconv, checked by the column script; its bytes.
  std::string CheckColumns(const std::string& path) {
    const std::string bytes = platform::test::ReadWholeFile(path);
    if (!platform::test::OnPath("python3") || !platform::test::OnPath("iconv")) return bytes;
    EXPECT_EQ(
        platform::test::RunToolTo({"iconv", "-f", "CP950", "-t", "UTF-8", path}, path + ".u8"), 0);
    const platform::test::ToolRun run = platform::test::RunToolCapturing(
        {"/usr/bin/env", "python3", std::string(ZV_TEST_DATA) + "/reply_columns.py", path + ".u8"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    return bytes;
  }
  std::string Golden(const char* name) {
    return platform::test::ReadWholeFile(std::string(ZV_TEST_DATA) + "/" + name);
  }
  platform::test::TempDir dir;
};

TEST_F(ReplyRecordTest, KindOneRecordMatchesGolden) {
  QELFileData doc;
  MakeReply(doc, 1);
  ASSERT_TRUE(doc.SetFieldText("本文",
                               "主旨：請查照，並轉知所屬。\n說明：依據本府九十年五月一日函辦理，"
                               "請於期限內回覆，逾期不候。abc"));
  FirstWordIndents(doc, 2, 1);
  EXPECT_EQ(CheckColumns(Write(doc, "kind1.txt")), Golden("reply-kind1.txt"));
}

// Two hundred short paragraphs under a category that changes once: a block for each code,
// and a second "AA" block when the first one is full.
TEST_F(ReplyRecordTest, KindThreeRecordMatchesGolden) {
  QELFileData doc;
  MakeReply(doc, 3);
  ASSERT_TRUE(doc.SetFieldText("發文日期", "114/10/05"));
  ASSERT_TRUE(doc.SetFieldText("發文字號", "(一一四)府質字第1234567號"));
  std::string body = "%12%第一段";
  for (int i = 0; i < 200; ++i) body += "\n段落" + std::to_string(i);
  body += "\n%345678%新類別";
  ASSERT_TRUE(doc.SetFieldText("本文", body.c_str()));
  EXPECT_EQ(CheckColumns(Write(doc, "kind3.txt")), Golden("reply-kind3.txt"));
}

TEST_F(ReplyRecordTest, FaultyReplyWritesNothingAndKeepsTheOldFile) {
  QELFileData doc;
  MakeReply(doc, 2);
  ASSERT_TRUE(doc.SetFieldText("列管編號", "123"));
  const std::string path = dir / "old.txt";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fputs("old", file);
  std::fclose(file);
  ClearError();
  EXPECT_FALSE(doc.WriteReplyRecord(path.c_str()));
  EXPECT_STREQ(GetErrorText(), "列管編號長度應為7位數");
  EXPECT_EQ(platform::test::ReadWholeFile(path), "old");
  EXPECT_EQ(dir.List().size(), 1u);

  QELFileData other;
  ClearError();
  EXPECT_FALSE(other.WriteReplyRecord(path.c_str())) << "a document of no reply kind";
  EXPECT_STREQ(GetErrorText(), "發文日期的資料不正確");
  EXPECT_EQ(platform::test::ReadWholeFile(path), "old");
}

}  // namespace
