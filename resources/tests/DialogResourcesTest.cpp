// The dialog resources the programs carry: all of them read, and their texts arrive as the
// system's Big5.
#include <gtest/gtest.h>

#include "platform/ui/DialogResourceTable.h"
#include "resources/DialogResources.h"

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

}  // namespace
