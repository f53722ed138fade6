// Internal to platform/ui: reads the menu resource text one line at a time.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/MenuResource.h"
#include "platform/ui/ResourceText_p.h"

namespace platform {

class MenuResourceParser {
 public:
  explicit MenuResourceParser(MenuResource& out) : out_(out) {}

  /// One line of the text; false with `error` on a mistake.
  [[nodiscard]] bool Line(std::string_view line, std::string& error);
  /// After the last line: false when the text ended too early.
  [[nodiscard]] bool Finish(std::string& error) const;

 private:
  bool Statement(const std::vector<ResourceToken>& tokens, std::string& error);
  bool Menu(const std::vector<ResourceToken>& tokens, std::string& error);
  bool Popup(const std::vector<ResourceToken>& tokens, std::string& error);
  bool Item(const std::vector<ResourceToken>& tokens, std::string& error);
  bool Separator(const std::vector<ResourceToken>& tokens, std::string& error);
  bool End(const std::vector<ResourceToken>& tokens, std::string& error);
  bool Key(const std::vector<ResourceToken>& tokens, std::string& error);
  /// Where the next entry goes: the innermost open popup's entries.
  std::vector<MenuResource::Entry>& Current();

  MenuResource& out_;
  bool started_ = false;
  std::vector<std::size_t> open_;  // the path of indexes to the innermost open popup
  std::set<unsigned> commands_;
};

}  // namespace platform
