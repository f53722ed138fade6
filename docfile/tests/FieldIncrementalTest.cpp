// The incremental layout of a field against a layout from scratch: after edits at cell and
// page edges, around breaks and after tagged text read into the field, laying out what became
// stale must give exactly what a fresh layout of a copy gives (positions, sizes, marks,
// hyphens, page map), and the page map must hold every word once, in contiguous ranges.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/Memory.h"
#include "docfile/tests/FieldTestSupport.h"
#include "text/BaseWord.h"
#include "text/Hyphenation.h"

namespace field_incremental_test {

constexpr const char* kName = "說明";
const std::string kDataDir = ZV_SOURCE_DIR "/data";

class FieldIncrementalTest : public FieldFixture {
 protected:
  void SetUp() override {
    FieldFixture::SetUp();
    ASSERT_TRUE(LoadHyphenTable(kDataDir.c_str()));
    // Two papers of two cells each, of different shapes, the same format.
    papers.SetFirstPaper(first);
    papers.SetDefaultPaper(continuation);
    papers.SetHasContinuation(true);
    form.AddCell(*first, kName, 0, 0, 450, 130);
    form.AddCell(*first, kName, 0, 200, 350, 400);
    form.AddCell(*continuation, kName, 0, 0, 450, 130);
    form.AddCell(*continuation, kName, 0, 200, 300, 330);
  }

  /// The field laid out to the end, against a copy laid out from scratch.
  static void ExpectSameAsFresh(LinkTextStream& field, const std::string& what) {
    field.LayoutAll(nullptr);
    LinkTextStream fresh(kName, field.GetPaperList());
    ASSERT_TRUE(fresh.CopyFrom(field));
    fresh.Relayout(nullptr);
    EXPECT_EQ(LayoutDump(field), LayoutDump(fresh)) << what;
    ExpectPageMapInvariants(field, what);
  }

  /// Pages and frames increase, their ranges are contiguous from word 0, each page's range
  /// is its frames' ranges, and a field laid out to its end holds every word.
  static void ExpectPageMapInvariants(LinkTextStream& field, const std::string& what) {
    LinkTextInfo& map = field.GetPageMap();
    std::int32_t next = 0;
    int previousPage = 0;
    for (Object* o = map.First(); o != nullptr; o = map.Next(o)) {
      auto* page = static_cast<LinkTextPageInfo*>(o);
      ASSERT_GT(page->GetPage(), previousPage) << what;
      previousPage = page->GetPage();
      std::int32_t first = 0, last = -1;
      page->GetRange(first, last);
      ASSERT_EQ(first, next) << "page " << page->GetPage() << "\n" << what;
      int previousFrame = 0;
      for (Object* f = page->First(); f != nullptr; f = page->Next(f)) {
        auto* frame = static_cast<LinkTextFrameInfo*>(f);
        ASSERT_GT(frame->GetFrame(), previousFrame) << what;
        previousFrame = frame->GetFrame();
        std::int32_t a = 0, b = -1;
        frame->GetRange(a, b);
        ASSERT_EQ(a, next) << "page " << page->GetPage() << " frame " << frame->GetFrame() << "\n"
                           << what;
        ASSERT_GE(b, a - 1) << what;
        next = b + 1;
      }
      ASSERT_EQ(last, next - 1) << "page " << page->GetPage() << "\n" << what;
    }
    EXPECT_EQ(next, field.GetCount()) << "every word on a page\n" << what;
  }

  static BaseWord* NewBreak(LinkTextStream& field, int code) {
    return field.NewWord(code, 0, -1, 40, 100, 0, 0, 0, nullptr, 0, 0, 0xFFFFFF);
  }

  /// The word indexes next to the edges of every cell the page map holds.
  static std::vector<std::int32_t> Edges(LinkTextStream& field) {
    std::vector<std::int32_t> edges;
    LinkTextInfo& map = field.GetPageMap();
    for (Object* o = map.First(); o != nullptr; o = map.Next(o)) {
      auto* page = static_cast<LinkTextPageInfo*>(o);
      for (Object* f = page->First(); f != nullptr; f = page->Next(f)) {
        std::int32_t a = 0, b = -1;
        static_cast<LinkTextFrameInfo*>(f)->GetRange(a, b);
        for (std::int32_t e : {a - 1, a, a + 1, b - 1, b, b + 1})
          if (e >= 0 && e <= field.GetCount()) edges.push_back(e);
      }
    }
    edges.push_back(field.GetCount());
    return edges;
  }

