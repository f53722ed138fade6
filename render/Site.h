// The container side of an embedded object: the object's storage kept as the bytes it was
// stored with (a compound-file image), its extent, and its drawing. Nothing here runs the
// object's own program; the bytes are written back exactly as they were read.
#pragma once

#include <cstdint>
#include <vector>

class BaseFileIO;
class GDI;
class OleObject;

class Site {
 public:
  /// The extent of a site whose object has not reported one.
  static constexpr int kDefaultExtent = 200;

  explicit Site(OleObject* owner) : owner(owner) {}

  OleObject* GetOwner() const { return owner; }
  void SetExtent(int width, int height);
  void GetExtent(int& width, int& height) const;
  const std::vector<unsigned char>& GetStorage() const { return storage; }

  /// The site record; the bare form (count and bytes only) is the page recorder's.
  [[nodiscard]] bool Save(BaseFileIO& stream, bool bare) const;
  [[nodiscard]] bool Load(BaseFileIO& stream, bool bare);
  /// Draws the object into the box given in document units.
  void Draw(GDI& gdi, int left, int top, int right, int bottom);

 private:
  OleObject* owner;
  std::vector<unsigned char> storage;
  std::int32_t width = kDefaultExtent;
  std::int32_t height = kDefaultExtent;
};
