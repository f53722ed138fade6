// Reading the old table-form data file into the model. Every count, index and length is
// checked against what the file still holds and against the records it names: a file that
// breaks them is refused as bad form data, and nothing reads outside the model.
#include "exchange/OldTableForm.h"

#include <cstring>
#include <new>
#include <string>

#include "base/BaseFileIO.h"
#include "base/Big5View.h"
#include "base/Error.h"
#include "base/File.h"
#include "exchange/DamagedFile.h"

namespace {

const char kTableNoun[] = "表格";
const char kTooOld[] = "表格版資料格式太舊，請先使用DOS版本的格式轉換為1.5A版後之格式";
const char kTextMemory[] = "表格資料檔讀字錯誤";
constexpr int kTitleBlock = 40;
constexpr int kTitleStart = 5;
constexpr int kLastPaperCode = 8;

bool Refuse() {
  PostError(ERR_BAD_DATA, kTableNoun);
  return false;
}

/// The high two bits of link `slot` (0-3) in the packed byte.
int HighBits(std::uint8_t packed, int slot) { return packed >> (6 - 2 * slot) & 0x03; }

bool ReadBytes(BaseFileIO& stream, std::uint8_t* out, int n) { return stream.Read(out, n) == n; }

}  // namespace

// Notes whether an error is pending before it reads, because only a bad-data error raised by this
// read may be reworded with the path. The messages for too old a version or for failed text memory
// differ from that text and stay as posted.
bool OldTableForm::ReadOldTableForm(const char* path) {
  File file(path);
  if (!file.Open("r")) return false;
  static_cast<void>(file.ReadLong());  // the signature the loader has tested
  const bool pending = HasError();
  const bool read = ReadFrom(file);
  // A file cut short or broken is named with what is wrong.
  if (!read && !pending && std::string(GetErrorText()) == ErrorMessage(ERR_BAD_DATA, kTableNoun))
    SetErrorText(DamagedFileText(path, GetErrorText()).c_str());
  // Close stands first in the condition so that the file is closed after a failed read too.
  return file.Close() && read;
}

// The readers depend on one another in this order: items test their links against the rulings,
// text blocks go into the slots ReadItems makes, and NamesFit needs the texts. With no items the
// text section is not read at all. After a failure the members keep whatever was read so far.
bool OldTableForm::ReadFrom(BaseFileIO& stream) {
  int counts[4] = {};
  if (!ReadHead(stream, counts)) return false;
  const auto [nR, nT, nG, nP] = counts;
  // The records must fit in what is left before any of them is made.
  const std::int64_t least =
      std::int64_t{nR} * (OldRulingRecord::kSize + 2) + std::int64_t{nT} * OldTableItem::kSize +
      std::int64_t{nG} * OldGraphicRecord::kSize + std::int64_t{nP} * OldPictureRecord::kSize;
  // A ruling counts as 8 bytes, its 6-byte record and the 2-byte value stored apart, so 10 rulings
  // and 2 pictures need 80 + 44 = 124 bytes. The text blocks are not in the sum; ReadTextBlocks
  // checks each one itself.
  if (least > stream.GetRemaining()) return Refuse();
  return ReadRulings(stream, nR) && ReadItems(stream, nT) && ReadGraphics(stream, nG) &&
         ReadPictures(stream, nP) && (nT == 0 || ReadTextBlocks(stream)) && NamesFit();
}

bool OldTableForm::ReadHead(BaseFileIO& stream, int counts[4]) {
  if (stream.GetRemaining() < 2) return Refuse();
  version = stream.ReadShort();
  if (version < kOldestVersion) {
    PostErrorText(kTooOld);
    return false;
  }
  std::uint8_t block[kTitleBlock] = {};
  const int extra = version >= kExtraWordVersion ? 2 : 0;
  // The 12 bytes are the six words read below: paper code, orientation and the four counts. Asking
  // for 52 bytes, or 54 from version 191 on, is what lets those reads go without a check of their
  // own.
  if (stream.GetRemaining() < kTitleBlock + extra + 12 || !ReadBytes(stream, block, kTitleBlock))
    return Refuse();
  title.clear();
  // A blank in byte 0 leaves the title empty. Otherwise it is taken from bytes 5 to 39 and ends
  // early at a zero.
  if (block[0] != ' ') {
    int end = kTitleStart;
    while (end < kTitleBlock && block[end] != 0) ++end;
    const std::string stored(reinterpret_cast<const char*>(block + kTitleStart),
                             static_cast<std::size_t>(end - kTitleStart));
    title = stored.substr(0, Big5View(stored).CutLength(stored.size()));
  }
  if (extra != 0) static_cast<void>(stream.ReadShort());
  paperCode = stream.ReadShort();
  orientation = stream.ReadShort();
  for (int i = 0; i < 4; ++i) counts[i] = stream.ReadShort();
  if (paperCode < 0 || paperCode > kLastPaperCode) return Refuse();
  // A negative count would become a huge size in the readers' assign calls.
  for (int i = 0; i < 4; ++i)
    if (counts[i] < 0) return Refuse();
  return true;
}

