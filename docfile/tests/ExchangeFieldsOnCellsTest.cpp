// A text read under one name of an exchanged field reaches the paper's cell of another of its
// names, and never onto a cell's field that holds text of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docfile/ExchangeFieldsOnCells.h"
#include "docfile/tests/DocumentBuilder.h"
#include "testsupport/Big5Print.h"

namespace {

std::string TextOf(QELFileData& doc, const char* name) {
  LinkTextStream* field = doc.FindField(name);
  if (field == nullptr || field->GetCount() == 0) return "";
  char text[256] = {};
  field->GetText(text, sizeof text, true, 0, field->GetCount() - 1, false);
  return text;
}

TEST(ExchangeFieldsOnCellsTest, ATextMovesOntoTheCellOfAnotherOfItsNamesOnlyIntoAnEmptyField) {
  struct Case {
    const char* name;
    const char* cell;       ///< the paper's cell
    const char* cellText;   ///< what the cell's field holds before; null for nothing
    const char* read;       ///< the name the file gave the text under
    std::string cellAfter;  ///< the cell's field afterwards
    std::string readAfter;  ///< the read field afterwards
    std::vector<std::string> moved;
  };
  const Case cases[] = {
      {"moved", "受文機關", nullptr, "受文者", "示範縣立國中", "", {"受文者"}},
      {"moved the other way",
       "正本",
       nullptr,
       "行文單位正本",
       "示範縣立國中",
       "",
       {"行文單位正本"}},
      {"the cell's own text is kept", "受文機關", "甲機關", "受文者", "甲機關", "示範縣立國中", {}},
      {"already on its cell", "受文者", nullptr, "受文者", "示範縣立國中", "示範縣立國中", {}},
      {"a field of no other name stays", "主旨", nullptr, "說明", "", "示範縣立國中", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QELFileData doc;
    DocumentBuilder build(doc);
    build.Cell(build.FirstPaper(), c.cell, 0, 0);
    if (c.cellText != nullptr) build.Field(c.cell, c.cellText);
    build.Field(c.read, "示範縣立國中");
    build.Bind();
    EXPECT_EQ(PutExchangeFieldsOnCells(doc), c.moved);
    EXPECT_EQ(Big5(TextOf(doc, c.cell)), Big5(c.cellAfter));
    if (std::string(c.read) != c.cell) {
      EXPECT_EQ(Big5(TextOf(doc, c.read)), Big5(c.readAfter));
    }
  }
}

TEST(ExchangeFieldsOnCellsTest, WithoutALoadedPaperNothingMoves) {
  QELFileData doc;
  DocumentBuilder build(doc);
  build.Field("受文者", "示範縣立國中");
  EXPECT_TRUE(PutExchangeFieldsOnCells(doc).empty());
  EXPECT_EQ(Big5(TextOf(doc, "受文者")), Big5("示範縣立國中"));
}

}  // namespace
