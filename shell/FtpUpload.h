// One run of the command-line FTP client: the script that logs in and deletes and puts the
// files, the client started from the words of the [FTP_EXE] FTP setting, and its log.
//
// The script holds the password: a client that reads it as its input gets it from an
// anonymous memory file, never a file on disk; one whose words name it gets a file only the
// owner may read, in the run's own folder, deleted after the run (and with the folder when
// the run dies first: see platform/RunFolder.h). The client's output is kept in memory while
// it runs, the password masked as it comes, and written as the log, owner-only, once the
// client has ended: no log ever holds the password or a part of it, even when the run is
// killed or the log is cut at its cap. The client's own exit status is not enough (the usual
// clients end with 0 after a refused login), so the run counts as an upload only when the
// whole log, not cut at its cap, shows a completed transfer (reply 226) for every "put".
#pragma once

#include <cstddef>
#include <string>
#include <vector>

/// The [FTP_EXE] settings of an upload.
struct FtpSettings {
  std::string userPath;  ///< FTP_USER_PATH: the share of the XML exchange files
  std::string ftpPath;   ///< FTP_PATH: the remote directory
  std::string command;   ///< FTP: the client's command line
  std::string server;    ///< FTP_SERVER_ID
  std::string user;      ///< FTP_USER
  std::string password;  ///< FTP_PASSWORD
};

class FtpUpload {
 public:
  /// The client the FTP setting names when it is absent: tnftp reads the script's login
  /// lines from its standard input.
  static constexpr const char* kDefaultCommand = "tnftp -v";
  /// The log's file name in the run directory.
  static constexpr const char* kLogName = "ftp_temp.txt";
  /// The most of the client's output kept as the log: a few screens for each file it puts.
  static constexpr std::size_t kLogLimit = 1 << 20;

  struct Result {
    bool started = false;     ///< the client ran
    int exitCode = -1;        ///< its exit status
    bool uploaded = false;    ///< exit status 0, every put completed, the log not cut
    std::string log;          ///< the client's output, without the password
    std::string commandLine;  ///< the words started, for the message of a failed start
  };

  /// Each key of the settings file, else of the shipped defaults file `defaultsPath`
  /// ([FTP_EXE] there too), else (FTP only) kDefaultCommand.
  static FtpSettings ReadSettings(const char* defaultsPath);

  /// The script: "open", user, password, "lcd" the local directory, "cd" the remote one,
  /// "ascii", the commands, "bye"; one line each. The client splits a line into words at
  /// blanks, so a local directory holding a blank, a quote or a backslash goes in double
  /// quotes, its quotes and backslashes escaped by a backslash.
  static std::vector<std::string> ScriptLines(const FtpSettings& settings,
                                              const std::string& localDirectory,
                                              const std::vector<std::string>& commands);

  /// The words of the FTP setting, its placeholder (the first "%" and the character after
  /// it) replaced by the script path as it stands. `scriptToInput` tells whether the setting
  /// has no placeholder, so the script goes to the client's standard input.
  static std::vector<std::string> CommandWords(const std::string& command,
                                               const std::string& scriptPath, bool& scriptToInput);

  /// Whether the log shows a completed transfer for each of `puts` files.
  static bool LogShowsUpload(const std::string& log, std::size_t puts);

  /// Runs the client and waits, then writes its log kLogName in `directory`: the script as
  /// its input, or, when its words name it, written as `scriptName` there and deleted
  /// afterwards.
  static Result Run(const FtpSettings& settings, const std::string& directory,
                    const std::string& scriptName, const std::vector<std::string>& commands);
};
