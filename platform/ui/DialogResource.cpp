// The dialog resource: its text read line by line, and its controls looked up by id.
#include "platform/ui/DialogResource.h"

#include <utility>

#include "platform/ui/DialogResourceParser_p.h"
#include "platform/ui/ResourceText_p.h"

namespace platform {

bool DialogResource::Parse(std::string_view utf8Text, DialogResource& out, std::string& error) {
  DialogResource result;
  DialogResourceParser parser(result);
  const auto line = [&parser](std::string_view text, std::string& message) {
    return parser.Line(text, message);
  };
  if (!ReadResourceLines(utf8Text, line, error)) return false;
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
