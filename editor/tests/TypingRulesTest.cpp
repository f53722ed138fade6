// The typing rules taken out of a view's settings: each rule from the setting of its name,
// none from a neighbour, and the defaults a view without settings types by.
#include "editor/TypingRules.h"

#include <gtest/gtest.h>

namespace typing_rules_test {

// A view's settings: the rules among other members, in another order.
struct Settings {
  int other = 7;
  bool autoShrink = false;
  bool extendFootnote = false;
  bool autoFootnote = false;
  bool autoAdjustBracket = false;
  bool delWordUndo = false;
  bool addWordUndo = false;
  bool peii = false;
};

using Field = bool Settings::*;
using Rule = bool TypingRules::*;

struct Case {
  const char* name;
  Field setting;
  Rule rule;
};

const Case kCases[] = {
    {"peii", &Settings::peii, &TypingRules::peii},
    {"addWordUndo", &Settings::addWordUndo, &TypingRules::addWordUndo},
    {"delWordUndo", &Settings::delWordUndo, &TypingRules::delWordUndo},
    {"autoAdjustBracket", &Settings::autoAdjustBracket, &TypingRules::autoAdjustBracket},
    {"autoFootnote", &Settings::autoFootnote, &TypingRules::autoFootnote},
    {"extendFootnote", &Settings::extendFootnote, &TypingRules::extendFootnote},
    {"autoShrink", &Settings::autoShrink, &TypingRules::autoShrink},
};

// One setting on at a time: its rule alone is on.
TEST(TypingRulesTest, EachRuleComesFromTheSettingOfItsName) {
  for (const Case& on : kCases) {
    Settings settings;
    settings.*on.setting = true;
    const TypingRules rules = TypingRulesOf(settings);
    for (const Case& each : kCases)
      EXPECT_EQ(rules.*each.rule, each.rule == on.rule) << on.name << " on, " << each.name;
  }
}

TEST(TypingRulesTest, DefaultsKeepBracketsAndItemNumbersInOrder) {
  const TypingRules rules;
  EXPECT_TRUE(rules.autoAdjustBracket);
  EXPECT_TRUE(rules.autoFootnote);
  EXPECT_FALSE(rules.peii || rules.addWordUndo || rules.delWordUndo || rules.extendFootnote ||
               rules.autoShrink);
}

}  // namespace typing_rules_test
