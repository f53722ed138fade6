// The signature images an outside caller asks to have placed on a new document: the request
// lines that describe them, and when the placed image file may be deleted afterwards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct RequestLine {
  std::string key;  ///< upper-cased
  std::string value;
  friend bool operator==(const RequestLine&, const RequestLine&) = default;
};

/// A "key=value" line: blanks before the key are skipped; the key ends at a blank, '=' or the
/// end of the line and is upper-cased; blanks and '=' after it are skipped; the rest of the
/// line is the value.
RequestLine ParseRequestLine(std::string_view line);

struct SignImageRequest {
  std::string path;     ///< the image file; empty when the request names none
  int placement = 0;    ///< 0 beside the copy-recipient marker, 1 after a text, 2 on page 1
  std::string afterId;  ///< the text that placement 1 puts the image after
  int dpi = 1;          ///< resolution that sizes the image, at least 1
  friend bool operator==(const SignImageRequest&, const SignImageRequest&) = default;
};

/// Image `n` as the lines SIGN_IMAGE<n>, SIGN_IMAGE<n>_POS, SIGN_IMAGE<n>_ID and
/// SIGN_IMAGE<n>_DPI describe it; a key given twice takes its first line. Without its own
/// resolution the image takes `requestDpi` (the request's IMAGE_DPI). Placements other than
/// 1 and 2 count as 0.
SignImageRequest FindSignImageRequest(const std::vector<std::string>& lines, int n, int requestDpi);

/// What is known about a signature image file once the placement has run. The directories
/// and the file's directory are real paths (links and "." or ".." resolved).
struct SignImageFile {
  bool added = false;              ///< the image is on the page
  bool regularFile = false;        ///< a regular file, not a link, device or directory
  std::string directory;           ///< the directory the file is in
  std::string parameterDirectory;  ///< the directory of the caller's parameter file
  std::string tempDirectory;       ///< the program's temporary directory
};

/// Only a placed image may go, and only when it is a regular file handed over in the
/// caller's parameter directory or the program's temporary directory: a request naming any
/// other file (a document, a system file) never deletes it.
bool MayDeleteSignImage(const SignImageFile& file);
