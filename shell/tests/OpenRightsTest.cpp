// The rule of rights for opening windows: batch requests and the "/E" and "/ED" switches.
#include <gtest/gtest.h>

#include "shell/OpenRights.h"
#include "testsupport/Big5Print.h"

namespace {

constexpr std::int32_t kNone = kNotSignedIn;
constexpr std::int32_t kEdit = RIGHTS_EDITING;
constexpr std::int32_t kAdmin = RIGHTS_ADMINISTRATION;
constexpr std::int32_t kQuery = RIGHTS_QUERY;
constexpr std::int32_t kPrint = RIGHTS_QUERY_AND_PRINT;

TEST(OpenRights, EachRequestModeAgainstEachSignIn) {
  // Allowed for: nobody signed in, editing, administration, query only, query and print.
  struct Case {
    std::int32_t mode;
    bool autoSave;
    bool allowed[5];
  };
  const Case cases[] = {
      {2, false, {true, true, true, true, true}},    // read-only choice
      {3, false, {true, true, true, true, true}},    // read-only
      {4, false, {false, true, true, false, true}},  // print and close
      {5, false, {false, true, true, false, true}},
      {0, false, {false, true, true, false, false}},  // editing
      {6, false, {false, true, true, false, false}},  // set up and close
      {8, false, {false, true, true, false, false}},  // hand-over to the caller
      {9, false, {false, true, true, false, false}},
      {2, true, {false, true, true, false, false}},  // a window that saves on its own
      {3, true, {false, true, true, false, false}},
      {4, true, {false, true, true, false, false}},
      {1, false, {false, true, true, false, false}},  // any other mode edits
      {7, false, {false, true, true, false, false}},
  };
  const std::int32_t signIns[] = {kNone, kEdit, kAdmin, kQuery, kPrint};
  for (const Case& c : cases) {
    for (int s = 0; s < 5; ++s) {
      const char* refusal = CheckRequestRights(c.mode, c.autoSave, signIns[s]);
      EXPECT_EQ(refusal == nullptr, c.allowed[s])
          << "mode " << c.mode << (c.autoSave ? " AUTO_SAVE" : "") << ", rights " << signIns[s];
      if (refusal != nullptr) {
        EXPECT_EQ(Big5(refusal), Big5("使用者權限不足"));
      }
    }
  }
  EXPECT_EQ(RefusedRequestExitCode, 1);
}

TEST(OpenRights, UnknownRightsGiveNothing) {
  for (const std::int32_t rights : {7, 4, -2, 100}) {
    EXPECT_TRUE(RightsAllow(rights, ModeNeed::kNothing)) << rights;
    EXPECT_FALSE(RightsAllow(rights, ModeNeed::kPrinting)) << rights;
    EXPECT_FALSE(RightsAllow(rights, ModeNeed::kEditing)) << rights;
  }
}

TEST(OpenRights, TheSwitchesOpenReadOnlyWhenTheSignInIsCancelledOrTooWeak) {
  struct Case {
    std::int32_t wanted;  // 0 for "/E", 5 for "/ED"
    std::int32_t rights;
    std::int32_t mode;
  };
  const Case cases[] = {
      {0, kEdit, 0}, {0, kAdmin, 0}, {0, kPrint, 3}, {0, kQuery, 3}, {0, kNone, 3},
      {5, kEdit, 5}, {5, kAdmin, 5}, {5, kPrint, 5}, {5, kQuery, 3}, {5, kNone, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SwitchOpenMode(c.wanted, c.rights), c.mode)
        << "wanted " << c.wanted << ", rights " << c.rights;
}

}  // namespace
