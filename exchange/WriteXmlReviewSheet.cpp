// 簽稿會核單: the review sheet of a draft, one row per unit asked to review it.
#include "base/BaseFileIO.h"
#include "docfile/QELFileData.h"
#include "exchange/XmlFieldSource.h"
#include "exchange/XmlFixedForms.h"
#include "exchange/XmlPartyWriters.h"

bool WriteXmlReviewSheet(QELFileData& document, BaseFileIO& file, LinkList* /*dtd*/) {
  if (!file.WriteLine("<簽稿會核單>") ||
      !WriteXmlLineElement(document, file, "<全銜>", "</全銜>", "發文機關", 0) ||
      !WriteXmlLineElement(document, file, "<案情摘要><文字>", "</文字></案情摘要>", "案情摘要",
                           0) ||
      !WriteXmlLineElement(document, file, "<主辦單位><單位名>", "</單位名></主辦單位>", "主辦單位",
                           0)) {
    return false;
  }
  LinkTextStream* number = XmlField(document, "收文字號");
  // A number that cannot be read is left out; the element is optional.
  if (HasWords(number)) (void)WriteXmlNumberLine(document, file, number, 0, kXmlReceiptNumber);
  LinkTextStream* key = XmlField(document, "受會單位");
  for (int i = 0; WriteFieldLine(document, file, key, i, false); ++i) {
    if (!WriteXmlLineElement(document, file, "  <受會單位><單位名>", "</單位名></受會單位>",
                             "受會單位", i) ||
        !WriteXmlLineElement(document, file, "  <會核意見><段落><文字>",
                             "</文字></段落></會核意見>", "會核意見", i) ||
        !WriteXmlLineElement(document, file, "  <收會時間><年月日>", "</年月日></收會時間>",
                             "收會時間", i) ||
        !WriteXmlLineElement(document, file, "  <會畢時間><年月日>", "</年月日></會畢時間>",
                             "會畢時間", i)) {
      return false;
    }
  }
  return file.WriteLine("</簽稿會核單>");
}
