// Drawing the tables of a page, and the form editor's number labels on all of them.
#include "content/Table.h"
#include "content/TableList.h"

void TableList::Draw(GDI& gdi, int dx, int dy) {
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t)) t->Draw(gdi, dx, dy);
}

void TableList::DrawOrderNumbers(GDI& gdi) {
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t)) t->DrawOrderNumbers(gdi);
}

void TableList::DrawFieldNumbers(GDI& gdi) {
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t)) t->DrawFieldNumbers(gdi);
}

void TableList::DrawLineNumbers(GDI& gdi) {
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t)) t->DrawLineNumbers(gdi);
}
