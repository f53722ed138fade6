// The notice of the fields an exchange file left out: which fields count (text of the
// document's own, the attachment list), their order, and the words of the warning box.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "docfile/AdditionalDoc.h"
#include "docfile/AdditionalDocList.h"
#include "exchange/FieldsNotCarried.h"
#include "exchange/tests/ExchangeDocument.h"

namespace {

/// The names joined by "、", readable in a failure message.
std::string Joined(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : "、") + name;
  return Utf8(joined);
}

class FieldsNotCarriedTest : public ExchangeDocumentTest {
 protected:
  void SetUp() override {
    ExchangeDocumentTest::SetUp();
    CaptureBoxes();
    // Text of the document's own in 主旨 and 署名; none of its own in the rest.
    Field("主旨", "請查照。");
    Field("承辦人", "");
    Field("署名", "縣長　王大明");
    Field("正本", "甲機關");
    doc.FindField("正本")->SetImported(true);  // taken over from the template
    Field("機關地址", "中正路一號");
    doc.FindField("機關地址")->SetSourceName("地址");  // embedded in the template's text
    Field("西式系統日期", "2026/12/18");               // the program's stamp
  }

  void Attach() {
    auto attachment = std::make_unique<AdditionalDoc>(doc.GetAttachments().GetFolder());
    ASSERT_TRUE(attachment->Assign("日程表", "a.txt", true, false));
    ASSERT_TRUE(doc.GetAttachments().Append(attachment.release()));
  }
};

TEST_F(FieldsNotCarriedTest, TheFieldsWithTextTheFileLeftOutInTheDocumentsOrder) {
  struct Case {
    const char* what;
    CarriedFields carried;
    bool attachment;
    std::vector<std::string> left;
  };
  const Case cases[] = {
      {"nothing carried", {}, false, {"主旨", "署名"}},
      {"the subject carried", {"主旨"}, false, {"署名"}},
      // Empty fields, those of the template and names the document lacks change nothing.
      {"all carried", {"署名", "承辦人", "正本", "主旨", "主旨", "說明"}, false, {}},
      {"the attachments not written", {"主旨", "署名"}, true, {"附件檔案"}},
      {"the attachments written", {"主旨", kAttachmentListName}, true, {"署名"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.attachment && doc.GetAttachments().GetCount() == 0) Attach();
    EXPECT_EQ(Joined(FieldsNotCarried(doc, c.carried)), Joined(c.left));
  }
}

TEST_F(FieldsNotCarriedTest, TheWarningBoxNamesTheFileAndTheFields) {
  ReportFieldsNotCarried(doc, "電子交換檔（EDI）", {"主旨"});
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(Utf8(boxes[0]), Utf8("電子交換檔（EDI）沒有這些欄位，其文字未寫入：署名"));
  ReportFieldsNotCarried(doc, "電子交換檔（EDI）", {"主旨", "署名"});
  EXPECT_EQ(boxes.size(), 1u) << "a file that carries everything says nothing";
}

// Each kind of change a file made is a warning of its own; the attachment list is named with
// the attachments' files (an attachment on paper by its description).
TEST_F(FieldsNotCarriedTest, TheReportSaysEachChangeTheFileMade) {
  Attach();
  ExportReport report;
  report.carried = {"主旨"};
  report.recoded = {"速別「特急件」改為「普通件」", "發文密等「限閱」改為「普通」"};
  report.cut = {"欄位 發文機關 的值超過 40 個字元（中文字每字算兩個）",
                "欄位 副本 中的「甲」超過 40 個字元（中文字每字算兩個）"};
  report.firstLineOnly = {"主旨"};
  ReportExport(doc, "檔", report);
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(Utf8(boxes[0]), Utf8("檔沒有這些欄位，其文字未寫入：署名、附件檔案（日程表）"));
  EXPECT_EQ(Utf8(boxes[1]), Utf8("檔的代碼表中沒有這些值，已改寫為代碼表中的值：速別「特急件」改為"
                                 "「普通件」、發文密等「限閱」改為「普通」"));
  EXPECT_EQ(Utf8(boxes[2]),
            Utf8("檔容納不下這些文字，超出的部分未寫入：欄位 發文機關 的值超過 40 個字元（中文字"
                 "每字算兩個）；欄位 副本 中的「甲」超過 40 個字元（中文字每字算兩個）"));
  EXPECT_EQ(Utf8(boxes[3]), Utf8("檔只寫入這些欄位的第一行：主旨"));
}

}  // namespace
