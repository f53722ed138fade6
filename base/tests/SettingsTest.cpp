// Tests of the settings cache: loading, exact names, typed values, widths, the merge of
// changed keys into the settings file at flush and at exit, and the lines of the file as the
// cache and the profile-file routines both read and write them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/ProfileFile.h"
#include "base/Settings.h"
#include "platform/Clock.h"
#include "platform/FileLock.h"
#include "platform/FileSystem.h"
#include "testsupport/Big5Print.h"
#include "testsupport/NothrowFailure.h"
#include "testsupport/RunTogether.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearError();
    setenv("ZAVON_WINDIR", dir.path().c_str(), 1);
    platform::ResetFileSystemCaches();
    ResetSettingsCache();
  }
  void TearDown() override {
    ResetSettingsCache();
    unsetenv("ZAVON_WINDIR");
    platform::ResetFileSystemCaches();
  }

  /// The value, or "<absent>" when GetSetting answers false.
  static std::string Get(const char* section, const char* key, int size = 300) {
    std::vector<char> out(static_cast<std::size_t>(size));
    if (!GetSetting(section, key, out.data(), size)) return "<absent>";
    return out.data();
  }

  /// The value as the cache reads the file afresh; "<absent>" when not found.
  std::string FromCache(const std::string& section, const std::string& key) {
    ResetSettingsCache();
    return Get(section.c_str(), key.c_str());
  }

  /// The value as the profile routines read the file; "<absent>" when not found.
  std::string FromProfile(const std::string& section, const std::string& key) {
    std::vector<char> out(2000);
    ReadProfileString(section.c_str(), key.c_str(), "<absent>", out.data(),
                      static_cast<int>(out.size()), ini.c_str());
    return out.data();
  }

  platform::test::TempDir dir;
  std::string ini = dir / "zavon.ini";
};

TEST_F(SettingsTest, LoadsSectionsAndKeysExactlyAsWritten) {
  ASSERT_TRUE(WriteWholeFile(ini,
                             "Top=1\r\n"
                             "[ZVQEL]\r\n"
                             "UserIndex=3\r\n"
                             "  Key = 1\r\n"
                             "no equals sign\r\n"
                             "[ZVQEL]\r\n"
                             "UserIndex=4\r\n"
                             "[包]\r\n"
                             "Name=許功\r\n"));
  std::int16_t index = 0;
  EXPECT_TRUE(GetSettingInt("ZVQEL", "UserIndex", index));
  EXPECT_EQ(index, 3);  // the first occurrence answers
  EXPECT_FALSE(GetSettingInt("zvqel", "UserIndex", index));
  EXPECT_EQ(Get("ZVQEL", "Key "), " 1");
  EXPECT_EQ(Get("ZVQEL", "Key"), "<absent>");
  EXPECT_EQ(Get("", "Top"), "<absent>");
  EXPECT_EQ(Big5(Get("包", "Name")), Big5("許功"));
}

// The cache finds names through an index beside its lists: the first section and the first key
// of a name answer and take the changes, however many keys there are.
TEST_F(SettingsTest, TheFirstOfANameAnswersAmongManyKeys) {
  ASSERT_TRUE(WriteWholeFile(ini, "[S]\r\nk=1\r\nk=2\r\n[S]\r\nk=3\r\nlate=4\r\n"));
  EXPECT_EQ(Get("S", "k"), "1");
  EXPECT_EQ(Get("S", "late"), "<absent>");  // only in the later section of the name
  ASSERT_TRUE(SetSetting("S", "late", "5"));
  ASSERT_TRUE(SetSetting("S", "k", "6"));
  constexpr int kKeys = 1000;
  std::string many = "[Many]\r\n";
  for (int i = 0; i < kKeys; ++i) {
    const std::string key = "key" + std::to_string(i);
    ASSERT_TRUE(SetSetting("Many", key.c_str(), std::to_string(i).c_str()));
    many += key + "=" + std::to_string(i) + "\r\n";
  }
  for (int i = 0; i < kKeys; i += 7) {
    EXPECT_EQ(Get("Many", ("key" + std::to_string(i)).c_str()), std::to_string(i));
  }
  EXPECT_EQ(Get("S", "k"), "6");
  ASSERT_TRUE(FlushSettings());
  EXPECT_EQ(ReadWholeFile(ini), "[S]\r\nk=6\r\nk=2\r\nlate=5\r\n[S]\r\nk=3\r\nlate=4\r\n" + many);
  for (int i = 0; i < kKeys; i += 7) {
    EXPECT_EQ(Get("Many", ("key" + std::to_string(i)).c_str()), std::to_string(i));
  }
  EXPECT_EQ(Get("Many", "key1000"), "<absent>");
}

