// The print-only fields of an electronically exchanged document: a failure list of the
// exchange read into the three list fields, the exchange attributes filled once per print and
// cleared exactly, and the fixed-record export with its default options.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/Error.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/DocCatalogue.h"
#include "docfile/ExchangeHooks.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "docfile/tests/TemplateBuilder.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "testsupport/TempDir.h"
#include "text/FrameTextWord.h"

namespace {

constexpr const char* kToday = "中華民國一一五年十二月十四日";

/// One unit record: kind, name, exchange mark, processing mark, attachment mark.
std::string Unit(char kind, const std::string& name, char exchange, char processed, char attach) {
  std::string record(155, ' ');
  record[0] = kind;
  record.replace(1, name.size(), name);
  record[61] = exchange;
  record[62] = processed;
  record[152] = attach;
  return record;
}

class FailureListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetTestClock({2026, 12, 14, 9, 30});
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return platform::IDOK;
    });
  }

  std::string Write(const char* name, const std::string& bytes) {
    const std::string path = dir / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  platform::test::TempDir dir;
  std::vector<std::string> boxes;
};

TEST_F(FailureListTest, ListFillsTheTitleAttributesAndRecipients) {
  const std::string file =
      "3211350x"
      "  6  " +
      Unit('1', "甲機關", 'Y', ' ', 'Y') + Unit('2', "乙機關", 'Y', ' ', 'N') +
      Unit('1', "丙機關", 'Y', 'X', 'Y') +  // exchanged, failed: in neither list
      Unit('2', "丁機關", 'N', 'X', 'Y') + Unit('1', "戊機關", 'N', ' ', 'N') +
      Unit('2', "己機關", 'N', ' ', 'N');
  const std::string path = Write("list.odm", file);
  QELFileData doc;
  ASSERT_TRUE(doc.SetText("發文決行層次", "二層決行\n第二行"));
  ASSERT_TRUE(doc.SetText("落款", "部長　王大明"));
  // A list read before is replaced, not added to.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(doc.ImportFailureList(path.c_str())) << GetErrorText();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(FieldText(doc, "加印抄本暨發文清單"), "公文電子交換失敗處理發文清單\n");
    EXPECT_EQ(FieldText(doc, "加印電子交換屬性"),
              std::string("失敗處理發文清單\n分層負責決行層級：二層決行\n落款：部長　王大明\n"
                          "電子交換機制類別：第三類(登載本部對內電子公佈欄)"
                          "(以OA系統通知本部所有同仁)\n"
                          "電子認證加值服務項目：1.通信紀錄儲存、3.機關群組管理、5.存證\n"
                          "失敗原因：傳送失敗\n處理日期：") +
                  kToday + "\n");
    EXPECT_EQ(FieldText(doc, "加印電子交換名單"),
              "發文清單\n電子交換受文單位(＊者表示有附件)\n正本：＊甲機關\n副本：乙機關\n"
              "非電子交換受文單位(＊者表示有附件，括號( )者表示處理失敗改紙本之受文單位)\n"
              "正本：戊機關\n副本：＊(丁機關)、己機關\n");
  }
  // The lines of names hang under their "正本：" or "副本："; the headings do not.
  LinkTextStream& names = *doc.GetMainFields().Find("加印電子交換名單");
  const auto indents = [&names](std::int32_t index) {
    const auto& word = *static_cast<const FrameTextWord*>(names.GetWord(index));
    return std::vector<int>{word.GetFirstIndent(), word.GetStartIndent(), word.GetEndIndent()};
  };
  const std::string text = TextOf(names);
  const auto wordAt = [&text](const char* line) {
    // Every character of these lines is one word, a double-byte one two bytes.
    std::int32_t words = 0;
    for (std::size_t i = 0; i < text.find(line);
         i += static_cast<unsigned char>(text[i]) >= 0x81 ? 2 : 1)
      ++words;
    return words;
  };
  EXPECT_EQ(indents(wordAt("正本：＊甲")), (std::vector<int>{1, 4, 0}));
  EXPECT_EQ(indents(wordAt("副本：＊(丁")), (std::vector<int>{1, 4, 0}));
  EXPECT_EQ(indents(wordAt("非電子")), (std::vector<int>{0, 0, 0}));
}

