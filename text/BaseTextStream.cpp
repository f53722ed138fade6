// The text stream's storage: words in chunks of at most 1000 with a cached chunk for
// sequential access, the default format, the rectangle to repaint and copying.
#include "text/BaseTextStream.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "base/DoubleListNode.h"
#include "base/Error.h"
#include "base/ObjectArray.h"
#include "render/FontTables.h"
#include "text/BaseWord.h"

namespace {

std::int16_t ToShort(int value) {
  return static_cast<std::int16_t>(std::clamp(value, -0x8000, 0x7FFF));
}

// A chunk's storage starts small and doubles up to the full capacity: most texts (cells,
// labels, captions) hold a few words, and a full chunk's storage for each of thousands of
// them cost more than their words.
constexpr std::int32_t kFirstChunkCapacity = 8;

/// Grows the chunk's storage to hold `needed` words; false past the full capacity or without
/// memory.
bool MakeRoom(ObjectArray& chunk, std::int32_t needed) {
  if (needed <= chunk.GetCapacity()) return true;
  if (needed > BaseTextStream::kChunkCapacity) return false;
  return chunk.Reserve(
      std::min(std::max(needed, 2 * chunk.GetCapacity()), BaseTextStream::kChunkCapacity));
}

}  // namespace

BaseTextStream::BaseTextStream()
    : defChineseFont(static_cast<std::int16_t>(GetDefaultChineseFont())),
      defEnglishFont(static_cast<std::int16_t>(GetDefaultEnglishFont())) {}

BaseTextStream::~BaseTextStream() { DeleteChunks(); }

ObjectArray* BaseTextStream::ChunkOf(DoubleListNode* node) {
  return static_cast<ObjectArray*>(node->object);
}

ObjectArray* BaseTextStream::NewChunk(std::int32_t capacity) {
  auto* chunk = new (std::nothrow) ObjectArray(true);
  if (chunk != nullptr && !chunk->Reserve(capacity)) {
    delete chunk;
    chunk = nullptr;
  }
  return chunk;
}

void BaseTextStream::DropCache() {
  cursors = {};
  olderCursor = 1;
  hotChunk = nullptr;
}

void BaseTextStream::DeleteChunks() {
  chunks.DeleteAll();
  count = 0;
  imageCount = 0;
  DropCache();
}

void BaseTextStream::Clear() {
  InvalidateFrom(0);
  DeleteChunks();
  dirtyX1 = dirtyY1 = 0;
  dirtyX2 = dirtyY2 = 0x4000;
}

DoubleListNode* BaseTextStream::LocateChunk(std::int32_t& index) {
  // Most look-ups fall in the chunk of the one before.
  const ChunkCursor& recent = cursors[1 - olderCursor];
  if (recent.node != nullptr && index >= recent.start &&
      index - recent.start < ChunkOf(recent.node)->GetCount()) {
    index -= recent.start;
    return recent.node;
  }
  auto* node = static_cast<DoubleListNode*>(chunks.GetHead());
  std::int32_t start = 0;
  // The nearer cursor, unless the word lies nearer the start of the text than both.
  int used = -1;
  std::int32_t nearest = index;
  for (int k = 0; k < 2; ++k) {
    const ChunkCursor& cursor = cursors[k];
    const std::int32_t distance = std::abs(index - cursor.start);
    if (cursor.node != nullptr && distance <= nearest) {
      used = k;
      nearest = distance;
    }
  }
  if (used >= 0) {
    node = cursors[used].node;
    start = cursors[used].start;
  }
  while (index < start && node->previous != nullptr) {
    node = node->previous;
    start -= ChunkOf(node)->GetCount();
  }
  while (index - start >= ChunkOf(node)->GetCount() && node->next != nullptr) {
    start += ChunkOf(node)->GetCount();
    node = node->NextNode();
  }
  if (used < 0) used = olderCursor;
  cursors[used] = {node, start};
  olderCursor = 1 - used;
  index -= start;
  return node;
}

BaseWord* BaseTextStream::LocateWord(std::int32_t index) {
  if (index < 0 || index >= count) return nullptr;
  // The first word straight from the first chunk, leaving the cache alone.
  if (index == 0)
    return static_cast<BaseWord*>(ChunkOf(static_cast<DoubleListNode*>(chunks.GetHead()))->At(0));
  const std::int32_t wanted = index;
  DoubleListNode* node = LocateChunk(index);
  hotChunk = ChunkOf(node);
  hotStart = wanted - index;
  return static_cast<BaseWord*>(hotChunk->At(index));
}

bool BaseTextStream::InsertWord(std::int32_t index, BaseWord* word, FontData*) {
  if (word == nullptr) return false;
  index = std::clamp(index, 0, count);
  InvalidateFrom(index);
  return PlaceWord(index, word);
}

