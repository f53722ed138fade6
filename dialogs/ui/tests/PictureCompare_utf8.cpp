// The golden picture comparison, on Qt's PNG reader.
#include "dialogs/ui/tests/PictureCompare.h"

#include <cstdlib>

#include "platform/draw/tests/QtImageReader.h"
#include "testsupport/ToolRunner.h"

namespace dialogstest {

// Decodes both files and counts the pixels that Near does not accept as equal. If the first
// picture is empty or the sizes differ, the result has read false and zero counts, so read must be
// checked before a differing of 0 is taken as a match.
PictureDifference ComparePngFiles(const std::string& got, const std::string& want) {
  using platform::test::ReadImageWithQt;
  using platform::test::ReadWholeFile;
  const platform::test::Image a = ReadImageWithQt(ReadWholeFile(got), "PNG");
  const platform::test::Image b = ReadImageWithQt(ReadWholeFile(want), "PNG");
  PictureDifference difference;
  if (a.pixels.empty() || a.width != b.width || a.height != b.height) return difference;
  difference.read = true;
  difference.pixels = a.width * a.height;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      difference.differing += !platform::test::Near(a.At(x, y), b.At(x, y));
    }
  }
  return difference;
}

}  // namespace dialogstest