bool OldTableForm::ReadRulings(BaseFileIO& stream, int count) {
  rulings.assign(static_cast<std::size_t>(count), OldRulingRecord{});
  for (OldRulingRecord& ruling : rulings) {
    std::uint8_t b[OldRulingRecord::kSize];
    if (!ReadBytes(stream, b, OldRulingRecord::kSize)) return Refuse();
    ruling.kind = b[0];
    // Byte 3 holds the high bits of links 0 to 3 from its top pair down: b[1] = 0x2C with b[3] =
    // 0x40 makes link 0 0x12C, or 300. Links 2 and 3 get only their high bits here.
    ruling.links = {b[1] | HighBits(b[3], 0) << 8, b[2] | HighBits(b[3], 1) << 8,
                    HighBits(b[3], 2) << 8, HighBits(b[3], 3) << 8};
    ruling.width = b[4];
    ruling.style = b[5];
  }
  for (OldRulingRecord& ruling : rulings) {
    ruling.value = stream.ReadShort();
    // A diagonal's value holds the low bytes of links 2 (high byte) and 3 (low byte).
    const auto value = static_cast<std::uint16_t>(ruling.value);
    // A value of 0x0510 puts 5 into the low byte of link 2 and 16 into that of link 3.
    ruling.links[2] |= value >> 8;
    ruling.links[3] |= value & 0xFF;
  }
  // This has to wait for the second pass, which completes links 2 and 3. The rebuild follows links
  // without a range check and relies on this one.
  for (const OldRulingRecord& ruling : rulings)
    for (int i = 0; i < ruling.LinkCount(); ++i)
      if (ruling.links[static_cast<std::size_t>(i)] >= count) return Refuse();
  return true;
}

bool OldTableForm::ReadItems(BaseFileIO& stream, int count) {
  items.assign(static_cast<std::size_t>(count), OldTableItem{});
  for (OldTableItem& item : items) {
    std::uint8_t b[OldTableItem::kSize];
    if (!ReadBytes(stream, b, OldTableItem::kSize)) return Refuse();
    item.flags = b[0];
    for (int i = 0; i < 4; ++i) {
      item.links[static_cast<std::size_t>(i)] = b[1 + i] | HighBits(b[5], i) << 8;
      if (item.links[static_cast<std::size_t>(i)] >= static_cast<int>(rulings.size()))
        return Refuse();
    }
  }
  // Clearing before resizing drops the blocks of an earlier read, so that each slot starts null;
  // ReadTextBlocks takes a filled slot for a duplicate.
  textBlocks.clear();
  textBlocks.resize(static_cast<std::size_t>(count));
  return true;
}

bool OldTableForm::ReadGraphics(BaseFileIO& stream, int count) {
  graphics.assign(static_cast<std::size_t>(count), OldGraphicRecord{});
  for (OldGraphicRecord& record : graphics)
    if (!ReadBytes(stream, record.bytes.data(), OldGraphicRecord::kSize)) return Refuse();
  return true;
}

bool OldTableForm::ReadPictures(BaseFileIO& stream, int count) {
  pictures.assign(static_cast<std::size_t>(count), OldPictureRecord{});
  for (OldPictureRecord& picture : pictures) {
    std::uint8_t b[OldPictureRecord::kSize];
    if (!ReadBytes(stream, b, OldPictureRecord::kSize)) return Refuse();
    // Words are stored low byte first: 0x2C, 0x01 is 300. Byte 0 of the record is not used.
    const auto at = [&b](int offset) {
      return static_cast<std::int16_t>(b[offset] | b[offset + 1] << 8);
    };
    picture.x = at(1);
    picture.y = at(3);
    picture.width = at(5);
    picture.height = at(7);
    const char* name = reinterpret_cast<const char*>(b + 9);
    picture.name.assign(name, strnlen(name, OldPictureRecord::kNameBytes));
  }
  return true;
}

bool OldTableForm::ReadTextBlocks(BaseFileIO& stream) {
  if (stream.GetRemaining() < 2) return Refuse();
  const int k = stream.ReadShort();
  if (k < 0) return Refuse();
  for (int i = 0; i < k; ++i) {
    if (stream.GetRemaining() < 4) return Refuse();
    const int item = stream.ReadShort();
    const int n = stream.ReadShort();
    // An item outside the list or given twice, or a text longer than the format allows or
    // than the file holds, is a broken file.
    if (item < 0 || item >= static_cast<int>(items.size()) ||
        textBlocks[static_cast<std::size_t>(item)] != nullptr || n < 0 ||
        n > OldTextBlock::kMostChars)
      return Refuse();
    const int size = n * OldTextBlock::kPerChar + OldTextBlock::kHead - 2;
    // Tested before the buffer is made, so that a false length cannot ask for more memory than the
    // file has bytes left.
    if (size > stream.GetRemaining()) return Refuse();
    std::vector<std::uint8_t> rest(static_cast<std::size_t>(size));
    if (!ReadBytes(stream, rest.data(), size)) return Refuse();
    auto* block = new (std::nothrow) OldTextBlock(n, std::move(rest));
    if (block == nullptr) {
      PostErrorText(kTextMemory);
      return false;
    }
    textBlocks[static_cast<std::size_t>(item)].reset(block);
  }
  return true;
}

// A name of 79 bytes passes and one of 80 refuses the whole file; items whose text gives no name
// are passed over.
bool OldTableForm::NamesFit() const {
  for (std::size_t i = 0; i < items.size(); ++i) {
    std::string name;
    if (CellNameBytes(static_cast<int>(i), name) && name.size() > kMostNameBytes) return Refuse();
  }
  return true;
}

const OldTextBlock* OldTableForm::GetTextBlock(int item) const {
  if (item < 0 || item >= static_cast<int>(textBlocks.size())) return nullptr;
  return textBlocks[static_cast<std::size_t>(item)].get();
}

// The shared default format answers for an index out of range, and for every item until
// Reconstruct has filled the formats.
const OldTextFormat& OldTableForm::GetTextFormat(int item) const {
  static const OldTextFormat kNone;
  if (item < 0 || item >= static_cast<int>(formats.size())) return kNone;
  return formats[static_cast<std::size_t>(item)];
}
