// A paper under a password, as a request names its papers: the paper's copy in a folder of its
// own and the paper-list file that points there.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/FileUtil.h"
#include "docfile/QRNFileData.h"
#include "testsupport/base/StreamTestSupport.h"

/// Copies the paper file `paper` (its name kept) into the new folder `folder` under
/// `password`, and writes the paper list `list` that names the copy as the first page's paper.
inline void SaveLockedPaper(const std::string& paper, const std::string& folder,
                            const char* password, const std::string& list) {
  ASSERT_TRUE(MakeDirectory(folder.c_str()));
  QRNFileData form;
  ASSERT_TRUE(form.Load(paper.c_str()));
  ASSERT_TRUE(form.SetPassword(password));
  const std::string name = paper.substr(paper.find_last_of('/') + 1);
  ASSERT_TRUE(form.Save((folder + "/" + name).c_str(), false));
  ASSERT_TRUE(WriteWholeFile(
      list, "用紙目錄：" + folder + "\r\n檔名型態：英文\r\n首頁用紙：" + name + "\r\n"));
}
