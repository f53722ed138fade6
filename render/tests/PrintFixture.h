// Printers for the printing tests: a fake office queue, the file printer writing into a
// temporary directory, recorded pages, warning boxes caught, and pdfinfo's answers.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/Memory.h"
#include "platform/MessageBox.h"
#include "platform/print/FakeCatalogue.h"
#include "platform/print/PrinterDevice.h"
#include "render/PageSettings.h"
#include "render/PrintGDI.h"
#include "render/PrinterTable.h"
#include "render/ZVGDI.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

namespace print_test {

/// The printer indexes of the table: the queue, then the file printer.
constexpr int kOffice = 0;
constexpr int kFile = 1;
/// The office queue's resolution and its unprintable margin left and top, in dots: 5.08 mm.
constexpr int kOfficeDpi = 600;
constexpr int kOfficeMargin = 120;

/// A 600-dpi queue making at most `maxCopies` itself: A4 and A3 with 120 dots unprintable
/// left and top, and a user size.
inline platform::PrinterCaps OfficeCaps(int maxCopies) {
  platform::PrinterCaps caps;
  caps.dpiX = caps.dpiY = kOfficeDpi;
  caps.maxCopies = maxCopies;
  caps.papers.push_back({"A4", 9, 2100, 2970, kOfficeMargin, kOfficeMargin, 0, 0, "iso_a4"});
  caps.papers.push_back({"A3", 8, 2970, 4200, kOfficeMargin, kOfficeMargin, 0, 0, "iso_a3"});
  caps.papers.push_back({"Custom", 256, 0, 0, 0, 0, 0, 0, "custom"});
  caps.bins.push_back({"Automatic", 7, "auto"});
  return caps;
}

/// The settings of a built-in paper (0 A4, 5 A3) or of a user size (builtin -1).
inline PageSettings Paper(int printer, int builtin, int width = 2100, int height = 2970) {
  PageSettings settings;
  settings.printer = printer;
  settings.builtinPaper = builtin;
  settings.width = width;
  settings.height = height;
  return settings;
}

class PrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("ZAVON_WINDIR", dir.path().c_str(), 1);
    UseOffice(4);
    platform::SetPrintFileHook([this](std::string_view, const platform::PrintFileContext&) {
      ++filesAsked;
      return dir / std::string("file").append(std::to_string(filesAsked)).append(".pdf");
    });
    previousHook =
        platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
          shown.emplace_back(text);
          return platform::IDOK;
        });
  }
  void TearDown() override { platform::SetMessageBoxHook(previousHook); }

  void UseOffice(int maxCopies) {
    auto fake = std::make_unique<platform::FakeCatalogue>();
    catalogue = fake.get();
    catalogue->AddQueue("office", OfficeCaps(maxCopies));
    catalogue->SetDefault("office");
    platform::SetPrinterCatalogue(std::move(fake));
    ResetPrinterTable();  // the table asks the new queue afresh
  }

  /// The PDF of the queue's job, written into the directory.
  std::string JobFile(std::size_t job) {
    const std::string path = dir / std::string("job").append(std::to_string(job)).append(".pdf");
    std::ofstream(path, std::ios::binary) << catalogue->Jobs().at(job).pdf;
    return path;
  }

  platform::test::TempDir dir;
  platform::FakeCatalogue* catalogue = nullptr;
  platform::MessageBoxHook previousHook;
  std::vector<std::string> shown;
  int filesAsked = 0;
};

/// A page recorded by `draw` into memory.
template <typename Draw>
std::unique_ptr<Memory> RecordPage(Draw draw) {
  auto page = std::make_unique<Memory>();
  ZVGDI recorder;
  if (!recorder.Open(page.get())) return nullptr;
  draw(static_cast<GDI&>(recorder));
  if (!recorder.Close()) return nullptr;
  return page;
}

/// The page box of a recorded page (x, y, width, height); all 0 when it cannot be read.
struct PageBox {
  int x = 0, y = 0, width = 0, height = 0;
};
inline PageBox RecordedPageBox(Memory* recorded) {
  PageBox box;
  PrintGDI reader;
  if (recorded == nullptr || !reader.OpenPageFile(recorded)) return box;
  reader.GetPageBox(box.x, box.y, box.width, box.height);
  if (!reader.ClosePageFile()) return PageBox{};
  return box;
}

/// What pdfinfo says of a PDF: the page count and each page's size in points.
struct PdfInfo {
  int pages = 0;
  std::vector<std::pair<double, double>> sizes;
};

inline PdfInfo ReadPdfInfo(const platform::test::TempDir& dir, const std::string& pdf) {
  PdfInfo info;
  const std::string out = dir / "pdfinfo.txt";
  if (platform::test::RunToolTo({"pdfinfo", "-f", "1", "-l", "999", pdf}, out) != 0) return info;
  std::ifstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    int number = 0;
    double w = 0, h = 0;
    if (std::sscanf(line.c_str(), "Pages: %d", &number) == 1) info.pages = number;
    if (std::sscanf(line.c_str(), "Page %d size: %lf x %lf", &number, &w, &h) == 3)
      info.sizes.emplace_back(w, h);
  }
  return info;
}

}  // namespace print_test
