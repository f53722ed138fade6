// The embedded objects of a page: one of the page's element lists, answering the operations
// that the page passes to each of them. Rectangles are left, top, right, bottom; an object
// is inside when its whole rectangle is (edges included).
#pragma once

#include <cstdint>
#include <vector>

#include "base/LinkList.h"

class BaseFileIO;
class GDI;
class OleObject;

class OleObjectList : public LinkList {
 public:
  /// Owning: the objects are deleted with the list.
  OleObjectList() : LinkList(true) {}

  /// Appends the object with its own rectangle as its dirty rectangle; error 1 when the list
  /// cannot take it.
  [[nodiscard]] bool Add(OleObject* object);
  /// Whether any object changed; every object's flag is cleared.
  bool TakeChanged();
  /// The union of the objects' dirty rectangles, which are emptied; false when none.
  bool TakeDirtyRect(int& left, int& top, int& right, int& bottom);
  void Draw(GDI& gdi, int dx, int dy);
  void MoveAll(int dx, int dy);
  /// The object whose edges come nearest to the point (the first of equal distances); null
  /// and 0x7fff for an empty list.
  OleObject* FindNearest(int x, int y, int& distance);

  /// The count of the objects inside, then their element records.
  [[nodiscard]] bool WriteInRect(BaseFileIO& stream, int left, int top, int right, int bottom);
  /// Reads a count and that many element records, appending them moved by (dx, dy); on a
  /// failure the objects this call appended are deleted again.
  [[nodiscard]] bool ReadAppend(BaseFileIO& stream, int dx, int dy, int version);
  /// Deletes all, then appends what the stream holds.
  [[nodiscard]] bool Read(BaseFileIO& stream, int version);
  [[nodiscard]] bool ReadAt(BaseFileIO& stream, int dx, int dy, int version);

  void DeleteInRect(int left, int top, int right, int bottom);
  void MoveInRect(int left, int top, int right, int bottom, int dx, int dy);
  /// Scales the place of each object inside about the rectangle's corner and its extent by
  /// (sx, sy), then moves it by (dx, dy).
  void ScaleInRect(int left, int top, int right, int bottom, double sx, double sy, int dx, int dy);
  void ResizeInRect(int left, int top, int right, int bottom, double factor);
  /// Values below 1 are taken as 1.
  void SetSizeInRect(int left, int top, int right, int bottom, int width, int height);
  /// The union of the rectangles of the objects inside replaces the rectangle; false (and
  /// unchanged) when none is inside.
  bool GetBoundsInRect(int& left, int& top, int& right, int& bottom);
  /// The union of all rectangles; (0x7fff, 0x7fff, -0x7fff, -0x7fff) for an empty list.
  void GetBounds(int& left, int& top, int& right, int& bottom);

  /// Copies the objects inside (those present when the call began) moved by (dx, dy) into
  /// the target, this list when null; false at the first failure.
  [[nodiscard]] bool CopyInRect(int left, int top, int right, int bottom, int dx, int dy,
                                OleObjectList* target);
  /// Adds a copy of the object moved by (dx, dy).
  [[nodiscard]] bool AddCopy(const OleObject& object, int dx, int dy);
  /// Replaces all objects by copies of the other's; on a failure the list ends empty and
  /// error 1 is posted.
  [[nodiscard]] bool CopyAll(OleObjectList& other);

 private:
  /// The objects in order, taken before an operation that changes the list.
  void Collect(std::vector<OleObject*>& objects);
  void CollectInRect(int left, int top, int right, int bottom, std::vector<OleObject*>& objects);
};
