// The image file a print writes instead of paper, and its resolution, chosen as every print
// command chooses them: the image-file chooser, then the resolution, both starting from the
// choices last stored.
#pragma once

#include <string>

namespace platform {
class TWindow;
}

struct PrintImageOutput {
  std::string path;
  int format = 0;  ///< the index in the list of image formats
  int dpi = 120;
  /// The path the file dialog asked about (ChooseImageFile): the extension added after it
  /// may name another file, which nobody asked about.
  std::string askedPath;
};

/// The file among the formats that print output may take, offered in `[COMMON]`
/// `BitmapFilePath` (else `startDirectory`) with format `BitmapFileIndex` (else 0) first,
/// then the resolution from `BitmapDPI` (else 120); each choice is stored back once made.
/// False on Cancel of either dialog.
[[nodiscard]] bool ChoosePrintImageOutput(platform::TWindow* parent,
                                          const std::string& startDirectory,
                                          PrintImageOutput& output);
