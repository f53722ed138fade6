#include "content/SplitNameNumber.h"

#include <climits>
#include <string_view>

#include "base/Big5View.h"

int SplitNameNumber(const std::string& name, std::string& text, int& number) {
  std::size_t digits = name.size();
  while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
  // A run too long for an int keeps the largest one rather than wrapping round.
  number = 0;
  for (std::size_t i = digits; i < name.size(); ++i)
    number = number > (INT_MAX - 9) / 10 ? INT_MAX : number * 10 + (name[i] - '0');
  // Trailing spaces go character by character, so that no trail byte is taken for one.
  const std::string_view head = std::string_view(name).substr(0, digits);
  const Big5View view(head);
  std::size_t end = 0;
  for (std::size_t at = 0; at < view.Size(); at = view.Next(at)) {
    const std::string_view ch = head.substr(at, view.Next(at) - at);
    if (ch != " " && ch != "　") end = view.Next(at);
  }
  text.assign(head.substr(0, end));
  return static_cast<int>(text.size()) - 1;
}
