// What the sign-in asks of the person at the screen: the windows of users/ui give these, a
// batch run or a test its own.
#pragma once

#include <cstdint>
#include <functional>

struct LoginPrompts {
  /// Asks for the system directory, the buffer holding the text to start from; false when
  /// cancelled.
  std::function<bool(char* directory, int size)> inputDirectory;
  /// Asks for a password in a masked edit (the buffer is emptied first), with a note or
  /// none; false when cancelled.
  std::function<bool(const char* note, char* buffer, int size)> inputPassword;
  /// Runs the user picker on the system directory's database, preselecting `index`; true
  /// with the confirmed record, whose password the picker has checked.
  std::function<bool(const char* systemPath, std::int32_t& index)> selectUser;
};
