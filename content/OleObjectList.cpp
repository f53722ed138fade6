// The page's list of embedded objects: the element-list operations over OleObject.
#include "content/OleObjectList.h"

#include <algorithm>
#include <memory>
#include <new>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "base/Geometry.h"
#include "render/ImageStream.h"
#include "text/OleObject.h"

namespace {

// The distance FindNearest gives for an empty list, and the start of GetBounds' inside-out
// rectangle, which the first object's edges then replace.
constexpr int kFar = 0x7fff;

// A stretched extent: a side of 0 counts as 1, the product is truncated.
int Scaled(double factor, int side) { return static_cast<int>(factor * (side == 0 ? 1 : side)); }

// The field order matters: GetBoundsInRect fills a Rect by position, in braces.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

Rect RectOf(const OleObject& object) {
  Rect r;
  object.GetRect(r.left, r.top, r.right, r.bottom);
  return r;
}

}  // namespace

void OleObjectList::Collect(std::vector<OleObject*>& objects) {
  objects.clear();
  // The casts here and below are unchecked, so nothing but OleObject may ever be put into this
  // list.
  for (Object* at = First(); at != nullptr; at = Next(at)) {
    objects.push_back(static_cast<OleObject*>(at));
  }
}

void OleObjectList::CollectInRect(int left, int top, int right, int bottom,
                                  std::vector<OleObject*>& objects) {
  Collect(objects);
  // Filters the full snapshot, so list order is kept. The pointers stay owned by the list and hold
  // only until their object is deleted.
  std::erase_if(objects, [&](const OleObject* object) {
    return !object->IsInside(left, top, right, bottom);
  });
}

bool OleObjectList::Add(OleObject* object) {
  // The list owns the object only after a true return. On false it is still the caller's, which is
  // why ReadAppend and AddCopy keep their unique_ptr until then.
  if (object == nullptr || !Append(object)) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  object->ResetDirtyRect();
  object->AddDirtyRect();
  return true;
}

bool OleObjectList::TakeChanged() {
  bool any = false;
  for (Object* at = First(); at != nullptr; at = Next(at)) {
    // No early exit once one has changed: the call also clears the object's flag, so each object
    // must be asked.
    if (static_cast<OleObject*>(at)->TakeChanged()) any = true;
  }
  return any;
}

bool OleObjectList::TakeDirtyRect(int& left, int& top, int& right, int& bottom) {
  bool any = false;
  for (Object* at = First(); at != nullptr; at = Next(at)) {
    Rect r;
    if (!static_cast<OleObject*>(at)->TakeDirtyRect(r.left, r.top, r.right, r.bottom)) continue;
    // The first dirty rectangle overwrites whatever the caller passed in, and later ones widen it:
    // (0,0,10,10) and (5,5,20,8) give (0,0,20,10). With none, the arguments stay untouched.
    if (!any) {
      left = r.left;
      top = r.top;
      right = r.right;
      bottom = r.bottom;
    } else {
      left = std::min(left, r.left);
      top = std::min(top, r.top);
      right = std::max(right, r.right);
      bottom = std::max(bottom, r.bottom);
    }
    any = true;
  }
  return any;
}

void OleObjectList::Draw(GDI& gdi, int dx, int dy) {
  for (Object* at = First(); at != nullptr; at = Next(at)) {
    // The result is dropped, so the loop goes on to the next object whatever this one reports.
    static_cast<void>(static_cast<OleObject*>(at)->Draw(gdi, dx, dy));
  }
}

void OleObjectList::MoveAll(int dx, int dy) {
  for (Object* at = First(); at != nullptr; at = Next(at)) {
    static_cast<OleObject*>(at)->Move(dx, dy);
  }
}

OleObject* OleObjectList::FindNearest(int x, int y, int& distance) {
  OleObject* nearest = nullptr;
  distance = kFar;
  for (Object* at = First(); at != nullptr; at = Next(at)) {
    auto* object = static_cast<OleObject*>(at);
    const Rect r = RectOf(*object);
    const int d = PointRectDistance(x, y, r.left, r.top, r.right, r.bottom);
    // The null test takes the first object even when it is 0x7fff or more away; the strict
    // comparison keeps the earlier of two equals.
    if (nearest == nullptr || d < distance) {
      nearest = object;
      distance = d;
    }
  }
  return nearest;
}

bool OleObjectList::WriteInRect(BaseFileIO& stream, int left, int top, int right, int bottom) {
  std::vector<OleObject*> inside;
  // Collected before writing because the count goes ahead of the records. A failure later on
  // leaves the count and the earlier records in the stream.
  CollectInRect(left, top, right, bottom, inside);
  if (!stream.WriteLong(static_cast<std::int32_t>(inside.size()))) return false;
  for (OleObject* object : inside) {
    if (!object->Write(stream)) return false;
  }
  return true;
}

bool OleObjectList::ReadAppend(BaseFileIO& stream, int dx, int dy, int version) {
  // New objects go to the end, so deleting from the end back to this count undoes exactly what
  // this call appended.
  const std::int32_t before = GetCount();
  if (!NeedBytes(stream, 4)) return false;
  const std::int32_t n = stream.ReadLong();
  for (std::int32_t i = 0; i < n; ++i) {
    std::unique_ptr<OleObject> object(new (std::nothrow) OleObject);
    // An object that fails here is still held by the unique_ptr and goes with it; the loop below
    // removes those of earlier rounds.
    if (!object || !object->Read(stream, version) || !Add(object.get())) {
      PostError(ERR_NO_MEMORY);
      while (GetCount() > before) DeleteAt(GetCount() - 1);
      return false;
    }
    OleObject* added = object.release();
    added->Move(dx, dy);
    // Clears the marks that adding and moving leave behind, so freshly read objects do not count
    // as edited or as waiting for a repaint.
    added->TakeChanged();
    added->ResetDirtyRect();
  }
  return true;
}

