// The compound-file reader: header, allocation table (with its continuation sectors), the
// directory, the small-stream table and the small-stream container, each checked against the
// image before it is used.
#include "render/CompoundFile.h"

#include <algorithm>

#include "render/ImageStream.h"

namespace {

constexpr unsigned char kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr std::size_t kHeaderSize = 512;
constexpr std::size_t kHeaderTableEntries = 109;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::size_t kEntrySize = 128;
constexpr std::size_t kMiniSectorSize = 64;
constexpr std::uint64_t kMiniStreamCutoff = 4096;

std::uint16_t U16(const unsigned char* at) { return static_cast<std::uint16_t>(ShortAt(at)); }

std::uint32_t U32(const unsigned char* at) { return static_cast<std::uint32_t>(LongAt(at)); }

char16_t Folded(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; }

bool SameName(const std::u16string& a, const std::u16string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](char16_t x, char16_t y) { return Folded(x) == Folded(y); });
}

}  // namespace

bool CompoundFile::Open(const unsigned char* bytes, std::size_t n) {
  data = bytes;
  size = n;
  fat.clear();
  miniFat.clear();
  miniStream.clear();
  entries.clear();
  const bool read = data != nullptr && ReadHeader() && ReadAllocationTable() && ReadDirectory() &&
                    ReadMiniStream();
  if (!read) entries.clear();
  return read;
}

bool CompoundFile::ReadHeader() {
  if (size < kHeaderSize || !std::equal(kSignature, kSignature + 8, data)) return false;
  majorVersion = U16(data + 0x1A);
  const int shift = U16(data + 0x1E);
  if ((majorVersion != 3 || shift != 9) && (majorVersion != 4 || shift != 12)) return false;
  if (U16(data + 0x1C) != 0xFFFE || U16(data + 0x20) != 6 ||
      U32(data + 0x38) != kMiniStreamCutoff) {
    return false;
  }
  sectorSize = std::size_t{1} << shift;
  if (size < sectorSize) return false;
  // A last sector that the image cuts short still counts: reads check their own ends.
  sectorCount = (size - sectorSize + sectorSize - 1) / sectorSize;
  fatSectors = U32(data + 0x2C);
  firstDirectory = U32(data + 0x30);
  firstMiniFat = U32(data + 0x3C);
  miniFatSectors = U32(data + 0x40);
  firstDifat = U32(data + 0x44);
  difatSectors = U32(data + 0x48);
  return true;
}

bool CompoundFile::ReadAllocationTable() {
  if (fatSectors > sectorCount || difatSectors > sectorCount) return false;
  std::vector<std::uint32_t> tableSectors;
  for (std::size_t i = 0; i < kHeaderTableEntries && tableSectors.size() < fatSectors; ++i) {
    tableSectors.push_back(U32(data + 0x4C + 4 * i));
  }
  // Continuation sectors: all but their last entry name table sectors, the last links on.
  const std::size_t perSector = sectorSize / 4 - 1;
  std::uint32_t next = firstDifat;
  for (std::uint32_t i = 0; i < difatSectors && tableSectors.size() < fatSectors; ++i) {
    std::vector<unsigned char> sector;
    if (!ReadChain({next}, sectorSize, sector)) return false;
    for (std::size_t k = 0; k < perSector && tableSectors.size() < fatSectors; ++k) {
      tableSectors.push_back(U32(sector.data() + 4 * k));
    }
    next = U32(sector.data() + 4 * perSector);
  }
  if (tableSectors.size() < fatSectors) return false;
  std::vector<unsigned char> table;
  if (!ReadChain(tableSectors, std::uint64_t{fatSectors} * sectorSize, table)) return false;
  fat.resize(table.size() / 4);
  for (std::size_t i = 0; i < fat.size(); ++i) fat[i] = U32(table.data() + 4 * i);
  return true;
}

bool CompoundFile::ReadDirectory() {
  std::vector<std::uint32_t> sectors;
  std::vector<unsigned char> bytes;
  if (!Chain(fat, firstDirectory, fat.size(), sectors) ||
      !ReadChain(sectors, std::uint64_t{sectors.size()} * sectorSize, bytes)) {
    return false;
  }
  for (std::size_t at = 0; at + kEntrySize <= bytes.size(); at += kEntrySize) {
    const unsigned char* raw = bytes.data() + at;
    Entry entry;
    entry.type = raw[66];
    const std::size_t nameBytes = U16(raw + 64);
    if (entry.type != 0) {
      if (nameBytes > 64 || nameBytes % 2 != 0) return false;
      for (std::size_t i = 0; i + 2 < nameBytes; i += 2) {
        entry.name.push_back(static_cast<char16_t>(U16(raw + i)));
      }
    }
    entry.left = U32(raw + 68);
    entry.right = U32(raw + 72);
    entry.child = U32(raw + 76);
    entry.start = U32(raw + 116);
    entry.size =
        majorVersion == 3 ? U32(raw + 120) : U32(raw + 120) | std::uint64_t{U32(raw + 124)} << 32;
    entries.push_back(std::move(entry));
  }
  return !entries.empty() && entries[0].type == kRoot;
}

