// The outside programs of the dispatch tests: the peer (peers/outside_peer.py) installed as
// the address-book and integration-interface programs of the settings, in a channel directory
// of this test program, with its records and scripted replies; and the warning boxes caught.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/OutsidePrograms.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "shell/RunContext.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"

namespace peertest {

/// The directory of the program's peers, the same for every test: a peer started by one test
/// is found by the next.
inline const platform::test::TempDir& PeerHome() {
  static const platform::test::TempDir home;
  return home;
}

inline std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

inline std::string ToHex(const std::string& bytes) {
  static const char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : bytes) {
    hex.push_back(kHex[c >> 4]);
    hex.push_back(kHex[c & 15]);
  }
  return hex;
}

inline std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

/// Files whose bytes hold the text, under a directory (not following links).
inline void FindText(const std::string& dir, const std::string& text,
                     std::vector<std::string>& found) {
  std::vector<platform::FileInfo> entries;
  if (!platform::ListDirectory(dir, "*", entries)) return;
  for (const platform::FileInfo& entry : entries) {
    const std::string path = dir + "/" + entry.name;
    if (entry.link) continue;
    if (entry.directory) {
      FindText(path, text, found);
    } else if (ReadWhole(path).find(text) != std::string::npos) {
      found.push_back(path);
    }
  }
}

/// Installs the peer as the address-book and integration-interface programs, named in the
/// zvodmail.ini of `windowsDirectory` (made the Windows directory), with empty records and
/// scripts. The peers' channels and records stay in PeerHome().
inline void InstallPeers(const std::string& windowsDirectory) {
  const auto& home = PeerHome();
  ASSERT_FALSE(home.path().empty());
  platform::test::SetEnv("XDG_RUNTIME_DIR", home.path());
  platform::test::SetEnv("ZV_PEER_DIR", home.path());
  platform::test::SetEnv("ZAVON_WINDIR", windowsDirectory);
  platform::ResetFileSystemCaches();  // the Windows directory may have been taken before
  const std::string peer = std::string(ZV_SOURCE_DIR) + "/dispatch/tests/peers/outside_peer.py";
  static_cast<void>(platform::test::MakeSymlink(peer, home / "AddressBook.exe"));
  static_cast<void>(platform::test::MakeSymlink(peer, home / "vantel.exe"));
  std::ofstream(windowsDirectory + "/zvodmail.ini")
      << "[SETUP]\nAddressBookProgram=" << (home / "AddressBook.exe") << "\n";
  LoadMailSettings();
  CurrentRun().info.SystemPath = home.path();
  for (const char* title : {"AddressBook", "VantelAPI"}) {
    std::ofstream(home / (std::string(title) + ".requests"), std::ios::trunc);
    std::ofstream(home / (std::string(title) + ".fixture"), std::ios::trunc);
  }
}

class PeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallPeers(PeerHome().path());
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return 1;
    });
    ClearError();
  }

  /// Points the settings at the directory `empty`, where the address-book program named
  /// does not exist: the first connection then waits out the program's start and fails.
  static void LeaveOutTheAddressBook(const platform::test::TempDir& empty) {
    platform::test::SetEnv("XDG_RUNTIME_DIR", empty.path());
    std::ofstream(empty / "zvodmail.ini")
        << "[SETUP]\nAddressBookProgram=" << (empty / "none.exe") << "\n";
    platform::test::SetEnv("ZAVON_WINDIR", empty.path());
    platform::ResetFileSystemCaches();  // the Windows directory was taken before
    LoadMailSettings();
  }

  /// The requests the peer of that title received since the test began, in order.
  std::vector<std::string> Requests(const std::string& title) const {
    std::vector<std::string> requests;
    std::ifstream in(PeerHome() / (title + ".requests"));
    for (std::string line; std::getline(in, line);) requests.push_back(FromHex(line));
    return requests;
  }

  /// How often the peer of that title was started in this test program.
  int Starts(const std::string& title) const {
    std::ifstream in(PeerHome() / (title + ".starts"));
    int count = 0;
    for (std::string line; std::getline(in, line);) ++count;
    return count;
  }

  /// The peer answers requests of the command word with `reply` ("-" options as the peer's
  /// fixture file reads them).
  void Script(const std::string& title, const std::string& word, const std::string& reply,
              const std::string& options = "") const {
    std::ofstream(PeerHome() / (title + ".fixture"), std::ios::app)
        << word << ' ' << (reply.empty() ? std::string("-") : ToHex(reply)) << ' ' << options
        << '\n';
  }

  std::vector<std::string> boxes;
};

}  // namespace peertest
