/*
 * Moves seven component versions to and from a stream as a fixed 14-byte block, and judges whether
 * records stored with those versions can be read.
 */
#include "content/ContentVersions.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "base/BaseFileIO.h"
#include "base/Error.h"

bool ContentVersions::Write(BaseFileIO& stream) const {
  for (int version : {page, table, text, graphics, image, graphFile, ole}) {
    if (!stream.WriteShort(static_cast<std::int16_t>(version))) return false;
  }
  return true;
}

bool ContentVersions::Read(BaseFileIO& stream) {
  if (stream.GetRemaining() < 14) {
    PostError(ERR_READ);
    return false;
  }
  for (int* version : {&page, &table, &text, &graphics, &image, &graphFile, &ole})
    *version = stream.ReadShort();
  return true;
}

bool ContentVersions::Check() const {
  const std::pair<int, int> versions[] = {
      {page, kPage},   {table, kTable},         {text, kText}, {graphics, kGraphics},
      {image, kImage}, {graphFile, kGraphFile}, {ole, kOle}};
  // The first failing component decides the error: page 260 against the current 259 posts
  // ERR_NEWER_VERSION and returns, even when table holds 255, which alone would post
  // ERR_BAD_FORMAT.
  for (const auto& [version, current] : versions) {
    if (version > current) {
      PostError(ERR_NEWER_VERSION);
      return false;
    }
    if (version < kOldest) {
      PostError(ERR_BAD_FORMAT);
      return false;
    }
  }
  return true;
}
