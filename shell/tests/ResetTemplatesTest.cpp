// 重置 of the template manager: a template bound again to its papers and written back, and one
// whose paper is gone left as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/FileUtil.h"
#include "docfile/QELFileData.h"
#include "docfile/tests/WarningCapture.h"
#include "platform/Clock.h"
#include "shell/ResetTemplates.h"
#include "shell/tests/ManagerDocuments.h"
#include "testsupport/Big5Print.h"
#include "testsupport/ToolRunner.h"

namespace {

// Resets a sample template through ResetTemplates and looks at the file afterwards. SetUp makes
// the template in the document directory after the base fixture is ready, and the manager finds it
// there by its title 函範本. One test expects changed bytes and the right papers, the other a warning
// and untouched bytes.
class ResetTemplatesTest : public ManagerFixture {
 protected:
  void SetUp() override {
    ManagerFixture::SetUp();
    MakeSampleTemplate(Docs());
  }

  QELManagerCore manager{Docs().c_str(), "", ZV_BIN_DIR, "A001", "nod"};
};

TEST_F(ResetTemplatesTest, PapersFoundAnewAndTheTemplateWrittenBack) {
  const std::string before = platform::test::ReadWholeFile(Doc("t.nod"));
  platform::SetTestClock({2010, 1, 2, 10, 0, 0, 0, 0});  // the save's revision stamp tells
  WarningCapture warnings;
  ResetTemplates(manager, {"函範本"}, "A001", "王小明");
  // front() is evaluated only when the expectation fails, that is, when there is a text to show.
  EXPECT_TRUE(warnings.texts.empty()) << warnings.texts.front();
  EXPECT_NE(platform::test::ReadWholeFile(Doc("t.nod")), before);  // written back
  QELFileData back;
  ASSERT_TRUE(back.Load(Doc("t.nod").c_str(), false));
  std::string first, continuation, last;
  // The result is false although the first page's paper name is filled in, so false does not mean
  // that no name was found.
  EXPECT_FALSE(back.GetPaperNames(first, continuation, last));
  EXPECT_EQ(Big5(first), Big5("示範函用紙"));
  int page = 0;
  std::string file;
  ASSERT_TRUE(back.FirstPagePaperEntry(page, file));
  EXPECT_EQ(page, 2);
}

TEST_F(ResetTemplatesTest, AMissingPaperLeavesTheTemplateAsItWas) {
  const std::string before = platform::test::ReadWholeFile(Doc("t.nod"));
  // letter.qrn is the paper the template needs; it has to go before the reset, which looks for it
  // again.
  ASSERT_TRUE(RemoveFile(Doc("letter.qrn").c_str(), true));
  WarningCapture warnings;
  ResetTemplates(manager, {"函範本"}, "A001", "王小明");
  ASSERT_FALSE(warnings.texts.empty());
  EXPECT_EQ(Big5(warnings.texts.back()), Big5("樣版〔函範本〕公文用紙無法載入"));
  EXPECT_EQ(platform::test::ReadWholeFile(Doc("t.nod")), before);
}

}  // namespace
