// The save format of a target file: chosen from its extension, the selector C and the
// picture's depth. A code's low 16 bits name the file format, its high 16 bits a compression.
#pragma once

#include <cstdint>
#include <string>

/// File formats of the save codes.
enum SaveFileFormat : std::uint32_t {
  SAVE_BY_EXTENSION = 0,  ///< the format follows the target's extension
  SAVE_BROOKTROUT = 3,
  SAVE_IOCA = 0x10,
  SAVE_JPEG = 0x15,
  SAVE_NCR = 0x1B,
  SAVE_PICT = 0x1E,
  SAVE_PSD = 0x24,
  SAVE_TIFF = 0x28,
};

/// Compressions of the TIFF codes (the high 16 bits).
enum SaveCompression : std::uint32_t {
  COMPRESS_NONE = 0,
  COMPRESS_MODIFIED_HUFFMAN = 2,
  COMPRESS_GROUP3 = 3,
  COMPRESS_GROUP4 = 4,
  COMPRESS_GROUP3_2D = 5,
  COMPRESS_JPEG = 6,
};

struct SaveFormat {
  std::uint32_t code = SAVE_BY_EXTENSION;
  bool promote = false;  ///< to 24 bits a pixel before saving

  std::uint32_t File() const { return code & 0xFFFF; }
  std::uint32_t Compression() const { return code >> 16; }
  /// Whether a file of the format holds several pages: a TIFF file does, and an IOCA file of
  /// several image segments; the other formats hold one picture.
  bool HoldsPages() const { return File() == SAVE_TIFF || File() == SAVE_IOCA; }
};

/// The format for a target of that (lower-case) extension.
SaveFormat ChooseSaveFormat(const std::string& extension, int selector, int bitsPerPixel);
