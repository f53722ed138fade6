// What the layout benchmarks of frame texts and of document fields share: the test faces,
// a long Chinese text from a fixed seed, the frame settings of the budgets, and the rows that
// stand for a budget. Widths come from fixed test faces, so the figures do not depend on the
// installed fonts.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include "platform/draw/FontTypes.h"
#include "render/FontTable.h"
#include "render/FontTables.h"
#include "text/FrameText.h"

namespace layout_bench {

inline constexpr int kFrames = 50;
inline constexpr int kFrameWidth = 1700;
inline constexpr int kFrameHeight = 2500;
inline constexpr int kWords = 70000;
inline constexpr double kFullFillBudget = 20e-3;
inline constexpr double kRefillBudget = 1e-3;

inline void SetUpFonts() {
  static const bool done = [] {
    InitGraphicsFrom({{"細明體", platform::kChineseBig5CharSet, 0x31, 128, 256, 256},
                      {"Arial", platform::kAnsiCharSet, 0x22, 148, 256, 286}});
    FontTable::Widths widths;
    for (int code = 32; code < 127; ++code) widths.width[code] = 56 + code % 24;
    widths.widestDigit = 70;
    FontTable& all = GetFontTables().allFonts;
    for (int i = 0; i < all.Count(); ++i) all.SetWidths(i, widths);
    return true;
  }();
  static_cast<void>(done);
}

// Chinese paragraphs of 150-400 characters with the punctuation of the line rules, an English
// word and digits in each, from a fixed seed.
inline std::string MakeText() {
  static const char* const kChinese[] = {"的", "一", "是", "在", "不", "了", "有", "和", "人",
                                         "這", "中", "大", "為", "上", "個", "國", "我", "以",
                                         "要", "他", "時", "來", "用", "們", "生", "到", "作",
                                         "地", "於", "出", "就", "分", "對", "成", "會", "可"};
  static const char* const kPunctuation[] = {"，", "，", "，", "。", "、", "；", "：", "？",
                                             "！", "「", "」", "（", "）", "《", "》"};
  static const char* const kEnglish[] = {"government",  "document", "hyphenation",   "frame",
                                         "information", "Taiwan",   "administration"};
  std::mt19937 random(18);
  std::string text;
  int words = 0;
  while (words < kWords) {
    const int length = std::uniform_int_distribution<int>(150, 400)(random);
    const int english = std::uniform_int_distribution<int>(0, length - 1)(random);
    const int digits = std::uniform_int_distribution<int>(0, length - 1)(random);
    for (int i = 0; i < length; ++i, ++words) {
      if (i == english) {
        const std::string word = kEnglish[random() % std::size(kEnglish)];
        text += " " + word + " ";
        words += static_cast<int>(word.size()) + 2;
      }
      if (i == digits) {
        text += std::to_string(random() % 100000);
        words += 5;
      }
      if (random() % 9 == 0)
        text += kPunctuation[random() % std::size(kPunctuation)];
      else
        text += kChinese[random() % std::size(kChinese)];
    }
    text += "\n";
    ++words;
  }
  return text;
}

// The settings of the budget.
inline void SetUpFrame(FrameText& text) {
  text.SetDefaultSize(41);
  text.SetCharSpacing(2);
  text.SetLineSpacing(25);
  text.SetParagraphSpacing(25);
  text.SetLineAlign(0);
  text.SetAvoidEdgePunct(true);
  text.SetShrinkToFit(false);
  text.SetEnglishBreak(FrameText::kBreakSyllables);
}

// A row that stands for a time budget.
inline void FullFillBudget(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(kFullFillBudget);
}

inline void RefillBudget(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(kRefillBudget);
}

}  // namespace layout_bench
