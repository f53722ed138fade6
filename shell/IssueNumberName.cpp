// The issue numbers that may name files.
#include "shell/IssueNumberName.h"

bool IsPlainIssueNumber(std::string_view number) {
  if (number.empty()) return false;
  for (const char c : number) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!letter && !(c >= '0' && c <= '9') && c != '-') return false;
  }
  return true;
}
