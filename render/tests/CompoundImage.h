// Small compound-file images made by hand for the tests: 512-byte sectors, the streams of the
// root storage in a right-leaning sibling chain, short streams in the small-stream container.
// The offsets of the fields that tests corrupt are kept beside the bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cfbtest {

struct Stream {
  std::u16string name;
  std::vector<unsigned char> bytes;
};

struct Image {
  std::vector<unsigned char> bytes;
  std::size_t fatOffset = 0;          ///< the first allocation-table sector
  std::size_t directoryOffset = 0;    ///< entry i is 128 * i further on
  std::vector<std::uint32_t> starts;  ///< the first sector of each stream (small or not)

  void Put32(std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
  }
  std::size_t Entry(int index) const {
    return directoryOffset + 128 * static_cast<std::size_t>(index);
  }
  /// The allocation-table entry of a sector.
  std::size_t FatEntry(std::uint32_t sector) const { return fatOffset + 4 * sector; }
};

constexpr std::uint32_t kEnd = 0xFFFFFFFE;
constexpr std::uint32_t kFree = 0xFFFFFFFF;

/// Version 3 has sectors of 512 bytes, version 4 of 4096.
inline Image Make(const std::vector<Stream>& streams, int version = 3) {
  const std::size_t kSector = version == 4 ? 4096 : 512;
  std::vector<std::uint32_t> fat;
  std::vector<std::vector<unsigned char>> sectors;  // sector contents in order
  auto chain = [&](std::size_t count) {
    const auto first = static_cast<std::uint32_t>(sectors.size());
    for (std::size_t i = 0; i < count; ++i) {
      sectors.emplace_back(kSector, 0);
      fat.push_back(i + 1 < count ? first + static_cast<std::uint32_t>(i) + 1 : kEnd);
    }
    return count == 0 ? kEnd : first;
  };
  auto fill = [&](std::uint32_t first, const std::vector<unsigned char>& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i)
      sectors[first + i / kSector][i % kSector] = bytes[i];
  };
  // One allocation-table sector is enough for the small images made here.
  sectors.emplace_back(kSector, 0);
  fat.push_back(0xFFFFFFFD);

  std::vector<unsigned char> mini;
  std::vector<std::uint32_t> miniFat;
  Image image;
  std::vector<std::uint32_t> starts(streams.size(), kEnd);
  for (std::size_t s = 0; s < streams.size(); ++s) {
    const auto& bytes = streams[s].bytes;
    if (bytes.size() >= 4096 || bytes.empty()) continue;
    const std::size_t count = (bytes.size() + 63) / 64;
    starts[s] = static_cast<std::uint32_t>(miniFat.size());
    for (std::size_t i = 0; i < count; ++i) {
      miniFat.push_back(i + 1 < count ? starts[s] + static_cast<std::uint32_t>(i) + 1 : kEnd);
    }
    mini.insert(mini.end(), bytes.begin(), bytes.end());
    mini.resize(miniFat.size() * 64, 0);
  }
  const std::size_t entries = streams.size() + 1;
  const std::uint32_t directory = chain((entries * 128 + kSector - 1) / kSector);
  const std::uint32_t miniFatStart = chain((miniFat.size() * 4 + kSector - 1) / kSector);
  const std::uint32_t miniStart = chain((mini.size() + kSector - 1) / kSector);
  for (std::size_t s = 0; s < streams.size(); ++s) {
    const auto& bytes = streams[s].bytes;
    if (bytes.size() < 4096) continue;
    starts[s] = chain((bytes.size() + kSector - 1) / kSector);
    fill(starts[s], bytes);
  }
  if (miniStart != kEnd) fill(miniStart, mini);
  if (miniFatStart != kEnd) {
    std::vector<unsigned char> table((miniFat.size() * 4 + kSector - 1) / kSector * kSector, 0xFF);
    for (std::size_t i = 0; i < miniFat.size(); ++i) {
      for (int k = 0; k < 4; ++k)
        table[4 * i + k] = static_cast<unsigned char>(miniFat[i] >> (8 * k));
    }
    fill(miniFatStart, table);
  }
  auto entry = [&](std::size_t index, const std::u16string& name, int type, std::uint32_t right,
                   std::uint32_t child, std::uint32_t start, std::uint32_t size) {
    std::vector<unsigned char> e(128, 0);
    for (std::size_t i = 0; i < name.size(); ++i) {
      e[2 * i] = static_cast<unsigned char>(name[i]);
      e[2 * i + 1] = static_cast<unsigned char>(name[i] >> 8);
    }
    const std::size_t nameBytes = name.size() * 2 + 2;
    e[64] = static_cast<unsigned char>(nameBytes);
    e[66] = static_cast<unsigned char>(type);
    auto put = [&](std::size_t at, std::uint32_t v) {
      for (int k = 0; k < 4; ++k) e[at + k] = static_cast<unsigned char>(v >> (8 * k));
    };
    put(68, kFree);
    put(72, right);
    put(76, child);
    put(116, start);
    put(120, size);
    const std::size_t at = index * 128;
    for (std::size_t i = 0; i < 128; ++i)
      sectors[directory + (at + i) / kSector][(at + i) % kSector] = e[i];
  };
  entry(0, u"Root Entry", 5, kFree, streams.empty() ? kFree : 1, miniStart,
        static_cast<std::uint32_t>(mini.size()));
  for (std::size_t s = 0; s < streams.size(); ++s) {
    const auto next = s + 1 < streams.size() ? static_cast<std::uint32_t>(s + 2) : kFree;
    entry(s + 1, streams[s].name, 2, next, kFree, starts[s],
          static_cast<std::uint32_t>(streams[s].bytes.size()));
  }
  fat.resize(kSector / 4, kFree);
  for (std::size_t i = 0; i < fat.size(); ++i) {
    for (int k = 0; k < 4; ++k)
      sectors[0][4 * i + k] = static_cast<unsigned char>(fat[i] >> (8 * k));
  }

  std::vector<unsigned char> header(kSector, 0);
  const unsigned char signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  std::copy(signature, signature + 8, header.begin());
  image.bytes = header;
  image.Put32(0x18, version == 4 ? 0x0004003E : 0x0003003E);  // minor 0x3E, major
  image.Put32(0x1C, version == 4 ? 0x000CFFFE : 0x0009FFFE);  // byte order, sector shift
  image.Put32(0x20, 6);                                       // small-sector shift
  image.Put32(0x2C, 1);                                       // allocation-table sectors
  image.Put32(0x30, directory);
  image.Put32(0x38, 4096);
  image.Put32(0x3C, miniFatStart);
  image.Put32(0x40, static_cast<std::uint32_t>((miniFat.size() * 4 + kSector - 1) / kSector));
  image.Put32(0x44, kEnd);
  image.Put32(0x4C, 0);
  for (std::size_t i = 1; i < 109; ++i) image.Put32(0x4C + 4 * i, kFree);
  for (const auto& sector : sectors)
    image.bytes.insert(image.bytes.end(), sector.begin(), sector.end());
  image.fatOffset = kSector;
  image.directoryOffset = kSector * (directory + 1);
  image.starts = starts;
  return image;
}

