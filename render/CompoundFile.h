// A reader of compound-file images (storages and streams in sectors, as the stored bytes of
// an embedded object hold them), bounded by the image: every size, sector number, chain and
// sibling link is checked against what the image holds, and a loop is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CompoundFile {
 public:
  static constexpr int kStorage = 1;
  static constexpr int kStream = 2;
  static constexpr int kRoot = 5;

  /// One directory entry; the links are entry indexes, kNoEntry for none.
  struct Entry {
    std::u16string name;
    int type = 0;
    std::uint32_t left = 0;
    std::uint32_t right = 0;
    std::uint32_t child = 0;
    std::uint32_t start = 0;
    std::uint64_t size = 0;
  };
  static constexpr std::uint32_t kNoEntry = 0xFFFFFFFF;

  /// Reads the header, the allocation tables and the directory of the image, which must
  /// outlive this reader. False (and nothing usable) for anything out of bounds.
  [[nodiscard]] bool Open(const unsigned char* data, std::size_t size);

  int GetEntryCount() const { return static_cast<int>(entries.size()); }
  /// The entry at an index below GetEntryCount; entry 0 is the root storage.
  const Entry& GetEntry(int index) const { return entries[static_cast<std::size_t>(index)]; }
  /// The entries of a storage in the order of its tree; false for a link out of range or a
  /// tree that reaches an entry twice.
  [[nodiscard]] bool GetChildren(int storage, std::vector<int>& children) const;
  /// The child of that name (compared without case in the ASCII letters), -1 when none.
  int FindChild(int storage, const std::u16string& name) const;
  /// The bytes of a stream entry; false when its chain or size leaves the image.
  [[nodiscard]] bool ReadStream(int index, std::vector<unsigned char>& bytes) const;

 private:
  bool ReadHeader();
  bool ReadAllocationTable();
  bool ReadDirectory();
  bool ReadMiniStream();
  /// The sectors of a chain through the table, at most `limit` of them.
  bool Chain(const std::vector<std::uint32_t>& table, std::uint32_t start, std::size_t limit,
             std::vector<std::uint32_t>& sectors) const;
  /// The first n bytes of the chain's sectors appended to `bytes`.
  bool ReadChain(const std::vector<std::uint32_t>& sectors, std::uint64_t n,
                 std::vector<unsigned char>& bytes) const;

  const unsigned char* data = nullptr;
  std::size_t size = 0;
  std::size_t sectorSize = 512;
  std::size_t sectorCount = 0;
  int majorVersion = 3;
  std::uint32_t fatSectors = 0;
  std::uint32_t firstDirectory = 0;
  std::uint32_t firstMiniFat = 0;
  std::uint32_t miniFatSectors = 0;
  std::uint32_t firstDifat = 0;
  std::uint32_t difatSectors = 0;
  std::vector<std::uint32_t> fat;
  std::vector<std::uint32_t> miniFat;
  std::vector<unsigned char> miniStream;
  std::vector<Entry> entries;
};
