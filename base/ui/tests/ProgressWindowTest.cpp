// The message and progress windows of long operations: their text and cancel flag, Cancel
// and Enter, an operation that pumps messages and stops on the flag, and the bar's painting.
#include <memory>
#include <string>

#include "base/ui/MessageWindow.h"
#include "base/ui/PercentageBox.h"
#include "base/ui/PercentageWindow.h"
#include "base/ui/PumpMessages.h"
#include "base/ui/tests/PromptFixture.h"
#include "platform/Clock.h"
#include "platform/ui/BackingStore.h"
#include "platform/ui/TWindow.h"

namespace prompttest {
namespace {

using platform::TMessage;

TEST_F(PromptTest, AMessageWindowShowsItsTextAndCancelSetsTheFlag) {
  bool cancel = true;
  std::unique_ptr<MessageWindow> window(
      OpenMessageWindow("列印", nullptr, "正在列印第 1 頁", &cancel));
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(cancel);  // cleared when opened
  EXPECT_TRUE(window->IsWindowVisible());
  EXPECT_EQ(window->GetWindowText(), "列印");
  EXPECT_EQ(window->GetDlgItemText(MessageWindow::IDC_MESSAGE_TEXT), "正在列印第 1 頁");

  const std::string chars(400, '\xA4');  // 200 two-byte characters
  window->SetText(chars.c_str());
  EXPECT_EQ(window->GetText().size(), 254u);  // 255 bytes would split a character
  EXPECT_EQ(window->GetDlgItemText(MessageWindow::IDC_MESSAGE_TEXT), window->GetText());
  window->SetText(nullptr);
  EXPECT_EQ(window->GetDlgItemText(MessageWindow::IDC_MESSAGE_TEXT), "");

  Click(*window, platform::IDCANCEL);
  EXPECT_TRUE(cancel);
  EXPECT_FALSE(window->IsWindow());  // gone; the object stays for the caller

  std::unique_ptr<MessageWindow> untitled(OpenMessageWindow(nullptr, nullptr, "x", nullptr));
  ASSERT_NE(untitled, nullptr);
  EXPECT_EQ(untitled->GetWindowText(), "訊息顯示");
  Click(*untitled, platform::IDCANCEL);  // no flag to set
  EXPECT_FALSE(untitled->IsWindow());
}

TEST_F(PromptTest, EnterInAProgressWindowCancelsLikeTheButton) {
  bool cancel = false;
  std::unique_ptr<PercentageWindow> window(
      OpenPercentageWindow(nullptr, nullptr, "轉換中", &cancel));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetWindowText(), "訊息顯示");
  EXPECT_EQ(window->GetDlgItemText(PercentageWindow::IDC_PERCENTAGE_TEXT), "轉換中");
  window->RouteCommand(platform::IDOK);
  EXPECT_TRUE(cancel);
  EXPECT_FALSE(window->IsWindow());
}

// The user, as a timer of another window: clicks Cancel of the progress window when due.
class ImpatientUser : public platform::TWindow {
 public:
  ImpatientUser(platform::TWindow* target) : platform::TWindow(nullptr, "user") {
    Attr.Style = platform::WS_POPUP;
    Responses.AddMessage(platform::WM_TIMER, [this, target](const TMessage&) {
      KillTimer(1);
      Click(*target, platform::IDCANCEL);
    });
  }
};

TEST_F(PromptTest, AnOperationThatPumpsMessagesSeesTheCancelFlag) {
  platform::SetTestClock(platform::DateTime{2026, 1, 5, 9, 0, 0, 0, 0});
  bool cancel = false;
  std::unique_ptr<PercentageWindow> window(
      OpenPercentageWindow(nullptr, nullptr, "上傳中", &cancel));
  ASSERT_NE(window, nullptr);
  ImpatientUser user(window.get());
  ASSERT_TRUE(user.Create());
  ASSERT_TRUE(user.SetTimer(1, 250));

  int step = 0;
  for (; step < 100 && !cancel; ++step) {  // the operation, one step per 100 ms
    window->SetPercent(step);
    platform::AdvanceTestClock(100);
    PumpMessages();
  }
  platform::ResetTestClock();
  EXPECT_TRUE(cancel);
  EXPECT_EQ(step, 3);
  EXPECT_FALSE(window->IsWindow());  // the operation does not close it again
  window->SetPercent(50);            // nor does a late update reach a window that is gone
  window->SetText("done");
}

// A bar that counts its paintings.
class CountingBox : public PercentageBox {
 public:
  using PercentageBox::PercentageBox;
  void Paint(platform::DrawDevice& dc, bool erase, const platform::Rect& rect) override {
    ++paintings;
    PercentageBox::Paint(dc, erase, rect);
  }
  int paintings = 0;
};

TEST_F(PromptTest, TheBarIsBlueUpToThePercentageAndWhiteAfter) {
  platform::TDialog dialog(nullptr, PercentageWindow::IDD_PERCENTAGE_WINDOW);
  auto* bar = new CountingBox(&dialog, PercentageWindow::IDC_PERCENTAGE_BAR);
  ASSERT_TRUE(dialog.Create());
  bar->UpdateWindow();
  const platform::Rect client = bar->GetClientRect();
  const int w = client.right;
  const int h = client.bottom;
  ASSERT_GT(w, 100);
  ASSERT_GT(h, 4);
  const auto pixel = [&](int x) { return bar->GetBackingStore()->GetPixel(x, h / 2); };
  constexpr platform::Colour kBlue = 0xFF0000, kWhite = 0xFFFFFF, kBlack = 0x000000;

  struct Case {
    int value;
    int shown;
  };
  for (const Case c : {Case{150, 100}, Case{-5, 0}, Case{25, 25}}) {
    SCOPED_TRACE(c.value);
    bar->SetPercent(c.value);
    const int end = (w - 2) * c.shown / 100;  // the last blue pixel, left of the text
    EXPECT_EQ(pixel(0), kBlack);
    EXPECT_EQ(pixel(w - 1), kBlack);
    EXPECT_EQ(bar->GetBackingStore()->GetPixel(w / 2, 0), kBlack);
    EXPECT_EQ(pixel(1), c.shown > 0 ? kBlue : kWhite);
    EXPECT_EQ(pixel(w - 2), c.shown == 100 ? kBlue : kWhite);
    if (c.shown == 25) {
      EXPECT_EQ(pixel(end), kBlue);
      EXPECT_EQ(pixel(end + 1), kWhite);
    }
  }
  const int paintings = bar->paintings;
  bar->SetPercent(25);  // the same value: no painting
  bar->SetPercent(200);
  bar->SetPercent(100);
  EXPECT_EQ(bar->paintings, paintings + 1);
}

}  // namespace
}  // namespace prompttest
