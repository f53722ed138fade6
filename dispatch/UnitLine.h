// The line that stands for a recipient unit in the dispatch dialogs' lists: its name and how
// it receives the document. Lists filled afresh use "：" before the address or number; lists
// filled again after a unit was added or edited use "＝".
#pragma once

#include <string>

class CostomObj;

enum class UnitLineForm { kFresh, kAfterEdit };

std::string UnitLine(const CostomObj& unit, UnitLineForm form);