/// A presentation stream of that clipboard format holding the data.
inline std::vector<unsigned char> Presentation(std::uint32_t format,
                                               const std::vector<unsigned char>& data) {
  std::vector<unsigned char> bytes;
  auto put = [&](std::uint32_t v) {
    for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<unsigned char>(v >> (8 * k)));
  };
  put(0xFFFFFFFF);  // a standard clipboard format follows
  put(format);
  put(4);           // no target device
  put(1);           // content aspect
  put(0xFFFFFFFF);  // index
  put(2);           // advise flags
  put(0);           // reserved
  put(2);           // width and height of the picture (ignored when drawn)
  put(2);
  put(static_cast<std::uint32_t>(data.size()));
  bytes.insert(bytes.end(), data.begin(), data.end());
  bytes.resize(bytes.size() + 18, 0);
  return bytes;
}

/// A packed bitmap of 2 x 2 pixels in 24 bits: red, green on the top row, blue, white below.
inline std::vector<unsigned char> Dib2x2() {
  std::vector<unsigned char> dib(40, 0);
  dib[0] = 40;   // header size
  dib[4] = 2;    // width
  dib[8] = 2;    // height, rows bottom first
  dib[12] = 1;   // planes
  dib[14] = 24;  // bits
  const unsigned char rows[] = {
      0xFF, 0, 0,    0xFF, 0xFF, 0xFF, 0, 0,  // bottom: blue, white (blue-green-red), padding
      0,    0, 0xFF, 0,    0xFF, 0,    0, 0,  // top: red, green
  };
  dib.insert(dib.end(), rows, rows + sizeof rows);
  return dib;
}

}  // namespace cfbtest
