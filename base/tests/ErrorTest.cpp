// Tests of the deferred error slot, the message table and the warning box.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/Error.h"
#include "platform/MessageBox.h"
#include "testsupport/Big5Print.h"
#include "testsupport/NothrowFailure.h"

namespace {

// Holds what the hook saw on its latest call and how many calls there were. The strings are copies
// because the hook receives views, which need not outlive the call.
struct ShownBox {
  int calls = 0;
  std::string text;
  std::string caption;
  unsigned style = 0;
};

class ErrorTest : public ::testing::Test {
 protected:
  // The reset drops whatever an earlier test left behind, and ClearError then creates the slot
  // again. Without that second call posts would be dropped, as NothingIsPostedBeforeTheSlotExists
  // shows.
  void SetUp() override {
    ResetErrorSlot();
    ClearError();
    // The hook captures this fixture, so it must not stay installed after the test ends; TearDown
    // puts the previous one back.
    previousHook = platform::SetMessageBoxHook(
        [this](std::string_view text, std::string_view caption, unsigned style) {
          ++shown.calls;
          shown.text = text;
          shown.caption = caption;
          shown.style = style;
          return platform::IDOK;
        });
  }
  void TearDown() override {
    platform::SetMessageBoxHook(previousHook);
    ResetErrorSlot();
  }

