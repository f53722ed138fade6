// Whole streams to and from disk files; a saved file is replaced, never destroyed first.
#include "base/StreamFile.h"

#include <cstdint>

#include "base/File.h"
#include "base/ReplaceFileContents.h"

bool SaveStreamToFile(BaseFileIO& stream, const char* path) {
  return ReplaceFileContents(path, [&stream](BaseFileIO& file) {
    // An empty stream gives an empty file (a count of 0 would mean "with a size prefix").
    const std::int32_t size = stream.GetSize();
    return size <= 0 || stream.CopyTo(file, size);
  });
}

bool LoadStreamFromFile(BaseFileIO& stream, const char* path) {
  File file(path);
  if (!file.Open("r")) return false;
  const std::int32_t size = file.GetSize();
  // An empty file gives an empty stream (a count of 0 would mean "read the count first").
  bool loaded = size > 0 ? stream.CopyFrom(file, size) : (stream.Open("cd") && stream.Close());
  return file.Close() && loaded;
}
