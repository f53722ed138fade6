// The operations that a page's lists of placed elements share: drawing, moving, finding,
// bounds, and copying, scaling, resizing, deleting and writing the elements inside a
// rectangle (left, top, right, bottom, 0.1 mm). The list owns its elements, kept in
// insertion order. Element needs GetRect, IsInside, Move, SetSize, Draw and CopyFrom.
#pragma once

#include <cstdint>
#include <new>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "base/Geometry.h"
#include "base/LinkList.h"

class GDI;

template <class Element>
class ElementList : public LinkList {
 public:
  /// The start of bounds and the distance of an empty list.
  static constexpr int kFar = 32767;

  ElementList() : LinkList(true) {}
  ~ElementList() override { DestroyContents(); }

  /// Each element offset by (dx, dy).
  void Draw(GDI& gdi, int dx, int dy) {
    for (Element* e = FirstElement(); e != nullptr; e = NextElement(e)) {
      static_cast<void>(e->Draw(gdi, dx, dy));
    }
  }

  void MoveAll(int dx, int dy) {
    for (Element* e = FirstElement(); e != nullptr; e = NextElement(e)) e->Move(dx, dy);
  }

  /// The element whose edges come nearest to the point, the first of equal ones; null with
  /// distance 32767 for an empty list.
  Element* FindNearest(int px, int py, int& distance) {
    Element* nearest = nullptr;
    distance = kFar;
    for (Element* e = FirstElement(); e != nullptr; e = NextElement(e)) {
      int x1, y1, x2, y2;
      e->GetRect(x1, y1, x2, y2);
      const int d = PointRectDistance(px, py, x1, y1, x2, y2);
      if (nearest == nullptr || d < distance) {
        nearest = e;
        distance = d;
      }
    }
    return nearest;
  }

  /// The count of the elements inside as int32, then each one's record.
  bool WriteInRect(BaseFileIO& stream, int left, int top, int right, int bottom) {
    std::int32_t inside = 0;
    for (Element* e = FirstElement(); e != nullptr; e = NextElement(e)) {
      if (e->IsInside(left, top, right, bottom)) ++inside;
    }
    if (!stream.WriteLong(inside)) return false;
    for (Element* e = FirstElement(); e != nullptr; e = NextElement(e)) {
      if (e->IsInside(left, top, right, bottom) && !WriteElement(*e, stream)) return false;
    }
    return true;
  }

  void DeleteInRect(int left, int top, int right, int bottom) {
    Element* e = FirstElement();
    while (e != nullptr) {
      Element* next = NextElement(e);
      if (e->IsInside(left, top, right, bottom)) Delete(e);
      e = next;
    }
  }

  void MoveInRect(int left, int top, int right, int bottom, int dx, int dy) {
    for (Element* e = FirstElement(); e != nullptr; e = NextElement(e)) {
      if (e->IsInside(left, top, right, bottom)) e->Move(dx, dy);
    }
  }

  /// Each element inside scaled by (sx, sy) about the rectangle's top-left corner, then
  /// moved by (dx, dy).
  void ScaleInRect(int left, int top, int right, int bottom, float sx, float sy, int dx, int dy) {
    for (Element* e = FirstElement(); e != nullptr; e = NextElement(e)) {
      if (!e->IsInside(left, top, right, bottom)) continue;
      int x1, y1, w, h;
      SizeOf(*e, x1, y1, w, h);
      e->Move(dx + Trunc((x1 - left) * sx + left - x1), dy + Trunc((y1 - top) * sy + top - y1));
      e->SetSize(Trunc(sx * w), Trunc(sy * h));
    }
  }

  /// The bounds of the elements inside, written back into the rectangle; false (rectangle
  /// unchanged) when none lies inside.
  bool GetBoundsInRect(int& left, int& top, int& right, int& bottom) {
    int l = kFar, t = kFar, r = -kFar, b = -kFar;
    bool found = false;
    for (Element* e = FirstElement(); e != nullptr; e = NextElement(e)) {
      if (!e->IsInside(left, top, right, bottom)) continue;
      Widen(*e, l, t, r, b);
      found = true;
    }
    if (found) {
      left = l;
      top = t;
      right = r;
      bottom = b;
    }
    return found;
  }

