// Nearest-colour search over a palette through buckets of the colour sum.
#include "render/NearColorIndex.h"

#include <cstdlib>
#include <utility>

namespace {

int BucketKey(const auto& entry, int divisor) {
  return (entry.red + entry.green + entry.blue) / divisor;
}

}  // namespace

NearColorIndex& NearColorIndex::Shared() {
  static NearColorIndex index;
  return index;
}

void NearColorIndex::Build(const unsigned char* palette, int n) {
  count = n < 1 ? 1 : n > 256 ? 256 : n;
  divisor = 2304 / count;
  highest = 765 / divisor;
  for (int i = 0; i < count; ++i) {
    Entry& e = entries[i];
    e.red = palette[i * 3];
    e.green = palette[i * 3 + 1];
    e.blue = palette[i * 3 + 2];
    e.secondary = static_cast<std::int16_t>(e.green + e.blue - e.red + 255);
    e.index = static_cast<std::uint8_t>(i);
  }
  SortBy(
      0, count, [](const Entry& e, int d) { return BucketKey(e, d); }, divisor);
  for (int b = 0; b <= highest; ++b) bucketCount[b] = 0;
  for (int i = count - 1; i >= 0; --i) {
    const int b = BucketKey(entries[i], divisor);
    bucketFirst[b] = static_cast<std::uint16_t>(i);
    ++bucketCount[b];
  }
  for (int b = 0; b <= highest; ++b)
    SortBy(
        bucketFirst[b], bucketFirst[b] + bucketCount[b],
        [](const Entry& e, int) { return int{e.secondary}; }, divisor);
}

// A selection sort that swaps the first smallest key into place at each step: the order of
// equal keys that it leaves decides which of two equally near entries a lookup finds.
void NearColorIndex::SortBy(int begin, int end, int (*key)(const Entry&, int), int d) {
  for (int i = begin; i < end - 1; ++i) {
    int smallest = i;
    for (int j = i + 1; j < end; ++j)
      if (key(entries[j], d) < key(entries[smallest], d)) smallest = j;
    if (smallest != i) std::swap(entries[i], entries[smallest]);
  }
}

int NearColorIndex::Lookup(int red, int green, int blue) const {
  const int home = (red + green + blue) / divisor;
  const int secondary = green + blue - red + 255;
  int best = 768;
  int found = 0;
  Search(home, red, green, blue, secondary, false, best, found);
  for (int i = 1; i <= best / divisor + 1; ++i) {
    if (home - i >= 0) Search(home - i, red, green, blue, secondary, true, best, found);
    if (home + i <= highest) Search(home + i, red, green, blue, secondary, true, best, found);
  }
  return found;
}

// The secondary key differs from the query's by no more than the distance, so entries whose
// key lies `best` or more away cannot be nearer.
void NearColorIndex::Search(int bucket, int red, int green, int blue, int secondary, bool bounded,
                            int& best, int& found) const {
  const int first = bucketFirst[bucket];
  for (int pos = first; pos < first + bucketCount[bucket]; ++pos) {
    const Entry& e = entries[pos];
    if (bounded && e.secondary >= secondary + best) break;
    if (bounded && e.secondary <= secondary - best) continue;
    const int distance =
        std::abs(red - e.red) + std::abs(green - e.green) + std::abs(blue - e.blue);
    if (distance < best) {
      best = distance;
      found = e.index;
    }
  }
}
