// The printed file name of a form, for each choice of the two settings, with and without a path.
#include "formeditor/PrintedFileName.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintedFileNameTest, TheTwoSettingsChooseTheText) {
  struct Case {
    const char* path;
    PrintedFileNameChoice choice;
    const char* printed;
  } cases[] = {
      {"/forms/a.qrn", {true, true}, "/forms/a.qrn"},
      {"/forms/a.qrn", {true, false}, "a.qrn"},  // its own name without the directory
      {"", {true, false}, ""},                   // untitled: the (empty) path as it is
      {"/forms/a.qrn", {false, true}, "/forms/Letter"},
      {"/forms/a.qrn", {false, false}, "Letter"},  // both off: the name shown
      {"", {false, true}, "Letter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + (c.choice.externName ? " extern" : "") +
                 (c.choice.withPath ? " path" : ""));
    EXPECT_EQ(PrintedFileName(c.path, "Letter", c.choice), c.printed);
  }
}

}  // namespace
