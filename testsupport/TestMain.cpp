// The main of every test program: GoogleTest, with the program state reset before each test.
#include <gtest/gtest.h>

#include "testsupport/StateResetListener.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::StateResetListener);
  return RUN_ALL_TESTS();
}
