// Internal to platform/ui: reads the dialog resource text one line at a time.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/DialogResource.h"
#include "platform/ui/ResourceText_p.h"

namespace platform {

class DialogResourceParser {
 public:
  using Token = ResourceToken;

  explicit DialogResourceParser(DialogResource& out) : out_(out) {}

  /// One line of the text; false with `error` on a mistake.
  [[nodiscard]] bool Line(std::string_view line, std::string& error);
  /// After the last line: false when the text ended too early.
  [[nodiscard]] bool Finish(std::string& error) const;

 private:
  struct Container {
    int group = -1;  // index of the group box; -1 for the dialog
    int rows = 0;    // rows started
    int column = 0;  // next column of the current row
  };

  bool Statement(const std::vector<Token>& tokens, std::string& error);
  bool Dialog(const std::vector<Token>& tokens, std::string& error);
  bool Structure(const std::vector<Token>& tokens, std::string& error);
  bool Font(const std::vector<Token>& tokens, std::string& error);
  bool Control(ControlKind kind, const std::vector<Token>& tokens, std::string& error);
  bool Options(const std::vector<Token>& tokens, std::size_t from, ControlResource& control,
               std::string& error) const;
  bool Place(ControlResource& control, std::string& error);

  DialogResource& out_;
  bool started_ = false;
  bool inButtons_ = false;
  std::vector<Container> containers_{Container{}};
  std::set<int> ids_;
};

}  // namespace platform
