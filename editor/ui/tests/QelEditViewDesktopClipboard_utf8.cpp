// Paste in the document view beside the desktop's clipboard (the offscreen platform's
// clipboard standing for it): 貼上 is offered while the desktop holds text and pastes what was
// copied last, here or in another program; text holding a character without a Big5 code is
// refused whole with the system's message.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "docfile/LinkTextStream.h"
#include "editor/ui/tests/DesktopClipboardViewTest.h"
#include "platform/draw/DesktopClipboard.h"
#include "platform/draw/tests/DesktopClipboardSupport.h"
#include "platform/ui/TCommandEnabler.h"

namespace editor_test {
namespace {

using platform::test::CopyPictureElsewhere;
using platform::test::CopyTextElsewhere;

constexpr unsigned kCopy = 1741;
constexpr unsigned kPaste = 1742;

class QelEditViewDesktopClipboardTest : public DesktopClipboardViewTest {
 protected:
  bool PasteOffered() {
    platform::TCommandEnabler enabler(kPaste);
    view->RouteCommandEnable(enabler);
    return enabler.GetEnabled();
  }
};

TEST_F(QelEditViewDesktopClipboardTest, PasteTakesWhatWasCopiedLastHereOrInAnotherProgram) {
  CopyTextElsewhere("天地");  // before the program started
  EditSubject(B5("甲乙丙"));
  struct Step {
    const char* what;
    std::function<void()> copy;
    bool offered;
    const char* subject;  ///< after a paste at the start
  };
  const Step steps[] = {
      {"text copied in another program before the view opened", [] {}, true, "天地甲乙丙"},
      {"a block copied here",
       [this] {
         view->MarkRange(2, 2);
         ASSERT_TRUE(view->RouteCommand(kCopy));
       },
       true, "甲天地甲乙丙"},
      {"the same text as before copied again in another program", [] { CopyTextElsewhere("天地"); },
       true, "天地甲天地甲乙丙"},
      {"a picture alone copied in another program: the earlier text is gone",
       [] { CopyPictureElsewhere(2, 2, 0xFFFF0000, 0xFFFF0000); }, false, "天地甲天地甲乙丙"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.copy();
    view->SetCaretIndex(0);
    EXPECT_EQ(PasteOffered(), step.offered);
    if (step.offered) {
      ASSERT_TRUE(view->RouteCommand(kPaste));
    }
    EXPECT_EQ(FieldText("主旨"), B5(step.subject));
  }
}

TEST_F(QelEditViewDesktopClipboardTest, TextWithACharacterWithoutABig5CodeIsRefusedWhole) {
  EditSubject(B5("甲乙"));
  CopyTextElsewhere("天\U00020000地");
  EXPECT_TRUE(PasteOffered());
  ExpectMessageBox(B5("剪貼簿中沒有支援的資料格式"), platform::IDOK);
  ASSERT_TRUE(view->RouteCommand(kPaste));
  EXPECT_EQ(FieldText("主旨"), B5("甲乙"));
}

}  // namespace
}  // namespace editor_test
