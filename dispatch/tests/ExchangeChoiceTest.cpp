// The exchange settings made of the dialog's buttons and fields: each method with each class,
// the services as checked, and the posting class refused without a deadline, nothing kept.
#include "dispatch/ExchangeChoice.h"

#include <gtest/gtest.h>

#include <string>

namespace exchange_choice_test {

using Settings = QELFileData::ExchangeSettings;

Settings Before() {
  Settings settings;
  settings.category = 3;
  settings.exchangeClass = 2;
  settings.services = 31;
  settings.deadline = "old";
  settings.board = 2;
  settings.mailNotice = 1;
  return settings;
}

TEST(ExchangeChoiceTest, MakesTheSettingsOfEachChoice) {
  struct Case {
    ExchangeChoice choice;
    std::int32_t category, exchangeClass, services;
    const char* deadline;
    std::int32_t board, mailNotice;
  };
  const Case cases[] = {
      // Paper and fax clear class, services and deadline and keep the posting options.
      {{1, 2, 31, "d"}, 1, 0, 0, "", 2, 1},
      {{2, 1, 29, ""}, 2, 0, 0, "", 2, 1},
      {{0, -1, 0, ""}, 1, 0, 0, "", 2, 1},  // no method button: paper
      // Electronic exchange takes the class and the checked services.
      {{3, 0, 29, "d"}, 3, 0, 29, "", 2, 1},
      {{3, 1, 31, ""}, 3, 1, 31, "", 2, 1},
      {{3, -1, 29, ""}, 3, 0, 29, "", 2, 1},  // no class button: the first class
      // Posting takes the deadline and clears both posting options.
      {{3, 2, 29, "八十九年十二月三十一日"}, 3, 2, 29, "八十九年十二月三十一日", 0, 0},
  };
  for (const Case& c : cases) {
    Settings settings = Before();
    ASSERT_TRUE(ApplyExchangeChoice(c.choice, settings)) << c.choice.method;
    EXPECT_EQ(settings.category, c.category) << c.choice.method << "/" << c.choice.exchangeClass;
    EXPECT_EQ(settings.exchangeClass, c.exchangeClass) << c.choice.method;
    EXPECT_EQ(settings.services, c.services) << c.choice.method;
    EXPECT_EQ(settings.deadline, c.deadline) << c.choice.method;
    EXPECT_EQ(settings.board, c.board) << c.choice.method;
    EXPECT_EQ(settings.mailNotice, c.mailNotice) << c.choice.method;
  }
}

TEST(ExchangeChoiceTest, PostingWithoutDeadlineIsRefusedAndKeepsEverything) {
  Settings settings = Before();
  EXPECT_FALSE(ApplyExchangeChoice({3, 2, 29, ""}, settings));
  const Settings before = Before();
  EXPECT_EQ(settings.category, before.category);
  EXPECT_EQ(settings.exchangeClass, before.exchangeClass);
  EXPECT_EQ(settings.services, before.services);
  EXPECT_EQ(settings.deadline, before.deadline);
  EXPECT_EQ(settings.board, before.board);
}

TEST(ExchangeChoiceTest, CutsLongTextsOnACharacterBoundary) {
  const std::string wide(100, '\xA4');  // lead bytes pair into 50 characters
  EXPECT_EQ(CutExchangeText(wide).size(), 78u);
  EXPECT_EQ(CutExchangeText(std::string(100, 'a')).size(), 79u);
  EXPECT_EQ(CutExchangeText("short"), "short");
}

}  // namespace exchange_choice_test
