// Tests of starting programs (argument vectors that reach the child unchanged, waiting, the
// errors posted) and of the send and address-book program settings.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/OutsidePrograms.h"
#include "base/PathName.h"
#include "platform/Big5.h"
#include "platform/FileSystem.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

// Writes its arguments after the first, one a line, into the file the first one names.
const char kEchoScript[] =
    "#!/bin/sh\n"
    "out=$1\n"
    "shift\n"
    "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$out\"\n"
    "exit 3\n";

// Ends every word with a newline, the last one too, to match the script's printf; an empty
// argument becomes an empty line.
std::string Lines(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += word + "\n";
  return text;
}

// The Big5 form of what the child wrote (it receives and writes UTF-8).
std::string ReadChildOutput(const std::string& path) {
  // On a FIFO this open blocks until the child opens the other end, and the read goes on until the
  // child closes it, so no separate wait is needed.
  std::ifstream in(platform::NativePath(path), std::ios::binary);
  return platform::Utf8ToBig5(std::string(std::istreambuf_iterator<char>(in), {}));
}

class RunProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearError();
    // Both the directory and the script name contain a blank, so a path split at blanks would not
    // start.
    ASSERT_TRUE(platform::MakeDirectory(dir / "my prog"));
    script = dir / "my prog/echo args.sh";
    ASSERT_TRUE(WriteWholeFile(script, kEchoScript));
    ASSERT_TRUE(platform::test::MakeExecutable(script));
  }

  platform::test::TempDir dir;
  std::string script;
};

TEST_F(RunProgramTest, EachArgumentReachesTheChildUnchanged) {
  const std::string fifo = dir / "answer";
  // RunProgram returns without waiting for the child. With an ordinary file the test could read
  // before the script had written; the FIFO makes the reader wait.
  ASSERT_TRUE(platform::test::MakeFifo(fifo));
  const std::string pwned = dir / "pwned";
  // Quotes and backslashes, then three forms that would create the file "pwned" if a shell
  // interpreted them, then Big5 text with a blank, and an empty argument that must not be dropped.
  const std::vector<std::string> arguments = {"say \"hi\" \\\"there\\\"", "a; touch " + pwned,
                                              "$(touch " + pwned + ")",   "`touch " + pwned + "`",
                                              "公文 許功蓋.qel",          ""};
  // The script takes the first argument as its output path and shifts it away, so only the rest is
  // echoed.
  std::vector<std::string> withOutput = {fifo};
  withOutput.insert(withOutput.end(), arguments.begin(), arguments.end());

  ASSERT_TRUE(RunProgram(script.c_str(), withOutput));             // the path holds blanks
  EXPECT_EQ(Big5(ReadChildOutput(fifo)), Big5(Lines(arguments)));  // opens once the child writes
  EXPECT_FALSE(platform::PathExists(pwned));
  EXPECT_FALSE(HasError());
}

TEST_F(RunProgramTest, RunAndWaitWaitsWhateverTheExitCode) {
  // A program that is no file is a command: its words split, quotes grouping.
  const std::string out = dir / "out.txt";
  // The quotes keep each path with its blanks as one word. The second word becomes the script's
  // output path, and the arguments passed separately follow it.
  const std::string command = "\"" + script + "\" \"" + out + "\"";
  EXPECT_TRUE(RunAndWait(command.c_str(), {"x  y", "許"}));  // the script exits with 3
  // An ordinary file is enough here because the script has ended by the time RunAndWait returns.
  EXPECT_EQ(Big5(ReadChildOutput(out)), Big5("x  y\n許\n"));

  // False means the program could not be started; the script's exit code 3 above still counted as
  // success.
  EXPECT_FALSE(RunAndWait((dir / "missing.exe").c_str()));
  EXPECT_FALSE(HasError());  // RunAndWait posts nothing
}

