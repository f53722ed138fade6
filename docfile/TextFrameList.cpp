// The cells of one field name on a paper.
#include "docfile/TextFrameList.h"

#include "base/Big5View.h"
#include "content/TableFrame.h"

TextFrameList::TextFrameList(const char* name) : LinkList(false) {
  const Big5View view(name);
  this->name.assign(view.Text().substr(0, view.CutLength(kMaxName)));
}

bool TextFrameList::InsertOrdered(int number, TableFrame* cell) {
  if (cell == nullptr) return false;
  cell->SetOrderNumber(number);
  Object* before = nullptr;
  for (Object* o = First(); o != nullptr; o = Next(o)) {
    if (static_cast<TableFrame*>(o)->GetOrderNumber() >= cell->GetOrderNumber()) break;
    before = o;
  }
  return InsertAfter(before, cell);
}
