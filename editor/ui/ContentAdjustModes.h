// The adjustment modes of a page-content view: one ruling or figure piece, or one whole object,
// changed by a drag and the dialog its mode asks. The changes that a repeat can make again go
// through the view's repeat record: the dialog's answer is stored there first, then applied
// from it. It works on its view's selection and holds no state of its own.
#pragma once

#include "base/ViewRect.h"

class ContentEditView;
class Object;

class ContentAdjustModes {
 public:
  explicit ContentAdjustModes(ContentEditView& owner) : view(owner) {}
  ContentAdjustModes(const ContentAdjustModes&) = delete;
  ContentAdjustModes& operator=(const ContentAdjustModes&) = delete;

  /// The release of a line or object adjustment mode on the selected element.
  void FinishAdjustDrag(int count, const int* xs, const int* ys, bool& contentChanged);
  /// The selected ruling or figure piece moved; false when nothing moved.
  bool MoveSelectedLine(int dx, int dy);
  /// The selected object moved, or a copy of it added at the offset; false when nothing
  /// changed.
  bool MoveSelectedObject(int dx, int dy);
  bool CopySelectedObject(int dx, int dy);
  /// The repeat record's line or object change on the selected element, after its snapshot;
  /// false when nothing was selected.
  bool ApplyLineChange();
  bool ApplyObjectChange();
  /// The selected object of any kind and its rectangle; null and empty when none is selected.
  Object* SelectedObject() const;
  ViewRect SelectedObjectRect() const;

 private:
  /// The dialog of a line mode, its answer into the repeat record; false on Cancel.
  bool AskLineChange(int mode);
  bool AskObjectChange(int mode);
  bool AskFill();
  bool AskSize(int mode);
  /// 1824: the object moved and scaled into the tracker's box.
  bool ScaleObjectToBox(int left, int top, int right, int bottom);
  /// The object's kind for the undo record (0 table to 4 OLE object); -1 when none is
  /// selected.
  int SelectedObjectKind() const;
  /// The selected object scaled about its corner, or given the new size.
  void ScaleSelectedObject(float fx, float fy, int width, int height);
  void ShiftSelectedObject(int dx, int dy);
  void DeleteSelectedObject();
  /// The shrink question; true to go on.
  static bool ConfirmShrink(bool asks, const char* question);

  ContentEditView& view;
};
