// The round trips of the sample letter through qeltrans: a test fixture that runs the program
// on the sample paper, and the field sections of the tagged text it writes back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Big5.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"

/// One section of a tagged text: "＠name", then the text's lines joined by "\n".
struct TaggedField {
  std::string name;
  std::string text;
  bool operator==(const TaggedField&) const = default;
};

inline void PrintTo(const TaggedField& field, std::ostream* os) {
  *os << platform::Big5ToUtf8(field.name) << ": " << platform::Big5ToUtf8(field.text);
}

/// The named sections of a tagged text in order: the paper header (the lines after a bare
/// "＠") and the attachment list ("＠附件檔案" and its lines) are left out.
inline std::vector<TaggedField> TaggedFields(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", at);
    lines.push_back(bytes.substr(at, end == std::string::npos ? std::string::npos : end - at));
    at = end == std::string::npos ? bytes.size() : end + 2;
  }
  std::vector<TaggedField> fields;
  bool inField = false;
  bool firstLine = false;
  for (const std::string& line : lines) {
    if (line.starts_with("＠")) {
      const std::string name = line.substr(std::string("＠").size());
      inField = !name.empty() && name != "附件檔案";
      if (inField) fields.push_back({name, ""});
      firstLine = true;
      continue;
    }
    if (!inField) continue;
    fields.back().text += (firstLine ? "" : "\n") + line;
    firstLine = false;
  }
  return fields;
}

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
