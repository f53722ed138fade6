// A form as the file managers read and write it.
#pragma once

#include "docfile/QRNFileData.h"
#include "shell/ManagedFileOf.h"

class ManagedForm : public ManagedFileOf<QRNFileData> {
 public:
  bool ReadHeader(const char* path) override;
  /// A form has no fields apart from its content: the whole form.
  bool ReadForSearch(const char* path) override;
  bool ReadWhole(const char* path) override;
  /// The content's caches are rebuilt first, as a changed form needs them.
  bool Save(const char* path) override;
};
