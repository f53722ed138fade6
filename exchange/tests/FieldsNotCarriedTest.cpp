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

}  // namespace
