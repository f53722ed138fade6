// A document as the file managers read and write it.
#pragma once

#include "docfile/QELFileData.h"
#include "shell/ManagedFileOf.h"

class ManagedDocument : public ManagedFileOf<QELFileData> {
 public:
  bool ReadHeader(const char* path) override;
  /// The fields, not the pages' content.
  bool ReadForSearch(const char* path) override;
  bool ReadWhole(const char* path) override;
  /// With its embedded template when it has one.
  bool Save(const char* path) override;
};
