// The signature-image request: the line grammar, the four keys of one image with their
// defaults, and when a placed image file may be deleted.
#include "editor/SignImageRequest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test feeds a table of rows to one free function and compares the result. Nothing touches
// the disk: request lines are plain strings, and the facts about a file come as two flags and
// three directory names. A row in the first table fixes how a line splits: leading blanks go, the
// key is upper-cased and ends at a blank or an equals sign, and the run of blanks and equals signs
// behind it is skipped. What follows is kept as it is, so "KEY=a=b" gives "a=b" and a trailing
// blank stays.
TEST(SignImageRequest, RequestLines) {
  struct Case {
    const char* line;
    RequestLine expected;
  };
  const Case cases[] = {
      {"SIGN_IMAGE0=/tmp/a.bmp", {"SIGN_IMAGE0", "/tmp/a.bmp"}},
      {"  sign_image0_pos = 2", {"SIGN_IMAGE0_POS", "2"}},
      {"\tKey==  =value with blanks ", {"KEY", "value with blanks "}},
      {"KEY value", {"KEY", "value"}},
      {"KEY", {"KEY", ""}},
      {"KEY=a=b", {"KEY", "a=b"}},
      {"=value", {"", "value"}},
      {"", {"", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ParseRequestLine(c.line), c.expected);
  }
}

TEST(SignImageRequest, TheKeysOfOneImage) {
  // SIGN_IMAGE10 must not answer for image 1, so the whole key has to match, not a prefix. The
  // order of an image's keys is free, and the first of two equal keys wins.
  const std::vector<std::string> lines = {
      "SIGN_IMAGE_NO=3",     "SIGN_IMAGE0=/in/a.bmp",     "SIGN_IMAGE0_POS=1",
      "SIGN_IMAGE0_ID=決行", "SIGN_IMAGE0_DPI=300",       "sign_image1 = /in/b.bmp",
      "SIGN_IMAGE1_POS=7",   "SIGN_IMAGE1_DPI=0",         "SIGN_IMAGE10=/in/wrong.bmp",
      "SIGN_IMAGE2_POS=2",   "SIGN_IMAGE2=/in/first.bmp", "SIGN_IMAGE2=/in/second.bmp",
  };
  struct Case {
    int n;
    int requestDpi;
    SignImageRequest expected;
  };
  // A DPI key that is present beats the request's even when it is too small: image 1 has 0, which
  // is raised to 1 and not replaced by 96.
  const Case cases[] = {
      {0, 96, {"/in/a.bmp", 1, "決行", 300}},
      {1, 96, {"/in/b.bmp", 0, "", 1}},       // unknown placement, DPI below 1
      {2, 96, {"/in/first.bmp", 2, "", 96}},  // no DPI of its own: the request's
      {2, 0, {"/in/first.bmp", 2, "", 1}},    // the request's below 1 as well
      {3, 200, {"", 0, "", 200}},             // not named: nothing to place
      {10, 96, {"/in/wrong.bmp", 0, "", 96}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("image " + std::to_string(c.n));
    EXPECT_EQ(FindSignImageRequest(lines, c.n, c.requestDpi), c.expected);
  }
}

// Deletion needs all of it: the image was placed, it is a regular file, and its directory equals
// one of the two hand-over directories exactly, so a subdirectory does not count.
TEST(SignImageRequest, OnlyAPlacedRegularFileFromTheHandOverDirectoriesIsDeleted) {
  struct Case {
    const char* name;
    SignImageFile file;
    bool deleted;
  };
  const Case cases[] = {
      {"in the parameter directory", {true, true, "/srv/req", "/srv/req", "/tmp/zv"}, true},
      {"in the temporary directory", {true, true, "/tmp/zv", "/srv/req", "/tmp/zv"}, true},
      {"not added", {false, true, "/srv/req", "/srv/req", "/tmp/zv"}, false},
      {"not a regular file", {true, false, "/srv/req", "/srv/req", "/tmp/zv"}, false},
      {"elsewhere", {true, true, "/home/clerk", "/srv/req", "/tmp/zv"}, false},
      {"below the parameter directory", {true, true, "/srv/req/sub", "/srv/req", "/tmp/zv"}, false},
      {"no directories known", {true, true, "", "", ""}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MayDeleteSignImage(c.file), c.deleted);
  }
}

}  // namespace
