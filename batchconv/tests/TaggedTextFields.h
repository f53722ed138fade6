// The round trips of the sample letter through qeltrans: a test fixture that runs the program
// on the sample paper; the field sections of the tagged text it writes back are read with
// testsupport/TaggedTextSections.h.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Big5.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TaggedTextSections.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"

/// Runs qeltrans on the sample letter's paper, with its own Windows directory.
class SampleLetterRunTest : public ::testing::Test {
 protected:
  static inline const std::string kSamples = ZV_SOURCE_DIR "/data/samples";

  void SetUp() override {
    ASSERT_TRUE(platform::test::SetEnv("ZAVON_WINDIR", windows.path()));
    ASSERT_TRUE(WriteWholeFile(
        paperHeader, "用紙目錄：" + kSamples + "\r\n檔名型態：英文\r\n首頁用紙：letter.qrn\r\n"));
  }

  /// One conversion; its standard error comes back in Big5.
  platform::test::ToolRun Convert(const std::string& in, int inFormat, const std::string& out,
                                  int outFormat) {
    const std::string request =
        "IN_FILE=" + in + "\r\nIN_FORMAT=" + std::to_string(inFormat) + "\r\nOUT_FILE=" + out +
        "\r\nOUT_FORMAT=" + std::to_string(outFormat) + "\r\nUSE_PAPER=" + paperHeader + "\r\n";
    EXPECT_TRUE(WriteWholeFile(work / "request.par", request));
    platform::test::ToolRun run = platform::test::RunToolCapturing(
        {std::string(ZV_BIN_DIR) + "/qeltrans", "/F", work / "request.par"});
    run.err = platform::Utf8ToBig5(run.err);
    return run;
  }

  platform::test::TempDir windows;
  platform::test::TempDir work;
  std::string paperHeader = work / "paper.ppf";
};
