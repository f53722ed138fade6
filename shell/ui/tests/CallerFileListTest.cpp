// An outside caller's request that names FILE_LIST: its window's view keeps the file list, so
// that its electronic dispatch writes into the temporary directory and names the files there;
// a window the clerk opens beside it keeps none.
#include <string>

#include "editor/ui/QelEditView.h"
#include "shell/ui/QelMDIChild.h"
#include "shell/ui/tests/AppFixture.h"

namespace apptest {
namespace {

class CallerFileListTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    strictDialogs = false;
  }
  QelEditView* ActiveView() const {
    QelMDIChild* child = app->GetActiveChild();
    return child != nullptr ? dynamic_cast<QelEditView*>(&child->GetView()) : nullptr;
  }
};

TEST_F(CallerFileListTest, OnlyTheRequestsWindowKeepsTheCallersFileList) {
  const std::string request = dir / "call.par";
  const std::string list = dir / "files.txt";
  ASSERT_TRUE(WriteWholeFile(request, "IN_FILE=" + sample + "\r\nOUT_FILE=" + sample +
                                          "\r\nEXECUTE=2\r\nFILE_LIST=" + list + "\r\n"));
  OpenRequest(request);
  QelEditView* view = ActiveView();
  ASSERT_NE(nullptr, view);
  EXPECT_TRUE(view->KeepsCallerFileList());
  EXPECT_EQ(view->GetRequest().callerFileList, list);

  app->OpenDocumentWindow(-4, "", "", -4, "");
  view = ActiveView();
  ASSERT_NE(nullptr, view);
  EXPECT_FALSE(view->KeepsCallerFileList());
}

}  // namespace
}  // namespace apptest
