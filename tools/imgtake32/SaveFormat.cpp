// Choosing the save format of a target file.
#include "tools/imgtake32/SaveFormat.h"

namespace {

constexpr std::uint32_t Code(std::uint32_t file, std::uint32_t compression) {
  return compression << 16 | file;
}

SaveFormat TiffFormat(int selector, int bitsPerPixel) {
  if (selector <= 0) return {SAVE_TIFF, false};
  if (selector > 4) return {Code(SAVE_TIFF, COMPRESS_JPEG), bitsPerPixel < 8};
  if (bitsPerPixel != 1) return {SAVE_TIFF, false};
  static constexpr std::uint32_t kFaxCompression[] = {COMPRESS_GROUP3, COMPRESS_GROUP3_2D,
                                                      COMPRESS_GROUP4, COMPRESS_MODIFIED_HUFFMAN};
  return {Code(SAVE_TIFF, kFaxCompression[selector - 1]), false};
}

}  // namespace

SaveFormat ChooseSaveFormat(const std::string& extension, int selector, int bitsPerPixel) {
  if (extension == "pic") return {SAVE_PICT, false};
  if (extension == "ncr") return {Code(SAVE_NCR, 4), false};
  if (extension == "brk") return {Code(SAVE_BROOKTROUT, selector == 0 ? 3 : 5), false};
  if (extension == "ica") return {Code(SAVE_IOCA, selector == 0 ? 3 : 4), false};
  if (extension == "jpg") return {SAVE_JPEG, bitsPerPixel < 8};
  if (extension == "psd") return {SAVE_PSD, bitsPerPixel == 4};
  if (extension == "tif") return TiffFormat(selector, bitsPerPixel);
  return {SAVE_BY_EXTENSION, false};
}
