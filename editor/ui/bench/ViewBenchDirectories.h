// What a document view needs around it in a benchmark: a system and a paper directory in a
// fresh temporary directory with the sample letter's paper copied in, the settings and file
// caches pointed there, message boxes answered at once, the window application, and the
// request that opens the benchmark's document.
#pragma once

#include <string>
#include <string_view>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/Settings.h"
#include "docfile/DocCatalogue.h"
#include "docfile/QELFileData.h"
#include "editor/EditViewRequest.h"
#include "platform/Big5.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/ui/WindowApplication.h"
#include "render/FontTables.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"

struct ViewBenchDirectories {
  platform::test::TempDir temp;
  std::string papers = temp / "papers";
  std::string system = temp / "system";
  std::string document = temp / "long.qel";

  /// Makes the directories and copies `samplePaper` in; false when any step failed.
  bool Make(const char* samplePaper) {
    platform::test::SetEnv("ZAVON_WINDIR", temp.path());
    platform::ResetFileSystemCaches();
    ResetSettingsCache();
    SetTempDirectory(temp.path().c_str());
    platform::SetMessageBoxHook([](std::string_view, std::string_view, unsigned) { return 1; });
    FontTables& tables = GetFontTables();
    tables.dpiX = tables.dpiY = 96;
    return platform::EnsureWindowApplication() && MakeDirectory(papers.c_str()) &&
           MakeDirectory(system.c_str()) && DocCatalogue::Load(nullptr, 0) &&
           CopyFileTo(samplePaper, (papers + "/letter.qrn").c_str());
  }

  /// Writes `document`: the sample letter's fields on its paper, the description long enough
  /// for `pages` pages; false when any step failed. Texts are Big5.
  bool MakeLongLetter(int pages) {
    // The texts are written as UTF-8 whatever the including file's execution charset.
    const auto big5 = [](const char8_t* utf8) {
      return platform::Utf8ToBig5(reinterpret_cast<const char*>(utf8));
    };
    QELFileData doc;
    doc.SetSystemPath(system.c_str());
    doc.SetPaperPath(papers.c_str());
    const std::string paper = big5(u8"示範函用紙");
    doc.AssignPapers(false, paper.c_str(), paper.c_str(), "");
    const std::string agency = big5(u8"示範縣政府教育處學務科");
    for (const char8_t* name :
         {u8"發文機關", u8"受文者", u8"發文字號", u8"主旨", u8"正本", u8"副本", u8"署名"}) {
      if (!doc.SetFieldText(big5(name).c_str(), agency.c_str())) return false;
    }
    if (!doc.LoadPapers(nullptr, "", "")) return false;
    const std::string line =
        big5(u8"一、依本府一一五年度教育施政計畫辦理，請各校指派聯絡人一人。\n");
    std::string items = big5(u8"說明：");
    // Lines are added until the text runs over the pages.
    for (int round = 0; round < 40 && doc.CountPages() < pages; ++round) {
      for (int i = 0; i < 8 * pages; ++i) items += line;
      if (!doc.SetFieldText(big5(u8"說明").c_str(), items.c_str())) return false;
      doc.RelayoutFields();
    }
    ClearError();
    return doc.CountPages() >= pages && doc.Save(document.c_str(), false, false, false, true);
  }

  /// What the window opener hands the view for the document.
  EditViewRequest Request() const {
    EditViewRequest request;
    request.systemDirectory = system;
    request.userIndex = 1;
    request.userName = "clerk";
    request.paperDirectories = papers;
    request.documentDirectories = temp.path();
    request.sourcePath = document;
    request.documentPath = document;
    return request;
  }
};
