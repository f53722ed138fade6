// The special-symbol palette beside a document view on a real X server, with IBus and its
// Cangjie 5 table as the application's input method: the palette opens without taking the
// input focus from the view, and footnote numbers typed by xdotool into the view come back as
// the chosen symbols at the caret. Run under xvfb-run; without a display on X, IBus, its
// Cangjie table or xdotool the test skips itself and says why.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/Settings.h"
#include "editor/ui/tests/xvfb/IBusViewTest.h"
#include "input/ui/SymbolPaletteWindow.h"
#include "platform/ui/tests/DesktopToolSupport.h"

namespace editor_test {
namespace {

using platform::test::PumpUntil;

constexpr int kPickCommand = 2310;

class SymbolPaletteXvfbTest : public IBusViewTest {
 protected:
  void SetUp() override {
    IBusViewTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The application hands the pick to the active view.
    frame->Responses.AddCommand(kPickCommand, [this] {
      if (const char* pick = GetSpecialCodeWindowPick()) {
        view->Notify(QelEditView::kNotifySymbol, pick);
      }
    });
    SetSpecialCodeWindowOwner(frame.get(), kPickCommand);
  }
  void TearDown() override {
    if (started) SetSpecialCodeWindowOwner(nullptr, -1);
    IBusViewTest::TearDown();
  }

  /// Waits for the candidates of the number typed, shown on the palette's first line as
  /// "0.XX1.YY...", and returns them.
  static std::vector<std::string> Candidates() {
    const auto line = [] {
      SpecialCodeWindow* palette = GetSpecialCodeWindow();
      return palette != nullptr && palette->GetLineCount() > 0 ? std::string(palette->GetLine(0))
                                                               : std::string();
    };
    PumpUntil([&] { return line().rfind("0.", 0) == 0; }, kWaitMs);
    std::vector<std::string> candidates;
    const std::string shown = line();
    for (std::size_t at = 2; at + 2 <= shown.size(); at += 4)
      candidates.push_back(shown.substr(at, 2));
    return candidates;
  }
};

TEST_F(SymbolPaletteXvfbTest, FootnoteNumbersTypedIntoTheViewComeBackAsTheChosenSymbols) {
  ASSERT_TRUE(SetSetting("SpecialCode", "CodeKind", "1"));  // the footnote page
  ASSERT_TRUE(SetSetting("SpecialCode", "EnableInput", "1"));
  ASSERT_NE(EditSubject(""), nullptr);
  const unsigned long frameWindow = platform::test::XWindowOf(*frame);
  ASSERT_TRUE(platform::test::TakeKeyboardFocus(*view, kWaitMs))
      << "the view never had the input focus";

  view->SendMessage(platform::WM_COMMAND, 1556);
  ASSERT_TRUE(IsSpecialCodeWindowOpen());
  ASSERT_TRUE(PumpUntil(
      [] { return !platform::test::VisibleXWindows("^特殊符號輸入視窗$").empty(); }, kWaitMs))
      << "the palette never showed on the X server";
  PumpUntil([] { return false; }, 500);  // a focus change would have come by now
  EXPECT_EQ(platform::test::XInputFocus(), frameWindow) << "the palette took the input focus";
  ASSERT_TRUE(platform::test::HasKeyboardFocus(*view));

  // 1 2 and a blank offer the symbols of 12; 3 picks the fourth. The Cangjie table lets digits
  // and a blank typed without a code pass.
  Keys({"1", "2", "space"});
  std::vector<std::string> offered = Candidates();
  ASSERT_GE(offered.size(), 4u) << "four symbols of 12 at least in the letter's convention";
  const std::string fourth = offered[3];
  Keys({"3"});
  EXPECT_TRUE(PumpUntil([&] { return FieldText("主旨") == fourth; }, kWaitMs))
      << platform::Big5ToUtf8(FieldText("主旨"));

  // A letter typed while the symbols are offered sends the first one and follows it; with the
  // Latin keyboard, since the table would take the letter for a Cangjie code.
  ASSERT_TRUE(session.SetEngine("xkb:us::eng"));
  Keys({"1", "2", "space"});
  offered = Candidates();
  ASSERT_GE(offered.size(), 1u);
  Keys({"x"});
  EXPECT_TRUE(PumpUntil([&] { return FieldText("主旨") == fourth + offered[0] + "x"; }, kWaitMs))
      << platform::Big5ToUtf8(FieldText("主旨"));
}

}  // namespace
}  // namespace editor_test
