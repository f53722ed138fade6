// The shipped files installed into a system directory: a first installation, a later one
// over the agency's changes and a new version's files, and the copies that fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "platform/FileSystem.h"
#include "shell/ShippedFileInstall.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

// One of each kind of file the system directory takes, as the program directory holds them.
const std::vector<std::string> kShipped = {
    "91_2.dtd",  "ZVSGML3.DTD", "dtddi.nam", "ZVHYPHEN.TAB", "porgan.doc",
    "porgan.db", "porgan.idx",  "zvftp.ini", "Zvqel.html",   "qelview.html",
};
const std::string kDictionary = "dic/公文基本詞庫.dic";
// The sample paper: beside the programs in samples/, installed into the paper directory.
const std::string kShippedPaper = "samples/letter.qrn";
const std::string kPaper = "qrn/letter.qrn";

class ShippedFileInstallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearError();
    ASSERT_TRUE(MakeDirectory((program + "/dic").c_str()));
    ASSERT_TRUE(MakeDirectory((program + "/samples").c_str()));
    ASSERT_TRUE(MakeDirectory(system.c_str()));
    Ship("1");
  }
  void TearDown() override { ClearError(); }

  /// The program directory's files in version `version`.
  void Ship(const std::string& version) {
    for (const std::string& name : kShipped)
      ASSERT_TRUE(WriteWholeFile(program + "/" + name, name + " v" + version));
    ASSERT_TRUE(WriteWholeFile(program + "/" + kDictionary, "dictionary v" + version));
    ASSERT_TRUE(WriteWholeFile(program + "/" + kShippedPaper, "paper v" + version));
  }
  /// One installation, as the system directory's set-up runs it.
  ShippedFileInstall Install() {
    ShippedFileInstall install(program.c_str(), system.c_str());
    install.InstallSystemFiles();
    install.InstallBasicDictionary((system + "/dic").c_str());
    // The paper directory, made by the installation, is the first of a list.
    install.InstallSamplePapers((system + "/qrn;" + program).c_str());
    EXPECT_TRUE(install.Finish());
    return install;
  }

  platform::test::TempDir dir;
  std::string program = dir / "bin";
  std::string system = dir / "sys";
};

TEST_F(ShippedFileInstallTest, AFirstInstallationCopiesEveryShippedFile) {
  const ShippedFileInstall install = Install();
  EXPECT_EQ(std::vector<std::string>{}, install.Failed());
  EXPECT_EQ(std::vector<std::string>{}, install.Kept());
  for (const std::string& name : kShipped) {
    EXPECT_EQ(name + " v1", ReadWholeFile(system + "/" + name)) << name;
  }
  EXPECT_EQ("dictionary v1", ReadWholeFile(system + "/" + kDictionary));
  EXPECT_EQ("paper v1", ReadWholeFile(system + "/" + kPaper));
  EXPECT_FALSE(HasError());
}

TEST_F(ShippedFileInstallTest, ALaterInstallationKeepsWhatTheAgencyChanged) {
  // A file that was there before any installation is the agency's as well.
  ASSERT_TRUE(WriteWholeFile(system + "/zvftp.ini", "the agency's server"));
  Install();
  struct Case {
    std::string name;
    const char* agency;  ///< what the agency wrote over the installed copy; null: nothing
    bool removed;        ///< the agency removed the installed copy
    std::string after;
  } cases[] = {
      {"91_2.dtd", nullptr, false, "91_2.dtd v2"},  // as installed: the new version
      {"Zvqel.html", nullptr, true, "Zvqel.html v2"},
      {"porgan.db", "rebuilt", false, "rebuilt"},
      {kDictionary, "phrases added", false, "phrases added"},
      {kPaper, nullptr, false, "paper v2"},
      {"zvftp.ini", nullptr, false, "the agency's server"},
  };
  for (const Case& c : cases) {
    if (c.agency != nullptr) {
      ASSERT_TRUE(WriteWholeFile(system + "/" + c.name, c.agency));
    }
    if (c.removed) {
      ASSERT_TRUE(RemoveFile((system + "/" + c.name).c_str(), true));
    }
  }
  Ship("2");
  const ShippedFileInstall install = Install();
  EXPECT_EQ(std::vector<std::string>{}, install.Failed());
  EXPECT_EQ((std::vector<std::string>{system + "/porgan.db", system + "/zvftp.ini",
                                      system + "/" + kDictionary}),
            install.Kept());
  for (const Case& c : cases) EXPECT_EQ(c.after, ReadWholeFile(system + "/" + c.name)) << c.name;
  // Taken back to what was shipped, a file is the installation's again.
  ASSERT_TRUE(WriteWholeFile(system + "/porgan.db", "porgan.db v2"));
  Install();
  Ship("3");
  EXPECT_EQ((std::vector<std::string>{system + "/zvftp.ini", system + "/" + kDictionary}),
            Install().Kept());
  EXPECT_EQ("porgan.db v3", ReadWholeFile(system + "/porgan.db"));
}

TEST_F(ShippedFileInstallTest, WhatCouldNotBeInstalledIsNamed) {
  // A file missing from the program directory, a directory in a copy's way, and a file in
  // the way of the dictionary directory.
  ASSERT_TRUE(RemoveFile((program + "/porgan.idx").c_str(), true));
  ASSERT_TRUE(MakeDirectory((system + "/Zvqel.html").c_str()));
  ASSERT_TRUE(WriteWholeFile(system + "/dic", "not a directory"));
  const ShippedFileInstall install = Install();
  EXPECT_EQ((std::vector<std::string>{program + "/porgan.idx", system + "/Zvqel.html",
                                      system + "/" + kDictionary}),
            install.Failed());
  EXPECT_EQ("91_2.dtd v1", ReadWholeFile(system + "/91_2.dtd"));
  EXPECT_FALSE(HasError());
}

// Every file the build puts beside the programs from data/ goes into the system directory,
// but for those the programs never read there.
TEST_F(ShippedFileInstallTest, TheBuiltProgramsFilesInstallWhole) {
  const std::vector<std::string> notForTheSystemDirectory = {
      "README.md",    // about the folder
      "logo.bmp",     // shown from the program's own directory
      "imgtake.inf",  // read only beside the picture converter, which is a program
  };
  ShippedFileInstall install(ZV_BIN_DIR, system.c_str());
  install.InstallSystemFiles();
  install.InstallBasicDictionary((system + "/dic").c_str());
  EXPECT_TRUE(install.Finish());
  EXPECT_EQ(std::vector<std::string>{}, install.Failed());
  EXPECT_TRUE(FileExists((system + "/" + kDictionary).c_str()));
  std::vector<platform::FileInfo> shipped;
  ASSERT_TRUE(platform::ListDirectory(ZV_SOURCE_DIR "/data", "*", shipped));
  for (const platform::FileInfo& file : shipped) {
    if (file.directory) continue;
    const bool left = std::find(notForTheSystemDirectory.begin(), notForTheSystemDirectory.end(),
                                file.name) != notForTheSystemDirectory.end();
    EXPECT_NE(left, FileExists((system + "/" + file.name).c_str())) << file.name;
  }
}

}  // namespace
