// A printing system of the test's own: a cupsd configured in a temporary directory and
// socket-activated on a socket there (CUPS_SERVER points at it), with one default queue
// "zvq" on a file device, a small PPD of two sizes and two trays, and a filter that passes
// the PDF through and records the job's title, copies and options, keeping every job's
// record and PDF as well.
#pragma once

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

namespace platform::test {

class CupsQueue {
 public:
  static constexpr const char* kQueue = "zvq";
  static constexpr const char* kCupsd = "/usr/sbin/cupsd";
  static constexpr const char* kLpstat = "/usr/bin/lpstat";

  /// Why no queue can be had on this machine; empty when one can.
  static std::string Missing() {
    if (access(kCupsd, X_OK) != 0) return "no cupsd (the cups-daemon package) to print to";
    if (access(kLpstat, X_OK) != 0) return "no lpstat (the cups-client package) to watch jobs";
    return "";
  }

  /// Configures the printing system in `dir` and starts it; see Started().
  explicit CupsQueue(const TempDir& dir) : dir_(dir) {
    Configure();
    Start();
  }
  /// Ends the cupsd.
  ~CupsQueue() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  CupsQueue(const CupsQueue&) = delete;
  CupsQueue& operator=(const CupsQueue&) = delete;

  bool Started() const { return pid_ > 0; }
  /// What the queue's file device received.
  std::string Printed() const { return dir_ / "out/printed.pdf"; }
  /// What the filter recorded of the last job: its title, copies and options, a line each.
  std::string Record() const { return ReadWholeFile(dir_ / "out/record"); }
  /// The records of every job so far, in the order they went through: title, copies and
  /// options, a line each.
  std::string Records() const { return ReadWholeFile(dir_ / "out/records"); }
  /// The PDFs of every job so far, in the order of their job numbers.
  std::vector<std::string> JobPdfs() const {
    std::vector<std::string> pdfs;
    if (DIR* out = opendir((dir_ / "out").c_str())) {
      while (const dirent* entry = readdir(out)) {
        const std::string name = entry->d_name;
        if (name.starts_with("job-")) pdfs.push_back(dir_ / "out/" + name);
      }
      closedir(out);
    }
    std::ranges::sort(pdfs);
    return pdfs;
  }
  /// The printing system's error log, to show when a job went wrong.
  std::string Log() const { return ReadWholeFile(dir_ / "log/error_log"); }

  /// Waits until the filter has recorded a job and the queue holds no unfinished job: true
  /// then, false when `seconds` pass first. Looks every 50 ms.
  bool AwaitJob(int seconds = 20) const { return AwaitJobs(1, seconds); }
  /// Waits as AwaitJob until the filter has recorded `jobs` jobs.
  bool AwaitJobs(std::size_t jobs, int seconds = 20) const {
    const double deadline = Seconds() + seconds;
    ToolOptions quick;
    quick.timeoutSeconds = 5;
    while (Seconds() < deadline) {
      if (static_cast<std::size_t>(std::ranges::count(Records(), '\n')) >= 3 * jobs) {
        const ToolRun jobs = RunToolCapturing({kLpstat, "-o", kQueue}, quick);
        if (jobs.status == 0 && jobs.out.empty()) return true;
      }
      poll(nullptr, 0, 50);
    }
    return false;
  }

 private:
  // A 300-dpi printer of A4 and Letter, each with margins of 18 points left and right and
  // 36 top and bottom, an upper and a lower tray, making copies itself; PDF goes to the
  // recording filter.
  static constexpr const char* kPpd = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "TWOTRAYS.PPD"
*Manufacturer: "Test"
*Product: "(Two Trays)"
*ModelName: "Two Trays"
*ShortNickName: "Two Trays"
*NickName: "Two Trays"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsVersion: 2.4
*cupsManualCopies: False
*cupsFilter2: "application/pdf application/vnd.cups-pdf 0 zvrecord"
*DefaultResolution: 300dpi
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "18 36 577 806"
*ImageableArea Letter/US Letter: "18 36 594 756"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/US Letter: "612 792"
*OpenUI *InputSlot/Media Source: PickOne
*OrderDependency: 10 AnySetup *InputSlot
*DefaultInputSlot: Upper
*InputSlot Upper/Upper Tray: ""
*InputSlot Lower/Lower Tray: ""
*CloseUI: *InputSlot
)ppd";

