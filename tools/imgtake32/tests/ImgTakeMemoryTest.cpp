// The built converter on hostile pictures (rows shorter than their width, pictures that
// crashed the reader, few bytes that claim a large raster): each is refused with its reason,
// nothing written, in the memory that refusing a small picture takes; and memory that runs
// out under an address-space limit is a reply, never an abort.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "tools/imgtake32/BigEndianWrite.h"
#include "tools/imgtake32/tests/ConverterReply.h"

namespace {

using imgtake32::test::Reply;
using imgtake32::test::WriteFile;
using platform::test::ReadWholeFile;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

constexpr long kMiB = 1L << 20;

// A Photoshop RGB picture of side x side pixels in PackBits rows, each a run of one grey;
// without `rows` only the rows' byte counts are there.
std::string GreyPsd(int side, bool rows) {
  std::string bytes("8BPS\0\x01\0\0\0\0\0\0", 12);
  PutU16(bytes, 3);  // channels
  PutU32(bytes, static_cast<std::uint32_t>(side));
  PutU32(bytes, static_cast<std::uint32_t>(side));
  PutU16(bytes, 8);        // depth
  PutU16(bytes, 3);        // RGB
  bytes.append(12, '\0');  // no colour table, resources or layers
  PutU16(bytes, 1);        // PackBits
  std::string row;
  for (int x = 0; x < side; x += 128) row += "\x81\x7F";  // 128 bytes of 0x7F
  for (int i = 0; i < 3 * side; ++i) PutU16(bytes, static_cast<std::uint32_t>(row.size()));
  for (int i = 0; rows && i < 3 * side; ++i) bytes += row;
  return bytes;
}

// A BMP file of its two headers only, 24 bits a pixel, 16384 x 16384 pixels claimed.
std::string HeadersOnlyBmp() {
  std::string bytes("BM\x36\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0", 18);
  bytes += std::string("\0\x40\0\0\0\x40\0\0\x01\0\x18\0", 12) + std::string(24, '\0');
  return bytes;
}

class ImgTakeMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(platform::test::SetEnv("XDG_RUNTIME_DIR", runtime.path())); }

  // Converts the source to the target under GNU time, which gives the program's peak.
  platform::test::ToolRun Convert(const std::string& source, const std::string& target,
                                  long addressSpace = 0) {
    platform::test::ToolOptions options;
    options.addressSpaceBytes = addressSpace;
    return platform::test::RunToolCapturing(
        {"/usr/bin/time", "-f", "peak %M", std::string(ZV_BIN_DIR) + "/imgtake32", source, target},
        options);
  }
  // The peak resident memory GNU time gave on the last line of standard error, in KiB.
  static long PeakKiB(const platform::test::ToolRun& run) {
    const std::size_t at = run.err.rfind("peak ");
    return at == std::string::npos ? -1 : std::stol(run.err.substr(at + 5));
  }

  platform::test::TempDir runtime;
  platform::test::TempDir temp;
};

TEST_F(ImgTakeMemoryTest, HostilePicturesAreRefusedInTheMemoryOfASmallOne) {
  if (!platform::test::OnPath("time")) GTEST_SKIP() << "GNU time missing";
  WriteFile(temp / "small.bmp", HeadersOnlyBmp());
  WriteFile(temp / "all-rows.psd", GreyPsd(16400, true));
  WriteFile(temp / "counts-only.psd", GreyPsd(8192, false));
  // The picture without data, its 16384 x 16384 pixels made 8000 x 8000: within the bound.
  std::string pict = ReadWholeFile(std::string(ZV_TEST_DATA) + "/pict_direct_nodata.pct");
  for (std::size_t at = 0; (at = pict.find("\x40\0\x40\0", at, 4)) != std::string::npos;)
    pict.replace(at, 4, "\x1F\x40\x1F\x40");
  WriteFile(temp / "nodata.pct", pict);

  const auto small = Convert(temp / "small.bmp", temp / "out.png");
  ASSERT_EQ(small.status, 1) << small.err;
  ASSERT_GT(PeakKiB(small), 0) << small.err;
  const char* tooLarge = "影像資料大小異常";
  const char* cutShort = "無法讀取影像資料";
  struct Case {
    std::string source;
    const char* reply;
  };
  // The few bytes that claim a picture of 16384 x 16384 colour pixels, the largest raster
  // there is: no rows for it.
  const std::string data = ZV_TEST_DATA;
  std::vector<Case> cases = {
      {temp / "all-rows.psd", tooLarge},     // 12 MB of rows for a picture beyond the bound
      {temp / "counts-only.psd", cutShort},  // a picture within it, no rows for its counts
      {temp / "nodata.pct", cutShort},           {data + "/pict_direct_nodata.pct", cutShort},
      {data + "/psd_counts_only.psd", cutShort},
  };
  // Rows shorter than their width and the pictures that crashed the reader: each refused
  // before a pixel is read.
  for (const char* file :
       {"pict_packtype3_shortrow.pct", "crashes-id_000000.pct", "crashes-id_000001.pct",
        "crashes-id_000002.pct", "crashes-id_000003.pct", "crashes-id_000004.pct",
        "crashes-id_000005.pct", "crashes-id_000006.pct", "crashes-id_000007.pct"})
    cases.push_back({data + "/" + file, tooLarge});
  for (const Case& c : cases) {
    // The limit under which an earlier reader aborted; the address sanitizer takes more.
    const auto run = Convert(c.source, temp / "out.png", kAddressSanitizer ? 0 : 1536 * kMiB);
    EXPECT_EQ(run.status, 1) << c.source << "\n" << run.err;
    EXPECT_EQ(Big5(Reply()), Big5(c.reply)) << c.source;
    EXPECT_FALSE(platform::test::NativeExists(temp / "out.png")) << c.source;
    EXPECT_LE(PeakKiB(run), 2 * PeakKiB(small)) << c.source;
  }
}

TEST_F(ImgTakeMemoryTest, MemoryThatRunsOutIsAReplyUnderAnyLimit) {
  if (kAddressSanitizer)
    GTEST_SKIP() << "the address sanitizer reserves more address space than a limit leaves";
  if (!platform::test::OnPath("time")) GTEST_SKIP() << "GNU time missing";
  WriteFile(temp / "small.bmp", HeadersOnlyBmp());
  WriteFile(temp / "grey.psd", GreyPsd(4096, true));  // 48 MiB of raster, 800 KB of file
  // The least limit under which the program starts and answers.
  long limit = 16 * kMiB;
  while (Convert(temp / "small.bmp", temp / "out.psd", limit).status != 1) {
    limit += 16 * kMiB;
    ASSERT_LT(limit, 1024 * kMiB);
  }
  // From there up, the picture's raster, then the planes written, find no room, until all
  // of it fits: every run either converts or replies that memory ran out.
  int memoryReplies = 0;
  for (;; limit += 8 * kMiB) {
    ASSERT_LT(limit, 2048 * kMiB);
    const auto run = Convert(temp / "grey.psd", temp / "out.psd", limit);
    if (run.status == 0) break;
    ++memoryReplies;
    ASSERT_EQ(run.status, 1) << (limit / kMiB) << " MiB\n" << run.err;
    EXPECT_EQ(Big5(Reply()), Big5("記憶體不夠")) << (limit / kMiB) << " MiB";
    EXPECT_FALSE(platform::test::NativeExists(temp / "out.psd")) << (limit / kMiB) << " MiB";
  }
  EXPECT_EQ(Reply(), "ok");
  EXPECT_GT(memoryReplies, 1);
}

}  // namespace
