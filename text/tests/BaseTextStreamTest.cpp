// Text stream storage: chunk splits and merges, every index of a long text under random edits
// against a plain vector, the selection and layout hooks of edits, the rectangle to repaint,
// copies and counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "base/Error.h"
#include "render/ImageData.h"
#include "testsupport/NothrowFailure.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"
#include "text/Big5Code.h"
#include "text/tests/TextTestSupport.h"

namespace {

BaseWord* NewPlainWord(int code) { return new BaseWord(code, 0, 0, 40, 100, 0, 0, 0, nullptr); }

void Append(BaseTextStream& stream, int n, int firstCode) {
  for (int i = 0; i < n; ++i)
    ASSERT_TRUE(stream.InsertWordAtEnd(NewPlainWord(firstCode + i), nullptr));
}

std::vector<int> Range(int first, int n) {
  std::vector<int> codes(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) codes[static_cast<std::size_t>(i)] = first + i;
  return codes;
}

TEST(BaseTextStreamTest, ChunksSplitAtTheLimitAndMergeWhenThePairFits) {
  BaseTextStream stream;
  Append(stream, 1000, 1);
  EXPECT_EQ(stream.GetChunkSizes(), (std::vector<std::int32_t>{1000}));
  // A word inserted into a full chunk splits it.
  ASSERT_TRUE(stream.InsertWord(999, NewPlainWord(1001), nullptr));
  EXPECT_EQ(stream.GetChunkSizes(), (std::vector<std::int32_t>{500, 501}));
  std::vector<int> codes = Range(1, 999);
  codes.insert(codes.end(), {1001, 1000});
  EXPECT_EQ(Codes(stream), codes);

  // 510 + 499 words would not fit one chunk: they stay apart.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(stream.InsertWord(0, NewPlainWord(5000 + i), nullptr));
  EXPECT_EQ(stream.GetChunkSizes(), (std::vector<std::int32_t>{510, 501}));
  EXPECT_TRUE(stream.DeleteWord(600));
  EXPECT_TRUE(stream.DeleteWord(600));
  EXPECT_EQ(stream.GetChunkSizes(), (std::vector<std::int32_t>{510, 499}));
  // Only a chunk that shrinks merges into the one before it.
  EXPECT_EQ(stream.DeleteRange(0, 10), 11);
  EXPECT_EQ(stream.GetChunkSizes(), (std::vector<std::int32_t>{499, 499}));
  EXPECT_TRUE(stream.DeleteWord(600));
  EXPECT_EQ(stream.GetChunkSizes(), (std::vector<std::int32_t>{997}));
  std::erase_if(codes,
                [](int code) { return code == 1 || code == 591 || code == 592 || code == 604; });
  EXPECT_EQ(Codes(stream), codes);

  // Words after the end of a full chunk start the next one: a text written from start to end
  // fills its chunks. A chunk emptied is deleted.
  BaseTextStream appended;
  Append(appended, 2001, 1);
  EXPECT_EQ(appended.GetChunkSizes(), (std::vector<std::int32_t>{1000, 1000, 1}));
  EXPECT_EQ(Codes(appended), Range(1, 2001));
  EXPECT_EQ(appended.DeleteRange(0, 999), 1000);
  EXPECT_EQ(appended.GetChunkSizes(), (std::vector<std::int32_t>{1000, 1}));
  EXPECT_EQ(Codes(appended), Range(1001, 1001));

  // Without memory for a new chunk the full one takes the word, and keeps it.
  BaseTextStream full;
  Append(full, 1000, 1);
  {
    const NothrowFailure noMemory;
    EXPECT_TRUE(full.InsertWordAtEnd(NewPlainWord(1001), nullptr));
  }
  EXPECT_EQ(full.GetChunkSizes(), (std::vector<std::int32_t>{1001}));
  EXPECT_EQ(Codes(full), Range(1, 1001));
}

// Random inserts and removals over a text of about 2 500 words, each checked against a
// vector: the order, every index in both directions, and the chunk invariants.
TEST(BaseTextStreamTest, EveryIndexHoldsUnderRandomEdits) {
  std::mt19937 random(2024);
  BaseTextStream stream;
  std::vector<int> model;
  int nextCode = 1;
  auto insert = [&](int index) {
    ASSERT_TRUE(stream.InsertWord(index, NewPlainWord(nextCode), nullptr));
    model.insert(model.begin() + index, nextCode++);
  };
  auto check = [&] {
    const std::vector<std::int32_t> sizes = stream.GetChunkSizes();
    std::int32_t total = 0;
    for (std::int32_t size : sizes) {
      ASSERT_GT(size, 0);
      ASSERT_LE(size, BaseTextStream::kChunkLimit);
      total += size;
    }
    ASSERT_EQ(total, stream.GetCount());
    ASSERT_EQ(stream.GetCount(), static_cast<std::int32_t>(model.size()));
    for (std::size_t i = 0; i < model.size(); ++i)
      ASSERT_EQ(stream.GetWord(static_cast<std::int32_t>(i))->GetCode(), model[i]) << i;
    for (std::size_t i = model.size(); i-- > 0;)
      ASSERT_EQ(stream.GetWord(static_cast<std::int32_t>(i))->GetCode(), model[i]) << i;
    for (int probe = 0; probe < 200 && !model.empty(); ++probe) {
      const std::size_t i = random() % model.size();
      ASSERT_EQ(stream.GetWord(static_cast<std::int32_t>(i))->GetCode(), model[i]) << i;
    }
    EXPECT_EQ(stream.GetWord(-1), nullptr);
    EXPECT_EQ(stream.GetWord(stream.GetCount()), nullptr);
  };
  for (int i = 0; i < 2500; ++i) insert(static_cast<int>(random() % (model.size() + 1)));
  check();
  for (int round = 0; round < 40; ++round) {
    for (int step = 0; step < 150; ++step) {
      const int kind = static_cast<int>(random() % 10);
      if (kind < 4 || model.empty()) {
        insert(static_cast<int>(random() % (model.size() + 1)));
      } else if (kind < 8) {
        const std::size_t at = random() % model.size();
        BaseWord* word = stream.RemoveWord(static_cast<std::int32_t>(at));
        ASSERT_NE(word, nullptr);
        ASSERT_EQ(word->GetCode(), model[at]);
        delete word;
        model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
      } else {
        // A run removed at once, sometimes reaching past the end.
        const std::size_t first = random() % model.size();
        const std::size_t n = 1 + random() % 700;
        const std::size_t last = std::min(model.size(), first + n);
        EXPECT_EQ(stream.DeleteRange(static_cast<std::int32_t>(first),
                                     static_cast<std::int32_t>(first + n - 1)),
                  static_cast<std::int32_t>(last - first));
        model.erase(model.begin() + static_cast<std::ptrdiff_t>(first),
                    model.begin() + static_cast<std::ptrdiff_t>(last));
      }
      // Half of the rounds walk the text near the edits, so that the cache is used, and read
      // in turn one place that stays through the round, as a layout reads its paragraph's
      // first word: both cursors live through edits before, between and after them.
      if (round % 2 == 0 && !model.empty()) {
        const std::size_t at = random() % model.size();
        ASSERT_EQ(stream.GetWord(static_cast<std::int32_t>(at))->GetCode(), model[at]);
        const std::size_t kept = static_cast<std::size_t>(round) * 61 % model.size();
        ASSERT_EQ(stream.GetWord(static_cast<std::int32_t>(kept))->GetCode(), model[kept]);
      }
    }
    check();
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(stream.RemoveWord(stream.GetCount()), nullptr);
  EXPECT_TRUE(stream.DeleteWord(stream.GetCount()));
}

// Sees the protected selection and records the layout hook.
class ProbeStream : public BaseTextStream {
 public:
  void InvalidateFrom(std::int32_t index) override { invalidated.push_back(index); }
  void Select(std::int32_t start, std::int32_t end) {
    selStart = start;
    selEnd = end;
    hasSelection = true;
  }
  std::vector<std::int32_t> Selection() const {
    return hasSelection ? std::vector<std::int32_t>{selStart, selEnd} : std::vector<std::int32_t>{};
  }
  std::vector<std::int32_t> invalidated;
};

TEST(BaseTextStreamTest, EditsMoveTheSelectionAndInvalidateFromTheirIndex) {
  struct Case {
    const char* what;
    bool insert;
    int index;
    std::vector<std::int32_t> selection;
  };
  const Case cases[] = {
      {"insert before", true, 1, {4, 7}},     {"insert at the start", true, 3, {4, 7}},
      {"insert inside", true, 5, {3, 7}},     {"insert after the end", true, 7, {3, 6}},
      {"insert at the end", true, 6, {3, 7}}, {"remove before", false, 1, {2, 5}},
      {"remove the first", false, 3, {3, 5}}, {"remove the last", false, 6, {3, 5}},
      {"remove after", false, 8, {3, 6}},
  };
  for (const Case& c : cases) {
    ProbeStream stream;
    Append(stream, 10, 'a');
    stream.Select(3, 6);
    stream.invalidated.clear();
    if (c.insert)
      ASSERT_TRUE(stream.InsertWord(c.index, NewPlainWord('z'), nullptr));
    else
      EXPECT_TRUE(stream.DeleteWord(c.index));
    EXPECT_EQ(stream.Selection(), c.selection) << c.what;
    EXPECT_EQ(stream.invalidated, (std::vector<std::int32_t>{c.index})) << c.what;
  }
  ProbeStream one;
  Append(one, 3, 'a');
  one.Select(1, 1);
  EXPECT_TRUE(one.DeleteWord(1));
  EXPECT_EQ(one.Selection(), std::vector<std::int32_t>{}) << "the selection went with its word";
}

TEST(BaseTextStreamTest, RepaintRectangleGathersRemovedWords) {
  BaseTextStream stream;
  int x1, y1, x2, y2;
  stream.TakeDirtyRect(x1, y1, x2, y2);
  EXPECT_GT(x1, x2) << "a new stream has nothing to repaint";
  stream.AddDirtyRect(10, 10, 5, 20);  // empty: ignored
  stream.AddDirtyRect(10, 10, 20, 20);
  stream.AddDirtyRect(0, 15, 12, 30);
  stream.TakeDirtyRect(x1, y1, x2, y2);
  EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{0, 10, 20, 30}));
  stream.TakeDirtyRect(x1, y1, x2, y2);
  EXPECT_GT(x1, x2);

