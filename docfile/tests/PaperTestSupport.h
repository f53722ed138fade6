// Shared by the paper tests: form files with columns of named one-cell tables, saved into the
// test's directory, and the cells of a frame list as text.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Memory.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/tests/TableTestSupport.h"
#include "docfile/QRNFileData.h"
#include "docfile/TextFrameList.h"
#include "platform/Clock.h"
#include "testsupport/base/StreamTestSupport.h"
#include "testsupport/render/FontTestSupport.h"

class PaperFormsFixture : public FontTablesFixture {
 protected:
  void SetUp() override {
    FontTablesFixture::SetUp();
    platform::SetTestClock({2026, 3, 14, 9, 30, 15, 25, 0});
    ASSERT_TRUE(InitGraphicsFrom({ChineseFace("細明體"), WesternFace("Arial")}));
  }

  /// A form titled `title` with a column of one-cell tables, their cells named as given.
  void SaveForm(const std::string& file, const char* title, const std::vector<std::string>& names,
                const char* password = nullptr, bool isPrivate = false) {
    std::string tables = Le32(static_cast<std::int64_t>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) {
      const int top = 100 + 50 * static_cast<int>(i);
      TableRecordBuilder r(0, 0, 100, 0, 2, 2, 0, 0);
      for (int position : {top, top + 50, 100, 300}) r.Ruling(position, 0, 2, 0, 0);
      for (int k = 0; k < 4; ++k) r.Indices({0, 1});
      tables += r.Finish();
    }
    Memory page;
    LoadMemory(page, Le16(0) + tables + Le32(0) + Le32(0) + Le32(0) + Le32(0) + Le32(0) + Le32(0) +
                         Le32(0));
    QRNFileData form;
    ASSERT_TRUE(form.Read(page, 0, nullptr, 0, nullptr, ContentVersions{}, false));
    std::size_t i = 0;
    for (Table* table = form.GetTables().FirstTable(); table != nullptr;
         table = form.GetTables().NextTable(table), ++i) {
      ASSERT_TRUE(table->RebuildCells());
      ASSERT_EQ(table->GetCells().GetCount(), 1);
      ASSERT_TRUE(static_cast<TableFrame*>(table->GetCells().First())->SetName(names[i].c_str()));
    }
    ASSERT_EQ(i, names.size());
    form.SetName(title);
    form.SetCreatorTexts("人事室", "王小明", "A123");
    form.SetAttributes(isPrivate ? QRNFileData::kPrivate : 0);
    if (password != nullptr) {
      ASSERT_TRUE(form.SetPassword(password));
    }
    ASSERT_TRUE(form.Save((dir / file).c_str(), false));
  }

 public:
  /// The names of the list's cells in list order, joined by '|'.
  static std::string Cells(TextFrameList* list) {
    std::string names;
    if (list == nullptr) return "<none>";
    for (Object* o = list->First(); o != nullptr; o = list->Next(o)) {
      if (!names.empty()) names += '|';
      names.append(static_cast<TableFrame*>(o)->GetName());
    }
    return names;
  }
};
