/*
 * Joins the unit's name with wording for its transfer method; the form's mark appears for e-mail
 * and fax alone, and unlisted methods read as electronic exchange.
 */
#include "dispatch/UnitLine.h"

#include "dispatch/CostomObj.h"

std::string UnitLine(const CostomObj& unit, UnitLineForm form) {
  const std::string name = unit.name;
  const char* mark = form == UnitLineForm::kFresh ? "：" : "＝";
  switch (unit.transferMethod) {
    case CostomObj::kEmail:
      return name + "，電子郵件" + mark + unit.email;
    case CostomObj::kFax:
      return name + "，傳真" + mark + unit.fax;
    case CostomObj::kPaper:
      return name + "，紙本傳遞";
    default:
      return name + "，電子交換";
  }
}
