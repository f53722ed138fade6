// The alias table: look-up by Windows face name, and agreement with fontconfig (fc-match),
// which nobody here wrote.
#include "platform/draw/FontAlias.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Big5.h"

extern char** environ;

namespace platform {
namespace {

TEST(FontAlias, MapsWindowsFacesToDebianFamilies) {
  struct Case {
    const char* utf8Face;
    const char* family;
  };
  const Case cases[] = {
      {"\u7D30\u660E\u9AD4", "AR PL UMing TW"},
      {"\u65B0\u7D30\u660E\u9AD4", "AR PL UMing TW"},
      {"MingLiU", "AR PL UMing TW"},
      {"pmingliu", "AR PL UMing TW"},
      {"\u6A19\u6977\u9AD4", "AR PL UKai TW"},
      {"DFKai-SB", "AR PL UKai TW"},
      {"Arial", "Liberation Sans"},
      {"ARIAL", "Liberation Sans"},
      {"Times New Roman", "Liberation Serif"},
      {"Courier New", "Liberation Mono"},
      // Not in the table: the face itself, as UTF-8.
      {"Arial Black", "Arial Black"},
      {"\u7D30\u660E", "\u7D30\u660E"},
      {"DejaVu Sans", "DejaVu Sans"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FontFamilyOf(Utf8ToBig5(c.utf8Face)), c.family) << c.utf8Face;
  }
  EXPECT_EQ(FindFontAlias("Arial Black"), nullptr);
  EXPECT_EQ(FontAliases().size(), 9u);
}

// A Big5 trail byte that is an ASCII letter is compared as it stands, never case-folded:
// the first character of the proportional Ming face ends in 's' (0x73).
TEST(FontAlias, ComparesTrailBytesExactly) {
  const std::string face = Utf8ToBig5("\u65B0\u7D30\u660E\u9AD4");
  ASSERT_EQ(face.substr(0, 2), "\xB7s");
  std::string folded = face;
  folded[1] = 'S';
  EXPECT_NE(FindFontAlias(face), nullptr);
  EXPECT_EQ(FindFontAlias(folded), nullptr);
}

// The first family fc-match answers for a pattern; nothing when fc-match cannot be run.
std::optional<std::string> FcMatch(const std::string& pattern) {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::vector<std::string> args = {"fc-match", "-f", "%{family}", pattern};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, "fc-match", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  std::string out;
  char buffer[256];
  for (ssize_t n; spawned == 0 && (n = read(fds[0], buffer, sizeof buffer)) > 0;) {
    out.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return std::nullopt;
  }
  return out.substr(0, out.find(','));
}

TEST(FontAlias, AgreesWithFcMatch) {
  const std::optional<std::string> fallback = FcMatch("no-such-face-zavon");
  if (!fallback) GTEST_SKIP() << "fc-match is not available";
  for (const FontAlias& alias : FontAliases()) {
    const std::string face = Big5ToUtf8(alias.windowsFace);
    // Every target is installed under exactly that name.
    EXPECT_EQ(FcMatch(alias.family), alias.family) << face;
    // Where fontconfig has a rule of its own for the Windows name, it chose the same face.
    const std::optional<std::string> own = FcMatch(face);
    ASSERT_TRUE(own.has_value()) << face;
    if (*own != *fallback) {
      EXPECT_EQ(*own, alias.family) << face;
    }
  }
}

}  // namespace
}  // namespace platform