  // A removed word's box, widened by max(6, current size / 6); a word never laid out adds
  // nothing.
  Append(stream, 2, 'a');
  BaseWord* placed = stream.GetWord(0);
  placed->SetSize(120);
  placed->SetPosition(100, 200);
  int w = 0, h = 0;
  placed->GetBounds(w, h);
  EXPECT_TRUE(stream.DeleteWord(0));
  EXPECT_TRUE(stream.DeleteWord(0));
  stream.TakeDirtyRect(x1, y1, x2, y2);
  EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}),
            (std::vector<int>{80, 180, 100 + w - 1 + 20, 200 + h - 1 + 20}));

  stream.Clear();
  stream.TakeDirtyRect(x1, y1, x2, y2);
  EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{0, 0, 0x4000, 0x4000}));
}

TEST(BaseTextStreamTest, CopiesTakeTheFormatAndTheirOwnObjects) {
  BaseTextStream source;
  source.SetDefaultFormat(4, 6, 55, 90, 0x100, 0x800, 0x123456);
  source.SetNotPrinted(true);
  Append(source, 3, 'a');
  auto* image = new ImageData();
  ASSERT_TRUE(image->Create(IMAGE_8BIT, 2, 2, nullptr, 0, nullptr));
  ASSERT_TRUE(
      source.InsertWord(1, new BaseWord(BaseWord::kImage, 0, 0, 40, 100, 0, 0, 0, image), nullptr));

  BaseTextStream copy;
  Append(copy, 5, 'x');
  ASSERT_TRUE(copy.CopyFrom(source));
  EXPECT_EQ(Codes(copy), (std::vector<int>{'a', BaseWord::kImage, 'b', 'c'}));
  EXPECT_NE(copy.GetWord(1)->GetObject(), nullptr);
  EXPECT_NE(copy.GetWord(1)->GetObject(), image);
  EXPECT_TRUE(copy.IsNotPrinted());
  int chinese, english, size, scale, style, direction;
  std::uint32_t color, back;
  copy.GetDefaultFormat(chinese, english, size, scale, style, direction, color, back);
  EXPECT_EQ((std::vector<int>{chinese, size, scale, style, direction}),
            (std::vector<int>{4, 55, 90, 0x100, 0x800}));
  EXPECT_EQ(color, 0x123456u);
  EXPECT_EQ(english, 0) << "the system default, not the stream's 6";
}

TEST(BaseTextStreamTest, CountsOverTheWords) {
  BaseTextStream stream;
  for (int code :
       std::vector<int>{'a', ' ', BaseWord::kLineEnd, Big5Code("中"), BaseWord::kFullWidthSpace,
                        BaseWord::kOverlayMarker, 33, BaseWord::kOverlayMarker})
    ASSERT_TRUE(stream.InsertWordAtEnd(NewPlainWord(code), nullptr));
  EXPECT_EQ(stream.CountCharacters(), 3);
  std::int32_t sum = 10;
  EXPECT_EQ(stream.SumCodes(sum), 8);
  EXPECT_EQ(sum, 10 + 'a' + ' ' + 13 + Big5Code("中") + 0xA140 + 259 + 33 + 259);
  std::int32_t index = -1;
  EXPECT_TRUE(stream.FindOverlayMarker(index));
  EXPECT_EQ(index, 5);
  BaseTextStream empty;
  EXPECT_FALSE(empty.FindOverlayMarker(index));
}

}  // namespace
