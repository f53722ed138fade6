// Shared by the paper tests: fixed font tables and clock, forms with columns of named
// one-cell tables saved into the test's directory, and the cells of a frame list as text.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "docfile/TextFrameList.h"
#include "docfile/tests/NamedCellForm.h"
#include "platform/Clock.h"
#include "testsupport/render/FontTestSupport.h"

class PaperFormsFixture : public FontTablesFixture {
 protected:
  void SetUp() override {
    FontTablesFixture::SetUp();
    ClearError();  // the error slot, as a program makes it at start-up
    platform::SetTestClock({2026, 3, 14, 9, 30, 15, 25, 0});
    ASSERT_TRUE(InitGraphicsFrom({ChineseFace("細明體"), WesternFace("Arial")}));
  }

  /// A form titled `title` in the test directory, its cells named as given.
  void SaveForm(const std::string& file, const char* title, const std::vector<std::string>& names,
                const char* password = nullptr, bool isPrivate = false) {
    SaveNamedCellForm(dir / file, title, names, password, isPrivate);
  }

  static std::string Cells(TextFrameList* list) { return CellNames(list); }
};
