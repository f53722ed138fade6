// Internal to platform/ui: the registered resources of one kind (dialogs, menus), kept by
// id for the life of the program; a resource kind has Parse(text, out, error) and an id.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

template <class Resource>
class ResourceRegistry {
 public:
  /// Reads a text and keeps it under its id, replacing one kept before. False, with
  /// `error`, when the text is wrong; nothing is kept then.
  bool Register(std::string_view utf8Text, std::string& error) {
    auto resource = std::make_unique<Resource>();
    if (!Resource::Parse(utf8Text, *resource, error)) return false;
    const int id = resource->id;
    resources_[id] = std::move(resource);
    return true;
  }

  const Resource* Find(int id) const {
    const auto found = resources_.find(id);
    return found != resources_.end() ? found->second.get() : nullptr;
  }

  void Clear() { resources_.clear(); }

 private:
  std::map<int, std::unique_ptr<Resource>> resources_;
};

}  // namespace platform
