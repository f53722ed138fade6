// The dialog resource: its text read line by line, and its controls looked up by id.
#include "platform/ui/DialogResource.h"

#include <algorithm>
#include <utility>

#include "platform/ui/DialogResourceParser_p.h"

namespace platform {

bool DialogResource::Parse(std::string_view utf8Text, DialogResource& out, std::string& error) {
  DialogResource result;
  DialogResourceParser parser(result);
  int lineNumber = 0;
  std::size_t at = 0;
  while (at <= utf8Text.size()) {
    const std::size_t end = std::min(utf8Text.find('\n', at), utf8Text.size());
    ++lineNumber;
    std::string message;
    if (!parser.Line(utf8Text.substr(at, end - at), message)) {
      error = "line " + std::to_string(lineNumber) + ": " + message;
      return false;
    }
    at = end + 1;
  }
  if (!parser.Finish(error)) return false;
  out = std::move(result);
  return true;
}

const ControlResource* DialogResource::FindControl(int id) const {
  for (const ControlResource& control : controls) {
    if (control.id == id) return &control;
  }
  return nullptr;
}

}  // namespace platform
