#include "shell/ManagedForm.h"

bool ManagedForm::ReadHeader(const char* path) { return data.LoadHeader(path); }

bool ManagedForm::ReadForSearch(const char* path) { return data.Load(path); }

bool ManagedForm::ReadWhole(const char* path) { return data.Load(path); }

bool ManagedForm::Save(const char* path) {
  data.AfterLoad(data.GetFontTable());
  return data.Save(path, false);
}
