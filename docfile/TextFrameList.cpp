// The cells of one field name on a paper.
#include "docfile/TextFrameList.h"

#include "base/Big5View.h"

TextFrameList::TextFrameList(const char* name) : LinkList(false) {
  const Big5View view(name);
  this->name.assign(view.Text().substr(0, view.CutLength(kMaxName)));
}
