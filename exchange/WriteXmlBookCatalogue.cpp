// 書本式分類目錄: the book catalogue of an office's files, one row per file number.
#include <string>

#include "base/BaseFileIO.h"
#include "docfile/QELFileData.h"
#include "exchange/XmlFieldSource.h"
#include "exchange/XmlFixedForms.h"

namespace {

/// The empty element that says what became of the file: 移轉 or 銷燬, nothing for any other
/// text (an element name is never made of document text).
bool WriteDisposal(QELFileData& document, BaseFileIO& file, int line) {
  std::string text;
  GetFieldLineText(document, XmlField(document, "移轉或銷毀"), line, text);
  if (text != "移轉" && text != "銷燬") return true;
  return file.WriteLine(("<" + text + "/>").c_str());
}

bool WriteRow(QELFileData& document, BaseFileIO& file, LinkTextStream* number, int i) {
  return WriteXmlFileNumber(document, file, number, i) &&
         WriteXmlLineElement(document, file, "<案名><文字>", "</文字></案名>", "案名", i) &&
         WriteXmlLineElement(document, file, "<起日期><年月日>", "</年月日></起日期>", "起日期",
                             i) &&
         WriteXmlLineElement(document, file, "<止日期><年月日>", "</年月日></止日期>", "止日期",
                             i) &&
         WriteXmlLineElement(document, file, "<卷數>", "</卷數>", "卷數", i) &&
         WriteXmlLineElement(document, file, "<件數>", "</件數>", "件數", i) &&
         WriteDisposal(document, file, i) &&
         WriteXmlLineElement(document, file, "<備註><段落><文字>", "</文字></段落></備註>", "備註",
                             i);
}

}  // namespace

bool WriteXmlBookCatalogue(QELFileData& document, BaseFileIO& file) {
  if (!file.WriteLine("<書本式分類目錄>") ||
      !WriteXmlLineElement(document, file, "<全銜>", "</全銜>", "發文機關", 0) ||
      !WriteXmlLineElement(document, file, "<類>", "</類>", "類", 0) ||
      !WriteXmlLineElement(document, file, "<綱>", "</綱>", "綱", 0) ||
      !WriteXmlLineElement(document, file, "<目>", "</目>", "目", 0)) {
    return false;
  }
  LinkTextStream* number = XmlField(document, "檔號");
  for (int i = 0; WriteFieldLine(document, file, number, i, false); ++i) {
    if (!WriteRow(document, file, number, i)) return false;
  }
  return file.WriteLine("</書本式分類目錄>");
}
