// Real servers for the dispatch tests, started once per test program: an FTP server and a
// mail sink (peers/ftp_server.py, peers/smtp_sink.py). Each ends when the test program does.
#pragma once

#include <string>
#include <vector>

#include "dispatch/tests/PeerTestSupport.h"
#include "platform/Clock.h"
#include "platform/Process.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"

namespace peertest {

struct Server {
  long pid = -1;
  int port = 0;
  std::string directory;  ///< what the server keeps (the FTP root, the messages)
};

/// Starts a server script with its arguments followed by a port file, and waits (real time,
/// at most 20 seconds) until it has written its port.
inline Server StartServer(const std::string& script, std::vector<std::string> arguments,
                          const std::string& directory) {
  Server server;
  server.directory = directory;
  const std::string portFile = directory + ".port";
  std::vector<std::string> words = {"/usr/bin/python3",
                                    std::string(ZV_SOURCE_DIR) + "/dispatch/tests/peers/" + script};
  words.insert(words.end(), arguments.begin(), arguments.end());
  words.push_back(portFile);
  server.pid = platform::StartProcess(words);
  for (int wait = 0; server.pid > 0 && wait < 400; ++wait) {
    const std::string port = ReadWhole(portFile);
    if (!port.empty()) {
      server.port = std::stoi(port);
      break;
    }
    usleep(50000);
  }
  return server;
}

/// Stops a server at once (its messages so far stay).
inline void StopServer(Server& server) {
  if (server.pid > 0) {
    kill(static_cast<pid_t>(server.pid), SIGKILL);
    static_cast<void>(platform::WaitProcess(server.pid));
  }
  server.pid = -1;
}

}  // namespace peertest
