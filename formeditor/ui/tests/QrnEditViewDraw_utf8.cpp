// The form on the screen, compared with golden pictures at the whole page and at actual size.
#include <gtest/gtest.h>

#include "editor/PageViewport.h"
#include "editor/ui/tests/ViewGolden.h"
#include "formeditor/ui/tests/FormViewFixture.h"

namespace formeditor_test {
namespace {

using QrnEditViewDrawTest = FormViewTest;

TEST_F(QrnEditViewDrawTest, TheFormAtTwoZooms) {
  if (!UseRealFaces()) GTEST_SKIP() << "the Ming and Kai faces are not installed";
  Set("ZVTABLE", "Ruler", "0");
  OpenForm(FormRequest());
  ASSERT_TRUE(form->IsConstructed());
  form->SetZoomMode(PageViewport::kWholePage);
  form->UpdateWindow();
  editor_test::ExpectGoldenView(*form, "form_whole.png");
  form->SetZoomMode(PageViewport::kActualSize);
  form->UpdateWindow();
  editor_test::ExpectGoldenView(*form, "form_actual.png");
}

}  // namespace
}  // namespace formeditor_test
