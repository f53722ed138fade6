// Our dictionary files against a reader and writer written apart from this code, in Python,
// from the format's tables and the keystream's constants: it reads every file we write, and
// we read the files it writes in both layouts.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/Error.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/DictionWord.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

namespace dictionoracle {
namespace {

// Builds dictionaries as plain Field and Phrase values, saves them through DictionFile and lets a
// Python script read the files; its printed listing must equal the one Listing makes from the same
// values. Fill turns values into a DictionFile and Contents turns one back into values. The script
// also gets the temporary directory, where the test then opens the py*.dic files, so the tool has
// to run before the second half. Texts are compared in hex, so a failure shows exact bytes and no
// text can break up a listing line.
struct Phrase {
  std::int32_t count;
  std::string text;
};
struct Field {
  std::string name;
  std::vector<Phrase> phrases;
};

std::string Hex(const std::string& bytes) {
  std::string out;
  char digits[3];
  for (const char c : bytes) {
    // Without the cast a negative char such as 0xA4 would print as ffffffa4, and the three-byte
    // buffer would keep only ff.
    std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(c));
    out += digits;
  }
  return out;
}

/// The oracle's listing of a file with that content.
std::string Listing(int version, const std::string& title, const std::vector<Field>& fields) {
  // An empty title still leaves the blank before the line end, as in "file 257 " for the empty
  // file.
  std::string out = "file " + std::to_string(version) + " " + Hex(title) + "\n";
  for (const Field& field : fields) {
    out += "dictionary " + Hex(field.name) + "\n";
    for (const Phrase& phrase : field.phrases)
      out += "phrase " + std::to_string(phrase.count) + " " + Hex(phrase.text) + "\n";
  }
  return out;
}

std::vector<Field> Contents(DictionFile& file) {
  std::vector<Field> fields;
  for (std::int32_t i = 0; i < file.GetCount(); ++i) {
    Field field{file.FieldAt(i)->GetName(), {}};
    for (std::int32_t j = 0; j < file.FieldAt(i)->GetCount(); ++j) {
      DictionWord* word = file.FieldAt(i)->WordAt(j);
      field.phrases.push_back({word->GetCount(), word->GetText()});
    }
    fields.push_back(field);
  }
  return fields;
}

// Returns void because the ASSERT macros need it. A failed one leaves only this function, and the
// test itself goes on.
void Fill(DictionFile& file, const std::vector<Field>& fields) {
  for (const Field& field : fields) {
    DictionField* made = file.FindOrAddField(field.name.c_str());
    ASSERT_NE(made, nullptr);
    for (const Phrase& phrase : field.phrases) {
      DictionWord* word = made->AppendWord(phrase.text.c_str());
      ASSERT_NE(word, nullptr);
      word->SetCount(phrase.count);
    }
  }
}

TEST(DictionOracleTest, EachReadsWhatTheOtherWrites) {
  platform::test::TempDir dir;
  // In Big5 this is 39 times two bytes, 78 in all; the x added below makes a name of 79 bytes.
  std::string longName;
  for (int i = 0; i < 39; ++i) longName += "詞";
  // Covers an empty name, a dictionary without phrases, an empty text, a 255-byte text and both
  // ends of the 32-bit count.
  const std::vector<Field> ours = {
      {"期望語", {{0, "請查照"}, {-1, "請鑒核"}, {10000001, std::string(255, 'q')}, {7, ""}}},
      {"", {}},
      {longName + "x", {{65535, "一"}, {-2147483647 - 1, "二"}, {2147483647, "三"}}},
  };
  DictionFile file;
  file.SetTitle("公文詞庫");
  Fill(file, ours);
  const std::string written = dir / "ours.dic";
  ASSERT_TRUE(file.Save(written.c_str()));
  DictionFile empty;
  const std::string writtenEmpty = dir / "empty.dic";
  ASSERT_TRUE(empty.Save(writtenEmpty.c_str()));

  const auto run = platform::test::RunToolCapturing(
      {"/usr/bin/python3", std::string(ZV_SOURCE_DIR) + "/input/tests/data/diction_oracle.py",
       dir.path(), written, writtenEmpty});
  // Stops here if the script fails, since the files read below would then be missing.
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, Listing(257, "公文詞庫", ours) + Listing(257, "", {}));

  const std::string full40(40, 'x');
  struct Case {
    const char* file;
    const char* title;
    std::vector<Field> read;
  };
  const Case cases[] = {
      {"py256.dic", "舊詞庫", {{"期望語", {{3, "請查照"}, {-5, full40}}}, {"", {{0, ""}}}}},
      {"py257.dic",
       "新詞庫",
       {{"結束語", {{2147483647, "謹陳"}, {-2147483647 - 1, std::string(255, 'y')}, {0, ""}}},
        {longName, {{65536, "一"}}}}},
      {"py-empty.dic", "", {}},
  };
  for (const Case& c : cases) {
    DictionFile theirs;
    ASSERT_TRUE(theirs.Read((dir / c.file).c_str())) << c.file << ": " << GetErrorText();
    EXPECT_STREQ(theirs.GetTitle(), c.title) << c.file;
    const std::vector<Field> read = Contents(theirs);
    // The sizes must agree before the loop, because one index runs through both vectors.
    ASSERT_EQ(read.size(), c.read.size()) << c.file;
    for (std::size_t i = 0; i < read.size(); ++i) {
      EXPECT_EQ(Hex(read[i].name), Hex(c.read[i].name)) << c.file;
      ASSERT_EQ(read[i].phrases.size(), c.read[i].phrases.size()) << c.file;
      for (std::size_t j = 0; j < read[i].phrases.size(); ++j) {
        EXPECT_EQ(read[i].phrases[j].count, c.read[i].phrases[j].count) << c.file << " " << j;
        EXPECT_EQ(Hex(read[i].phrases[j].text), Hex(c.read[i].phrases[j].text)) << c.file;
      }
    }
  }
}

}  // namespace
}  // namespace dictionoracle