  static double Seconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
  }

  static void Write(const std::string& path, const std::string& text, mode_t mode = 0644) {
    std::ofstream(path, std::ios::binary) << text;
    chmod(path.c_str(), mode);
  }

  void Configure() const {
    // The filter runs as the printing system's own user: it must reach its directories.
    chmod(dir_.path().c_str(), 0755);
    for (const char* sub : {"ppd", "spool", "tmp", "state", "cache", "log", "bin", "bin/filter"})
      mkdir((dir_ / sub).c_str(), 0755);
    mkdir((dir_ / "out").c_str(), 0777);
    chmod((dir_ / "out").c_str(), 0777);
    symlink("/usr/lib/cups/daemon", (dir_ / "bin/daemon").c_str());
    symlink("/usr/lib/cups/backend", (dir_ / "bin/backend").c_str());
    Write(dir_ / "cupsd.conf",
          "LogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
          "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
          "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
    Write(dir_ / "cups-files.conf",
          "ServerRoot " + dir_.path() + "\nServerBin " + (dir_ / "bin") + "\nRequestRoot " +
              (dir_ / "spool") + "\nTempDir " + (dir_ / "tmp") + "\nStateDir " + (dir_ / "state") +
              "\nCacheDir " + (dir_ / "cache") + "\nErrorLog " + (dir_ / "log/error_log") +
              "\nAccessLog " + (dir_ / "log/access_log") + "\nPageLog " + (dir_ / "log/page_log") +
              "\nPrintcap " + (dir_ / "printcap") + "\nFileDevice Yes\n");
    // The scheduler opens what follows "file://" in a file device's URI as it stands, without
    // decoding it: the path goes in as it is, blanks too (a "%20" would name another folder).
    Write(dir_ / "printers.conf", std::string("<DefaultPrinter ") + kQueue +
                                      ">\nInfo Two trays\nDeviceURI file://" + Printed() +
                                      "\nState Idle\nAccepting Yes\n</DefaultPrinter>\n");
    Write(dir_ / "ppd/" + kQueue + ".ppd", kPpd);
    // Arguments: job, user, title, copies, options, file. The PDF is kept under the job's
    // number; the record appears whole (moved into place, then added to all records) once
    // the PDF has gone through. The scheduler starts the filter by its whole path, so the
    // script finds the folder from its own path ($0) rather than holding it: no blank or
    // quote in the folder's name can then split or end a word of the script.
    Write(
        dir_ / "bin/filter/zvrecord",
        "#!/bin/sh\nout=\"${0%/bin/filter/*}/out\"\n"
        "cat \"${6:--}\" | tee \"$out/$(printf 'job-%06d.pdf' \"$1\")\"\n"
        "printf '%s\\n%s\\n%s\\n' \"$3\" \"$4\" \"$5\" > \"$out/record.tmp\" &&\n"
        "  cat \"$out/record.tmp\" >> \"$out/records\" && mv \"$out/record.tmp\" \"$out/record\"\n",
        0755);
  }

  // The listening socket is made here and handed over as systemd hands one (fd 3,
  // LISTEN_FDS=1), so that clients can connect as soon as the child runs.
  void Start() {
    const std::string socketPath = dir_ / "cups.sock";
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd < 0 || socketPath.size() >= sizeof address.sun_path) {
      if (fd >= 0) close(fd);
      return;
    }
    socketPath.copy(address.sun_path, socketPath.size());
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd, 16) != 0) {
      close(fd);
      return;
    }
    const std::string conf = dir_ / "cupsd.conf", files = dir_ / "cups-files.conf";
    pid_ = fork();
    if (pid_ == 0) {
      if (dup2(fd, 3) < 0) _exit(127);
      setenv("LISTEN_FDS", "1", 1);
      setenv("LISTEN_PID", std::to_string(getpid()).c_str(), 1);
      execl(kCupsd, "cupsd", "-l", "-c", conf.c_str(), "-s", files.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fd);
    if (pid_ > 0) setenv("CUPS_SERVER", socketPath.c_str(), 1);
  }

  const TempDir& dir_;
  pid_t pid_ = -1;
};

}  // namespace platform::test
