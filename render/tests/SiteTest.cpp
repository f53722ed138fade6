// The site of an embedded object: the site record and its bare form written in pieces with
// the byte sum, stored bytes passed through unchanged, bad records refused with the site
// left as it was, and the drawing of the stored picture or the frame that stands for it.
#include "render/Site.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/Memory.h"
#include "platform/draw/RasterDevice.h"
#include "render/GDI.h"
#include "render/tests/CompoundImage.h"
#include "testsupport/Big5Print.h"
#include "testsupport/render/ImageTestUtil.h"

namespace {

using platform::RasterDevice;

// A memory stream that notes the size of every write.
class LoggingMemory : public Memory {
 public:
  // Notes the size before passing the bytes on, so the stream still fills as usual and its
  // contents can be compared after the sizes are.
  bool Write(const void* buffer, std::int32_t n) override {
    sizes.push_back(n);
    return Memory::Write(buffer, n);
  }
  std::vector<std::int32_t> sizes;
};

// The pointer is valid only while the string lives unchanged, so a temporary must not outlast the
// call it is passed to.
const unsigned char* Data(const std::string& bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

// The site record: extent (unless bare), count, bytes, byte sum (unless bare).
std::string Record(const std::string& storage, bool bare, int width = 120, int height = 80) {
  // Summed as unsigned bytes: a byte of 200 adds 200, where a signed char would take 56 away.
  std::int64_t sum = 0;
  for (unsigned char b : storage) sum += b;
  // Three stored bytes give 2 + 2 + 4 + 3 + 4 = 15 bytes in the full form and 7 in the bare one.
  return (bare ? "" : Le16(width) + Le16(height)) +
         Le32(static_cast<std::int64_t>(storage.size())) + storage + (bare ? "" : Le32(sum));
}

std::string Storage(std::size_t n) {
  std::string bytes(n, '\0');
  // Runs 200, 207 and so on and wraps at 256, so byte 8 is 0. Since 7 is odd, each run of 256
  // bytes holds every value once, those above 127 included.
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>(i * 7 + 200);
  return bytes;
}

class SiteTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearError(); }
};

TEST_F(SiteTest, LargeStorageGoesOutInPiecesAndComesBackUnchanged) {
  const std::string storage = Storage(40000);
  for (const bool bare : {false, true}) {
    SCOPED_TRACE(bare);
    Memory in;
    LoadMemory(in, Record(storage, bare));
    Site site(nullptr);
    ASSERT_TRUE(site.Load(in, bare));
    EXPECT_EQ(site.GetStorageSize(), 40000);

    LoggingMemory out;
    ASSERT_TRUE(out.Open("c"));
    ASSERT_TRUE(site.Save(out, bare));
    // 40000 bytes leave as 16384 + 16384 + 7232. The full form puts the two extent words and the
    // count before them and the sum after; the bare form has the count alone.
    const std::vector<std::int32_t> pieces =
        bare ? std::vector<std::int32_t>({4, 16384, 16384, 7232})
             : std::vector<std::int32_t>({2, 2, 4, 16384, 16384, 7232, 4});
    EXPECT_EQ(out.sizes, pieces);
    EXPECT_EQ(MemoryBytes(out), Record(storage, bare, bare ? Site::kDefaultExtent : 120,
                                       bare ? Site::kDefaultExtent : 80));
  }
}

TEST_F(SiteTest, BadRecordsAreRefusedAndTheSiteKeepsItsStorage) {
  const std::string storage = Storage(300);
  std::string changed = Record(storage, false);
  // The extent and count take 8 bytes, so this is storage byte 150. It goes from 0xE2 to 0xF2,
  // which raises the sum by 16 while the length stays right; only the sum can give it away.
  changed[8 + 150] ^= 0x10;
  const std::string negative = Le16(1) + Le16(2) + Le32(-1) + Le32(0);
  // The bare record starts with the count: 300 is 0x012C, and changing its second byte from 1 to 2
  // makes it 0x022C.
  std::string beyond = Record(storage, true);
  beyond[1] = 0x02;  // a count of 556: more than the 300 bytes left
  std::string noSum = Record(storage, false);
  // Two of the sum's four bytes remain, so the failure comes after all the storage has been read.
  noSum.resize(noSum.size() - 2);
  struct Case {
    const char* what;
    std::string record;
    bool bare;
    std::string error;
  };
  const Case cases[] = {
      {"one byte changed", changed, false, ErrorMessage(ERR_CHECKSUM, "OLE")},
      {"a negative count", negative, false, ErrorMessage(ERR_BAD_DATA, "OLE")},
      {"a count past the bytes left", beyond, true, ErrorMessage(ERR_BAD_DATA, "OLE")},
      {"the byte sum cut short", noSum, false, ErrorMessage(ERR_READ)},
      {"no count", Bytes({1, 0, 2, 0, 3}), false, ErrorMessage(ERR_READ)},
  };
  for (const Case& c : cases) {
    ClearError();
    Site site(nullptr);
    // The extent and the five bytes differ from those in the records, so a load that stored
    // anything before it failed would show below.
    site.SetExtent(11, 22);
    ASSERT_TRUE(site.CopyFromData(Data(storage), 5));
    Memory in;
    LoadMemory(in, c.record);
    EXPECT_FALSE(site.Load(in, c.bare)) << c.what;
    EXPECT_EQ(Big5(GetErrorText()), Big5(c.error)) << c.what;
    int width = 0, height = 0;
    site.GetExtent(width, height);
    // Folds both numbers into one check: 11 * 100 + 22.
    EXPECT_EQ(width * 100 + height, 1122) << c.what;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(site.GetStorageData()),
                          static_cast<std::size_t>(site.GetStorageSize())),
              storage.substr(0, 5))
        << c.what;
  }
}