bool BaseTextStream::PlaceWord(std::int32_t index, BaseWord* word) {
  hotChunk = nullptr;
  // A word after the last one with room in the last chunk, as a text read or typed from
  // start to end places each: no cursor moves, no chunk to find, split or start.
  if (index >= count && !hasSelection && !chunks.IsEmpty()) {
    ObjectArray* tail = ChunkOf(static_cast<DoubleListNode*>(chunks.GetTail()));
    if (tail->GetCount() < kChunkLimit && tail->Append(word)) {
      if (word->GetCode() == BaseWord::kImage) ++imageCount;
      ++count;
      // The last chunk holds the last words: the word before, which an insertion looks at
      // next, is found here.
      hotChunk = tail;
      hotStart = count - tail->GetCount();
      return true;
    }
  }
  DoubleListNode* node = nullptr;
  std::int32_t offset = index;
  if (index < count) {
    node = LocateChunk(offset);
  } else {
    // A word after the end of a full chunk starts the next one, rather than splitting it in
    // two halves: a text read or typed from start to end fills its chunks, half as many.
    // Without memory for it the full chunk takes the word, as a split that fails leaves it.
    if (chunks.IsEmpty() ||
        ChunkOf(static_cast<DoubleListNode*>(chunks.GetTail()))->GetCount() >= kChunkLimit) {
      // A text that filled a chunk is a long one: its next chunk takes the full storage at
      // once rather than growing to it in eight steps.
      ObjectArray* chunk = NewChunk(chunks.IsEmpty() ? kFirstChunkCapacity : kChunkCapacity);
      if (chunk == nullptr || !chunks.Append(chunk)) {
        delete chunk;
        if (chunks.IsEmpty()) {
          PostError(ERR_NO_MEMORY);
          return false;
        }
      }
    }
    node = static_cast<DoubleListNode*>(chunks.GetTail());
    offset = ChunkOf(node)->GetCount();
  }
  ObjectArray* chunk = ChunkOf(node);
  const bool atEnd = offset >= chunk->GetCount();
  if (!MakeRoom(*chunk, chunk->GetCount() + 1) ||
      !(atEnd ? chunk->Append(word) : chunk->InsertAt(offset, word))) {
    if (chunk->GetCount() == 0) {
      chunks.Remove(chunk);
      delete chunk;
    }
    DropCache();
    return false;
  }
  if (chunk->GetCount() > kChunkLimit) {
    SplitChunk(node);
  } else {
    // The chunk took the word whole, its first word's index unchanged: the next look-up, most
    // often the word just before, finds it here.
    hotChunk = chunk;
    hotStart = index - offset;
  }
  if (word->GetCode() == BaseWord::kImage) ++imageCount;
  ++count;
  for (ChunkCursor& cursor : cursors)
    if (index < cursor.start) ++cursor.start;
  if (hasSelection) {
    // A word inserted at the selection's start lands before the selection.
    if (selStart >= index) ++selStart;
    if (selEnd >= index) ++selEnd;
  }
  return true;
}

void BaseTextStream::SplitChunk(DoubleListNode* node) {
  ObjectArray* back = NewChunk(kFirstChunkCapacity);
  // Without memory the chunk simply stays larger.
  if (back == nullptr) return;
  if (!MakeRoom(*back, ChunkOf(node)->GetCount() - kSplitSize) ||
      !chunks.InsertAfter(node->object, back)) {
    delete back;
    return;
  }
  // The first words stay where they are, so a cached start of this chunk stays right; the
  // rest fits in the room made for it.
  static_cast<void>(ChunkOf(node)->MoveTail(kSplitSize, *back));
}

bool BaseTextStream::InsertWordAtEnd(BaseWord* word, FontData* fonts) {
  return InsertWord(count, word, fonts);
}

BaseWord* BaseTextStream::RemoveWord(std::int32_t index) {
  if (index < 0 || index >= count) return nullptr;
  InvalidateFrom(index);
  hotChunk = nullptr;
  std::int32_t offset = index;
  DoubleListNode* node = LocateChunk(offset);
  auto* word = static_cast<BaseWord*>(ChunkOf(node)->RemoveAt(offset));
  --count;
  for (ChunkCursor& cursor : cursors)
    if (index < cursor.start) --cursor.start;
  if (word->GetCode() == BaseWord::kImage) --imageCount;
  int x = 0;
  int y = 0;
  word->GetPosition(x, y);
  // A word never laid out was never drawn.
  if (x != BaseWord::kNotLaidOut || y != BaseWord::kNotLaidOut) {
    int w = 0;
    int h = 0;
    word->GetBounds(w, h);
    AddWordDirtyRect(*word, x, y, x + w - 1, y + h - 1);
  }
  if (hasSelection) {
    if (selStart > index) --selStart;
    if (selEnd >= index) --selEnd;
    if (selEnd < selStart) hasSelection = false;
  }
  TidyChunk(node);
  return word;
}

