// An embedded object placed on a page or in a text (a word of code 258): its position, its
// site (the stored bytes and the extent), and the changed flag and dirty rectangle that the
// editors collect to repaint.
#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"

class BaseFileIO;
class GDI;
class Site;

class OleObject : public Object {
 public:
  OleObject();
  ~OleObject() override;

  /// A new site of this object in place of any old one; error 1 when it cannot be made.
  [[nodiscard]] bool CreateSite();
  Site* GetSite() const { return site.get(); }
  /// A new site holding a copy of the other's stored bytes, then its extent and position.
  [[nodiscard]] bool CopyFrom(const OleObject& other);

  void SetChanged() { changed = 1; }
  /// The changed flag, which is cleared.
  bool TakeChanged();
  /// Adds the object's rectangle to the dirty rectangle.
  void AddDirtyRect();
  /// The dirty rectangle, which is emptied; false when it was empty.
  bool TakeDirtyRect(int& left, int& top, int& right, int& bottom);
  /// Empties the dirty rectangle.
  void ResetDirtyRect();

  /// Each marks the object changed and its old and new places dirty.
  void SetExtent(int width, int height);
  void SetPosition(int x, int y);
  void Move(int dx, int dy) { SetPosition(x + dx, y + dy); }
  /// The size of the cell of the word that holds the object: the extent.
  void SetSize(int width, int height) { SetExtent(width, height); }
  /// The site's extent; (0, 0) without a site.
  void GetExtent(int& width, int& height) const;
  void GetPosition(int& left, int& top) const;
  void GetRect(int& left, int& top, int& right, int& bottom) const;
  /// The extent stays as stored: no program runs here to report another.
  void UpdateExtent() {}
  /// True when the rectangle lies inside, edges included.
  bool IsInside(int left, int top, int right, int bottom) const;

  /// Editing needs the object's own program: posts that it offers none, false.
  bool Edit();
  /// Draws the object offset by (dx, dy) through the GDI's embedded-object call.
  bool Draw(GDI& gdi, int dx, int dy);

  /// The element record: x, y, then the site record.
  [[nodiscard]] bool Write(BaseFileIO& stream);
  /// The element record of that OLE version; version 256 has an int16 before x and y,
  /// handed over through `extra` when given.
  [[nodiscard]] bool Read(BaseFileIO& stream, int version, std::int16_t* extra = nullptr);

 private:
  std::unique_ptr<Site> site;
  std::uint8_t changed = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t dirtyLeft = 0;
  std::int32_t dirtyTop = 0;
  std::int32_t dirtyRight = -1;
  std::int32_t dirtyBottom = -1;
};
