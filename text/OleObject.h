// The OLE element that a text word of code 258 embeds. Only what a word asks of it is here.
// Its record is not read yet: the reader refuses every record (error 17), so a word holding
// one is refused, never misread, and the writer writes nothing that could not be read back.
#pragma once

#include <cstdint>

#include "base/Object.h"

class BaseFileIO;
class GDI;

class OleObject : public Object {
 public:
  OleObject() = default;

  /// Takes the other element's contents; false when they cannot be copied.
  bool CopyFrom(const OleObject& other);

  void SetPosition(int left, int top);
  void SetSize(int width, int height);
  /// Draws the element offset by (dx, dy).
  bool Draw(GDI& gdi, int dx, int dy);

  /// The element record; false (nothing written) while records cannot be read back.
  [[nodiscard]] bool Write(BaseFileIO& stream);
  /// The element record of that OLE version. Refuses every record with error 17 ("OLE").
  [[nodiscard]] bool Read(BaseFileIO& stream, int version);

 private:
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t width = 0;
  std::int16_t height = 0;
};