TEST_F(SiteTest, EditingAnswersThatTheProgramOffersNone) {
  Site site(nullptr);
  EXPECT_TRUE(site.SaveObject());
  EXPECT_FALSE(site.DoVerb());
  EXPECT_EQ(Big5(GetErrorText()), Big5("物件所屬程式不提供編輯功能，\n無法編輯OLE物件"));
}

std::uint32_t Pixel(const RasterDevice& device, int x, int y) {
  return device.GetPixel(x, y) & 0xFFFFFF;
}

// Draws the site through the GDI into a box of 40 x 30 at (10, 20) on a 60 x 60 device.
void DrawSite(Site& site, RasterDevice& device, bool screen) {
  // At scale 1 with no offset a document unit is one pixel, so the box corners can be used as
  // pixel positions below.
  GDI gdi(&device, 0, 0, 1.0f, 1.0f, 0, 0, 100, 100);
  // Must come before the drawing: without a picture, the screen setting decides whether a frame
  // appears.
  gdi.SetScreen(screen);
  gdi.DrawOleObject(10, 20, 50, 50, &site);
}

TEST_F(SiteTest, StoredBitmapIsDrawnIntoTheBox) {
  const cfbtest::Image storage =
      cfbtest::Make({{u"\u0002OlePres000", cfbtest::Presentation(8, cfbtest::Dib2x2())}});
  for (const bool screen : {true, false}) {
    SCOPED_TRACE(screen);
    Site site(nullptr);
    ASSERT_TRUE(
        site.CopyFromData(storage.bytes.data(), static_cast<std::int32_t>(storage.bytes.size())));
    RasterDevice device(60, 60);
    DrawSite(site, device, screen);
    // Colours are 0x00BBGGRR: red, green above blue, white; nothing outside the box.
    EXPECT_EQ(Pixel(device, 11, 21), 0x0000FFu);
    // Each of the four source pixels covers about 20 x 15 of the box, so a point just inside each
    // corner tells them apart, and a flipped picture would fail.
    EXPECT_EQ(Pixel(device, 48, 21), 0x00FF00u);
    EXPECT_EQ(Pixel(device, 11, 48), 0xFF0000u);
    EXPECT_EQ(Pixel(device, 48, 48), 0xFFFFFFu);
    EXPECT_EQ(Pixel(device, 9, 19), 0xFFFFFFu);
    EXPECT_EQ(Pixel(device, 50, 50), 0xFFFFFFu);
  }
}

TEST_F(SiteTest, WithoutAPictureAFrameShowsOnTheScreenOnly) {
  // The pattern starts with 200 (0xC8), whereas a compound file starts with 0xD0, so no picture
  // can be found in it.
  const std::string notCompound = Storage(500);
  for (const bool screen : {true, false}) {
    SCOPED_TRACE(screen);
    Site site(nullptr);
    ASSERT_TRUE(site.CopyFromData(Data(notCompound), 500));
    RasterDevice device(60, 60);
    DrawSite(site, device, screen);
    int grey = 0, drawn = 0;
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 60; ++x) {
        const std::uint32_t p = Pixel(device, x, y);
        if (p != 0xFFFFFF) ++drawn;
        if (p == 0x808080) ++grey;
      }
    }
    // On paper the missing picture leaves no mark at all, not even a label.
    if (!screen) {
      EXPECT_EQ(drawn, 0);
      continue;
    }
    // One corner and the middle of each side. The frame runs through x = 50 and y = 50 themselves,
    // where a picture stops one pixel short.
    for (const auto& [x, y] : {std::pair{10, 20}, {30, 20}, {50, 35}, {30, 50}, {10, 35}}) {
      EXPECT_EQ(Pixel(device, x, y), 0x808080u) << x << "," << y;
    }
    EXPECT_EQ(Pixel(device, 5, 5), 0xFFFFFFu);
    // A frame one pixel thick from (10, 20) to (50, 50) has exactly 140 pixels, so a larger count
    // means the label was drawn as well.
    EXPECT_GT(grey, 2 * (40 + 30));  // the label is grey too
    // A missing picture is an ordinary case and must leave no error behind.
    EXPECT_FALSE(HasError());
  }
}

}  // namespace
