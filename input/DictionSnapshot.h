// A dictionary file as plain values: what the file held when this program last read or wrote
// it (its dictionaries, phrases and counters, and the file's stamp and digest), so that a save
// can tell this program's changes from another program's save that came in between.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/FileStamp.h"
#include "platform/Sha256.h"

class BaseFileIO;
class DictionField;
class DictionFile;

struct DictionSnapshot {
  struct Phrase {
    std::string text;
    std::int32_t count = 0;
    bool operator==(const Phrase&) const = default;
  };
  struct Field {
    std::string name;
    std::vector<Phrase> phrases;
    bool operator==(const Field&) const = default;
  };

  std::string title;
  std::vector<Field> fields;
  platform::FileStamp stamp;        ///< the file's stamp when it was read or written
  platform::Sha256Digest digest{};  ///< the digest of the file's bytes then

  /// The same title, dictionaries and phrases (stamp and digest aside).
  bool SameContent(const DictionSnapshot& other) const {
    return title == other.title && fields == other.fields;
  }
  /// The same file on disk: stamp and digest.
  bool SameFile(const DictionSnapshot& other) const {
    return stamp == other.stamp && digest == other.digest;
  }
};

/// The title, dictionaries and phrases of the object; stamp and digest are left empty.
DictionSnapshot SnapshotOf(DictionFile& file);
/// The name and phrases of one dictionary.
DictionSnapshot::Field SnapshotOf(DictionField& field);

/// The digest of every byte of the stream, read from its start; false when the stream cannot
/// be read whole.
[[nodiscard]] bool DigestOf(BaseFileIO& stream, platform::Sha256Digest& digest);
