// The inputs of the image-reader benchmarks, the same bytes on every run, and the readers
// that take them. ASCII only: the Qt peer, built without the Big5 charset, includes it too.
#pragma once

#include <string>

class BaseFileIO;
class BaseImage;

enum class BenchFormat {
  kGif,     ///< a scanned page, 2480 x 3508, 8 bits (256 greys)
  kPcx,     ///< a colour picture, 4000 x 3000, three planes of 8 bits
  kBmp,     ///< the same picture as a 24-bit bitmap
  kZvi,     ///< the scanned page in black and white at 600 dpi, 4960 x 7016, rows in byte runs
  kBlk,     ///< the same page as raw rows
  kRecord,  ///< the scanned page as an image record
};

/// The lower-case name used on the command line and in file names ("gif", ...).
const char* BenchFormatName(BenchFormat format);
/// False when the name is none of the formats.
bool BenchFormatFromName(const std::string& name, BenchFormat& format);

/// The bytes of the input (made on first use, kept for the program's life).
const std::string& BenchBytes(BenchFormat format);

/// The input written as a file in `dir` (once a run); its path, empty when it cannot be
/// written.
std::string BenchFile(BenchFormat format, const std::string& dir);

/// Where benchmark inputs go: $ZV_BENCH_WORK, else the temporary directory.
std::string BenchDirectory();

/// The format's reader on the stream at its position.
bool ReadBenchImage(BenchFormat format, BaseImage& image, BaseFileIO& stream);
