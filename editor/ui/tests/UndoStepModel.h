// What a view's undo stack should hold while random sequences of steps run: the bytes before
// and after each step, newest last, and the bytes a redo brings back. The document view's and
// the form view's sequence tests replay their steps against it.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "testsupport/base/StreamTestSupport.h"

namespace editor_test {

struct StepModel {
  struct Step {
    std::string before;
    std::string after;
  };
  std::vector<Step> steps;
  std::optional<std::string> redo;
  bool runOpen = false;  ///< the last step was typing, which the next letter may go on
  std::size_t levels = 0;

  /// A step recorded: the oldest beyond the levels goes, and so does the redo.
  void Push(const std::string& before, const std::string& after) {
    steps.push_back({before, after});
    if (steps.size() > levels) steps.erase(steps.begin());
    redo.reset();
  }
  /// An undo ran from `before` to `after`: the bytes before the newest step, which goes, and
  /// the redo brings back `before`. True when there was a step to take back.
  bool Undone(const std::string& before, const std::string& after) {
    if (steps.empty()) {
      EXPECT_TRUE(SameBytes(after, before)) << "nothing to undo";
      return false;
    }
    EXPECT_TRUE(SameBytes(after, steps.back().before));
    steps.pop_back();
    redo = before;
    return true;
  }
  /// A redo ran: the bytes before the last undo, and no step left. True when there was one.
  bool Redone(const std::string& before, const std::string& after) {
    if (!redo) {
      EXPECT_TRUE(SameBytes(after, before)) << "nothing to redo";
      return false;
    }
    EXPECT_TRUE(SameBytes(after, *redo));
    redo.reset();
    steps.clear();
    return true;
  }
};

/// `count` actions drawn by `random` from `actions`, each handed to `check`; the first
/// failure ends the run, naming the actions that led to it.
template <class Action, class Check>
void RunRandomSteps(const std::vector<Action>& actions, std::mt19937& random, int count,
                    Check check) {
  std::string history;
  for (int step = 0; step < count; ++step) {
    const Action& action = actions[random() % actions.size()];
    SCOPED_TRACE(std::to_string(step) + ": " + action.name);
    check(action);
    history += std::string(action.name) + ", ";
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << "after " << history;
      return;
    }
  }
}

}  // namespace editor_test