TEST_F(SettingsTest, AMissingFileIsAnEmptyCacheWithoutAnError) {
  EXPECT_EQ(Get("ZVQEL", "UserIndex"), "<absent>");
  EXPECT_FALSE(HasError());
  EXPECT_TRUE(SetSetting("ZVQEL", "UserIndex", "2"));
  EXPECT_TRUE(FlushSettings());
  EXPECT_EQ(ReadWholeFile(ini), "[ZVQEL]\r\nUserIndex=2\r\n");
}

TEST_F(SettingsTest, TypedValues) {
  struct Case {
    const char* text;
    bool found;
    std::int16_t asInt;
    std::int32_t asLong;
    bool asBool;
  };
  const Case cases[] = {
      {"70000", true, 4464, 70000, true},
      {"0", true, 0, 0, false},
      {"", false, 0, 0, false},
      {" -12abc", true, -12, -12, true},
      {"abc", true, 0, 0, false},
      {"65536", true, 0, 65536, true},
      {"99999999999", true, -1, 2147483647, true},
      {"-99999999999", true, 0, -2147483647 - 1, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    ASSERT_TRUE(SetSetting("N", "v", test.text));
    std::int16_t asInt = 7;
    std::int32_t asLong = 7;
    bool asBool = true;
    EXPECT_EQ(GetSettingInt("N", "v", asInt), test.found);
    EXPECT_EQ(GetSettingLong("N", "v", asLong), test.found);
    EXPECT_EQ(GetSettingBool("N", "v", asBool), test.found);
    if (test.found) {
      EXPECT_EQ(asInt, test.asInt);
      EXPECT_EQ(asLong, test.asLong);
      EXPECT_EQ(asBool, test.asBool);
    }
  }
  EXPECT_TRUE(SetSettingInt("N", "i", -5));
  EXPECT_TRUE(SetSettingLong("N", "l", -2147483647 - 1));
  EXPECT_TRUE(SetSettingBool("N", "t", true));
  EXPECT_TRUE(SetSettingBool("N", "f", false));
  EXPECT_EQ(Get("N", "i"), "-5");
  EXPECT_EQ(Get("N", "l"), "-2147483648");
  EXPECT_EQ(Get("N", "t"), "1");
  EXPECT_EQ(Get("N", "f"), "0");
}

TEST_F(SettingsTest, NamesAndValuesAreCutOnCharacterBoundaries) {
  EXPECT_TRUE(SetSetting("S", "long", std::string(300, 'v').c_str()));
  EXPECT_EQ(Get("S", "long"), std::string(255, 'v'));

  EXPECT_TRUE(SetSetting("S", "big5", (std::string(254, 'a') + "許").c_str()));
  EXPECT_EQ(Get("S", "big5"), std::string(254, 'a'));
  EXPECT_EQ(Get("S", "big5", 4), "aaa");

  const std::string key = std::string(38, 'k') + "許功";  // 42 bytes
  EXPECT_TRUE(SetSetting("S", key.c_str(), "1"));
  EXPECT_EQ(Get("S", std::string(38, 'k').c_str()), "1");
  EXPECT_EQ(Get("S", key.c_str()), "1");

  char small[6];
  ASSERT_TRUE(SetSetting("S", "b", "ab許功"));
  EXPECT_TRUE(GetSetting("S", "b", small, sizeof small));
  EXPECT_EQ(Big5(small), Big5("ab許"));
}

TEST_F(SettingsTest, NewSectionAndKeyReachTheFileAtFlush) {
  ASSERT_TRUE(WriteWholeFile(ini, "[A]\r\nx=1\r\n"));
  EXPECT_TRUE(SetSetting("B", "y", "2"));
  EXPECT_EQ(Get("B", "y"), "2");
  EXPECT_EQ(ReadWholeFile(ini), "[A]\r\nx=1\r\n");
  EXPECT_TRUE(FlushSettings());
  EXPECT_EQ(ReadWholeFile(ini), "[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
  EXPECT_EQ(Get("B", "y"), "2");  // loaded again
}

TEST_F(SettingsTest, FlushMergesOnlyChangedKeysIntoTheCurrentFile) {
  ASSERT_TRUE(WriteWholeFile(ini,
                             "; settings\r\n"
                             "\r\n"
                             "[ZVQEL]\r\n"
                             "  UserIndex = 3\r\n"
                             "Theme=blue\n"
                             "\r\n"
                             "[Other]\r\n"
                             "K=1\r\n"));
  EXPECT_EQ(Get("ZVQEL", "Theme"), "blue");
  // Another program of the system rewrites the file meanwhile.
  ASSERT_TRUE(WriteWholeFile(ini,
                             "; settings\r\n"
                             "\r\n"
                             "[ZVQEL]\r\n"
                             "  UserIndex = 9\r\n"
                             "Theme=red\n"
                             "\r\n"
                             "[Other]\r\n"
                             "K=2\r\n"
                             "Added=1\r\n"));
  EXPECT_TRUE(SetSetting("ZVQEL", "UserIndex ", "4"));  // changed here and there: ours wins
  EXPECT_TRUE(SetSetting("ZVQEL", "Theme", "blue"));    // as loaded: not a change
  EXPECT_TRUE(SetSetting("Other", "K", "1"));
  EXPECT_TRUE(FlushSettings());
  EXPECT_EQ(ReadWholeFile(ini),
            "; settings\r\n"
            "\r\n"
            "[ZVQEL]\r\n"
            "  UserIndex =4\r\n"
            "Theme=red\n"
            "\r\n"
            "[Other]\r\n"
            "K=2\r\n"
            "Added=1\r\n");
}

TEST_F(SettingsTest, UnchangedCacheWritesNothingAndAFailedWriteKeepsTheFile) {
  const std::string before = "[A]\r\nx=1\r\n";
  ASSERT_TRUE(WriteWholeFile(ini, before));
  ASSERT_TRUE(platform::SetReadOnly(ini, true));  // any rewrite would fail

  EXPECT_TRUE(SetSetting("A", "x", "1"));
  EXPECT_TRUE(FlushSettings());

  EXPECT_TRUE(SetSetting("A", "x", "2"));
  EXPECT_TRUE(SetSetting("B", "y", "3"));
  EXPECT_FALSE(FlushSettings());
  EXPECT_EQ(ReadWholeFile(ini), before);
  EXPECT_EQ(dir.List(), (std::vector<std::string>{"zavon.ini", "zavon.ini.lock"}));
  EXPECT_EQ(Get("A", "x"), "1");
  static_cast<void>(platform::SetReadOnly(ini, false));
}

TEST_F(SettingsTest, LineBreaksAreRefusedAndNothingIsStored) {
  const char* const refused[][3] = {
      {"A", "x", "1\r\n[Evil]\r\nk=v"},
      {"A", "x", "1\n"},
      {"A", "x\r", "1"},
      {"A\n", "x", "1"},
  };
  for (const auto& args : refused) {
    EXPECT_FALSE(SetSetting(args[0], args[1], args[2]));
  }
  EXPECT_EQ(Get("A", "x"), "<absent>");
  EXPECT_TRUE(FlushSettings());
  EXPECT_FALSE(platform::PathExists(ini));
}

TEST_F(SettingsTest, FileNameMatchesWithoutCaseAndNewFilesTakeTheNameAsSet) {
  ASSERT_TRUE(WriteWholeFile(ini, "[A]\r\nx=1\r\n"));
  SetSettingsFileName("ZAVON.INI");
  EXPECT_EQ(Get("A", "x"), "1");
  EXPECT_TRUE(SetSetting("A", "x", "2"));
  EXPECT_TRUE(FlushSettings());
  EXPECT_EQ(dir.List(), (std::vector<std::string>{"zavon.ini", "zavon.ini.lock"}));
  EXPECT_EQ(ReadWholeFile(ini), "[A]\r\nx=2\r\n");

  SetSettingsFileName("NEW.INI");
  EXPECT_TRUE(SetSetting("B", "y", "1"));
  EXPECT_TRUE(FlushSettings());
  EXPECT_EQ(dir.List(),
            (std::vector<std::string>{"NEW.INI", "NEW.INI.lock", "zavon.ini", "zavon.ini.lock"}));
}

TEST_F(SettingsTest, SettingTheFileNameFlushesFirst) {
  char path[512];
  ASSERT_TRUE(SettingsFilePath(path, sizeof path));
  EXPECT_EQ(std::string(path), dir.path() + "/zavon.ini");
  EXPECT_FALSE(SettingsFilePath(path, static_cast<int>(dir.path().size()) + 5));
  EXPECT_STREQ(path, "");

  EXPECT_TRUE(SetSetting("A", "x", "1"));
  SetSettingsFileName("OTHER.INI");
  EXPECT_EQ(ReadWholeFile(ini), "[A]\r\nx=1\r\n");
  EXPECT_EQ(Get("A", "x"), "<absent>");
  ASSERT_TRUE(SettingsFilePath(path, sizeof path));
  EXPECT_EQ(std::string(path), dir.path() + "/OTHER.INI");

  SetSettingsFileName(nullptr);
  EXPECT_EQ(Get("A", "x"), "1");
}

TEST_F(SettingsTest, WithoutMemoryForTheCacheTheFileIsUsedDirectly) {
  ASSERT_TRUE(WriteWholeFile(ini, "[A]\r\nx= 1\r\n[B]\r\ny=2\r\n"));
  for (int allowed = 0; allowed < 12; ++allowed) {  // fails every step of the loading
    SCOPED_TRACE(allowed);
    {
      NothrowFailure failure(allowed);
      EXPECT_EQ(Get("B", "y"), "2");
    }
    ResetSettingsCache();
  }
  {
    NothrowFailure failure(0);
    EXPECT_TRUE(SetSetting("A", "z", "3"));  // written at once
  }
  EXPECT_EQ(ReadWholeFile(ini), "[A]\r\nx= 1\r\nz=3\r\n[B]\r\ny=2\r\n");
}

// Programs flushing at the same moment: each keeps the keys of the others, since each
// merges its changes into the file as the previous writer left it.
TEST_F(SettingsTest, ConcurrentFlushesKeepEveryKey) {
  constexpr int kPrograms = 4;
  constexpr int kKeys = 200;
  ASSERT_TRUE(WriteWholeFile(ini, "[Race]\r\nbefore=1\r\n"));
  const auto key = [](int program, int k) {
    return "p" + std::to_string(program) + "k" + std::to_string(k);
  };
  const std::vector<int> statuses = platform::test::RunTogether(
      kPrograms, [&](int program, const std::function<void()>& waitForStart) {
        for (int k = 0; k < kKeys; ++k) {
          if (!SetSetting("Race", key(program, k).c_str(), std::to_string(k).c_str())) return 1;
        }
        waitForStart();
        return FlushSettings() ? 0 : 2;
      });
  EXPECT_EQ(statuses, std::vector<int>(kPrograms, 0));
  int kept = 0;
  for (int program = 0; program < kPrograms; ++program) {
    for (int k = 0; k < kKeys; ++k) {
      kept += Get("Race", key(program, k).c_str()) == std::to_string(k) ? 1 : 0;
    }
  }
  EXPECT_EQ(kept, kPrograms * kKeys);
  EXPECT_EQ(Get("Race", "before"), "1");
}

// A program that holds the lock past the wait: the flush writes nothing rather than write
// without it. The frozen clock lets the wait run out at once.
TEST_F(SettingsTest, AFlushThatCannotLockWritesNothing) {
  const std::string before = "[A]\r\nx=1\r\n";
  ASSERT_TRUE(WriteWholeFile(ini, before));
  platform::SetTestClock({2026, 1, 1, 12, 0, 0, 0, 0});
  platform::FileLock other;
  ASSERT_TRUE(other.Lock(ini, 0));

  EXPECT_TRUE(SetSetting("A", "x", "2"));
  EXPECT_FALSE(FlushSettings());
  EXPECT_TRUE(HasError());
  EXPECT_FALSE(WriteProfileString("A", "y", "3", ini.c_str()));
  EXPECT_EQ(ReadWholeFile(ini), before);

  other.Unlock();
  ClearError();
  EXPECT_TRUE(SetSetting("A", "x", "2"));
  EXPECT_TRUE(FlushSettings());
  EXPECT_EQ(ReadWholeFile(ini), "[A]\r\nx=2\r\n");
  EXPECT_FALSE(HasError());
}

TEST_F(SettingsTest, FlushRunsAtExit) {
  EXPECT_EXIT(
      {
        if (!SetSetting("A", "x", "1")) std::exit(1);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadWholeFile(ini), "[A]\r\nx=1\r\n");
}

TEST_F(SettingsTest, AFailedFlushAtExitIsToldOnStandardError) {
  const std::string before = "[A]\r\nx=1\r\n";
  ASSERT_TRUE(WriteWholeFile(ini, before));
  ASSERT_TRUE(platform::SetReadOnly(ini, true));  // the rewrite at exit fails
  EXPECT_EXIT(
      {
        if (!SetSetting("A", "x", "2")) std::exit(1);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "zavon\\.ini");
  EXPECT_EQ(ReadWholeFile(ini), before);
  static_cast<void>(platform::SetReadOnly(ini, false));
}

// A line that a reader taking 511 bytes at a time would split, its second piece "[D]".
const std::string kPastSplit = "long=" + std::string(506, 'v') + "[D]";

TEST_F(SettingsTest, BothReadersSeeTheSameLines) {
  ASSERT_TRUE(WriteWholeFile(ini,
                             "top=0\r\n"
                             "[A]\r"              // a CR alone ends a line
                             "x=a\x1Az\n"         // Ctrl-Z is a byte of the value
                             "\t[B] comment\r\n"  // blanks before '[' and text after ']'
                             "  y = 2 \r\n"
                             "[broken\r\n"  // no ']': not a section, B goes on
                             "z=3\r\n"
                             "[C]\r\n" +
                                 kPastSplit +      // one line, however long
                                 "\r\nafter=4"));  // a last line without an end
  const struct {
    const char* section;
    const char* key;
    std::string cache;
    std::string profile;
  } cases[] = {
      {"A", "x", "a\x1Az", "a\x1Az"},
      {"B", "y ", " 2 ", "2"},  // the cache matches exactly, the profile routines trimmed
      {"B", "z", "3", "3"},
      {"C", "long", std::string(255, 'v'), kPastSplit.substr(5)},
      {"C", "after", "4", "4"},
      {"D", "after", "<absent>", "<absent>"},
      {"A", "top", "<absent>", "<absent>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_EQ(Big5(FromCache(c.section, c.key)), Big5(c.cache));
    EXPECT_EQ(Big5(FromProfile(c.section, c.key)), Big5(c.profile));
  }

  // The writer finds the key after the Ctrl-Z too, and changes only its line.
  const std::string before = ReadWholeFile(ini);
  ASSERT_TRUE(WriteProfileString("B", "z", "5", ini.c_str()));
  std::string after = before;
  after.replace(after.find("z=3"), 3, "z=5");
  EXPECT_EQ(Big5(ReadWholeFile(ini)), Big5(after));
}

TEST_F(SettingsTest, WritersRefuseWhatWouldReadBackAsSomethingElse) {
  const std::string before = "[A]\r\nx=1\r\n";
  ASSERT_TRUE(WriteWholeFile(ini, before));
  const struct {
    const char* why;
    const char* section;
    const char* key;
    const char* value;
  } refused[] = {
      {"'=' in a key", "A", "k=v", "1"},
      {"'[' starting a key", "A", "[k", "1"},
      {"a key that is a section line", "A", "[k]", "1"},
      {"a blank starting a key", "A", " k", "1"},
      {"line break in a value", "A", "k", "1\r\n[Evil]\r\nk=v"},
      {"Ctrl-Z in a value", "A", "k", "1\x1A"},
      {"tab in a value", "A", "k", "a\tb"},
      {"DEL in a value", "A", "k", "\x7F"},
      {"control byte in a key", "A", "k\x1B", "1"},
      {"line break in a section", "A\n", "k", "1"},
      {"Ctrl-Z in a section", "A\x1A", "k", "1"},
      // A lead byte before the closing ']' takes it as its second byte.
      {"section ending in a lead byte", "a]\xA4", "k", "1"},
      {"section of a lone lead byte", "\xA4", "k", "1"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.why);
    EXPECT_FALSE(SetSetting(c.section, c.key, c.value));
    EXPECT_FALSE(WriteProfileString(c.section, c.key, c.value, ini.c_str()));
    char out[16];
    EXPECT_FALSE(GetSetting(c.section, c.key, out, sizeof out));
  }
  EXPECT_TRUE(FlushSettings());
  EXPECT_EQ(ReadWholeFile(ini), before);
}

// 久, 也, 功 and 弋 end in the bytes of '[', ']', '\' and '|'; no second byte looks like '='
// (0x3D is below the second bytes' ranges).
TEST_F(SettingsTest, WhatEitherWriterAcceptsReadsBackThroughBoth) {
  // A reader taking 511 bytes at a time would split this line into "[D]w..." and "k=v".
  const std::string longValue = std::string(506, 'v') + "[D]" + std::string(508, 'w') + "k=v";
  const struct {
    std::string section, key, value;
  } cases[] = {
      {"也", "久", "也=久]["},
      {"a]b[", "k]", "[v]"},
      {"功弋", "弋功", "功\\|弋"},
      {"C", "long", longValue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(platform::Big5ToUtf8(c.section + "/" + c.key));
    const std::string cached = c.value.substr(0, 255);

    const auto readsBack = [&](const std::string& fullValue) {
      EXPECT_EQ(Big5(FromCache(c.section, c.key)), Big5(cached));
      EXPECT_EQ(Big5(FromProfile(c.section, c.key)), Big5(fullValue));
      EXPECT_EQ(FromCache(c.section, "after"), "1");
      EXPECT_EQ(FromCache("D", "k"), "<absent>");
    };

    static_cast<void>(platform::DeleteFile(ini));  // each case starts without the file
    ASSERT_TRUE(SetSetting(c.section.c_str(), c.key.c_str(), c.value.c_str()));
    ASSERT_TRUE(SetSetting(c.section.c_str(), "after", "1"));
    ASSERT_TRUE(FlushSettings());
    readsBack(cached);

    static_cast<void>(platform::DeleteFile(ini));
    ASSERT_TRUE(
        WriteProfileStrings({{c.section, c.key, c.value}, {c.section, "after", "1"}}, ini.c_str()));
    readsBack(c.value);
  }
}

// Whatever home and settings folder the environment of whoever runs the tests names, a test
// reads none of their settings (scripts/tests/test-home plants a file that sets this key).
TEST(SettingsOfTheRunner, AreNeverRead) {
  platform::ResetFileSystemCaches();
  ResetSettingsCache();
  char value[8] = "";
  EXPECT_FALSE(GetSetting("ZVOpenSave", "OpenSaveFlag", value, sizeof value)) << value;
}

// Every temporary file of a test, and of the programs it starts, lies in a folder whose name
// holds a blank and a dot, whatever TMPDIR the runner had (scripts/tests/test-home sets /tmp).
TEST(TestsTemporaryFolder, HoldsABlankAndADot) {
  const char* tmpdir = std::getenv("TMPDIR");
  ASSERT_NE(tmpdir, nullptr);
  const std::string folder = tmpdir;
  EXPECT_NE(folder.find(' '), std::string::npos) << folder;
  EXPECT_NE(folder.find('.'), std::string::npos) << folder;
  const platform::test::TempDir temp;
  EXPECT_EQ(temp.path().rfind(folder + "/", 0), 0u) << temp.path();
  EXPECT_EQ(platform::TempDirectory().rfind(folder + "/", 0), 0u) << platform::TempDirectory();
}

}  // namespace