void BaseTextStream::TidyChunk(DoubleListNode* node) {
  ObjectArray* chunk = ChunkOf(node);
  DoubleListNode* previous = node->previous;
  const std::int32_t size = chunk->GetCount();
  if (size == 0) {
    for (ChunkCursor& cursor : cursors) {
      if (cursor.node != node) continue;
      if (previous != nullptr)
        cursor = {previous, cursor.start - ChunkOf(previous)->GetCount()};
      else
        cursor = {};
    }
  } else if (size < kSplitSize && previous != nullptr &&
             size + ChunkOf(previous)->GetCount() <= kChunkLimit &&
             MakeRoom(*ChunkOf(previous), size + ChunkOf(previous)->GetCount())) {
    ObjectArray* into = ChunkOf(previous);
    const std::int32_t before = into->GetCount();
    for (std::int32_t i = 0; i < size; ++i) static_cast<void>(into->Append(chunk->At(i)));
    chunk->Clear();
    for (ChunkCursor& cursor : cursors)
      if (cursor.node == node) cursor = {previous, cursor.start - before};
  } else {
    return;
  }
  chunks.Remove(chunk);
  delete chunk;
}

bool BaseTextStream::DeleteWord(std::int32_t index) {
  if (index >= count) return true;
  BaseWord* word = RemoveWord(index);
  delete word;
  return word != nullptr;
}

bool BaseTextStream::DeleteWordDirect(std::int32_t index) {
  if (index >= count) return true;
  BaseWord* word = BaseTextStream::RemoveWord(index);
  delete word;
  return word != nullptr;
}

std::int32_t BaseTextStream::DeleteRange(std::int32_t first, std::int32_t last) {
  last = std::min(last, count - 1);
  std::int32_t deleted = 0;
  // A word the stream keeps (a frame's block end marker, say) stays where it is, and the
  // deletion goes on after it: the rest of the range still goes.
  std::int32_t at = first;
  for (std::int32_t i = first; i <= last; ++i) {
    if (DeleteWord(at))
      ++deleted;
    else
      ++at;
  }
  return deleted;
}

void BaseTextStream::UndoInsert(std::int32_t first, std::int32_t n) {
  for (std::int32_t i = 0; i < n; ++i) static_cast<void>(DeleteWordDirect(first));
}

void BaseTextStream::SetNotPrinted(bool notPrinted) {
  flags = static_cast<std::uint8_t>(notPrinted ? flags | kNotPrinted : flags & ~kNotPrinted);
}

BaseWord* BaseTextStream::NewWordCopy(const BaseWord& source) {
  return new (std::nothrow) BaseWord(source.GetCode(), source);
}

BaseWord* BaseTextStream::NewWordToRead() {
  return NewWord(0, 0, 0, kDefaultSize, 100, 0, 0, 0, nullptr, 0, 0, BaseWord::kNoShadeColor);
}

BaseWord* BaseTextStream::NewWord(int code, std::uint32_t color, int font, int size, int scale,
                                  int style, int direction, std::uint32_t backColor, Object* object,
                                  int blockAttr, int shade, std::uint32_t shadeColor) {
  auto* word = new (std::nothrow)
      BaseWord(code, color, font, size, scale, style, direction, backColor, object);
  if (word == nullptr) {
    delete object;
    return nullptr;
  }
  word->SetBlockAttr(blockAttr);
  word->SetShade(shade, shadeColor);
  return word;
}

void BaseTextStream::DrawDecorations(GDI&, int, int, std::int32_t, std::int32_t) {}

// --- default format ------------------------------------------------------------------

void BaseTextStream::SetDefaultFormat(int chineseFont, int englishFont, int size, int scale,
                                      int style, int direction, std::uint32_t color) {
  defChineseFont = static_cast<std::int16_t>(chineseFont);
  defEnglishFont = static_cast<std::int16_t>(englishFont);
  defSize = static_cast<std::int16_t>(size);
  defScale = static_cast<std::uint8_t>(scale);
  defStyle = static_cast<std::uint16_t>(style);
  defDirection = static_cast<std::uint16_t>(direction);
  defColor = color & 0xFFFFFF;
}

void BaseTextStream::SetDefaultSize(int size) { defSize = static_cast<std::int16_t>(size); }

