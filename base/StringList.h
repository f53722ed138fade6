// An owning list of texts (ListStrings), added at the end, at the front or in sorted order.
#pragma once

#include <cstdint>

#include "base/DoubleLinkList.h"

class StringList : public DoubleLinkList {
 public:
  enum AddMode : std::uint8_t { ADD_APPEND = 0, ADD_FRONT = 1, ADD_SORTED = 2 };

  StringList();
  /// Destroys every string.
  ~StringList() override;

  void SetAddMode(std::uint8_t mode) { addMode = mode; }
  std::uint8_t GetAddMode() const { return addMode; }

  /// Adds a copy of the text by the add mode; sorted adds go after equal texts. A null text
  /// adds nothing; ERR_NO_MEMORY is posted when memory runs out.
  [[nodiscard]] bool Add(const char* text);
  /// Adds every text of the other list, in its order.
  void AddAll(const StringList& other);

  using BaseList::IndexOf;
  /// Index of the first string byte-equal to the text; -1 when none or when the text is null.
  std::int32_t IndexOf(const char* text) const;
  /// The text at an index; null outside 0..count-1.
  const char* GetAt(std::int32_t index);
  /// Replaces the text at an index (false outside 0..count-1 or when memory runs out).
  [[nodiscard]] bool SetAt(std::int32_t index, const char* text);

 private:
  [[nodiscard]] bool InsertSorted(Object* string, const char* text);

  std::uint8_t addMode = ADD_APPEND;
};
