#include "tools/imgtake32/PictFile.h"

bool IsPictFile(std::string_view) { return false; }
bool ReadPictFile(std::string_view, BaseImage&, ImageError& error) {
  error = ImageError::kBadFormat;
  return false;
}
bool WritePictFile(BaseImage&, std::string&, ImageError& error) {
  error = ImageError::kUnsupportedOutput;
  return false;
}
