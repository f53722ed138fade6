// The password prompt of the file manager tests: answered with gTyped, counted in gAsked.
#pragma once

#include <string>

#include "base/PasswordPrompt.h"
#include "base/StringUtil.h"

inline std::string gTyped;
inline int gAsked = 0;

inline bool TypePassword(platform::TWindow*, char* buffer, int size, const char*) {
  ++gAsked;
  StrCopyBounded(gTyped.c_str(), buffer, size);
  return true;
}

/// Installs the answer while it lives; the typed text starts empty.
class TypedPassword {
 public:
  TypedPassword() : previous(SetPasswordPromptHook(&TypePassword)) {
    gTyped.clear();
    gAsked = 0;
  }
  TypedPassword(const TypedPassword&) = delete;
  TypedPassword& operator=(const TypedPassword&) = delete;
  ~TypedPassword() { SetPasswordPromptHook(previous); }

 private:
  PasswordPromptHook previous;
};
