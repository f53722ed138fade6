// A file read by field names fills the names its format gives (受文者 from an XML file, 受文機關
// from an EDI file); the paper may name the cell of the same field otherwise. Once the papers
// are bound, such a text goes to the cell's field, so that the page shows what was read.
#pragma once

#include <string>
#include <vector>

class QELFileData;

/// For each field exchanged under more than one name (OfficialFieldNames.h): the text of a
/// name that no loaded paper in use has a cell for moves, words and format, into the field of
/// another of its names that a cell shows, when that field is empty. Answers the names the
/// texts moved from; nothing moves when no paper is loaded.
std::vector<std::string> PutExchangeFieldsOnCells(QELFileData& document);
