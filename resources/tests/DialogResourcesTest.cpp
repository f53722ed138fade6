// The dialog resources the programs carry: all of them read, and their texts arrive as the
// system's Big5.
#include <gtest/gtest.h>

#include "platform/ui/DialogResourceTable.h"
#include "resources/DialogResources.h"
#include "resources/ViewerResources.h"

namespace {

using platform::ControlKind;
using platform::DialogResourceTable;

TEST(DialogResourcesTest, EveryResourceReadsAndItsTextsAreBig5) {
  ASSERT_TRUE(RegisterDialogResources());
  const platform::DialogResource* prompt = DialogResourceTable::Find(111);
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->caption, "注意");
  EXPECT_EQ(prompt->fontFace, "新細明體");
  ASSERT_NE(prompt->FindControl(501), nullptr);
  EXPECT_EQ(prompt->FindControl(501)->label, "是(&Y)");
  EXPECT_EQ(prompt->FindControl(500)->label, "否(&N)");
  EXPECT_EQ(prompt->FindControl(2)->label, "取消");
  EXPECT_EQ(prompt->FindControl(502)->kind, ControlKind::Static);

  for (const int id : {112, 113}) {
    const platform::DialogResource* window = DialogResourceTable::Find(id);
    ASSERT_NE(window, nullptr) << id;
    EXPECT_EQ(window->caption, "訊息顯示");
    EXPECT_NE(window->FindControl(2), nullptr);
  }
  EXPECT_EQ(DialogResourceTable::Find(113)->FindControl(505)->kind, ControlKind::Drawn);
}

TEST(DialogResourcesTest, EachProgramRegistersItsOwnPrintOptionsAndAttachmentDialogs) {
  // The document program's 228 chooses recipients and seals and its 261 edits attachments;
  // the preview's of the same ids only print sheets and only show attachments.
  ASSERT_TRUE(RegisterDialogResources());
  EXPECT_NE(DialogResourceTable::Find(228)->FindControl(532), nullptr);
  EXPECT_EQ(DialogResourceTable::Find(261)->caption, "附件管理");
  ASSERT_TRUE(RegisterViewerDialogResources());
  const platform::DialogResource* options = DialogResourceTable::Find(228);
  EXPECT_EQ(options->caption, "列印選項");
  EXPECT_EQ(options->FindControl(532), nullptr);
  EXPECT_EQ(options->FindControl(528)->label, "套印公文");
  const platform::DialogResource* attachments = DialogResourceTable::Find(261);
  EXPECT_EQ(attachments->caption, "附件顯示");
  EXPECT_EQ(attachments->FindControl(501)->label, "顯示");
  EXPECT_EQ(attachments->FindControl(505), nullptr);
  // The document program registers its own again.
  ASSERT_TRUE(RegisterDialogResources());
  EXPECT_EQ(DialogResourceTable::Find(261)->caption, "附件管理");
}

}  // namespace
