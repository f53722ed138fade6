// The font engine cache: a list in order of use beside a hash map into it.
#include "platform/draw/FontCache.h"

#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/StateReset.h"
#include "platform/draw/FontEngine_p.h"

namespace platform {
namespace {

struct SpecHash {
  std::size_t operator()(const FontSpec& spec) const {
    std::size_t hash = std::hash<std::string>()(spec.face);
    for (const int value : {spec.height, spec.width, spec.escapement, spec.weight, int(spec.italic),
                            int(spec.charSet), int(spec.pitchAndFamily)}) {
      hash = hash * 31 + std::hash<int>()(value);
    }
    return hash;
  }
};

struct Cache {
  using Entry = std::pair<FontSpec, std::shared_ptr<const FontEngine>>;
  std::list<Entry> byUse;  ///< the most recently asked first
  std::unordered_map<FontSpec, std::list<Entry>::iterator, SpecHash> bySpec;
  std::uint64_t made = 0;
};

Cache& TheCache() {
  // Lives until the process ends: its engines hold Qt font engines, which must not be freed
  // among the static destructors, after parts of Qt are gone.
  static Cache* cache = new Cache;
  return *cache;
}

[[maybe_unused]] const bool kFontCacheResetRegistered =
    RegisterStateReset("font engine cache", [] { TheCache() = Cache{}; });

}  // namespace

std::shared_ptr<const FontEngine> FontCache::Engine(const FontSpec& spec) {
  Cache& cache = TheCache();
  const auto found = cache.bySpec.find(spec);
  if (found != cache.bySpec.end()) {
    cache.byUse.splice(cache.byUse.begin(), cache.byUse, found->second);
    return found->second->second;
  }
  auto engine = std::make_shared<const FontEngine>(spec);
  ++cache.made;
  cache.byUse.emplace_front(spec, engine);
  cache.bySpec.emplace(spec, cache.byUse.begin());
  if (cache.byUse.size() > kCapacity) {
    cache.bySpec.erase(cache.byUse.back().first);
    cache.byUse.pop_back();
  }
  return engine;
}

std::size_t FontCache::Size() { return TheCache().byUse.size(); }

std::uint64_t FontCache::EnginesMade() { return TheCache().made; }

}  // namespace platform
