// One entry of the settings cache: a key, its value, and whether this program changed it.
#pragma once

#include <string>
#include <utility>

#include "base/Object.h"

class SystemInfo : public Object {
 public:
  SystemInfo(std::string keyName, std::string text, bool isChanged)
      : key(std::move(keyName)), value(std::move(text)), changed(isChanged) {}

  std::string key;       ///< at most 39 bytes
  std::string value;     ///< at most 255 bytes
  bool changed = false;  ///< written back to the file when the cache is flushed
};
