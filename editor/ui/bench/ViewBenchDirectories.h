// What a document view needs around it in a benchmark: a system and a paper directory in a
// fresh temporary directory with the sample letter's paper copied in, the settings and file
// caches pointed there, message boxes answered at once, the window application, and the
// request that opens the benchmark's document.
#pragma once

#include <string>
#include <string_view>

#include "base/FileUtil.h"
#include "base/Settings.h"
#include "docfile/DocCatalogue.h"
#include "editor/EditViewRequest.h"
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