void BaseTextStream::GetDefaultFormat(int& chineseFont, int& englishFont, int& size, int& scale,
                                      int& style, int& direction, std::uint32_t& color,
                                      std::uint32_t& backColor) const {
  chineseFont = defChineseFont;
  englishFont = GetDefaultEnglishFont();
  size = defSize;
  scale = defScale;
  style = defStyle;
  direction = defDirection;
  color = defColor;
  backColor = 0;
}

void BaseTextStream::CopyFormat(const BaseTextStream* other) {
  if (other == nullptr) return;
  SetNotPrinted(other->IsNotPrinted());
  int chineseFont = 0, englishFont = 0, size = 0, scale = 0, style = 0, direction = 0;
  std::uint32_t color = 0, backColor = 0;
  other->GetDefaultFormat(chineseFont, englishFont, size, scale, style, direction, color,
                          backColor);
  SetDefaultFormat(chineseFont, englishFont, size, scale, style, direction, color);
}

// --- rectangle to repaint ----------------------------------------------------------------

void BaseTextStream::TakeDirtyRect(int& x1, int& y1, int& x2, int& y2) {
  x1 = dirtyX1;
  y1 = dirtyY1;
  x2 = dirtyX2;
  y2 = dirtyY2;
  ResetDirtyRect();
  repaintsTaken = true;
}

void BaseTextStream::AddDirtyRect(int x1, int y1, int x2, int y2) {
  if (x2 < x1 || y2 < y1) return;
  if (dirtyX2 >= dirtyX1) {
    x1 = std::min<int>(x1, dirtyX1);
    y1 = std::min<int>(y1, dirtyY1);
    x2 = std::max<int>(x2, dirtyX2);
    y2 = std::max<int>(y2, dirtyY2);
  }
  dirtyX1 = ToShort(x1);
  dirtyY1 = ToShort(y1);
  dirtyX2 = ToShort(x2);
  dirtyY2 = ToShort(y2);
}

void BaseTextStream::ResetDirtyRect() {
  dirtyX1 = dirtyY1 = 1;
  dirtyX2 = dirtyY2 = 0;
}

void BaseTextStream::AddWordDirtyRect(const BaseWord& word, int x1, int y1, int x2, int y2) {
  if (x2 < x1 || y2 < y1) return;
  const int margin = std::max(6, word.GetCurrentSize() / 6);
  AddDirtyRect(x1 - margin, y1 - margin, x2 + margin, y2 + margin);
}

// --- copying and housekeeping ------------------------------------------------------------

bool BaseTextStream::CopyFrom(const BaseTextStream& other) {
  if (&other == this) return true;
  Clear();
  CopyFormat(&other);
  for (auto* node = static_cast<DoubleListNode*>(other.chunks.GetHead()); node != nullptr;
       node = node->NextNode()) {
    const ObjectArray* chunk = ChunkOf(node);
    for (std::int32_t i = 0; i < chunk->GetCount(); ++i) {
      BaseWord* copy = NewWordCopy(*static_cast<const BaseWord*>(chunk->At(i)));
      if (copy == nullptr || !BaseTextStream::InsertWord(count, copy, nullptr)) {
        delete copy;
        Clear();
        PostError(ERR_NO_MEMORY);
        return false;
      }
    }
  }
  return true;
}

std::int32_t BaseTextStream::SumCodes(std::int32_t& sum) {
  for (std::int32_t i = 0; i < count; ++i)
    sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(sum) + GetWord(i)->GetCode());
  return count;
}

std::int32_t BaseTextStream::CountCharacters() {
  std::int32_t characters = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    const int code = GetWord(i)->GetCode();
    if (code > 32 && !(code >= 256 && code < BaseWord::kFirstDoubleByte) &&
        code != BaseWord::kFullWidthSpace)
      ++characters;
  }
  return characters;
}

bool BaseTextStream::FindOverlayMarker(std::int32_t& index) {
  for (std::int32_t i = 0; i < count; ++i) {
    if (GetWord(i)->GetCode() == BaseWord::kOverlayMarker) {
      index = i;
      return true;
    }
  }
  return false;
}

void BaseTextStream::ReleaseBitmaps(bool writeFirst) {
  if (imageCount < 1) return;
  for (std::int32_t i = 0; i < count; ++i) GetWord(i)->ReleaseBitmap(writeFirst);
}

const char* BaseTextStream::GetTypeName() { return "文字"; }

std::vector<std::int32_t> BaseTextStream::GetChunkSizes() const {
  std::vector<std::int32_t> sizes;
  for (auto* node = static_cast<DoubleListNode*>(chunks.GetHead()); node != nullptr;
       node = node->NextNode())
    sizes.push_back(ChunkOf(node)->GetCount());
  return sizes;
}
