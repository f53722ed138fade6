// The cells of one field name on a paper.
#include "docfile/TextFrameList.h"

#include <string>

#include "base/Big5View.h"
#include "content/TableFrame.h"

namespace {

// A name of 40 two-byte characters is 80 bytes; cutting at 79 would split the last one, so 39
// characters, 78 bytes, remain.
std::string Bounded(const char* text) {
  const Big5View view(text);
  return std::string(view.Text().substr(0, view.CutLength(TextFrameList::kMaxName)));
}

}  // namespace

TextFrameList::TextFrameList(const char* name) : LinkList(false), name(Bounded(name)) {}

bool TextFrameList::InsertOrdered(int number, TableFrame* cell) {
  if (cell == nullptr) return false;
  cell->SetOrderNumber(number);
  Object* before = nullptr;
  for (Object* o = First(); o != nullptr; o = Next(o)) {
    // Stopping at an equal number puts a new cell before older ones of the same number: with 1 and
    // 3 present, another 3 goes between them. If the first cell already stops the loop, before
    // stays null and the new cell leads.
    if (static_cast<TableFrame*>(o)->GetOrderNumber() >= cell->GetOrderNumber()) break;
    before = o;
  }
  return InsertAfter(before, cell);
}

void TextFrameList::Rename(const char* newName) {
  name = Bounded(newName);
  int position = 0;
  for (Object* o = First(); o != nullptr; o = Next(o))
    static_cast<TableFrame*>(o)->SetName((name + std::to_string(++position)).c_str());
}

int TextFrameList::LowestFieldNumber() {
  int lowest = 0;
  for (Object* o = First(); o != nullptr; o = Next(o)) {
    const int number = static_cast<TableFrame*>(o)->GetFieldNumber();
    // Zero marks that nothing was found yet, so numbers 0, 4, 2 give 4 and then 2.
    if (number > 0 && (lowest == 0 || number < lowest)) lowest = number;
  }
  return lowest;
}