  FormBuilder form;
  QELPaperList papers;
  QRNPaper* first = new QRNPaper;
  QRNPaper* continuation = new QRNPaper;
};

std::string RandomText(std::mt19937& random, int words) {
  static const char* const kPieces[] = {"字",   "文", "書", "，",           "。",
                                        "「",   "」", "國", "hyphenation ", "administration ",
                                        "2026", "\n"};
  std::string text;
  for (int i = 0; i < words; ++i) text += kPieces[random() % std::size(kPieces)];
  return text;
}

TEST_F(FieldIncrementalTest, EditsAtEveryCellEdgeOfThreeCells) {
  struct Edit {
    const char* name;
    int kind;  // 0 insert a character, 1 delete the word, 2 insert a frame break, 3 a page break
  };
  const Edit edits[] = {{"insert", 0}, {"delete", 1}, {"frame break", 2}, {"page break", 3}};
  // Three cells: both of page 1 and the first of page 2 (the layout fills 20, 30 and 20).
  for (const Edit& edit : edits) {
    LinkTextStream probe(kName, &papers);
    std::string text;
    for (int i = 0; i < 60; ++i) text += "字";
    ASSERT_TRUE(probe.InsertText(text.c_str(), 0, false, 0, 0, 0, 0xFFFFFF));
    probe.LayoutAll(nullptr);
    for (std::int32_t at : Edges(probe)) {
      LinkTextStream field(kName, &papers);
      ASSERT_TRUE(field.InsertText(text.c_str(), 0, false, 0, 0, 0, 0xFFFFFF));
      field.LayoutAll(nullptr);
      bool edited = true;
      if (edit.kind == 0) edited = field.InsertText("文", at, false, 0, 0, 0, 0xFFFFFF);
      if (edit.kind == 1) field.DeleteWord(at);
      if (edit.kind >= 2) {
        const int code = edit.kind == 2 ? BaseWord::kFrameBreak : BaseWord::kPageBreak;
        edited = field.InsertWord(at, NewBreak(field, code), nullptr);
      }
      ASSERT_TRUE(edited);
      ExpectSameAsFresh(
          field, std::string(edit.name) + " at " + std::to_string(at) + "\n" + PageMapText(probe));
    }
  }
}

TEST_F(FieldIncrementalTest, RandomEditsLayOutAsFromScratch) {
  constexpr int kSeeds = 40;
  constexpr int kOperations = 14;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    std::mt19937 random(static_cast<unsigned>(seed));
    LinkTextStream field(kName, &papers);
    ASSERT_TRUE(field.InsertText(RandomText(random, 150).c_str(), 0, false, 0, 0, 0, 0xFFFFFF));
    field.LayoutAll(nullptr);
    std::ostringstream log;
    log << "seed " << seed << ":";
    for (int step = 0; step < kOperations && !HasFailure(); ++step) {
      const std::vector<std::int32_t> edges = Edges(field);
      const std::int32_t at = random() % 3 != 0
                                  ? edges[random() % edges.size()]
                                  : static_cast<std::int32_t>(random() % (field.GetCount() + 1));
      switch (random() % 6) {
        case 0:
        case 1: {
          const std::string text = RandomText(random, 1 + random() % 8);
          log << " insert " << text.size() << "b@" << at;
          ASSERT_TRUE(field.InsertText(text.c_str(), at, false, 0, 0, 0, 0xFFFFFF));
          break;
        }
        case 2: {
          const std::int32_t n = 1 + random() % 6;
          log << " delete " << n << "@" << at;
          field.DeleteRange(at, at + n - 1);
          break;
        }
        case 3: {
          const int code = random() % 2 != 0 ? BaseWord::kFrameBreak : BaseWord::kPageBreak;
          log << " break " << code << "@" << at;
          ASSERT_TRUE(field.InsertWord(at, NewBreak(field, code), nullptr));
          break;
        }
        case 4: {
          // Tagged text appended, with a frame break inside.
          std::string text = RandomText(random, 1 + random() % 10);
          std::replace(text.begin(), text.end(), '\n', ' ');
          text = text + "~JF\r\n" + RandomText(random, 1 + random() % 5);
          log << " tagged " << text.size() << "b";
          Memory stream;
          ASSERT_TRUE(stream.Open("c"));
          ASSERT_TRUE(stream.Write(text.data(), static_cast<std::int32_t>(text.size())));
          ASSERT_EQ(stream.Seek(0, 0), 0);
          ASSERT_TRUE(field.ReadTaggedText(stream, nullptr));
          break;
        }
        default: {
          // The view lays out only the pages it shows.
          const int page = 1 + static_cast<int>(random() % 4);
          log << " show " << page;
          field.LayoutToPage(page, nullptr);
          continue;
        }
      }
      if (random() % 2 == 0) ExpectSameAsFresh(field, log.str());
    }
    ExpectSameAsFresh(field, log.str());
    if (HasFailure()) break;
  }
}

}  // namespace field_incremental_test