TEST_F(RunProgramTest, FailuresNameTheProgram) {
  const std::string missing = dir / "no such/prog.exe";
  EXPECT_FALSE(RunProgram(missing.c_str(), {"x"}));
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorMessage(ERR_FILE_NOT_FOUND, missing.c_str())));

  ClearError();
  // This file exists but cannot be run, which posts ERR_EXECUTE, where the missing path above
  // posts ERR_FILE_NOT_FOUND.
  const std::string plain = dir / "my prog/plain file.txt";
  ASSERT_TRUE(WriteWholeFile(plain, "not a program"));
  EXPECT_FALSE(RunProgram(plain.c_str()));
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorMessage(ERR_EXECUTE, plain.c_str())));
}

class MailSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Makes the temporary directory stand in for the Windows directory. The caches are reset after
    // the change so that lookups made under the old value are not reused.
    platform::test::SetEnv("ZAVON_WINDIR", dir.path());
    platform::ResetFileSystemCaches();
    for (const char* sub : {"send", "dax", "許"}) ASSERT_TRUE(platform::MakeDirectory(dir / sub));
    // One byte of content will do: the tests using these files only ask whether the programs exist
    // and never start them.
    ASSERT_TRUE(WriteWholeFile(dir / "zvsend.exe", "x"));
    ASSERT_TRUE(WriteWholeFile(dir / "book.exe", "x"));
  }
  // The loaded settings outlive the test, so they are read again at the end, once the variable is
  // gone and the caches are empty. In another order they could still name the temporary directory.
  void TearDown() override {
    platform::test::UnsetEnv("ZAVON_WINDIR");
    platform::ResetFileSystemCaches();
    LoadMailSettings();
  }

  // The send directory is written with a final '\', while the other two values go in exactly as
  // given, so a test can choose whether they end in one.
  void WriteMailIni(const std::string& addressBook, const std::string& signDirectory) {
    ASSERT_TRUE(
        WriteWholeFile(dir / "zvodmail.ini", "[SETUP]\r\nSendProgram=" + (dir / "zvsend.exe") +
                                                 "\r\nAddressBookProgram=" + addressBook +
                                                 "\r\n[SEND]\r\nSendDirectory=" + (dir / "send") +
                                                 "\\\r\nSignDirectory=" + signDirectory + "\r\n"));
  }
  void WriteDaxIni(const std::string& filePath) {
    ASSERT_TRUE(WriteWholeFile(dir / "dax.ini", "[dax]\r\nFilePath=" + filePath + "\r\n"));
  }
  // The getters fill a buffer supplied by the caller, which must have room for PathSize
  // characters.
  std::string Get(void (*getter)(char*)) {
    char out[PathSize];
    getter(out);
    return out;
  }

  platform::test::TempDir dir;
};

TEST_F(MailSettingsTest, ReadsBothFilesOfTheWindowsDirectory) {
  WriteMailIni(dir / "book.exe", dir / "send" + "\\");
  WriteDaxIni(dir / "dax" + "\\");
  LoadMailSettings();
  EXPECT_TRUE(HasSendProgram());
  EXPECT_TRUE(HasAddressBookProgram());
  EXPECT_EQ(Get(GetSendDirectory), dir / "send" + "\\");  // kept as written
  EXPECT_EQ(Get(GetSignDirectory), dir / "send");         // one final '\' removed
  EXPECT_EQ(Get(GetDaxFilePath), dir / "dax");
}

TEST_F(MailSettingsTest, TheLastByteOfACharacterIsNoSeparator) {
  // The second byte of 許 is '\'.
  WriteMailIni(dir / "book.exe", dir / "許");
  // Removing a final '\' by looking at the last byte alone would cut 許 in half and leave a path
  // that does not exist.
  WriteDaxIni(dir / "許");
  LoadMailSettings();
  EXPECT_EQ(Big5(Get(GetSignDirectory)), Big5(dir / "許"));
  EXPECT_EQ(Big5(Get(GetDaxFilePath)), Big5(dir / "許"));
  EXPECT_TRUE(HasSendProgram());
}