bool OleObjectList::Read(BaseFileIO& stream, int version) {
  // The old objects go before the first byte is read, so a failed read leaves the list empty.
  DeleteAll();
  return ReadAppend(stream, 0, 0, version);
}

bool OleObjectList::ReadAt(BaseFileIO& stream, int dx, int dy, int version) {
  return ReadAppend(stream, dx, dy, version);
}

void OleObjectList::DeleteInRect(int left, int top, int right, int bottom) {
  std::vector<OleObject*> inside;
  CollectInRect(left, top, right, bottom, inside);
  // Works from the snapshot, since deleting while stepping with Next would use the link of a
  // deleted object.
  for (OleObject* object : inside) Delete(object);
}

void OleObjectList::MoveInRect(int left, int top, int right, int bottom, int dx, int dy) {
  std::vector<OleObject*> inside;
  CollectInRect(left, top, right, bottom, inside);
  for (OleObject* object : inside) object->Move(dx, dy);
}

void OleObjectList::ScaleInRect(int left, int top, int right, int bottom, double sx, double sy,
                                int dx, int dy) {
  std::vector<OleObject*> inside;
  CollectInRect(left, top, right, bottom, inside);
  for (OleObject* object : inside) {
    const Rect r = RectOf(*object);
    // Move takes a difference, so the old place is subtracted from the scaled one. With left 100,
    // an object at 150 and sx 2, (50 * 2 + 100 - 150) is 50 and the object lands at 200. dx and dy
    // are added unscaled.
    object->Move(dx + static_cast<int>((r.left - left) * sx + left - r.left),
                 dy + static_cast<int>((r.top - top) * sy + top - r.top));
    // Uses the rectangle read before the move; a width of 30 at 1.5 becomes 45.
    object->SetExtent(Scaled(sx, r.right - r.left), Scaled(sy, r.bottom - r.top));
  }
}

void OleObjectList::ResizeInRect(int left, int top, int right, int bottom, double factor) {
  std::vector<OleObject*> inside;
  CollectInRect(left, top, right, bottom, inside);
  // Only the extents are set; unlike in ScaleInRect, no object is moved.
  for (OleObject* object : inside) {
    const Rect r = RectOf(*object);
    object->SetExtent(Scaled(factor, r.right - r.left), Scaled(factor, r.bottom - r.top));
  }
}

void OleObjectList::SetSizeInRect(int left, int top, int right, int bottom, int width, int height) {
  std::vector<OleObject*> inside;
  CollectInRect(left, top, right, bottom, inside);
  for (OleObject* object : inside) object->SetExtent(std::max(width, 1), std::max(height, 1));
}

bool OleObjectList::GetBoundsInRect(int& left, int& top, int& right, int& bottom) {
  std::vector<OleObject*> inside;
  CollectInRect(left, top, right, bottom, inside);
  if (inside.empty()) return false;
  // Starting from a real object needs no sentinel values, and meeting it again in the loop changes
  // nothing.
  Rect bounds = RectOf(*inside.front());
  for (const OleObject* object : inside) {
    const Rect r = RectOf(*object);
    bounds = {std::min(bounds.left, r.left), std::min(bounds.top, r.top),
              std::max(bounds.right, r.right), std::max(bounds.bottom, r.bottom)};
  }
  left = bounds.left;
  top = bounds.top;
  right = bounds.right;
  bottom = bounds.bottom;
  return true;
}

void OleObjectList::GetBounds(int& left, int& top, int& right, int& bottom) {
  left = kFar;
  top = kFar;
  right = -kFar;
  bottom = -kFar;
  for (Object* at = First(); at != nullptr; at = Next(at)) {
    const Rect r = RectOf(*static_cast<OleObject*>(at));
    left = std::min(left, r.left);
    top = std::min(top, r.top);
    right = std::max(right, r.right);
    bottom = std::max(bottom, r.bottom);
  }
}

bool OleObjectList::CopyInRect(int left, int top, int right, int bottom, int dx, int dy,
                               OleObjectList* target) {
  // Taken first: copies added to this list are not copied again.
  std::vector<OleObject*> inside;
  CollectInRect(left, top, right, bottom, inside);
  OleObjectList& into = target != nullptr ? *target : *this;
  for (const OleObject* object : inside) {
    // Copies made before a failure stay in the target; only CopyAll clears up after itself.
    if (!into.AddCopy(*object, dx, dy)) return false;
  }
  return true;
}

bool OleObjectList::AddCopy(const OleObject& object, int dx, int dy) {
  std::unique_ptr<OleObject> copy(new (std::nothrow) OleObject);
  if (!copy) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  // The unique_ptr deletes the copy if either step fails. It is released only once the list owns
  // the object, and the move follows.
  if (!copy->CopyFrom(object) || !Add(copy.get())) return false;
  copy.release()->Move(dx, dy);
  return true;
}

bool OleObjectList::CopyAll(OleObjectList& other) {
  // Emptied before the source is collected, so the source must be a different list from this one.
  DeleteAll();
  std::vector<OleObject*> objects;
  other.Collect(objects);
  for (const OleObject* object : objects) {
    if (!AddCopy(*object, 0, 0)) {
      DeleteAll();
      PostError(ERR_NO_MEMORY);
      return false;
    }
  }
  return true;
}
