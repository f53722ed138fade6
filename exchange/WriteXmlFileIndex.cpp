// 檔案目次表: the index of the documents of a file, one row per document.
#include <string>

#include "base/BaseFileIO.h"
#include "docfile/QELFileData.h"
#include "exchange/XmlFieldSource.h"
#include "exchange/XmlFixedForms.h"
#include "exchange/XmlPartyWriters.h"
#include "exchange/XmlText.h"

namespace {

/// A number of line i; the empty form (with 年度) when the document lacks the field or the
/// number cannot be read and nothing of it was written.
bool WriteNumber(QELFileData& document, BaseFileIO& file, const char* name, int line, int type) {
  LinkTextStream* field = XmlField(document, name);
  const std::int32_t before = file.Tell();
  if (field != nullptr && WriteXmlNumberLine(document, file, field, line, type)) return true;
  if (file.Tell() != before) return true;
  const std::string empty = std::string("<") + name +
                            "><字></字><文號><年度></年度><流水號></流水號></文號></" + name + ">";
  return file.WriteLine(empty.c_str());
}

bool WriteCategory(QELFileData& document, BaseFileIO& file, int line) {
  std::string kind;
  GetFieldLineText(document, XmlField(document, "文別"), line, kind);
  return file.WriteLine(("<公文類別 代碼=\"" + EscapeXmlAttribute(kind) + "\"/>").c_str());
}

/// The sender when its line has words, else the recipient when the document has the field.
bool WriteParty(QELFileData& document, BaseFileIO& file, int line) {
  if (WriteFieldLine(document, file, XmlField(document, "來文者"), line, false)) {
    return WriteXmlLineElement(document, file, "<來文者><單位><單位名>",
                               "</單位名></單位></來文者>", "來文者", line);
  }
  if (XmlField(document, "受文者") == nullptr) return true;
  return WriteXmlLineElement(document, file, "<受文者><單位名>", "</單位名></受文者>", "受文者",
                             line);
}

/// Destroyed when the state's line has words, else kept for the years given.
bool WriteRetention(QELFileData& document, BaseFileIO& file, int line) {
  if (WriteFieldLine(document, file, XmlField(document, "銷燬狀態"), line, false)) {
    return file.WriteLine("<銷燬/>");
  }
  return WriteXmlLineElement(document, file, "<續存><年數>", "</年數></續存>", "續存", line);
}

bool WriteRow(QELFileData& document, BaseFileIO& file, int i) {
  return file.WriteLine("") &&
         WriteXmlLineElement(document, file, "<目次>", "</目次>", "目次", i) &&
         WriteNumber(document, file, "收文字號", i, kXmlReceiptNumber) &&
         WriteNumber(document, file, "來文字號", i, kXmlIncomingNumber) &&
         WriteNumber(document, file, "發文字號", i, kXmlIssueNumber) &&
         WriteCategory(document, file, i) && WriteParty(document, file, i) &&
         WriteXmlLineElement(document, file, "<主旨><文字>", "</文字></主旨>", "主旨", i) &&
         WriteXmlLineElement(document, file, "<附件數><件數>", "</件數></附件數>", "附件", i) &&
         WriteRetention(document, file, i);
}

}  // namespace

bool WriteXmlFileIndex(QELFileData& document, BaseFileIO& file) {
  if (!file.WriteLine("<檔案目次表>") ||
      !WriteXmlLineElement(document, file, "<全銜>", "</全銜>", "發文機關", 0)) {
    return false;
  }
  LinkTextStream* subject = XmlField(document, "主旨");
  for (int i = 0; WriteFieldLine(document, file, subject, i, false); ++i) {
    if (!WriteRow(document, file, i)) return false;
  }
  return file.WriteLine("</檔案目次表>");
}