TEST_F(MailSettingsTest, MissingProgramsAndDirectories) {
  // A missing address-book program falls back to AddressBook.exe of the Windows directory.
  WriteMailIni(dir / "gone.exe", "");
  // The program zvsend.exe itself exists; this directory, which was never created, is what makes
  // the send program count as unavailable.
  WriteDaxIni(dir / "no dax");
  LoadMailSettings();
  EXPECT_FALSE(HasAddressBookProgram());
  EXPECT_FALSE(HasSendProgram());  // its transmission directory is missing
  EXPECT_FALSE(StartSendProgram());
  EXPECT_FALSE(StartAddressBookProgram());

  // Creating the fallback file is followed by a new load, since the settings are worked out when
  // they are loaded.
  ASSERT_TRUE(WriteWholeFile(dir / "AddressBook.exe", "x"));
  LoadMailSettings();
  EXPECT_TRUE(HasAddressBookProgram());

  // Without an address-book setting the transmission directory is not read at all.
  WriteMailIni("", "");
  LoadMailSettings();
  EXPECT_FALSE(HasAddressBookProgram());
  EXPECT_TRUE(HasSendProgram());
  // The file dax.ini still names the missing directory, but the path stays empty and the send
  // program becomes available again.
  EXPECT_EQ(Get(GetDaxFilePath), "");

  // Loading without the file must clear the earlier values rather than keep them.
  ASSERT_TRUE(platform::DeleteFile(dir / "zvodmail.ini"));
  LoadMailSettings();
  EXPECT_FALSE(HasSendProgram());
  EXPECT_EQ(Get(GetSendDirectory), "");
}

TEST_F(MailSettingsTest, StartSendProgramPassesSlashA) {
  // The name holds a blank, which is why the script below puts its redirection target in single
  // quotes.
  const std::string out = dir / "send args";
  const std::string program = dir / "send prog.sh";
  ASSERT_TRUE(WriteWholeFile(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + out + "'\n"));
  ASSERT_TRUE(platform::test::MakeExecutable(program));
  // The FIFO has to exist before the program starts; otherwise the script's redirection would
  // create an ordinary file and the reader would not wait for it.
  ASSERT_TRUE(platform::test::MakeFifo(out));
  ASSERT_TRUE(WriteWholeFile(
      dir / "zvodmail.ini",
      "[SETUP]\r\nSendProgram=" + program + "\r\nAddressBookProgram=" + program + "\r\n"));
  // An address-book program is set, so this directory is read and has to exist, or the send
  // program would be refused.
  WriteDaxIni(dir / "dax");
  LoadMailSettings();
  ASSERT_TRUE(StartSendProgram());
  EXPECT_EQ(ReadChildOutput(out), "/A\n");
}

TEST_F(MailSettingsTest, TheAddressBookStartsInItsOwnDirectory) {
  const std::string out = dir / "book says";
  const std::string program = dir / "book.sh";
  // The braces send both outputs through one opening of the FIFO. With two redirections the reader
  // could meet the end after pwd and miss the arguments.
  ASSERT_TRUE(WriteWholeFile(program, "#!/bin/sh\n{ pwd; printf '%s\\n' \"$@\"; } > '" + out + "'\n"));
  ASSERT_TRUE(platform::test::MakeExecutable(program));
  ASSERT_TRUE(platform::test::MakeFifo(out));
  ASSERT_TRUE(
      WriteWholeFile(dir / "zvodmail.ini", "[SETUP]\r\nAddressBookProgram=" + program + "\r\n"));
  LoadMailSettings();
  ASSERT_TRUE(StartAddressBookGroups());
  // The first line is the child's working directory, the one that holds book.sh, and the second
  // its only argument.
  EXPECT_EQ(ReadChildOutput(out), dir.path() + "\n/A\n");
}

}  // namespace
