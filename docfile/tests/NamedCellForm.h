// Forms for the paper tests: a column of one-cell tables whose cells bear the given names.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/LinkList.h"
#include "base/Memory.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/tests/TableTestSupport.h"
#include "docfile/QRNFileData.h"
#include "testsupport/render/ImageTestUtil.h"

/// Reads into the form a page of one-cell tables stacked from y = 100, one per name, each
/// cell named so (no tables for no names).
inline void FillNamedCells(QRNFileData& form, const std::vector<std::string>& names) {
  std::string tables = Le32(static_cast<std::int64_t>(names.size()));
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int top = 100 + 50 * static_cast<int>(i);
    TableRecordBuilder r(0, 0, 100, 0, 2, 2, 0, 0);
    for (int position : {top, top + 50, 100, 300}) r.Ruling(position, 0, 2, 0, 0);
    for (int k = 0; k < 4; ++k) r.Indices({0, 1});
    tables += r.Finish();
  }
  Memory page;
  LoadMemory(
      page, Le16(0) + tables + Le32(0) + Le32(0) + Le32(0) + Le32(0) + Le32(0) + Le32(0) + Le32(0));
  ASSERT_TRUE(form.Read(page, 0, nullptr, 0, nullptr, ContentVersions{}, false));
  std::size_t i = 0;
  for (Table* table = form.GetTables().FirstTable(); table != nullptr;
       table = form.GetTables().NextTable(table), ++i) {
    ASSERT_TRUE(table->RebuildCells());
    ASSERT_EQ(table->GetCells().GetCount(), 1);
    ASSERT_TRUE(static_cast<TableFrame*>(table->GetCells().First())->SetName(names[i].c_str()));
  }
  ASSERT_EQ(i, names.size());
}

/// A form titled `title` saved at the path by 王小明 (user code A123), its cells named as given.
inline void SaveNamedCellForm(const std::string& path, const char* title,
                              const std::vector<std::string>& names, const char* password = nullptr,
                              bool isPrivate = false) {
  QRNFileData form;
  FillNamedCells(form, names);
  if (::testing::Test::HasFatalFailure()) return;
  form.SetName(title);
  form.SetCreatorTexts("人事室", "王小明", "A123");
  form.SetAttributes(isPrivate ? QRNFileData::kPrivate : 0);
  if (password != nullptr) {
    ASSERT_TRUE(form.SetPassword(password));
  }
  ASSERT_TRUE(form.Save(path.c_str(), false));
}

/// The names of the list's cells (TableFrame objects) in list order, joined by '|'.
inline std::string CellNames(LinkList* list) {
  std::string names;
  if (list == nullptr) return "<none>";
  for (Object* o = list->First(); o != nullptr; o = list->Next(o)) {
    if (!names.empty()) names += '|';
    names.append(static_cast<TableFrame*>(o)->GetName());
  }
  return names;
}
