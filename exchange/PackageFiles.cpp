/*
 * Deletes a package's written files, ignoring failed removals, then its attachment copies.
 */
#include "exchange/PackageFiles.h"

#include "base/FileUtil.h"

void PackageFiles::RemoveAll() {
  for (const std::string& path : written) static_cast<void>(RemoveFile(path.c_str(), true));
  written.clear();
  copies.RemoveCopies();
}
