// A drive letter mapped to a test's folder, for a test whose paths must fit a box or an
// argument of fixed length: "P:\a" stays short however deep the build tree puts the folder.
#pragma once

#include <fstream>
#include <string>

#include "platform/FileSystem.h"

namespace platform::test {

/// Maps the drive `letter` to the native folder `root` through a [Drives] section added to
/// zavon.ini in the Windows directory `windir` (the test's own, ZAVON_WINDIR), and has the
/// platform read it again. False when the file could not be written.
inline bool MapDrive(char letter, const std::string& windir, const std::string& root) {
  {
    std::ofstream ini(windir + "/zavon.ini", std::ios::app);
    ini << "\n[Drives]\n" << letter << "=" << root << "\n";
    if (!ini.flush()) return false;
  }
  platform::ResetFileSystemCaches();
  return true;
}

}  // namespace platform::test