  /// Copies each element inside (of those present now) into the target, or into this list
  /// when none is given; false at the first failed copy.
  bool CopyInRect(int left, int top, int right, int bottom, int dx, int dy,
                  ElementList* target = nullptr) {
    ElementList& into = target != nullptr ? *target : *this;
    Element* last = LastElement();
    for (Element* e = FirstElement(); e != nullptr; e = e == last ? nullptr : NextElement(e)) {
      if (e->IsInside(left, top, right, bottom) && !into.AddCopy(*e, dx, dy)) return false;
    }
    return true;
  }

  /// Appends a copy moved by (dx, dy); on failure error 1 and nothing appended.
  bool AddCopy(Element& element, int dx, int dy) {
    Element* copy = new (std::nothrow) Element();
    if (copy == nullptr || !copy->CopyFrom(element) || !Append(copy)) {
      delete copy;
      PostError(ERR_NO_MEMORY);
      return false;
    }
    copy->Move(dx, dy);
    return true;
  }

  /// This list becomes a copy of the other; empty again when a copy fails.
  bool CopyAll(ElementList& other) {
    DeleteAll();
    for (Element* e = other.FirstElement(); e != nullptr; e = other.NextElement(e)) {
      if (!AddCopy(*e, 0, 0)) {
        DeleteAll();
        return false;
      }
    }
    return true;
  }

  /// Bounds of all elements; the start values (32767, 32767, -32767, -32767) when empty.
  void GetBounds(int& left, int& top, int& right, int& bottom) {
    left = top = kFar;
    right = bottom = -kFar;
    for (Element* e = FirstElement(); e != nullptr; e = NextElement(e)) {
      Widen(*e, left, top, right, bottom);
    }
  }

  void ResizeInRect(int left, int top, int right, int bottom, float factor) {
    for (Element* e = FirstElement(); e != nullptr; e = NextElement(e)) {
      if (!e->IsInside(left, top, right, bottom)) continue;
      int x1, y1, w, h;
      SizeOf(*e, x1, y1, w, h);
      e->SetSize(Trunc(factor * w), Trunc(factor * h));
    }
  }

  /// Each element inside gets the size; a value below 1 is taken as 1.
  void SetSizeInRect(int left, int top, int right, int bottom, int w, int h) {
    for (Element* e = FirstElement(); e != nullptr; e = NextElement(e)) {
      if (e->IsInside(left, top, right, bottom)) e->SetSize(w < 1 ? 1 : w, h < 1 ? 1 : h);
    }
  }

  Element* FirstElement() { return static_cast<Element*>(First()); }
  Element* LastElement() { return static_cast<Element*>(Last()); }
  Element* NextElement(Element* e) { return static_cast<Element*>(Next(e)); }

 protected:
  virtual bool WriteElement(Element& element, BaseFileIO& stream) = 0;

  /// Reads the int32 count; false with error 17 (the noun) for a negative one.
  static bool ReadCount(BaseFileIO& stream, std::int32_t& count, const char* noun) {
    if (stream.GetRemaining() < 4) {
      PostError(ERR_BAD_DATA, noun);
      return false;
    }
    count = stream.ReadLong();
    if (count >= 0) return true;
    PostError(ERR_BAD_DATA, noun);
    return false;
  }

  /// Appends an element just read and moves it; on failure (a null or unread element, or no
  /// node) error 1 (unless an error is pending), the element deleted and the list cut back
  /// to `before` elements.
  bool AppendRead(Element* made, bool read, int dx, int dy, std::int32_t before) {
    if (made != nullptr && read && Append(made)) {
      made->Move(dx, dy);
      return true;
    }
    delete made;
    return RollBack(before);
  }

  /// Error 1 unless one is pending, the elements after the first `before` deleted; false.
  bool RollBack(std::int32_t before) {
    PostError(ERR_NO_MEMORY);
    while (GetCount() > before) DeleteAt(GetCount() - 1);
    return false;
  }

 private:
  static int Trunc(double value) { return static_cast<int>(value); }

  /// Corner and size of the element's rectangle, a size of 0 taken as 1.
  static void SizeOf(Element& e, int& x1, int& y1, int& w, int& h) {
    int x2, y2;
    e.GetRect(x1, y1, x2, y2);
    w = x2 - x1 == 0 ? 1 : x2 - x1;
    h = y2 - y1 == 0 ? 1 : y2 - y1;
  }

  static void Widen(Element& e, int& left, int& top, int& right, int& bottom) {
    int x1, y1, x2, y2;
    e.GetRect(x1, y1, x2, y2);
    if (x1 < left) left = x1;
    if (y1 < top) top = y1;
    if (x2 > right) right = x2;
    if (y2 > bottom) bottom = y2;
  }
};
