// One paper: a form loaded as the form of a page. The text engine sees it as the lists of
// cells of each field name framed on it.
#pragma once

#include "base/LinkList.h"
#include "base/Object.h"

class TextFrameList;

class QRNPaper : public Object {
 public:
  QRNPaper() = default;
  QRNPaper(const QRNPaper&) = delete;
  QRNPaper& operator=(const QRNPaper&) = delete;

  /// The paper owns the list from here on; false (error 1, the list deleted) when it cannot
  /// be added, or for a null list.
  [[nodiscard]] bool AddFrameList(TextFrameList* list);
  /// The field name of the first frame list, which becomes the iteration position; null
  /// when the paper has none.
  const char* FirstFieldName();
  /// The field name of the list after the position, which moves there; null at the end.
  const char* NextFieldName();
  /// The frame list of the name (byte equality); null when there is none.
  TextFrameList* FindFrameList(const char* name);

 private:
  LinkList frameLists{true};
  Object* position = nullptr;
};
