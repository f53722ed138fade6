// A frame-name entry: the number and name of a field embedded in another field, which the
// field-name box word of a text carries.
#pragma once

#include <cstdint>
#include <string>

#include "base/Object.h"

class FrameNameData : public Object {
 public:
  /// The longest name in bytes (the stored field is 80 bytes with its terminator).
  static constexpr std::size_t kMaxName = 79;

  FrameNameData() = default;
  /// The name is cut to kMaxName bytes on a character boundary; null gives an empty name.
  FrameNameData(std::int32_t number, const char* name);

  // --- operations (FrameNameData.cpp) ---
  /// The name cut as in the constructor; null gives an empty name.
  void Set(std::int32_t newNumber, const char* newName);
  // --- end of operations ---

  /// Copies the other entry's number and name; always true.
  bool Assign(const FrameNameData& other);

  std::int32_t GetNumber() const { return number; }
  const char* GetName() const { return name.c_str(); }

 private:
  std::int32_t number = 0;
  std::string name;
};
