// The shared font engines: one per description, told apart by everything that changes the
// glyphs, at most the cache's capacity of them kept, none left after a reset, and the same
// pixels from an engine that has drawn before as from a new one.
#include "platform/draw/FontCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/StateReset.h"
#include "platform/draw/Font.h"
#include "platform/draw/RasterDevice.h"

namespace platform {
namespace {

FontSpec Ming(int height) {
  FontSpec spec;
  spec.face = "AR PL UMing TW";
  spec.charSet = kChineseBig5CharSet;
  spec.height = height;
  return spec;
}

TEST(FontCache, FontsOfOneDescriptionShareAnEngineAndOthersDoNot) {
  const FontSpec base = Ming(40);
  const Font first(base);
  const std::uint64_t made = FontCache::EnginesMade();
  const Font again(base);
  EXPECT_EQ(&again.Engine(), &first.Engine());
  EXPECT_EQ(FontCache::EnginesMade(), made);

  struct Case {
    const char* what;
    void (*change)(FontSpec&);
  };
  const Case cases[] = {
      {"height", [](FontSpec& s) { s.height = 41; }},
      {"width", [](FontSpec& s) { s.width = 10; }},
      {"escapement", [](FontSpec& s) { s.escapement = 900; }},
      {"weight", [](FontSpec& s) { s.weight = 700; }},
      {"italic", [](FontSpec& s) { s.italic = true; }},
      {"character set", [](FontSpec& s) { s.charSet = kAnsiCharSet; }},
      {"pitch and family", [](FontSpec& s) { s.pitchAndFamily = kFixedPitch; }},
      {"face", [](FontSpec& s) { s.face = "AR PL UKai TW"; }},
  };
  for (const Case& c : cases) {
    FontSpec spec = base;
    c.change(spec);
    const Font other(spec);
    EXPECT_NE(&other.Engine(), &first.Engine()) << c.what;
    EXPECT_EQ(other.Spec(), spec) << c.what;
  }
}

TEST(FontCache, KeepsTheMostRecentlyAskedUpToItsCapacity) {
  const Font kept(Ming(10));  // outlives its engine's place in the cache
  const int advance = kept.Advance(0xA4A4);
  const std::uint64_t startMade = FontCache::EnginesMade();
  for (int i = 1; i <= int(FontCache::kCapacity); ++i) {
    const Font filler(Ming(10 + i));
    const Font recent(Ming(11));  // asked after every other one: never the least recent
    EXPECT_LE(FontCache::Size(), FontCache::kCapacity);
  }
  EXPECT_EQ(FontCache::Size(), FontCache::kCapacity);
  EXPECT_EQ(FontCache::EnginesMade(), startMade + FontCache::kCapacity);

  std::uint64_t made = FontCache::EnginesMade();
  const Font recent(Ming(11));
  EXPECT_EQ(FontCache::EnginesMade(), made) << "the recently asked engine left";
  const Font oldest(Ming(10));
  EXPECT_EQ(FontCache::EnginesMade(), made + 1) << "the least recent engine stayed";
  EXPECT_NE(&oldest.Engine(), &kept.Engine());
  EXPECT_EQ(kept.Advance(0xA4A4), advance);  // the font's own engine is still alive
  EXPECT_EQ(FontCache::Size(), FontCache::kCapacity);
}

TEST(FontCache, AResetEmptiesIt) {
  const Font before(Ming(40));
  ASSERT_GT(FontCache::Size(), 0u);
  ResetAllState();
  EXPECT_EQ(FontCache::Size(), 0u);
  EXPECT_EQ(FontCache::EnginesMade(), 0u);
  const Font after(Ming(40));
  EXPECT_EQ(FontCache::EnginesMade(), 1u);
  EXPECT_NE(&after.Engine(), &before.Engine());
}

// Characters of the face, one that another face draws (Arial has no ideographs) and a
// user-defined one that shows the missing glyph, in a font compressed, bold and turned.
std::vector<Colour> DrawnPixels(const FontSpec& spec) {
  const Font font(spec);
  RasterDevice device(160, 160);
  device.SelectFont(&font);
  device.TextOut({40, 80}, "A\xA4\xA4g\xFA\x40");
  std::vector<Colour> pixels;
  for (int y = 0; y < 160; ++y) {
    for (int x = 0; x < 160; ++x) pixels.push_back(device.GetPixel(x, y));
  }
  return pixels;
}

TEST(FontCache, AnEngineThatHasDrawnDrawsTheSamePixels) {
  FontSpec spec;
  spec.face = "Arial";
  spec.height = 30;
  spec.width = 10;
  spec.weight = 700;
  spec.escapement = 300;
  const std::vector<Colour> first = DrawnPixels(spec);
  ASSERT_NE(std::count(first.begin(), first.end(), 0u), 0);
  EXPECT_EQ(DrawnPixels(spec), first);
  ResetAllState();
  EXPECT_EQ(DrawnPixels(spec), first);
  EXPECT_EQ(FontCache::EnginesMade(), 1u);
}

}  // namespace
}  // namespace platform
