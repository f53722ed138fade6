// The FTP client's run: script, command words, log.
#include "shell/FtpUpload.h"

#include <algorithm>

#include "base/Big5View.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ProfileFile.h"
#include "base/Settings.h"
#include "platform/FileSystem.h"
#include "platform/NewFile.h"
#include "platform/OwnerOnlyFile.h"
#include "platform/Process.h"
#include "shell/MaskedLog.h"

namespace {

constexpr char kSection[] = "FTP_EXE";
constexpr int kValueSize = 256;
constexpr char kHidden[] = "********";

std::string Setting(const char* key, const char* defaultsPath, const char* fallback) {
  char value[kValueSize];
  if (GetSetting(kSection, key, value, kValueSize)) return value;
  if (defaultsPath != nullptr &&
      ReadProfileString(kSection, key, nullptr, value, kValueSize, defaultsPath) > 0)
    return value;
  return fallback;
}

/// Runs the client on the script and waits. Given as the client's input, the script is in no
/// file at all; only a client that names it in its words gets it as a file, owner-only, in
/// the run's own folder. The client may echo the script: its output goes into the log in
/// memory with the password masked as it comes, so that no file holds it even when this
/// process is killed meanwhile, and no cut of the log keeps a part of it.
platform::CapturedRun RunClient(const std::vector<std::string>& words, const std::string& script,
                                bool scriptToInput, const std::string& scriptPath, MaskedLog& log) {
  const auto take = [&log](std::string_view piece) { log.Append(piece); };
  if (scriptToInput) return platform::RunProcessCapturingOutput(words, script, take);
  if (platform::CreateNewFile(scriptPath) != 1 ||
      !platform::WriteOwnerOnlyFile(scriptPath, script.data(), script.size()))
    return {};
  return platform::RunProcessCapturingOutput(words, "", take);
}

// One word of a script line as the client reads it back: a path with a blank would be
// several words (and its "lcd" refused, the files then taken from wherever the client runs).
// The text is a native (UTF-8) path, where no byte of a character is a quote or a backslash.
std::string ScriptWord(const std::string& text) {
  if (text.find_first_of(" \t\"\\") == std::string::npos) return text;
  std::string word = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') word += '\\';
    word += c;
  }
  return word + "\"";
}

std::string Joined(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
  return line;
}

}  // namespace

FtpSettings FtpUpload::ReadSettings(const char* defaultsPath) {
  FtpSettings settings;
  settings.userPath = Setting("FTP_USER_PATH", defaultsPath, "");
  settings.ftpPath = Setting("FTP_PATH", defaultsPath, "");
  settings.command = Setting("FTP", defaultsPath, kDefaultCommand);
  settings.server = Setting("FTP_SERVER_ID", defaultsPath, "");
  settings.user = Setting("FTP_USER", defaultsPath, "");
  settings.password = Setting("FTP_PASSWORD", defaultsPath, "");
  return settings;
}

std::vector<std::string> FtpUpload::ScriptLines(const FtpSettings& settings,
                                                const std::string& localDirectory,
                                                const std::vector<std::string>& commands) {
  std::vector<std::string> lines{"open " + settings.server, settings.user,
                                 settings.password,         "lcd " + ScriptWord(localDirectory),
                                 "cd " + settings.ftpPath,  "ascii"};
  lines.insert(lines.end(), commands.begin(), commands.end());
  lines.push_back("bye");
  return lines;
}

std::vector<std::string> FtpUpload::CommandWords(const std::string& command,
                                                 const std::string& scriptPath,
                                                 bool& scriptToInput) {
  std::vector<std::string> words = platform::SplitCommandLine(command);
  scriptToInput = true;
  for (std::string& word : words) {
    const std::size_t at = Big5View(word).FindFirstOf("%");
    if (at == Big5View::npos) continue;
    const std::size_t after =
        at + 1 < word.size() ? Big5View::CharLength(word.c_str() + at + 1) : 0;
    word.replace(at, 1 + after, scriptPath);
    scriptToInput = false;
    break;
  }
  return words;
}

bool FtpUpload::LogShowsUpload(const std::string& log, std::size_t puts) {
  std::size_t completed = 0;
  std::size_t start = 0;
  while (start < log.size()) {
    std::size_t end = log.find('\n', start);
    if (end == std::string::npos) end = log.size();
    // The last line of a 226 reply ("226 Transfer complete."); "226-" lines continue it.
    if (log.compare(start, 4, "226 ") == 0) ++completed;
    start = end + 1;
  }
  return completed >= puts;
}

FtpUpload::Result FtpUpload::Run(const FtpSettings& settings, const std::string& directory,
                                 const std::string& scriptName,
                                 const std::vector<std::string>& commands) {
  Result result;
  // The client is a program of this machine: its script lines end in LF alone, since it
  // would read a CR as part of the name, the password or the path.
  std::string script;
  // The client changes into the directory by its name on this machine.
  const std::string local = platform::NativePath(directory);
  for (const std::string& line : ScriptLines(settings, local, commands)) script += line + "\n";
  const std::string scriptPath = JoinedPath(directory, scriptName);
  const std::string logPath = JoinedPath(directory, kLogName);
  bool scriptToInput = true;
  const std::vector<std::string> words = CommandWords(settings.command, scriptPath, scriptToInput);
  result.commandLine = Joined(words);
  // A log of its own: what an earlier run left would count as this run's transfers.
  if (words.empty() || !RemoveFile(logPath.c_str(), true)) return result;
  MaskedLog log(settings.password, kHidden, kLogLimit);
  const platform::CapturedRun run = RunClient(words, script, scriptToInput, scriptPath, log);
  static_cast<void>(RemoveFile(scriptPath.c_str(), true));
  log.Finish();
  result.started = run.started;
  result.exitCode = run.exitCode;
  result.log = log.Text();
  if (result.started)
    static_cast<void>(platform::WriteOwnerOnlyFile(logPath, result.log.data(), result.log.size()));
  const std::size_t puts = static_cast<std::size_t>(
      std::count_if(commands.begin(), commands.end(),
                    [](const std::string& line) { return line.rfind("put ", 0) == 0; }));
  // A log cut at its cap does not show the whole run: what came after the cut may be a
  // failure of the transfers it counted.
  result.uploaded =
      result.started && result.exitCode == 0 && !log.Cut() && LogShowsUpload(result.log, puts);
  return result;
}
