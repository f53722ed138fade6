// The engines of made fonts (a face at a size, with Qt's glyph caches), shared by every font,
// device and drawing interface that asks for the same description.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/draw/FontTypes.h"

namespace platform {

class FontEngine;

/// Making an engine finds the face and reads its tables, and a new engine starts with empty
/// glyph caches: fonts made again and again (a new one at every change of format, in every
/// new drawing interface) take the engine made before for the same description. The cache
/// holds at most kCapacity engines, the least recently asked one leaving first; a font keeps
/// its engine alive after it has left. One thread draws, as with the rest of the drawing code.
class FontCache {
 public:
  static constexpr std::size_t kCapacity = 32;

  /// The engine of the description: the cached one, else a new one, now the most recent.
  static std::shared_ptr<const FontEngine> Engine(const FontSpec& spec);
  /// Engines in the cache.
  static std::size_t Size();
  /// Engines made since the program started or its state was last reset.
  static std::uint64_t EnginesMade();
};

}  // namespace platform
