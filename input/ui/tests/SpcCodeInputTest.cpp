// The footnote code keypad: the number the keys and the edit keep, the glyphs the ten
// buttons show for it, the code a glyph button returns, and a press released outside a
// button that sends nothing.
#include "input/ui/SpcCodeInput.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "input/FootnoteKeypad.h"
#include "input/ui/FootnoteGlyphButton.h"
#include "platform/draw/tests/GoldenPicture.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowSnapshot.h"
#include "render/FontTables.h"
#include "testsupport/TempDir.h"
#include "testsupport/render/FontTestSupport.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace {

using dialogtest::Click;
using platform::TDialog;

std::intptr_t At(int x, int y) {
  return static_cast<std::intptr_t>((y & 0xFFFF) << 16 | (x & 0xFFFF));
}

class SpcCodeInputTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogs({SpcCodeInput::IDD_SPC_CODE_INPUT});
    setenv("ZAVON_WINDIR", dir.path().c_str(), 1);
    ASSERT_TRUE(InitGraphicsFrom({ChineseFace("細明體"), WesternFace("Arial")}));
    ASSERT_GT(GetSystemFontHeight(), 3);
  }
  void TearDown() override { unsetenv("ZAVON_WINDIR"); }

  platform::test::TempDir dir;

  static SpcCodeInput& Keypad(TDialog& dialog) { return dynamic_cast<SpcCodeInput&>(dialog); }

  static std::vector<std::string> Glyphs(TDialog& dialog) {
    std::vector<std::string> glyphs;
    for (int i = 0; i < kKeypadGlyphCount; ++i) {
      glyphs.push_back(Keypad(dialog).GlyphButton(i)->GetWindowText());
    }
    return glyphs;
  }

  static std::vector<std::string> Expected(int convention, int display, int n) {
    std::vector<std::string> glyphs;
    for (int i = 0; i < kKeypadGlyphCount; ++i)
      glyphs.push_back(KeypadGlyph(convention, display, i, n));
    return glyphs;
  }

  // A press and release in the middle of glyph button `index`.
  static void ClickGlyph(TDialog& dialog, int index) {
    TSpecialButton* button = Keypad(dialog).GlyphButton(index);
    const platform::Rect r = button->GetClientRect();
    const std::intptr_t middle = At(r.right / 2, r.bottom / 2);
    button->SendMessage(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, middle);
    button->SendMessage(platform::WM_LBUTTONUP, 0, middle);
  }

  static void Keys(TDialog& dialog, const char* keys) {
    for (const char* key = keys; *key != '\0'; ++key) {
      Click(dialog, SpcCodeInput::IDC_DIGIT_0 + (*key - '0'));
    }
  }
};

TEST_F(SpcCodeInputTest, KeysKeepTheNumberAndTheGlyphsFollowIt) {
  struct Case {
    const char* keys;
    const char* number;
  } const cases[] = {{"100", "100"}, {"123", "23"}, {"7531", "31"}};
  std::vector<std::string> numbers;
  std::vector<std::string> emptyGlyphs, glyphsOf31;
  std::string caption, afterBack, afterClear;
  Drive([&](TDialog& dialog) {
    caption = dialog.GetWindowText();
    emptyGlyphs = Glyphs(dialog);
    for (const Case& c : cases) {
      Click(dialog, SpcCodeInput::IDC_CLEAR);
      Keys(dialog, c.keys);
      numbers.push_back(dialog.GetDlgItemText(SpcCodeInput::IDC_NUMBER));
    }
    glyphsOf31 = Glyphs(dialog);
    Click(dialog, SpcCodeInput::IDC_BACK);
    afterBack = dialog.GetDlgItemText(SpcCodeInput::IDC_NUMBER);
    // Typed into the edit: three digits other than 100 keep their last two.
    dialog.SetDlgItemText(SpcCodeInput::IDC_NUMBER, "456");
    afterClear = dialog.GetDlgItemText(SpcCodeInput::IDC_NUMBER);
    ClickGlyph(dialog, 1);
  });
  std::uint32_t code = 0;
  const bool chosen = RunSpcCodeInput(nullptr, 0, 1, 0, code);
  EXPECT_EQ(caption, "特用碼輸入視窗");
  EXPECT_EQ(numbers, (std::vector<std::string>{"100", "23", "31"}));
  EXPECT_EQ(emptyGlyphs, Expected(1, 0, 1));
  EXPECT_EQ(glyphsOf31, Expected(1, 0, 31));
  EXPECT_EQ(afterBack, "3");
  EXPECT_EQ(afterClear, "56");
  std::uint32_t expected = 0;
  ASSERT_EQ(chosen, KeypadResultCode(1, 1, 56, expected));
  if (chosen) {
    EXPECT_EQ(code, expected);
  }
}

