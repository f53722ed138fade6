// Document management answers "none": nothing is active and every wrapper fails with its
// outputs untouched.
#include "dispatch/Odma.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

// InitOdma runs first, so the test shows that even an initialised layer finds no library and is
// not active. The buffers, mode and flag start with recognisable values so that a write by a
// wrapper shows up afterwards.
TEST(OdmaTest, EveryWrapperAnswersNone) {
  InitOdma(0);
  EXPECT_FALSE(FindOdmaLibrary());
  EXPECT_FALSE(IsOdmaActive());
  char id[81] = "id-untouched";
  char path[257] = "path-untouched";
  int mode = 7;
  bool appSelects = true;
  const std::function<bool()> wrappers[] = {
      [&] { return OdmaSelectDoc(nullptr, id, &mode, &appSelects); },
      [&] { return OdmaOpenDoc("doc", path); },
      [&] { return OdmaSaveDoc("doc", id); },
      [&] { return OdmaCloseDoc("doc"); },
      [&] { return OdmaNewQelDoc(id, path); },
      [&] { return OdmaNewQrnDoc(id, path); },
      [&] { return OdmaSaveAsQel("doc", id); },
      [&] { return OdmaSaveAsQrn("doc", id); },
      [&] { return OdmaGetDocInfo("doc", 1, path); },
      [&] { return OdmaSetDocInfo("doc", 1, "x") != 0; },
  };
  // The lambdas share id and path, so one check after the loop covers them all. OdmaSetDocInfo's
  // result is compared with 0 in its lambda, so that 0 counts as failure like the others' false.
  for (const auto& wrapper : wrappers) EXPECT_FALSE(wrapper());
  EXPECT_STREQ("id-untouched", id);
  EXPECT_STREQ("path-untouched", path);
  EXPECT_EQ(7, mode);
  EXPECT_TRUE(appSelects);
  ShutdownOdma();
  EXPECT_FALSE(IsOdmaActive());
}

}  // namespace
