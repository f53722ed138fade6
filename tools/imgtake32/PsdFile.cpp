#include "tools/imgtake32/PsdFile.h"

bool IsPsdFile(std::string_view) { return false; }
bool ReadPsdFile(std::string_view, BaseImage&, ImageError& error) {
  error = ImageError::kBadFormat;
  return false;
}
bool WritePsdFile(BaseImage&, std::string&, ImageError& error) {
  error = ImageError::kUnsupportedOutput;
  return false;
}
