// The fixture of the image dialog tests: the selector fixture (a private Windows directory,
// warning boxes captured) with the file selector and the resolution dialog registered, and a
// program directory whose conversion program lists its own formats.
#pragma once

#include <string>
#include <vector>

#include "base/ui/tests/SelectorFixture.h"
#include "platform/ui/FileDialog.h"
#include "render/ImageFormats.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/base/StreamTestSupport.h"

namespace imagedialogtest {

using dialogtest::Click;

// The cursor shapes a test's dialog asked for, in order (RecordShape is the cursor hook).
inline std::vector<int> cursorShapes;

inline void RecordShape(int shape) { cursorShapes.push_back(shape); }

class ImageDialogTest : public selectortest::SelectorTest {
 protected:
  void SetUp() override {
    SelectorTest::SetUp();
    RegisterDialogs({115});
    LoadImageFormats(nullptr);
  }

  void TearDown() override {
    platform::FileDialog::SetExecuteHook({});
    SelectorTest::TearDown();
  }

  /// Lists the formats of the inf text, as the conversion program's own list does.
  void UseConverterFormats(const std::string& inf) {
    MakeDir("program");
    const std::string program = dir / (std::string("program/") + kImageConverterName);
    ASSERT_TRUE(WriteWholeFile(program, "#!/bin/sh\nexit 1\n"));
    ASSERT_TRUE(platform::test::MakeExecutable(program));
    ASSERT_TRUE(WriteWholeFile(dir / (std::string("program/") + kImageConverterFormats), inf));
    LoadImageFormats((dir / "program").c_str());
  }

  /// A picture of 37 × 23 pixels in the private directory.
  void WritePicture(const std::string& name) const {
    const std::string bytes =
        ReadWholeFile(std::string(ZV_SOURCE_DIR) + "/render/tests/data/bmp24.bmp");
    ASSERT_NE(bytes, "<missing>");
    ASSERT_TRUE(WriteWholeFile(dir / name, bytes));
  }
};

}  // namespace imagedialogtest
