// Helpers of the XML writer tests: a writer's output captured in memory, a document with
// fields, a system directory of our own (field map, DTDs), and the outside checks of a
// written file (xmllint against the DTDs, expat's well-formedness check).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "base/BaseFileIO.h"
#include "base/Memory.h"
#include "docfile/QELFileData.h"
#include "platform/Big5.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/Xmllint.h"
#include "testsupport/base/StreamTestSupport.h"

/// What the writer wrote into a memory stream; "<failed>" and the bytes when it returned
/// false.
inline std::string Captured(const std::function<bool(BaseFileIO&)>& write) {
  Memory memory;
  EXPECT_TRUE(memory.Open("c"));
  const bool ok = write(memory);
  std::string bytes(static_cast<std::size_t>(memory.GetSize()), '\0');
  EXPECT_EQ(memory.Seek(0, 0), 0);
  EXPECT_EQ(memory.Read(bytes.data(), static_cast<std::int32_t>(bytes.size())),
            static_cast<std::int32_t>(bytes.size()));
  (void)memory.Close();
  return ok ? bytes : "<failed>" + bytes;
}

/// The test clock of the export tests: 5 March 2026 at the hour given (the dated comment).
inline void SetExportClock(int hour) {
  platform::DateTime when;
  when.year = 2026;
  when.month = 3;
  when.day = 5;
  when.hour = hour;
  platform::SetTestClock(when);
}

/// Sets the fields, each holding only its text ("\n" a line end).
inline void SetFields(QELFileData& document,
                      std::initializer_list<std::pair<const char*, std::string>> fields) {
  for (const auto& [name, text] : fields) {
    ASSERT_TRUE(document.SetFieldText(name, text.c_str())) << name;
  }
}

/// The outside checks of a written exchange file.
struct XmlChecks {
  /// Paths are Big5, as the system names them; the tools get the names on disk.
  /// xmllint validating the file against the DTD it names, looked for in `dtdDirectory`.
  static ::testing::AssertionResult Valid(const std::string& path,
                                          const std::string& dtdDirectory) {
    if (!platform::test::XmllintInstalled()) return ::testing::AssertionSuccess();
    const platform::test::ToolRun run = platform::test::RunXmllint(
        {"--noout", "--valid"}, platform::NativePath(path), platform::NativePath(dtdDirectory));
    if (run.status == 0 && run.err.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "xmllint: " << run.err;
  }
  /// expat's well-formedness check; it reads no Big5, so the file goes to it as UTF-8 (our
  /// table) with the declaration to match.
  static ::testing::AssertionResult WellFormed(const std::string& path) {
    if (!platform::test::OnPath("xmlwf")) return ::testing::AssertionSuccess();
    std::string text = platform::Big5ToUtf8(ReadWholeFile(path));
    const std::string big5 = "encoding=\"BIG5\"";
    const std::size_t at = text.find(big5);
    if (at != std::string::npos) text.replace(at, big5.size(), "encoding=\"UTF-8\"");
    const std::string copy = path + ".utf8";
    if (!WriteWholeFile(copy, text)) return ::testing::AssertionFailure() << "no copy";
    const platform::test::ToolRun run =
        platform::test::RunToolCapturing({"/usr/bin/xmlwf", platform::NativePath(copy)});
    (void)platform::DeleteFile(copy);
    if (run.status == 0 && run.out.empty() && run.err.empty()) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "xmlwf: " << run.out << run.err;
  }
};
