// The embedded object: place, dirty rectangle and element record around its site.
#include "text/OleObject.h"

#include <algorithm>
#include <new>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "render/GDI.h"
#include "render/ImageStream.h"
#include "render/Site.h"

OleObject::OleObject() = default;

OleObject::~OleObject() = default;

bool OleObject::CreateSite() {
  // The site is given this object as its owner, and any earlier site is destroyed, even when the
  // new one cannot be made.
  site.reset(new (std::nothrow) Site(this));
  if (!site) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  return true;
}

bool OleObject::CopyFrom(const OleObject& other) {
  if (!CreateSite()) return false;
  if (const Site* from = other.site.get()) {
    if (!site->CopyFromData(from->GetStorageData(), from->GetStorageSize())) return false;
  }
  int width = 0;
  int height = 0;
  other.GetExtent(width, height);
  // Extent and position go through the setters, so the copy is marked changed and its area dirty.
  // A source without a site gives an extent of 0 by 0.
  SetExtent(width, height);
  SetPosition(other.x, other.y);
  return true;
}

// Reading clears the flag, so a change is reported once.
bool OleObject::TakeChanged() {
  const bool was = changed != 0;
  changed = 0;
  return was;
}

void OleObject::AddDirtyRect() {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  GetRect(left, top, right, bottom);
  // A right edge left of the left edge, or a bottom above the top, means nothing is dirty. An
  // object of no extent at (10, 10) gives (10, 10, 10, 10), which still counts as an area.
  if (dirtyRight < dirtyLeft || dirtyBottom < dirtyTop) {
    dirtyLeft = left;
    dirtyTop = top;
    dirtyRight = right;
    dirtyBottom = bottom;
    return;
  }
  dirtyLeft = std::min(dirtyLeft, left);
  dirtyTop = std::min(dirtyTop, top);
  dirtyRight = std::max(dirtyRight, right);
  dirtyBottom = std::max(dirtyBottom, bottom);
}

bool OleObject::TakeDirtyRect(int& left, int& top, int& right, int& bottom) {
  if (dirtyRight < dirtyLeft || dirtyBottom < dirtyTop) return false;
  left = dirtyLeft;
  top = dirtyTop;
  right = dirtyRight;
  bottom = dirtyBottom;
  ResetDirtyRect();
  return true;
}

void OleObject::ResetDirtyRect() {
  dirtyLeft = 0;
  dirtyTop = 0;
  dirtyRight = -1;
  dirtyBottom = -1;
}

void OleObject::SetExtent(int width, int height) {
  SetChanged();
  // The rectangle is added before and after the change, so both the old and the new area are
  // covered.
  AddDirtyRect();
  if (site) site->SetExtent(width, height);
  AddDirtyRect();
}

void OleObject::SetPosition(int left, int top) {
  SetChanged();
  // As in SetExtent, both places are added: an object of 20 by 10 moved from (0, 0) to (30, 5)
  // leaves (0, 0, 50, 15) dirty if nothing was dirty before.
  AddDirtyRect();
  x = left;
  y = top;
  AddDirtyRect();
}

void OleObject::GetExtent(int& width, int& height) const {
  width = 0;
  height = 0;
  if (site) site->GetExtent(width, height);
}

void OleObject::GetPosition(int& left, int& top) const {
  left = x;
  top = y;
}

void OleObject::GetRect(int& left, int& top, int& right, int& bottom) const {
  int width = 0;
  int height = 0;
  GetExtent(width, height);
  left = x;
  top = y;
  right = x + width;
  bottom = y + height;
}

bool OleObject::IsInside(int left, int top, int right, int bottom) const {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  GetRect(x1, y1, x2, y2);
  // Edges may touch: an object that fills the given rectangle exactly is inside.
  return x1 >= left && y1 >= top && x2 <= right && y2 <= bottom;
}

bool OleObject::Edit() {
  if (!site) return false;
  return site->DoVerb();
}

bool OleObject::Draw(GDI& gdi, int dx, int dy) {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  GetRect(left, top, right, bottom);
  // The offset shifts only the drawing; the stored position stays as it is.
  gdi.DrawOleObject(left + dx, top + dy, right + dx, bottom + dy, site.get());
  return true;
}

bool OleObject::Write(BaseFileIO& stream) {
  // The position is stored as two 16-bit values ahead of the site's data, the order in which Read
  // takes them.
  if (!stream.WriteShort(static_cast<std::int16_t>(x)) ||
      !stream.WriteShort(static_cast<std::int16_t>(y))) {
    return false;
  }
  if (site) return site->Save(stream, false);
  // An object that never had a site is written as an empty one of no extent.
  Site empty(this);
  // Read loads a site after every position, so an object without one must still write a site's
  // data.
  empty.SetExtent(0, 0);
  return empty.Save(stream, false);
}

bool OleObject::Read(BaseFileIO& stream, int version, std::int16_t* extra) {
  // Version 256 has one more short in front of the position, hence 6 bytes instead of 4; for other
  // versions extra receives 0.
  if (!NeedBytes(stream, version == 256 ? 6 : 4)) return false;
  const std::int16_t first = version == 256 ? stream.ReadShort() : 0;
  if (extra != nullptr) *extra = first;
  const std::int16_t left = stream.ReadShort();
  const std::int16_t top = stream.ReadShort();
  if (!CreateSite() || !site->Load(stream, false)) return false;
  // The position is taken over only once the site has loaded, so a failed load keeps the old one.
  // It is set directly, not through SetPosition, so this step marks no change and no dirty area.
  x = left;
  y = top;
  return true;
}
