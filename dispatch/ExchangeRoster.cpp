/*
 * Makes roster entries from a recipient's code or a unit record, and turns entries into XML lines
 * or printed lines. The kind set when an entry is made decides which elements and codes are shown
 * later. RosterText puts the entry lines between the XML header and the closing tag, and
 * WriteRosterXml hands that text over in one piece.
 */
#include "dispatch/ExchangeRoster.h"

#include "base/Big5View.h"
#include "base/PathName.h"
#include "base/ReplaceFileContents.h"
#include "dispatch/CostomObj.h"
#include "exchange/XmlText.h"

namespace {

// A code longer than this is an agency code followed by a unit code.
constexpr std::size_t kAgencyCodeWidth = 10;

// Only the text is escaped; the tag is written as given and must be a valid element name.
std::string Element(const char* tag, const std::string& text) {
  return std::string("<") + tag + ">" + EscapeXmlText(text) + "</" + tag + ">";
}

// ASCII letters and digits as their full-width Big5 forms; anything else as it stands.
std::string FullWidth(const std::string& code) {
  // Each table is indexed by two bytes per character, so these literals must be in Big5 when the
  // program runs. For 'C' the offset is 2 * 2, which takes bytes 4 and 5 of kUpper.
  static const char kDigits[] = "０１２３４５６７８９";
  static const char kUpper[] = "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ";
  static const char kLower[] = "ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ";
  std::string out;
  for (const char c : code) {
    if (c >= '0' && c <= '9') {
      out.append(kDigits + 2 * (c - '0'), 2);
    } else if (c >= 'A' && c <= 'Z') {
      out.append(kUpper + 2 * (c - 'A'), 2);
    } else if (c >= 'a' && c <= 'z') {
      out.append(kLower + 2 * (c - 'a'), 2);
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

RosterEntry RosterEntryOfCode(const std::string& name, const std::string& code) {
  RosterEntry entry;
  entry.name = name;
  // Exactly 10 bytes is still a plain agency code, and the entry keeps its default kind.
  if (code.size() <= kAgencyCodeWidth) {
    entry.agencyCode = code;
    return entry;
  }
  // A 16-byte ASCII code splits into 10 and 6 bytes. The cut respects character boundaries, so a
  // two-byte character across byte 10 goes whole to the unit code.
  const std::size_t split = Big5View(code).CutLength(kAgencyCodeWidth);
  entry.kind = RosterEntry::kUnit;
  entry.agencyCode = code.substr(0, split);
  entry.unitCode = code.substr(split);
  return entry;
}

RosterEntry RosterEntryOfUnit(const CostomObj& unit) {
  RosterEntry entry;
  // The kind is passed on unchanged, so CostomObj's numbers for person and unit must equal those
  // of RosterEntry.
  entry.kind = unit.kind == CostomObj::kPerson || unit.kind == CostomObj::kUnit
                   ? unit.kind
                   : RosterEntry::kAgency;
  entry.name = unit.thirdName;
  entry.agencyCode = unit.agencyCode;
  entry.unitCode = unit.unitCode;
  return entry;
}

std::string RosterLine(const RosterEntry& entry) {
  std::string line = "   ";
  switch (entry.kind) {
    case RosterEntry::kPerson:
      line += Element("姓名", entry.name) + Element("機關代碼", entry.agencyCode);
      if (!entry.unitCode.empty()) line += Element("單位代碼", entry.unitCode);
      return line;
    case RosterEntry::kUnit:
      // A unit writes its unit code element even when the code is empty, whereas a person leaves
      // it out.
      return line + Element("單位名", entry.name) + Element("機關代碼", entry.agencyCode) +
             Element("單位代碼", entry.unitCode);
    default:
      return line + Element("全銜", entry.name) + Element("機關代碼", entry.agencyCode);
  }
}

std::string RosterPrintLine(const RosterEntry& entry) {
  std::string line = entry.name + "〔" + FullWidth(entry.agencyCode) + "〕";
  // This condition follows RosterLine's choice of when a unit code appears, so change the two
  // together.
  const bool unitCode = entry.kind == RosterEntry::kUnit ||
                        (entry.kind == RosterEntry::kPerson && !entry.unitCode.empty());
  if (unitCode) line += "（" + FullWidth(entry.unitCode) + "）";
  return line;
}

std::string RosterText(const std::string& fileName, const std::vector<RosterEntry>& entries,
                       const char* dtdName) {
  std::string text = "<?xml version=\"1.0\" encoding=\"BIG5\"?>\r\n";
  text += XmlDatedComment(fileName) + "\r\n";
  text += std::string("<!DOCTYPE 交換表單  SYSTEM \"") + dtdName + "\">\r\n";
  text += "<交換表單>\r\n";
  for (const RosterEntry& entry : entries) text += RosterLine(entry) + "\r\n";
  text += "</交換表單>\r\n";
  return text;
}

bool WriteRosterXml(const char* path, const std::vector<RosterEntry>& entries,
                    const char* dtdName) {
  // The dated comment inside the file gets the file name alone, without its directory.
  return ReplaceFileContents(path, RosterText(PathFileName(path), entries, dtdName));
}
