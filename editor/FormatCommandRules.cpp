/*
 * Turns what the size box and the character and layout commands supply into stored values and
 * back. The functions keep no state, so they can be called in any order. Typed sizes and
 * compression limits are clamped rather than refused, and one flag table serves both packing and
 * unpacking, which keeps the two directions in step.
 */
#include "editor/FormatCommandRules.h"

#include <algorithm>
#include <cstring>

#include "editor/InsertionAttributes.h"
#include "render/FontEntry.h"

namespace {

constexpr int kSmallestBoxNumber = 6;
constexpr int kLargestBoxNumber = 999;
constexpr int kSlantOn = 15;

struct FlagBit {
  int bit;
  bool InsertionAttributes::*flag;
};

// A flag added here is both packed and unpacked; bits without an entry are ignored on unpacking
// and never set on packing.
constexpr FlagBit kLayoutFlags[] = {
    {0x001, &InsertionAttributes::turnEnglish},
    {0x002, &InsertionAttributes::shrinkToFit},
    {0x004, &InsertionAttributes::oneLine},
    {0x008, &InsertionAttributes::avoidEdgePunctuation},
    {0x010, &InsertionAttributes::avoidWidows},
    {0x020, &InsertionAttributes::gradualSize},
    {0x040, &InsertionAttributes::gradualScale},
    {0x080, &InsertionAttributes::notPrinted},
    {0x100, &InsertionAttributes::alignDigits},
};

}  // namespace

// Null, empty or non-numeric text counts as 0 and so gives 6. "12pt" gives 12, and "5000" is held
// at 1000 while reading, then clamped to 999.
int SizeBoxNumber(const char* text) {
  int number = 0;
  // Digits past the largest number change nothing, so a long run cannot overflow.
  for (const char* p = text; p != nullptr && *p >= '0' && *p <= '9'; ++p)
    number = std::min(number * 10 + (*p - '0'), kLargestBoxNumber + 1);
  return std::clamp(number, kSmallestBoxNumber, kLargestBoxNumber);
}

// Adding 50 before dividing by 100 rounds in integers: 12 gives 3098 / 100 = 30, which
// BoxNumberOfSize turns back into 12.
int SizeOfBoxNumber(int number) { return (number * 254 + 50) / 100; }

int BoxNumberOfSize(int size) { return static_cast<int>(size * 0.39370078740157477 + 0.5); }

// The remainder keeps the sign of a negative angle, hence the added turn: -90 becomes 270.
int NormalizedRotation(int angle) { return (angle % 360 + 360) % 360; }

int ToggledSlant(int style) { return (style >> 8 & 0xFF) != 0 ? 0 : kSlantOn; }

// Only the low 16 bits survive: style 0x0102 with angle 15 gives 0x0F02.
int StyleWithSlant(int style, int angle) { return (angle & 0xFF) << 8 | (style & 0xFF); }

int PackLayoutFlags(const InsertionAttributes& attributes) {
  int flags = 0;
  for (const FlagBit& f : kLayoutFlags)
    if (attributes.*f.flag) flags |= f.bit;
  return flags;
}

void UnpackLayoutFlags(int flags, InsertionAttributes& attributes) {
  for (const FlagBit& f : kLayoutFlags) attributes.*f.flag = (flags & f.bit) != 0;
}

int LayoutItemMask(int caretKind) {
  switch (caretKind) {
    case 2400:
      return 0x2300F6;
    case 2401:
      return 0x200070;
    default:
      return 0xA011E;
  }
}

int MultiLineLimitOf(int answer) { return std::clamp(answer, 10, 100); }

// The comparison is case-sensitive, and the first of several equal names wins.
int FaceIndexOf(const FontEntry* table, int count, const char* name) {
  if (table == nullptr || name == nullptr) return -1;
  for (int i = 0; i < count; ++i)
    if (std::strcmp(table[i].faceName, name) == 0) return i;
  return -1;
}
