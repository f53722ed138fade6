#include "shell/ManagedDocument.h"

bool ManagedDocument::ReadHeader(const char* path) { return data.ReadHeader(path); }

bool ManagedDocument::ReadForSearch(const char* path) { return data.Load(path, true); }

bool ManagedDocument::ReadWhole(const char* path) { return data.Load(path, false); }

bool ManagedDocument::Save(const char* path) {
  const bool embedTemplate = data.GetEmbeddedTemplate() != nullptr;
  return data.Save(path, embedTemplate, false, false, true);
}
