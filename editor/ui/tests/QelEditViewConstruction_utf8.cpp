// The document view built from an opener's request: the sample letter opens on its paper and
// the view shows and paints it.
#include <gtest/gtest.h>

#include "editor/ui/tests/EditViewFixture.h"

namespace editor_test {
namespace {

using QelEditViewConstructionTest = EditViewTest;

TEST_F(QelEditViewConstructionTest, SampleLetterOpensAndPaints) {
  OpenView(SampleLetterRequest());
  ASSERT_TRUE(view->IsOpened());
  EXPECT_FALSE(view->IsNewDocument());
  EXPECT_TRUE(view->IsSetupDone());
  EXPECT_GT(view->GetPageCountShown(), 0);
  EXPECT_EQ(host.closes, 0);
  EXPECT_GT(view->GetPaintCount(), 0);
}

}  // namespace
}  // namespace editor_test
