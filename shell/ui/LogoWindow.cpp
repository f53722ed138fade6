/*
 * Puts up one borderless pop-up window around the logo picture and takes it down again.
 * ShowLogoWindow closes the window of an earlier call, reads the first logo file that exists and
 * creates a window sized to fit it. The pointer `logo` owns that window and is null between a
 * close and the next show, so a pointer from CurrentLogoWindow goes stale at the next show or
 * close. A missing or unreadable picture does not stop the window from being made.
 */
#include "shell/ui/LogoWindow.h"

#include <string>

#include "base/File.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ProgramVersion.h"
#include "platform/Clock.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowApplication.h"
#include "platform/ui/WindowMessages.h"
#include "render/BaseImage.h"
#include "render/BmpFile.h"
#include "render/GDI.h"
#include "shell/RunContext.h"
#include "shell/ServerUpkeep.h"

namespace {

constexpr char kLogoFile[] = "logo.bmp";
constexpr int kBorder = 8;
constexpr int kScreenMargin = 24;
constexpr platform::Colour kBlack = 0x000000;
constexpr platform::Colour kLightGrey = 0xC0C0C0;
constexpr platform::Colour kDarkGrey = 0x808080;

LogoWindow* logo = nullptr;

std::unique_ptr<BaseImage> ReadPicture(const std::string& path) {
  auto image = std::make_unique<BaseImage>();
  File file(path.c_str());
  if (!file.Open("r")) return nullptr;
  const bool read = ReadBmpFile(*image, file);
  (void)file.Close();
  return read ? std::move(image) : nullptr;
}

}  // namespace

LogoWindow::LogoWindow(std::unique_ptr<BaseImage> picture)
    : TWindow(nullptr, ProductCaption), picture_(std::move(picture)) {
  Attr.Style = platform::WS_POPUP | platform::WS_VISIBLE;
  Attr.W = PictureWidth() + kBorder;
  Attr.H = PictureHeight() + kBorder;
}

// Defined here, where BaseImage is a complete type, since the header only declares it and the
// unique_ptr must delete it.
LogoWindow::~LogoWindow() = default;

int LogoWindow::PictureWidth() const {
  int width = 0;
  int height = 0;
  if (picture_ != nullptr) picture_->GetSize(width, height);
  return width;
}

int LogoWindow::PictureHeight() const {
  int width = 0;
  int height = 0;
  if (picture_ != nullptr) picture_->GetSize(width, height);
  return height;
}

void LogoWindow::Centre() {
  const platform::Size screen = platform::ScreenSize();
  // A picture 500 wide on a screen 1024 wide gives a 508-pixel window at x = (1024 - 24 - 508) / 2
  // = 246.
  const int width = PictureWidth() + kBorder;
  const int height = PictureHeight() + kBorder;
  MoveWindow((screen.width - kScreenMargin - width) / 2,
             (screen.height - kScreenMargin - height) / 2, width, height);
}

void LogoWindow::Paint(platform::DrawDevice& dc, bool, const platform::Rect&) {
  GDI gdi(&dc, 0, 0, 1.0f, 1.0f, 0, 0, 20000, 20000);
  if (picture_ != nullptr) gdi.DrawDIB(4, 4, picture_.get());
  // These are the last pixel positions inside the window: a 500 x 400 picture gives a 508 x 408
  // window, so w = 507 and h = 407. The bevel takes pixels 1 to 3 and 504 to 506 across, and the
  // inner frame is drawn after the picture, over its edge.
  const int w = PictureWidth() + 7;
  const int h = PictureHeight() + 7;
  gdi.SetColor(kBlack);
  gdi.FrameRect(0, 0, w, h);
  for (int i = 1; i <= 3; ++i) {
    gdi.SetColor(kLightGrey);
    gdi.Line(i, i, w - i, i);
    gdi.Line(i, i, i, h - i);
    gdi.SetColor(kDarkGrey);
    gdi.Line(i, h - i, w - i, h - i);
    gdi.Line(w - i, i, w - i, h - i);
  }
  gdi.SetColor(kDarkGrey);
  gdi.FrameRect(4, 4, w - 4, h - 4);
  // The version line: the version's first three characters, then ours.
  gdi.SetColor(kBlack);
  gdi.TextOut(34, 364, std::string(ProgramVersion).substr(0, 3) + " 版");
}

LogoWindow* CurrentLogoWindow() { return logo; }

bool ShowLogoWindow(const char* programDirectory) {
  CloseLogoWindow();
  std::unique_ptr<BaseImage> picture;
  const std::string fromProgram =
      JoinedPath(programDirectory != nullptr ? programDirectory : "", kLogoFile);
  // The first file that exists decides; when it cannot be read, the later places are not tried.
  if (FileExists(fromProgram.c_str())) {
    picture = ReadPicture(fromProgram);
  } else if (FileExists(kLogoFile)) {
    picture = ReadPicture(kLogoFile);
  } else {
    const std::string server = ServerDirectory();
    const std::string fromServer = JoinedPath(server, kLogoFile);
    if (!server.empty() && FileExists(fromServer.c_str())) {
      picture = ReadPicture(fromServer);
      CurrentRun().LogoDirectory = server;
    }
  }
  logo = new LogoWindow(std::move(picture));
  logo->Centre();
  if (!logo->Create()) {
    delete logo;
    logo = nullptr;
    return false;
  }
  // Handles the waiting messages now, so the window can paint before the caller goes on with its
  // work.
  platform::PumpMessages();
  return true;
}

void CloseLogoWindow() {
  if (logo == nullptr) return;
  logo->Destroy();
  delete logo;
  logo = nullptr;
}
