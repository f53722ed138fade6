// The catalogue and the printer device against a real printing system: a cupsd of our own
// (socket-activated on a socket in a temporary directory) with one queue on a file device,
// a small PPD of two sizes and two trays, and a filter that records the job's title, copies
// and options and passes the PDF through.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "platform/print/PrinterCatalogue.h"
#include "platform/print/PrinterDevice.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

namespace platform {
namespace {

constexpr const char* kCupsd = "/usr/sbin/cupsd";

void WriteFile(const std::string& path, const std::string& text, mode_t mode = 0644) {
  std::ofstream(path, std::ios::binary) << text;
  chmod(path.c_str(), mode);
}

// A cupsd serving the configuration in `dir`, ended when the object goes.
class OwnCupsd {
 public:
  explicit OwnCupsd(const test::TempDir& dir) {
    const std::string socketPath = dir / "cups.sock";
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd < 0 || socketPath.size() >= sizeof address.sun_path) return;
    socketPath.copy(address.sun_path, socketPath.size());
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd, 16) != 0) {
      close(fd);
      return;
    }
    const std::string conf = dir / "cupsd.conf", files = dir / "cups-files.conf";
    pid_ = fork();
    if (pid_ == 0) {
      // The listening socket is handed over as systemd hands one: fd 3, LISTEN_FDS=1.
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
  ~OwnCupsd() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  OwnCupsd(const OwnCupsd&) = delete;
  OwnCupsd& operator=(const OwnCupsd&) = delete;
  bool Started() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
};

// Waits up to 30 seconds for a file to appear, looking every 50 ms.
bool AwaitFile(const std::string& path) {
  for (int i = 0; i < 600; ++i) {
    if (access(path.c_str(), R_OK) == 0) return true;
    poll(nullptr, 0, 50);
  }
  return false;
}

class CupsCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (access(kCupsd, X_OK) != 0) GTEST_SKIP() << "no cupsd (the cups-daemon package) to print to";
    // The filter runs as the printing system's own user: it must reach its directories.
    chmod(dir.path().c_str(), 0755);
    for (const char* sub : {"ppd", "spool", "tmp", "state", "cache", "log", "bin", "bin/filter"})
      mkdir((dir / sub).c_str(), 0755);
    mkdir((dir / "out").c_str(), 0777);
    chmod((dir / "out").c_str(), 0777);
    symlink("/usr/lib/cups/daemon", (dir / "bin/daemon").c_str());
    symlink("/usr/lib/cups/backend", (dir / "bin/backend").c_str());
    WriteFile(dir / "cupsd.conf",
              "LogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
              "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
              "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
    WriteFile(dir / "cups-files.conf",
              "ServerRoot " + dir.path() + "\nServerBin " + (dir / "bin") + "\nRequestRoot " +
                  (dir / "spool") + "\nTempDir " + (dir / "tmp") + "\nStateDir " + (dir / "state") +
                  "\nCacheDir " + (dir / "cache") + "\nErrorLog " + (dir / "log/error_log") +
                  "\nAccessLog " + (dir / "log/access_log") + "\nPageLog " +
                  (dir / "log/page_log") + "\nPrintcap " + (dir / "printcap") +
                  "\nFileDevice Yes\n");
    WriteFile(dir / "printers.conf", "<DefaultPrinter zvq>\nInfo Two trays\nDeviceURI file://" +
                                         (dir / "out/printed.pdf") +
                                         "\nState Idle\nAccepting Yes\n</DefaultPrinter>\n");
    WriteFile(dir / "ppd/zvq.ppd", test::ReadWholeFile(ZV_TEST_DATA "/two-trays.ppd"));
    // Arguments: job, user, title, copies, options, file.
    WriteFile(dir / "bin/filter/zvrecord",
              "#!/bin/sh\ncat \"${6:--}\"\nprintf '%s\\n%s\\n%s\\n' \"$3\" \"$4\" \"$5\" > " +
                  (dir / "out/record.tmp") + " && mv " + (dir / "out/record.tmp") + " " +
                  (dir / "out/record") + "\n",
              0755);
    cupsd = std::make_unique<OwnCupsd>(dir);
    ASSERT_TRUE(cupsd->Started());
  }

  test::TempDir dir;
  std::unique_ptr<OwnCupsd> cupsd;
};

TEST_F(CupsCatalogueTest, ListsTheQueueWithItsPapersAndTrays) {
  EXPECT_EQ(Printers().DefaultQueue(), "zvq");
  const auto queues = Printers().Queues();
  ASSERT_EQ(queues.size(), 1u);
  EXPECT_EQ(queues[0], "zvq");

  PrinterCaps caps;
  ASSERT_TRUE(Printers().Capabilities("zvq", caps));
  EXPECT_EQ(caps.dpiX, 300);
  std::string papers;
  for (const auto& p : caps.papers)
    papers += p.name + "/" + std::to_string(p.code) + "/" + std::to_string(p.width) + "x" +
              std::to_string(p.height) + "/" + std::to_string(p.left) + "," +
              std::to_string(p.top) + " ";
  // Margins: 18 and 36 points at 300 dpi.
  EXPECT_EQ(papers, "A4/9/2100x2970/75,150 Letter/1/2159x2794/75,150 ");
  std::string bins;
  for (const auto& b : caps.bins) bins += b.name + "/" + std::to_string(b.code) + " ";
  EXPECT_EQ(bins, "Top/1 Bottom/2 ");
  EXPECT_FALSE(Printers().Capabilities("gone", caps));
}

TEST_F(CupsCatalogueTest, JobCarriesTitleCopiesTrayAndEachPagesSize) {
  PrinterCaps caps;
  ASSERT_TRUE(Printers().Capabilities("zvq", caps));
  ASSERT_EQ(caps.papers.size(), 2u);
  ASSERT_EQ(caps.bins.size(), 2u);
  PrintSettings a4;
  a4.queue = "zvq";
  a4.paperCode = 9;
  a4.media = caps.papers[0].media;
  a4.source = caps.bins[1].source;
  a4.copies = 2;
  PrintSettings letter = a4;
  letter.paperCode = 1;
  letter.media = caps.papers[1].media;
  letter.width = 2159;
  letter.height = 2794;

  PrinterDevice device;
  ASSERT_TRUE(device.StartDocument(a4, "three pages"));
  for (const PrintSettings* page : {&a4, &letter, &a4}) {
    device.ChangeSettings(*page);
    ASSERT_TRUE(device.StartPage());
    device.FillRect({0, 0, 30, 30}, Brush{});
    ASSERT_TRUE(device.EndPage());
  }
  ASSERT_TRUE(device.EndDocument());

  ASSERT_TRUE(AwaitFile(dir / "out/record")) << test::ReadWholeFile(dir / "log/error_log");
  const std::string record = test::ReadWholeFile(dir / "out/record");
  EXPECT_EQ(record.substr(0, record.find('\n')), "three pages");
  EXPECT_NE(record.find("\n2\n"), std::string::npos) << record;
  EXPECT_NE(record.find(" media-source=bottom "), std::string::npos) << record;
  EXPECT_NE(record.find("\ncollate "), std::string::npos) << record;
  EXPECT_NE(record.find(" document-name-supplied=three\\ pages "), std::string::npos) << record;
  const std::string info =
      test::RunToolCapturing({"/usr/bin/pdfinfo", "-f", "1", "-l", "3", dir / "out/printed.pdf"})
          .out;
  EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    1 size:  595 x 842 pts"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    2 size:  612 x 792 pts"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    3 size:  595 x 842 pts"), std::string::npos) << info;
}

}  // namespace
}  // namespace platform
