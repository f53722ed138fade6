// The embedded-object services without an object library behind them.
#include "content/OleLibrary.h"

void OleStartup() {}

bool IsOleReady() {
  OleStartup();
  return false;
}

void OleShutdown() {}

void ListInsertableObjects(StringList*, StringList*) {}

OleObject* InsertOleObject(platform::TWindow*) { return nullptr; }
