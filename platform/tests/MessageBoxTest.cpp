// Tests of the message-box road: a hook sees the text, caption and style and gives the
// answer; the default hook writes to standard error and answers with the default button, the
// unattended one writes there too and refuses.
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

namespace platform {
namespace {

class MessageBoxTest : public ::testing::Test {
 protected:
  void TearDown() override { SetMessageBoxHook(nullptr); }
};

struct Shown {
  std::string text;
  std::string caption;
  unsigned style = 0;
  int calls = 0;
};

TEST_F(MessageBoxTest, AHookCapturesTextCaptionAndStyle) {
  Shown shown;
  SetMessageBoxHook([&shown](std::string_view text, std::string_view caption, unsigned style) {
    shown.text = text;
    shown.caption = caption;
    shown.style = style;
    ++shown.calls;
    return static_cast<int>(IDNO);
  });
  // Big5 bytes pass through untouched: <xu> (B3 5C) and <zhong> (A4 A4).
  const int answer = ShowMessageBox("\xB3\x5C\xA4\xA4?", "Caption",
                                    MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
  EXPECT_EQ(answer, IDNO);
  EXPECT_EQ(shown.calls, 1);
  EXPECT_EQ(shown.text, "\xB3\x5C\xA4\xA4?");
  EXPECT_EQ(shown.caption, "Caption");
  EXPECT_EQ(shown.style, static_cast<unsigned>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
}

TEST_F(MessageBoxTest, SetReturnsThePreviousHook) {
  int firstCalls = 0;
  int secondCalls = 0;
  const MessageBoxHook none =
      SetMessageBoxHook([&firstCalls](std::string_view, std::string_view, unsigned) {
        ++firstCalls;
        return 1;
      });
  EXPECT_FALSE(none);  // the default is no hook
  MessageBoxHook first =
      SetMessageBoxHook([&secondCalls](std::string_view, std::string_view, unsigned) {
        ++secondCalls;
        return 2;
      });
  ASSERT_TRUE(first);
  EXPECT_EQ(ShowMessageBox("t", "c", MB_OK), 2);
  EXPECT_EQ(secondCalls, 1);

  // Putting the first back restores it; the one replaced comes back to the caller.
  MessageBoxHook second = SetMessageBoxHook(std::move(first));
  ASSERT_TRUE(second);
  EXPECT_EQ(ShowMessageBox("t", "c", MB_OK), 1);
  EXPECT_EQ(firstCalls, 1);
  EXPECT_EQ(secondCalls, 1);
}

TEST_F(MessageBoxTest, AnEmptyHookRestoresTheDefault) {
  int calls = 0;
  SetMessageBoxHook([&calls](std::string_view, std::string_view, unsigned) {
    ++calls;
    return static_cast<int>(IDCANCEL);
  });
  SetMessageBoxHook(nullptr);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(ShowMessageBox("text", "caption", MB_OKCANCEL), IDOK);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(calls, 0);
}

TEST_F(MessageBoxTest, TheDefaultWritesCaptionAndTextAsUtf8) {
  ::testing::internal::CaptureStderr();
  ShowMessageBox("\xA4\xA4\xA4\xE5 text", "\xB3\x5C caption", MB_OK | MB_ICONWARNING);
  const std::string written = ::testing::internal::GetCapturedStderr();
  // <xu> caption: <zhong><wen> text
  EXPECT_EQ(written, "\xE8\xA8\xB1 caption: \xE4\xB8\xAD\xE6\x96\x87 text\n");
}

// With nobody at the screen every box is a line on standard error and every question is
// refused, whichever button is the default.
TEST_F(MessageBoxTest, UnattendedEveryBoxIsALineOnStandardErrorAndEveryQuestionIsRefused) {
  struct Case {
    unsigned style;
    int answer;
  };
  const Case cases[] = {
      {MB_OK | MB_ICONWARNING, IDOK},     {MB_OKCANCEL, IDCANCEL},
      {MB_YESNO | MB_ICONQUESTION, IDNO}, {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
      {MB_YESNO | MB_DEFBUTTON2, IDNO},
  };
  SetMessageBoxHook(&AnswerUnattended);
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();
    const int answer = ShowMessageBox("\xA4\xA4\xA4\xE5 text?", "\xB3\x5C caption", c.style);
    const std::string line = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer, c.answer) << c.style;
    // <xu> caption: <zhong><wen> text?
    EXPECT_EQ(line, "\xE8\xA8\xB1 caption: \xE4\xB8\xAD\xE6\x96\x87 text?\n") << c.style;
  }
}

// The default answers with the button that MB_DEFBUTTON* marks as the default.
struct DefaultCase {
  unsigned style;
  int answer;
};

void PrintTo(const DefaultCase& c, std::ostream* os) {
  *os << "style 0x" << std::hex << c.style << std::dec << " -> " << c.answer;
}

class DefaultAnswerTest : public ::testing::TestWithParam<DefaultCase> {
 protected:
  void SetUp() override { SetMessageBoxHook(nullptr); }
};

TEST_P(DefaultAnswerTest, AnswersWithTheDefaultButton) {
  ::testing::internal::CaptureStderr();
  const int answer = ShowMessageBox("text", "caption", GetParam().style);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(answer, GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, DefaultAnswerTest,
    ::testing::Values(DefaultCase{MB_OK, IDOK},
                      DefaultCase{MB_OK | MB_ICONHAND | MB_TASKMODAL, IDOK},
                      DefaultCase{MB_OKCANCEL, IDOK},
                      DefaultCase{MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
                      DefaultCase{MB_YESNO, IDYES},
                      DefaultCase{MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, IDNO},
                      DefaultCase{MB_YESNOCANCEL, IDYES},
                      DefaultCase{MB_YESNOCANCEL | MB_DEFBUTTON2, IDNO},
                      DefaultCase{MB_YESNOCANCEL | MB_DEFBUTTON3 | MB_ICONWARNING, IDCANCEL}),
    [](const ::testing::TestParamInfo<DefaultCase>& info) {
      return "Style" + std::to_string(info.param.style);
    });

}  // namespace
}  // namespace platform
