// The kinds of failure of the image work and the texts the caller shows for them.
#pragma once

#include <cstddef>
#include <string>

enum class ImageError {
  kUnknown,
  kNoMemory,
  kClipboardNoImage,
  kClipboardOpen,
  kClipboardPut,
  kBadFormat,
  kUnsupportedCompression,
  kOpenFile,
  kCreateFile,
  kDeleteFile,
  kBadFileName,
  kWriteData,
  kReadData,
  kUnsupportedOutput,
  kCannotSaveAs,
  kNoImageInFile,
  kG4Decode,
  kG3Decode,
  kBadHeader,
  kUnsupportedFileCompression,
  kBadData,
  kBadSize,
};

/// The reply text of a failure.
const char* ImageErrorText(ImageError error);

/// The reply text of a failure found on page `page` (from 1) of a source of several pages:
/// "來源影像檔第 2 頁：" and the failure's text; the text alone for page 0.
std::string PageErrorText(ImageError error, std::size_t page);

/// Where a picture of several pages cannot go whole.
enum class OnePageTarget { kFile, kClipboard };

/// The reply for a source of `pages` pages whose target holds one: a file of its format, or
/// the clipboard.
std::string ManyPagesText(std::size_t pages, OnePageTarget target);