TEST_F(FailureListTest, DamagedListsAreRefusedWithWhatWasWrittenKept) {
  const std::string head = "1000000 ";
  struct Case {
    const char* name;
    const char* file;  // extensions in any case go to the failure-list reader
    std::string bytes;
    const char* message;     // null: none shown, the import succeeds
    int attributeLines;      // lines of 加印電子交換屬性 afterwards
    const char* recipients;  // the 正本 line of units in electronic exchange, null: no list
  };
  const Case cases[] = {
      {"short head", "a.odm", "312", "失敗清單資料無法讀取", 3, nullptr},
      {"no count", "b.ODM", head + "  ", "單位數目無法讀取", 7, nullptr},
      {"blank count", "c.Odm", head + "   12", "單位數目不可為空白", 7, nullptr},
      {"count not a number", "d.odm", head + " 1x  ", "單位數目無法讀取", 7, nullptr},
      {"short unit", "e.odm", head + "2    " + Unit('1', "甲", 'Y', ' ', 'N') + "1乙",
       "單位內容無法讀取", 7, nullptr},
      {"no units", "f.odm", head + "  0  ", nullptr, 7, "正本：\n"},
      {"count of three digits", "g.odm", head + "001  " + Unit('1', "甲", 'Y', ' ', 'N'), nullptr,
       7, "正本：甲\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    QELFileData doc;
    const std::string path = Write(c.file, c.bytes);
    ClearError();
    EXPECT_EQ(doc.ImportText(path.c_str(), false), c.message == nullptr);
    // The box says what is wrong; nothing is left for the caller to show again.
    EXPECT_FALSE(HasError()) << GetErrorText();
    EXPECT_EQ(boxes, c.message == nullptr ? std::vector<std::string>{}
                                          : std::vector<std::string>{c.message});
    EXPECT_EQ(FieldText(doc, "加印抄本暨發文清單"), "公文電子交換失敗處理發文清單\n");
    const std::string attributes = FieldText(doc, "加印電子交換屬性");
    EXPECT_EQ(std::count(attributes.begin(), attributes.end(), '\n'), c.attributeLines)
        << attributes;
    const std::string names = FieldText(doc, "加印電子交換名單");
    if (c.recipients == nullptr) {
      EXPECT_EQ(names, "<none>");
    } else {
      EXPECT_NE(names.find(std::string("(＊者表示有附件)\n") + c.recipients), std::string::npos)
          << names;
    }
  }
}

TEST_F(FailureListTest, MissingFileFailsWithTheFieldsUntouched) {
  QELFileData doc;
  ClearError();
  EXPECT_FALSE(doc.ImportText((dir / "none.odm").c_str(), false));
  EXPECT_TRUE(HasError());
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(doc.GetMainFields().GetCount(), 0);
}

class ExchangePrintTest : public ::testing::Test {
 protected:
  static QELFileData::ExchangeSettings Electronic(int exchangeClass, int services,
                                                  const char* deadline = "") {
    QELFileData::ExchangeSettings settings;
    settings.category = 3;
    settings.exchangeClass = exchangeClass;
    settings.services = services;
    settings.deadline = deadline;
    return settings;
  }

  void Attach(const char* path) {
    auto attachment = std::make_unique<AdditionalDoc>(doc.GetAttachments().GetFolder());
    ASSERT_TRUE(attachment->Assign("附件", path, true, false));
    ASSERT_TRUE(doc.GetAttachments().Append(attachment.release()));
  }

  QELFileData doc;
};

TEST_F(ExchangePrintTest, AttributesFollowTheExchangeSettings) {
  struct Case {
    const char* name;
    QELFileData::ExchangeSettings settings;
    bool listHeading;
    const char* text;  // of 加印電子交換屬性 afterwards
  };
  QELFileData::ExchangeSettings paper;
  QELFileData::ExchangeSettings fax;
  fax.category = 2;
  const Case cases[] = {
      {"paper", paper, false, "舊"},
      {"fax", fax, true, "舊"},
      {"first class, encrypted", Electronic(0, 31), false,
       "本文卷處理方式：\n適用電子交換：\n一、電子交換機制類別：第一類︵屬第三者集中交換︶\n"
       "二、電子認證加值服務：電子信封加密\n"},
      {"second class with list heading", Electronic(1, 2), true,
       "發文清單\n\n一、電子交換機制類別：第二類︵屬點對點直接電子交換者︶\n"
       "二、電子認證加值服務：電子信封加密\n"},
      {"posted, no encryption", Electronic(2, 29, "九十二年十二月三十一日"), true,
       "發文清單\n\n一、電子交換機制類別：第三類︵登載於電子公布欄者，登載期限至："
       "九十二年十二月三十一日︶\n二、電子認證加值服務：\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QELFileData one;
    ASSERT_TRUE(one.SetText("加印電子交換屬性", "舊"));
    one.SetExchangeSettings(c.settings);
    EXPECT_EQ(one.PrintExchangeAttributes(c.listHeading, false), c.settings.category == 3 ? 1 : 0);
    EXPECT_EQ(FieldText(one, "加印電子交換屬性"), c.text);
  }
}

TEST_F(ExchangePrintTest, FilledOncePerPrintAndClearedExactly) {
  TemplateBuilder(doc).Host("@1", "附件：{附件說明}");
  TemplateBuilder(doc).Put("附件說明", "如文︵舊︶");
  ASSERT_TRUE(doc.PushEmbeddedFields());
  ASSERT_TRUE(doc.SetText("加印電子交換名單", "名單"));
  doc.SetExchangeSettings(Electronic(0, 29));
  Attach("/tmp/some dir/a.doc");
  Attach("b.txt");
  LinkTextStream& host = *doc.GetMainFields().Find("@1");
  const std::string note = "如文︵舊︶︵ａ.ｄｏｃ、ｂ.ｔｘｔ︶";

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(doc.PrintExchangeAttributes(false, true), 1);
    const std::string attributes = FieldText(doc, "加印電子交換屬性");
    EXPECT_EQ(attributes, "<none>");  // the document has no such field: none is made
    EXPECT_EQ(FieldText(doc, "附件說明"), note);
    EXPECT_EQ(HostDump(host), "附件：{" + note + "}<附件說明>");
    // A second print before the clearing adds nothing.
    EXPECT_EQ(doc.PrintExchangeAttributes(false, true), 0);
    EXPECT_EQ(FieldText(doc, "附件說明"), note);

    doc.ClearExchangePrintFields();
    EXPECT_EQ(FieldText(doc, "附件說明"), "如文︵舊︶");
    EXPECT_EQ(HostDump(host), "附件：{如文︵舊︶}<附件說明>");
    EXPECT_EQ(FieldText(doc, "加印電子交換名單"), "");
    EXPECT_FALSE(doc.IsExchangePrinted());
  }

  // Without attachments nothing is noted, and the clearing leaves the field's own brackets.
  QELFileData bare;
  ASSERT_TRUE(bare.SetText("附件說明", "如文︵舊︶"));
  bare.SetExchangeSettings(Electronic(0, 29));
  EXPECT_EQ(bare.PrintExchangeAttributes(true, true), 1);
  bare.ClearExchangePrintFields();
  EXPECT_EQ(FieldText(bare, "附件說明"), "如文︵舊︶");
}

// The print road's dispatch list: its first option heads the attributes as a list, its
// second notes the attachments.
TEST_F(ExchangePrintTest, TheDistributionListTakesHeadingThenNote) {
  ASSERT_TRUE(doc.SetText("加印電子交換屬性", "舊"));
  ASSERT_TRUE(doc.SetText("附件說明", "如文"));
  doc.SetExchangeSettings(Electronic(0, 2));
  Attach("a.doc");
  const struct {
    bool listHeading, withNote;
    const char* attributesStart;
    const char* note;
  } cases[] = {{false, true, "本文卷處理方式：", "如文︵ａ.ｄｏｃ︶"},
               {true, false, "發文清單\n", "如文"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.listHeading);
    EXPECT_EQ(doc.FillDistributionList(c.listHeading, c.withNote), 1);
    EXPECT_EQ(FieldText(doc, "加印電子交換屬性").rfind(c.attributesStart, 0), 0u);
    EXPECT_EQ(FieldText(doc, "附件說明"), c.note);
    doc.ClearExchangePrintFields();
    EXPECT_EQ(FieldText(doc, "附件說明"), "如文");
  }
}

// The fixed-record export belongs to the exchange library, which installs it at a program's
// start: without it nothing is written and the file is named as not created; with it the
// document's default export goes to the installed one with the path.
TEST(QELFileDataExchangeTest, FixedRecordExportGoesThroughTheInstalledExport) {
  platform::test::TempDir dir;
  const std::string path = dir / "out.edi";
  QELFileData doc;
  const ExportEdiHook previous = SetExportEdiHook(nullptr);
  ClearError();
  EXPECT_FALSE(doc.ExportEdi(path.c_str()));
  EXPECT_EQ(std::string(GetErrorText()), std::string(ErrorMessage(ERR_CREATE_FILE, path.c_str())));
  EXPECT_FALSE(platform::PathExists(path));

  static std::string exported;
  static_cast<void>(SetExportEdiHook([](QELFileData&, const char* to) {
    exported = to;
    return true;
  }));
  EXPECT_TRUE(doc.ExportEdi(path.c_str()));
  EXPECT_EQ(exported, path);
  static_cast<void>(SetExportEdiHook(previous));
}

}  // namespace