  ShownBox shown;
  platform::MessageBoxHook previousHook;
};

TEST_F(ErrorTest, OnlyTheFirstPostedErrorSurvives) {
  EXPECT_FALSE(HasError());
  PostError(ERR_OPEN_FILE, "a.qel");
  PostError(ERR_WRITE);
  PostErrorText("later");
  EXPECT_TRUE(HasError());
  EXPECT_EQ(Big5(GetErrorText()), Big5("無法開啟檔案：\na.qel"));

  // The Set functions replace a pending error, while the Post functions above gave way to the
  // first one.
  SetErrorText("replaced");
  EXPECT_STREQ(GetErrorText(), "replaced");
  // This code's message has no place for an argument, so "ignored" does not appear in the text.
  SetErrorCode(ERR_DISK_FULL, "ignored");
  EXPECT_EQ(Big5(GetErrorText()), Big5("磁碟空間已滿"));
  ClearError();
  EXPECT_FALSE(HasError());
  PostErrorText("text");
  EXPECT_STREQ(GetErrorText(), "text");
}

TEST_F(ErrorTest, EmptyMessagesLeaveNoErrorPending) {
  // None of these codes yields a text, in the table's range or outside it. The result is an empty
  // string, not null, and posting it does not count as an error.
  for (int code : {20, 31, 32, 34, 99, -1}) {
    PostError(code, "x");
    EXPECT_FALSE(HasError()) << code;
    EXPECT_STREQ(ErrorMessage(code, "x"), "") << code;
  }
}

TEST_F(ErrorTest, NothingIsPostedBeforeTheSlotExists) {
  ResetErrorSlot();
  PostError(ERR_NO_MEMORY);
  SetErrorText("x");
  EXPECT_FALSE(HasError());
  EXPECT_STREQ(GetErrorText(), "");
  EXPECT_FALSE(ShowError());
  EXPECT_EQ(shown.calls, 0);
}

TEST_F(ErrorTest, SlotThatCannotBeCreatedDropsPosts) {
  ResetErrorSlot();
  {
    // Limited to this block, so allocation works again for the post below. That post is still
    // dropped, because PostError does not create the slot itself.
    NothrowFailure failure;
    ClearError();
    EXPECT_STREQ(ErrorMessage(ERR_OPEN_FILE, "a"), "");  // no message buffer either
    // A message without an argument needs no buffer, so the out-of-memory text is available even
    // now.
    EXPECT_EQ(Big5(ErrorMessage(ERR_NO_MEMORY)), Big5("記憶體不夠"));
  }
  PostError(ERR_NO_MEMORY);
  EXPECT_FALSE(HasError());
}

TEST_F(ErrorTest, MessagesPlaceTheArgumentAsTheTableSays) {
  // A null argument and an empty one differ: for ERR_OPEN_FILE null drops the colon and line
  // break, while "" keeps them. ERR_ASK_OVERWRITE keeps its brackets even for null.
  struct Case {
    int code;
    const char* argument;
    const char* text;
  } const cases[] = {
      {ERR_UNKNOWN, "x", "不知名的錯誤"},
      {ERR_NO_MEMORY, "x", "記憶體不夠"},
      {ERR_OPEN_FILE, nullptr, "無法開啟檔案"},
      {ERR_OPEN_FILE, "", "無法開啟檔案：\n"},
      {ERR_FILE_NOT_FOUND, "C:\\A.QEL", "找不到指定的檔案：\nC:\\A.QEL"},
      {ERR_BAD_FORMAT, "圖形", "圖形資料格式不正確"},
      {ERR_BAD_DATA, "文字", "文字資料不正確"},
      {ERR_BAD_DATA, nullptr, "資料不正確"},
      {ERR_CHECKSUM, "表頭", "表頭檢查碼不正確"},
      {ERR_ATTENTION, "x", "注意"},
      {ERR_ASK_OVERWRITE, "a.qel", "檔案：<a.qel>已存在，\n是否將之覆蓋？"},
      {ERR_ASK_OVERWRITE, nullptr, "檔案：<>已存在，\n是否將之覆蓋？"},
      {ERR_BAD_DIRECTORY, "d", "不合法的目錄：\nd"},
      {ERR_BAD_FILENAME, "a?b",
       "不合法的檔名\n檔名中不可包含下列字元\n\\/:*?\"<>：\na?b"},
      {ERR_CLIP_FORMAT, nullptr, "剪貼簿中沒有支援的資料格式"},
      {ERR_NEWER_VERSION, nullptr, "新版格式，\n請先更新本軟體後才能讀取"},
      {ERR_NO_ATTACHMENT, "附件.doc", "找不到指定的附件檔案：\n附件.doc"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Big5(ErrorMessage(c.code, c.argument)), Big5(c.text)) << c.code;
  // Code 23's last line lists eight characters.
  EXPECT_EQ(std::string(ErrorMessage(ERR_BAD_FILENAME)).substr(
                std::string(ErrorMessage(ERR_BAD_FILENAME)).rfind('\n') + 1),
            "\\/:*?\"<>");
}

TEST_F(ErrorTest, ComposingFromAnEarlierMessageIsSafe) {
  // The pointer is passed on without a copy, so the second call must not destroy its argument
  // while it builds the longer text.
  const char* inner = ErrorMessage(ERR_BAD_DATA, "文字");
  EXPECT_EQ(Big5(ErrorMessage(ERR_READ, inner)), Big5("無法讀取資料：\n文字資料不正確"));
  PostErrorText(GetErrorText());  // storing the slot's own text into itself
  SetErrorText(GetErrorText());
  EXPECT_STREQ(GetErrorText(), "");
}

// The prefix "無法開啟檔案：\n" is 15 bytes; the texts are cut to 275 bytes, never inside a
// character.
TEST_F(ErrorTest, LongTextsAreCutTo275BytesOnCharacterBoundaries) {
  const std::string ascii(300, 'n');
  // 15 bytes of prefix leave room for 260 of the 300 letters.
  PostError(ERR_OPEN_FILE, ascii.c_str());
  EXPECT_EQ(std::string(GetErrorText()).size(), 275u);

  // Grows from 1 byte in steps of 2 and stops at 301, so characters start at odd offsets.
  std::string chinese = "x";
  while (chinese.size() < 300) chinese += "中";
  const std::string composed = ErrorMessage(ERR_OPEN_FILE, chinese.c_str());
  EXPECT_EQ(composed.size(), 274u);  // the character at 274..275 does not fit
  EXPECT_EQ(composed.substr(272), "中");

  // Here the argument comes first, so the cut falls inside it and the table's own words are lost.
  const std::string front = ErrorMessage(ERR_BAD_DATA, chinese.c_str());
  EXPECT_EQ(front.size(), 275u);  // "x" and 137 characters
  EXPECT_EQ(front.substr(273), "中");

  // Seven bytes precede the argument, leaving 268: "x" and 133 characters fit, and the closing
  // question is cut off.
  const std::string question = ErrorMessage(ERR_ASK_OVERWRITE, chinese.c_str());
  EXPECT_LE(question.size(), 275u);
  EXPECT_EQ(question.substr(question.size() - 2), "中");

  // The error posted at the start is still pending and would win over the next post.
  ClearError();
  PostErrorText(chinese.c_str());
  EXPECT_EQ(std::string(GetErrorText()).size(), 275u);
  SetErrorText(chinese.c_str() + 1);  // now every character straddles nothing: 274 bytes
  EXPECT_EQ(std::string(GetErrorText()).size(), 274u);
}

TEST_F(ErrorTest, ShowErrorShowsThePendingTextOnceInAWarningBox) {
  EXPECT_FALSE(ShowError());
  EXPECT_EQ(shown.calls, 0);

  PostError(ERR_BAD_DATA, "文字");
  // Showing the error also empties the slot, so the second ShowError below returns false and opens
  // no box.
  EXPECT_TRUE(ShowError());
  EXPECT_EQ(shown.calls, 1);
  EXPECT_EQ(Big5(shown.text), Big5("文字資料不正確"));
  EXPECT_EQ(Big5(shown.caption), Big5("注意"));
  EXPECT_EQ(shown.style, platform::MB_OK | platform::MB_ICONWARNING | platform::MB_TASKMODAL);
  EXPECT_FALSE(HasError());
  EXPECT_FALSE(ShowError());
  EXPECT_EQ(shown.calls, 1);
}

TEST_F(ErrorTest, WarningBoxReturnsTheAnswer) {
  // Replaces the fixture's hook for this test; TearDown still restores the one saved in SetUp.
  platform::SetMessageBoxHook([](std::string_view, std::string_view, unsigned) {
    return platform::IDCANCEL;
  });
  EXPECT_EQ(WarningBox("x"), platform::IDCANCEL);
  EXPECT_EQ(WarningBox(nullptr), platform::IDCANCEL);
}

}  // namespace
