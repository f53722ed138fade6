// The index that finds the nearest palette entry of a colour (city-block distance) without
// scanning the whole palette: entries bucketed by red + green + blue, sorted within a bucket
// by green + blue - red. One shared instance, rebuilt for each conversion.
#pragma once

#include <cstdint>

class NearColorIndex {
 public:
  /// The program's one index.
  static NearColorIndex& Shared();

  /// Rebuilds the index over `count` (1-256) entries of red, green, blue.
  void Build(const unsigned char* palette, int count);

  /// The palette index of the nearest entry; of equally near ones the first met (home
  /// bucket first, then the neighbouring buckets outward, the lower before the higher).
  int Lookup(int red, int green, int blue) const;

 private:
  struct Entry {
    std::int16_t red = 0, green = 0, blue = 0;
    std::int16_t secondary = 0;  // green + blue - red + 255
    std::uint8_t index = 0;
  };
  static constexpr int kMaxBuckets = 256;

  void SortBy(int begin, int end, int (*key)(const Entry&, int), int divisor);
  void Search(int bucket, int red, int green, int blue, int secondary, bool bounded, int& best,
              int& found) const;

  Entry entries[256];
  std::uint16_t bucketFirst[kMaxBuckets] = {};
  std::uint16_t bucketCount[kMaxBuckets] = {};
  int count = 0;
  int divisor = 1;
  int highest = 0;
};
