// A print-station directory written byte by byte from the description file's layout: the
// Windows directory's zvnux.ini naming it, zvnetdr.cfg with the slot count, and one
// prn<ddd>/zvprn.inf per station; a fake printer catalogue with one queue, "office".
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/print/FakeCatalogue.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace stationtest {

/// The fields of one zvprn.inf. Counts not given are those of the lists. The names always
/// follow the code lists; `block` sets another offset A in the header.
struct StationInf {
  std::vector<int> chinese = {4, 0, 3};  // 明, 細明, 楷
  std::vector<int> english = {0};
  std::optional<int> chineseCount;
  std::optional<int> englishCount;
  std::optional<std::int64_t> block;
  std::string model = "600x600, Zavon LP-600";
  std::string display = "Laser A";
  int dpiX = 300;
  int dpiY = 600;
  std::vector<int> papers = {0, 5};  // A4, A3
  std::optional<int> paperCount;
  std::vector<int> bins = {0, 255};  // A4 in bin 1, bin 2 empty
  std::optional<int> binCount;
  /// Bytes cut off the end.
  std::size_t cut = 0;
};

inline void Put16(std::string& bytes, int value) {
  bytes += static_cast<char>(value & 0xFF);
  bytes += static_cast<char>((value >> 8) & 0xFF);
}

inline void PutField(std::string& bytes, const std::string& text, std::size_t width) {
  std::string field = text.substr(0, width);
  field.resize(width, '\0');
  bytes += field;
}

inline std::string InfBytes(const StationInf& inf) {
  const int b = inf.chineseCount.value_or(int(inf.chinese.size()));
  const int c = inf.englishCount.value_or(int(inf.english.size()));
  std::string tail;
  for (int code : inf.chinese) Put16(tail, code);
  for (int code : inf.english) Put16(tail, code);
  const std::size_t descriptions = 95 * inf.english.size();
  const std::int64_t natural = std::int64_t(8 + descriptions + tail.size()) - 6;
  const std::int64_t block = inf.block.value_or(natural);
  std::string bytes;
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((block >> shift) & 0xFF);
  Put16(bytes, b);
  Put16(bytes, c);
  bytes += std::string(descriptions, 'E');
  bytes += tail;
  PutField(bytes, inf.model, 40);
  PutField(bytes, inf.display, 16);
  Put16(bytes, inf.dpiX);
  Put16(bytes, inf.dpiY);
  Put16(bytes, inf.paperCount.value_or(int(inf.papers.size())));
  std::string papers(9, '\0');
  for (std::size_t i = 0; i < inf.papers.size() && i < 9; ++i)
    papers[i] = static_cast<char>(inf.papers[i]);
  bytes += papers;
  Put16(bytes, inf.binCount.value_or(int(inf.bins.size())));
  std::string bins(4, '\0');
  for (std::size_t i = 0; i < inf.bins.size() && i < 4; ++i)
    bins[i] = static_cast<char>(inf.bins[i]);
  bytes += bins;
  bytes.resize(bytes.size() - std::min(inf.cut, bytes.size()));
  return bytes;
}

class StationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::MakeDirectory(dir / "windows"));
    ASSERT_TRUE(platform::MakeDirectory(dir / "stations"));
    setenv("ZAVON_WINDIR", (dir / "windows").c_str(), 1);
    platform::PrinterCaps caps;
    caps.papers.push_back({"A4", 9, 2100, 2970, 0, 0, 0, 0, "iso_a4_210x297mm"});
    auto fake = std::make_unique<platform::FakeCatalogue>();
    fake->AddQueue("office", caps);
    fake->SetDefault("office");
    platform::SetPrinterCatalogue(std::move(fake));
  }

  std::string Stations() const { return dir / "stations"; }

  void WriteZvnux(const std::string& text) const {
    ASSERT_TRUE(WriteWholeFile(dir / "windows/zvnux.ini", text));
  }
  /// zvnux.ini naming the station directory, and zvnetdr.cfg there with `count`.
  void WriteConfig(const std::string& count) const {
    WriteZvnux(ConfigPath());
    WriteCount(count);
  }
  std::string ConfigPath() const { return "[ZVNUX]\r\nConfigPath=" + Stations() + "\r\n"; }
  void WriteCount(const std::string& count) const {
    ASSERT_TRUE(
        WriteWholeFile(Stations() + "/zvnetdr.cfg", "ZVNET DRIVER 1.0\r\n" + count + "\r\n"));
  }
  /// The slot directory (digits as given, "001") with its description.
  void WriteSlot(const std::string& digits, const StationInf& inf) const {
    const std::string slot = Stations() + "/prn" + digits;
    if (!platform::IsDirectory(slot)) {
      ASSERT_TRUE(platform::MakeDirectory(slot));
    }
    ASSERT_TRUE(WriteWholeFile(slot + "/zvprn.inf", InfBytes(inf)));
  }

  platform::test::TempDir dir;
};

}  // namespace stationtest
