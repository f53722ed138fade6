// Profile ("ini") files: [section] lines and key=value lines, split as ProfileLine.h says.
// Section and key names are matched without ASCII case and without the blanks around them;
// a write changes only the lines it must and keeps every other byte of the file as it was.
#pragma once

#include <string>
#include <vector>

/// One key to set in a profile file.
struct ProfileEntry {
  std::string section;
  std::string key;
  std::string value;
};

/// Copies the value of `key` in the first section named `section`, without the blanks around
/// it, into `out`, cut to size - 1 bytes on a character boundary; the default (null: the
/// empty text) when the file, the section or the key is missing. A missing file posts no
/// error. Returns the number of bytes copied.
/// The parsed file is kept between calls while its device, inode, size and modification time
/// stay the same (a file changed in the last few seconds is parsed again at every call), so
/// that another program's change is seen at the next call; the file is still opened and
/// closed at every call, so a read that another program's open denies fails as ever.
int ReadProfileString(const char* section, const char* key, const char* defaultValue, char* out,
                      int size, const char* path);

/// Sets one key; see WriteProfileStrings.
[[nodiscard]] bool WriteProfileString(const char* section, const char* key, const char* value,
                                      const char* path);

/// Sets the keys in order with one rewrite of the file: an existing key (the first in the
/// first section of that name) gets the new value after its "=", a missing key goes after the
/// last non-blank line of its section, a missing section goes at the end; new lines end in
/// CR LF. The file is replaced whole (ReplaceFileContents: mode, group and links kept), so a
/// failure leaves the old file as it was. False, with nothing written, when a line written would
/// not read back as written (ProfileLine::IsWritable: a control byte, '=' in a key, a key starting
/// with '[') or the file exists but cannot be read; false when the new file cannot be put in
/// place.
/// The file is read and replaced under its lock (platform::FileLock), so that writers in
/// several programs at once each keep the keys the others set. A writer that cannot have the
/// lock within a few seconds writes nothing and posts ERR_WRITE with the path.
[[nodiscard]] bool WriteProfileStrings(const std::vector<ProfileEntry>& entries, const char* path);
