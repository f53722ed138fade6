// Tests of the environment calls: variables and arguments arrive in Big5, and Big5 text
// leaves through standard output and standard error as UTF-8.
#include "platform/Environment.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace platform {
namespace {

TEST(EnvironmentTest, GetEnvConvertsUtf8ToBig5) {
  ASSERT_EQ(setenv("ZV_BIG5_TEST_VALUE", "\xE4\xB8\x80 abc \xEE\x80\x80", 1), 0);
  EXPECT_EQ(GetEnv("ZV_BIG5_TEST_VALUE"), "\xA4\x40 abc \xFA\x40");
  ASSERT_EQ(setenv("ZV_BIG5_TEST_VALUE", "bad \xC0\xAF end", 1), 0);
  EXPECT_EQ(GetEnv("ZV_BIG5_TEST_VALUE"), "bad ?? end");
  ASSERT_EQ(setenv("ZV_BIG5_TEST_VALUE", "", 1), 0);
  EXPECT_EQ(GetEnv("ZV_BIG5_TEST_VALUE"), "");
  ASSERT_EQ(unsetenv("ZV_BIG5_TEST_VALUE"), 0);
}

TEST(EnvironmentTest, GetEnvOfUnsetOrImpossibleNamesIsEmpty) {
  ASSERT_EQ(unsetenv("ZV_BIG5_TEST_UNSET"), 0);
  EXPECT_EQ(GetEnv("ZV_BIG5_TEST_UNSET"), "");
  EXPECT_EQ(GetEnv(""), "");
  ASSERT_EQ(setenv("ZV_BIG5_TEST_A", "value", 1), 0);
  EXPECT_EQ(GetEnv("ZV_BIG5_TEST_A"), "value");
  EXPECT_EQ(GetEnv("ZV_BIG5_TEST_A=value"), "");
  EXPECT_EQ(GetEnv(std::string("ZV_BIG5_TEST_A\0B", 16)), "");
  // The name need not end in a zero: only the view's characters count.
  const std::string longer = "ZV_BIG5_TEST_AB";
  EXPECT_EQ(GetEnv(std::string_view(longer).substr(0, 14)), "value");
  ASSERT_EQ(unsetenv("ZV_BIG5_TEST_A"), 0);
}

TEST(EnvironmentTest, ArgumentsSkipTheProgramNameAndConvert) {
  char program[] = "prog";
  char first[] = "\xE4\xB8\x80";
  char second[] = "plain";
  char third[] = "\xED\xA0\x80";  // a surrogate: not UTF-8
  char* argv[] = {program, first, second, third, nullptr};
  const std::vector<std::string> expected = {"\xA4\x40", "plain", "???"};
  EXPECT_EQ(Big5Arguments(4, argv), expected);
  EXPECT_TRUE(Big5Arguments(1, argv).empty());
  EXPECT_TRUE(Big5Arguments(0, argv).empty());
  EXPECT_TRUE(Big5Arguments(0, nullptr).empty());
}

// Runs `write` with file descriptor `fd` sent to a temporary file; returns what was written.
template <typename Write>
std::string Capture(int fd, std::FILE* stream, Write write) {
  std::fflush(stream);
  std::FILE* file = std::tmpfile();
  if (file == nullptr) return "<no tmpfile>";
  const int saved = dup(fd);
  dup2(fileno(file), fd);
  write();
  std::fflush(stream);
  dup2(saved, fd);
  close(saved);
  std::string text;
  std::rewind(file);
  char buffer[256];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  std::fclose(file);
  return text;
}

TEST(EnvironmentTest, PrintOutWritesUtf8) {
  const std::string text = Capture(STDOUT_FILENO, stdout, [] {
    PrintOut("\xA4\x40 one\n");
    PrintOut("");
    PrintOut(std::string_view("z\0\xA4", 3));  // a zero passes; a lone lead byte is U+FFFD
  });
  EXPECT_EQ(text, std::string("\xE4\xB8\x80 one\nz\0\xEF\xBF\xBD", 13));
}

TEST(EnvironmentTest, PrintErrorWritesUtf8) {
  const std::string text = Capture(STDERR_FILENO, stderr, [] { PrintError("\xFA\x40!\n"); });
  EXPECT_EQ(text, "\xEE\x80\x80!\n");
}

}  // namespace
}  // namespace platform
