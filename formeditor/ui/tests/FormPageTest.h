// An untitled form open in the view, its page taking mouse events at page points, and the
// dialogs a test's commands run registered: what the drawing and format tests start from.
#pragma once

#include <vector>

#include "editor/ui/tests/PageMouse.h"
#include "formeditor/ui/tests/FormViewFixture.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "text/UndoList.h"

namespace formeditor_test {

class FormPageTest : public FormViewTest, public editor_test::PageMouse {
 protected:
  /// The dialogs registered, the form opened, (px, py) a point it shows.
  void SetUp() override {
    FormViewTest::SetUp();
    for (const int id : Dialogs()) dialogtest::RegisterDialog(id);
    OpenForm(UntitledRequest());
    TakeShownPoint();
  }
  /// The dialogs the test's commands run.
  virtual std::vector<int> Dialogs() const = 0;
  PrintWindow& MouseTarget() override { return *form; }
  void Command(unsigned id) { ASSERT_TRUE(form->RouteCommand(id)) << id; }
};

}  // namespace formeditor_test
