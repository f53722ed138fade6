// The one-line prompts of the dictionary editors' tests, answered from a script: each prompt
// takes the next answer, an empty answer cancels it.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "base/ui/StringInput.h"
#include "platform/ui/TDialog.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace prompttest {

/// Answers the prompt with the next answer, noting the text it offered when `shown` is given.
inline void AnswerPrompt(platform::TDialog& prompt, std::deque<std::string>& answers,
                         std::vector<std::string>* shown = nullptr) {
  ASSERT_FALSE(answers.empty()) << "an unexpected prompt";
  if (shown != nullptr) shown->push_back(prompt.GetDlgItemText(StringInput::IDC_TEXT));
  const std::string answer = answers.front();
  answers.pop_front();
  if (answer.empty()) return dialogtest::Click(prompt, platform::IDCANCEL);
  prompt.SetDlgItemText(StringInput::IDC_TEXT, answer.c_str());
  dialogtest::Click(prompt, platform::IDOK);
}

}  // namespace prompttest