TEST_F(SpcCodeInputTest, BlankGlyphsReturnNothingOrTheConventionsOwnCode) {
  // Convention 2 has no symbol for 11: ten blanks, and a click closes without a result.
  std::vector<std::string> glyphs;
  Drive([&](TDialog& dialog) {
    Keys(dialog, "11");
    glyphs = Glyphs(dialog);
    ClickGlyph(dialog, 0);
  });
  std::uint32_t code = 0;
  EXPECT_FALSE(RunSpcCodeInput(nullptr, 0, 2, 0, code));
  EXPECT_EQ(glyphs, std::vector<std::string>(10, "　"));

  // Convention 1 drawn in set 8: a symbol convention 11 cannot place is blank and still
  // returns its convention-1 code.
  int blankIndex = -1;
  int number = 0;
  for (int n = 1; n <= 100 && blankIndex < 0; ++n) {
    for (int i = 0; i < kKeypadGlyphCount && blankIndex < 0; ++i) {
      std::uint32_t placed = 0;
      if (KeypadGlyph(1, 8, i, n) == "　" && KeypadResultCode(1, i, n, placed)) {
        blankIndex = i;
        number = n;
      }
    }
  }
  ASSERT_GE(blankIndex, 0);
  std::string shown;
  Drive([&](TDialog& dialog) {
    dialog.SetDlgItemText(SpcCodeInput::IDC_NUMBER, std::to_string(number).c_str());
    shown = Glyphs(dialog)[static_cast<std::size_t>(blankIndex)];
    ClickGlyph(dialog, blankIndex);
  });
  ASSERT_TRUE(RunSpcCodeInput(nullptr, 0, 1, 8, code));
  EXPECT_EQ(shown, "　");
  std::uint32_t expected = 0;
  ASSERT_TRUE(KeypadResultCode(1, blankIndex, number, expected));
  EXPECT_EQ(code, expected);
}

TEST_F(SpcCodeInputTest, APressReleasedOutsideSendsNothing) {
  bool pressedInside = false, pressedOutside = true, releasedDrawn = true;
  bool stillOpen = false;
  Drive([&](TDialog& dialog) {
    TSpecialButton* button = Keypad(dialog).GlyphButton(0);
    const platform::Rect r = button->GetClientRect();
    EXPECT_GT(r.right, 3);
    EXPECT_GT(r.bottom, 3);
    EXPECT_TRUE(button->IsWindow());
    button->SendMessage(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, At(3, 3));
    pressedInside = button->IsDrawnPressed();
    button->SendMessage(platform::WM_MOUSEMOVE, platform::MK_LBUTTON, At(-20, 3));
    pressedOutside = button->IsDrawnPressed();
    button->SendMessage(platform::WM_LBUTTONUP, 0, At(-20, 3));
    releasedDrawn = button->IsDrawnPressed();
    stillOpen = dialog.IsWindowVisible();
    // Pressed and released inside: sent.
    button->SendMessage(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, At(3, 3));
    button->SendMessage(platform::WM_LBUTTONUP, 0, At(3, 3));
  });
  std::uint32_t code = 0;
  EXPECT_TRUE(RunSpcCodeInput(nullptr, 0, 1, 0, code));
  EXPECT_TRUE(pressedInside);
  EXPECT_FALSE(pressedOutside);
  EXPECT_FALSE(releasedDrawn);
  EXPECT_TRUE(stillOpen);
  std::uint32_t expected = 0;
  ASSERT_TRUE(KeypadResultCode(1, 0, 1, expected));
  EXPECT_EQ(code, expected);
}

// The keypad with the number 5 in convention 11, whose circled and parenthesised digits the
// installed fonts have: the glyph buttons beside the keys.
TEST_F(SpcCodeInputTest, GoldenPictureOfTheKeypad) {
  Drive([](TDialog& dialog) {
    Keys(dialog, "5");
    platform::test::ExpectGoldenPng(
        [&dialog](const std::string& path) {
          return platform::SaveWindowSnapshot(dialog, path.c_str());
        },
        std::string(ZV_SOURCE_DIR) + "/input/ui/tests/data", "footnote_keypad.png");
    dialog.CloseWindow(platform::IDCANCEL);
  });
  std::uint32_t code = 0;
  EXPECT_FALSE(RunSpcCodeInput(nullptr, 0, 11, 0, code));
}

}  // namespace