bool CompoundFile::ReadMiniStream() {
  const Entry& root = entries[0];
  if (root.size > size) return false;
  std::vector<std::uint32_t> sectors;
  if (root.size > 0 && (!Chain(fat, root.start, fat.size(), sectors) ||
                        !ReadChain(sectors, root.size, miniStream))) {
    return false;
  }
  std::vector<unsigned char> table;
  if (!Chain(fat, firstMiniFat, fat.size(), sectors) ||
      !ReadChain(sectors, std::uint64_t{sectors.size()} * sectorSize, table)) {
    return false;
  }
  miniFat.resize(table.size() / 4);
  for (std::size_t i = 0; i < miniFat.size(); ++i) miniFat[i] = U32(table.data() + 4 * i);
  return true;
}

bool CompoundFile::Chain(const std::vector<std::uint32_t>& table, std::uint32_t start,
                         std::size_t limit, std::vector<std::uint32_t>& sectors) const {
  sectors.clear();
  // Each step takes one more sector; a chain longer than the table goes round in a loop.
  for (std::uint32_t at = start; at != kEndOfChain; at = table[at]) {
    if (at >= table.size() || sectors.size() >= limit) return false;
    sectors.push_back(at);
  }
  return true;
}

bool CompoundFile::ReadChain(const std::vector<std::uint32_t>& sectors, std::uint64_t n,
                             std::vector<unsigned char>& bytes) const {
  if (n > size) return false;
  bytes.reserve(bytes.size() + static_cast<std::size_t>(n));
  for (std::uint32_t sector : sectors) {
    if (n == 0) break;
    const std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(n, sectorSize));
    if (sector >= sectorCount) return false;
    const std::size_t offset = (std::size_t{sector} + 1) * sectorSize;
    if (offset > size || size - offset < take) return false;
    bytes.insert(bytes.end(), data + offset, data + offset + take);
    n -= take;
  }
  return n == 0;
}

bool CompoundFile::GetChildren(int storage, std::vector<int>& children) const {
  children.clear();
  if (storage < 0 || storage >= GetEntryCount()) return false;
  const Entry& parent = GetEntry(storage);
  if (parent.type != kStorage && parent.type != kRoot) return false;
  // In-order walk of the sibling tree; an entry met twice (or the root) is a loop.
  std::vector<bool> seen(entries.size(), false);
  seen[0] = true;
  seen[static_cast<std::size_t>(storage)] = true;
  std::vector<std::uint32_t> pending;
  std::uint32_t node = parent.child;
  while (node != kNoEntry || !pending.empty()) {
    for (; node != kNoEntry; node = entries[node].left) {
      if (node >= entries.size() || seen[node]) return false;
      seen[node] = true;
      pending.push_back(node);
    }
    node = pending.back();
    pending.pop_back();
    if (entries[node].type != 0) children.push_back(static_cast<int>(node));
    node = entries[node].right;
  }
  return true;
}

int CompoundFile::FindChild(int storage, const std::u16string& name) const {
  std::vector<int> children;
  if (!GetChildren(storage, children)) return -1;
  for (int child : children) {
    if (SameName(GetEntry(child).name, name)) return child;
  }
  return -1;
}

bool CompoundFile::ReadStream(int index, std::vector<unsigned char>& bytes) const {
  bytes.clear();
  if (index < 0 || index >= GetEntryCount()) return false;
  const Entry& entry = GetEntry(index);
  if (entry.type != kStream) return false;
  std::vector<std::uint32_t> sectors;
  if (entry.size >= kMiniStreamCutoff) {
    return Chain(fat, entry.start, fat.size(), sectors) && ReadChain(sectors, entry.size, bytes);
  }
  if (entry.size > miniStream.size() || !Chain(miniFat, entry.start, miniFat.size(), sectors)) {
    return false;
  }
  std::uint64_t left = entry.size;
  for (std::uint32_t sector : sectors) {
    if (left == 0) break;
    const std::size_t take =
        static_cast<std::size_t>(std::min<std::uint64_t>(left, kMiniSectorSize));
    const std::size_t offset = std::size_t{sector} * kMiniSectorSize;
    if (offset > miniStream.size() || miniStream.size() - offset < take) return false;
    bytes.insert(bytes.end(), miniStream.begin() + static_cast<std::ptrdiff_t>(offset),
                 miniStream.begin() + static_cast<std::ptrdiff_t>(offset + take));
    left -= take;
  }
  return left == 0;
}
