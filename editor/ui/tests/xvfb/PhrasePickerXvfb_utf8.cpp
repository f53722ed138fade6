// The floating phrase picker beside a document view on a real X server, with IBus and its
// Cangjie 5 table as the application's input method: the picker opens with dictionary input
// on without taking the input focus from the view, Cangjie codes typed by xdotool land in the
// view, a click on a picker line puts its phrase at the caret and raises its counter, and the
// frame moved on the desktop is reopened where it was left. Run under xvfb-run; without a
// display on X, IBus, its Cangjie table or xdotool the test skips itself and says why.
#include <gtest/gtest.h>

#include <string>

#include "base/Settings.h"
#include "base/ui/TextWindow.h"
#include "editor/ui/tests/xvfb/IBusViewTest.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/DictionWord.h"
#include "input/ui/DictionInputWindow.h"
#include "platform/ui/tests/DesktopToolSupport.h"

namespace editor_test {
namespace {

using platform::test::PumpUntil;

constexpr int kPhrasePick = 2300;
constexpr int kSwitchDictionary = 1560;
constexpr int kToggleDictionInput = 2020;

class PhrasePickerXvfbTest : public IBusViewTest {
 protected:
  void SetUp() override {
    IBusViewTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The application hands the pick to the active view.
    frame->Responses.AddCommand(kPhrasePick, [this] {
      if (const char* pick = GetDictionInputPick()) view->Notify(kPhrasePick, pick);
    });
    SetDictionInputWindowOwner(frame.get(), kPhrasePick, kSwitchDictionary);
  }
  void TearDown() override {
    if (started) SetDictionInputWindowOwner(nullptr, -1, -1);
    IBusViewTest::TearDown();
  }

  /// The sample letter with the dictionary file beside it, the caret in its empty subject
  /// (主旨), whose dictionary is 主旨詞.
  void OpenWithDictionary() {
    DictionFile file;
    file.SetTitle(B5("常用詞").c_str());
    DictionField* phrases = file.FindOrAddField(B5("主旨詞").c_str());
    ASSERT_NE(phrases, nullptr);
    for (const char* phrase : {"敬請查照", "請查照並轉知所屬"})
      ASSERT_NE(phrases->AppendWord(B5(phrase).c_str()), nullptr);
    ASSERT_TRUE(file.Write((home / "dictionary.dic").c_str()));
    EditViewRequest request = SampleLetterRequest();
    request.dictionaryDirectory = home.path();
    request.dictionaryName = B5("常用詞");
    ASSERT_NE(OpenView(request), nullptr);
    LinkTextStream* subject = view->GetDocument().FindField(B5("主旨").c_str());
    ASSERT_NE(subject, nullptr);
    subject->DeleteRange(0, subject->GetCount() - 1);
    subject->SetAltName(B5("主旨詞").c_str());
    view->SetCaretStream(subject, QelEditView::kFieldStream);
    view->StartTextEditing();
    view->SetCaretIndex(0);
  }

  /// Dictionary input switched by the view's command until it is `on`.
  void SwitchDictionInput(bool on) {
    for (int i = 0; i < 2 && IsDictionInputWindowOpen() != on; ++i)
      view->SendMessage(platform::WM_COMMAND, kToggleDictionInput);
    ASSERT_EQ(IsDictionInputWindowOpen(), on);
  }

  static unsigned long PickerFrameWindow() {
    DictionInputWindow* picker = GetDictionInputWindow();
    return picker != nullptr ? platform::test::XWindowOf(*picker) : 0;
  }
};

TEST_F(PhrasePickerXvfbTest, TypedCodesLandInTheViewAndAClickedPhraseAtTheCaret) {
  OpenWithDictionary();
  const unsigned long frameWindow = platform::test::XWindowOf(*frame);
  ASSERT_TRUE(platform::test::TakeKeyboardFocus(*view, kWaitMs))
      << "the view never had the input focus";
  SwitchDictionInput(true);
  ASSERT_TRUE(
      PumpUntil([] { return !platform::test::VisibleXWindows("^詞彙選擇視窗$").empty(); }, kWaitMs))
      << "the picker never showed on the X server";
  PumpUntil([] { return false; }, 500);  // a focus change would have come by now
  EXPECT_EQ(platform::test::XInputFocus(), frameWindow) << "the picker took the input focus";

  // 日 is "a" in Cangjie; the blank commits it into the view, not the picker.
  Keys({"a", "space"});
  EXPECT_TRUE(PumpUntil([this] { return FieldText("主旨") == B5("日"); }, kWaitMs))
      << platform::Big5ToUtf8(FieldText("主旨"));
  EXPECT_EQ(GetDictionInputWindow()->GetLineCount(), 2);

  // A click on the second line, in the middle of the line.
  const int h = TextWindow::LineHeight();
  ASSERT_TRUE(platform::test::RunDesktopTool(
                  "xdotool", {"mousemove", "--window", std::to_string(PickerFrameWindow()), "10",
                              std::to_string(h + h / 2), "click", "1"})
                  .has_value());
  const std::string picked = B5("請查照並轉知所屬");
  EXPECT_TRUE(PumpUntil([&] { return FieldText("主旨") == B5("日") + picked; }, kWaitMs))
      << platform::Big5ToUtf8(FieldText("主旨"));
  DictionField* shown = GetDictionInputField();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->FindWord(picked.c_str())->GetCount(), 1);
}

TEST_F(PhrasePickerXvfbTest, TheFrameMovedOnTheDesktopReopensWhereItWasLeft) {
  OpenWithDictionary();
  SwitchDictionInput(true);
  ASSERT_TRUE(PumpUntil([] { return !platform::test::VisibleXWindows("^詞彙選擇視窗$").empty(); },
                        kWaitMs));
  const std::string window = std::to_string(platform::test::VisibleXWindows("^詞彙選擇視窗$")[0]);
  ASSERT_TRUE(
      platform::test::RunDesktopTool("xdotool", {"windowmove", "--sync", window, "120", "90"})
          .has_value());
  PumpUntil([] { return false; }, 500);
  const platform::Rect moved = GetDictionInputWindow()->GetParent()->GetWindowRect();
  EXPECT_EQ(moved.left, 120) << "away from its first place, the top right corner";
  EXPECT_EQ(moved.top, 90);
  SwitchDictionInput(false);
  std::int16_t x = -1, y = -1;
  EXPECT_TRUE(GetSettingInt("DictionInput", "MainX", x));
  EXPECT_TRUE(GetSettingInt("DictionInput", "MainY", y));
  EXPECT_EQ(x, moved.left);
  EXPECT_EQ(y, moved.top);
  SwitchDictionInput(true);
  PumpUntil([] { return false; }, 500);
  const platform::Rect reopened = GetDictionInputWindow()->GetParent()->GetWindowRect();
  EXPECT_EQ(reopened.left, moved.left);
  EXPECT_EQ(reopened.top, moved.top);
  EXPECT_EQ(reopened.right - reopened.left, moved.right - moved.left);
  EXPECT_EQ(reopened.bottom - reopened.top, moved.bottom - moved.top);
}

}  // namespace
}  // namespace editor_test
