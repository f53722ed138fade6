// The kinds of failure of the image work and the texts the caller shows for them.
#pragma once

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
