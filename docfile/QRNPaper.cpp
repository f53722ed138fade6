// A paper's frame lists, found by field name or walked in order.
#include "docfile/QRNPaper.h"

#include <cstring>

#include "docfile/TextFrameList.h"

// Keeps a paper's frame lists in one owning list. FirstFieldName and NextFieldName share a single
// position, so two walks cannot be nested, while FindFrameList searches with its own pointer and
// can be called during a walk.
bool QRNPaper::AddFrameList(TextFrameList* list) {
  if (list == nullptr) return false;
  if (frameLists.Append(list)) return true;
  delete list;
  return false;
}

const char* QRNPaper::FirstFieldName() {
  position = frameLists.First();
  return position != nullptr ? static_cast<TextFrameList*>(position)->GetName() : nullptr;
}

const char* QRNPaper::NextFieldName() {
  // After the end, further calls keep returning null until FirstFieldName starts again.
  if (position == nullptr) return nullptr;
  position = frameLists.Next(position);
  return position != nullptr ? static_cast<TextFrameList*>(position)->GetName() : nullptr;
}

TextFrameList* QRNPaper::FindFrameList(const char* name) {
  if (name == nullptr) return nullptr;
  for (Object* o = frameLists.First(); o != nullptr; o = frameLists.Next(o)) {
    auto* list = static_cast<TextFrameList*>(o);
    if (std::strcmp(list->GetName(), name) == 0) return list;
  }
  return nullptr;
}
