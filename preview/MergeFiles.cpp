/*
 * Turns the text of a merge file into plain structures and, for award files, into the body
 * wording. MergeFileLines runs first, and the two readers walk its lines with one running index,
 * so a line's position alone decides its meaning. ReadListFile splits names and records with
 * SplitQuotedValues, while ReadAwardFile takes whole lines. ComposeAwardBody expects the persons
 * as ReadAwardFile filled them.
 */
#include "preview/MergeFiles.h"

#include <cstdlib>

#include "base/Big5View.h"
#include "base/ChineseNumber.h"

namespace qelview {
namespace {

constexpr char kValueSeparator[] = "\",";
constexpr std::size_t kListPapers = 3;
constexpr std::size_t kPersonLines = 9;
constexpr std::size_t kPluralPersonLines = 10;

// Header fields of the two award files, in the order of their lines.
constexpr const char* kProposalFields[] = {"機關地址",       "傳真",        "受文者",   "發文速別",
                                           "密等及解密條件", "發文日期",    "發文字號", "附件",
                                           "行文單位正本",   "行文單位副本"};
constexpr const char* kDecisionFields[] = {"受文者",   "速別", "密等及解密條件", "發文日期",
                                           "發文字號", "附件", "行文單位正本",   "行文單位副本"};

std::string Cut(const std::string& text, std::size_t bytes) {
  return text.size() <= bytes ? text : Big5Cut(text.c_str(), bytes);
}

}  // namespace

std::vector<std::string> MergeFileLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  // A line end at the very end of the text adds no empty last line, but empty lines in between are
  // kept because the readers count lines.
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(Cut(line, kMergeLineBytes));
    at = end + 1;
  }
  return lines;
}

std::string StripQuotes(std::string value) {
  if (!value.empty() && value.back() == '"') value.pop_back();
  if (!value.empty() && value.front() == '"') value.erase(0, 1);
  return value;
}

// The line `"a","b"` gives a and b, and a comma inside quotes, as in `"a,b"`, does not split. An
// empty line gives one empty value, and a separator at the end adds an empty last one.
std::vector<std::string> SplitQuotedValues(const std::string& line) {
  std::vector<std::string> values;
  std::size_t at = 0;
  while (true) {
    const std::size_t end = line.find(kValueSeparator, at);
    // The separator's quote closes the value before it.
    const std::size_t until = end == std::string::npos ? line.size() : end + 1;
    // The cut comes before the quotes are removed, so the opening quote counts towards the limit.
    values.push_back(StripQuotes(Cut(line.substr(at, until - at), kMergeValueBytes)));
    if (end == std::string::npos) return values;
    at = end + 2;
  }
}

bool ReadListFile(const std::vector<std::string>& lines, ListFile& out) {
  std::size_t at = 0;
  while (at < lines.size() && lines[at].empty()) ++at;
  for (std::size_t i = 0; i < kListPapers; ++i, ++at) {
    if (at >= lines.size()) return false;
    out.papers[i] = Cut(lines[at], kMergePaperLineBytes);
  }
  if (at >= lines.size()) return false;
  out.names.clear();
  for (const std::string& name : SplitQuotedValues(lines[at++])) {
    // The first empty name ends the names, so a separator at the end of the line adds no field.
    if (name.empty()) break;
    out.names.push_back(name);
  }
  out.records.clear();
  for (; at < lines.size(); ++at) {
    const std::string& line = lines[at];
    if (line.empty() || line[0] == ' ') continue;
    std::vector<std::string> values = SplitQuotedValues(line);
    // Makes each record exactly as long as the names, padding or dropping values, because
    // MergeListFile indexes it by name position.
    values.resize(out.names.size());
    out.records.push_back(std::move(values));
  }
  return true;
}

bool ReadAwardFile(const std::vector<std::string>& lines, bool proposal, AwardFile& out) {
  std::size_t at = 0;
  out.fields.clear();
  const auto header = [&](const char* field) {
    if (at >= lines.size()) return false;
    out.fields.emplace_back(field, lines[at++]);
    return true;
  };
  if (proposal) {
    for (const char* field : kProposalFields)
      if (!header(field)) return false;
  } else {
    for (const char* field : kDecisionFields)
      if (!header(field)) return false;
  }
  if (at >= lines.size()) return false;
  // A count below 1 builds no document: nobody would be named in it.
  const long count = std::strtol(lines[at++].c_str(), nullptr, 10);
  if (count < 1) return false;
  // One person takes 9 lines; two persons take 10 each, 20 in all.
  const std::size_t blockLines = count >= 2 ? kPluralPersonLines : kPersonLines;
  out.persons.clear();
  for (long k = 0; k < count; ++k) {
    // `at` never passes lines.size(), so the subtraction cannot wrap. Checking person by person
    // also lets a huge count fail as soon as the lines run out.
    if (lines.size() - at < blockLines) return false;
    AwardPerson person;
    for (std::size_t i = 0; i < blockLines; ++i) person.lines[i] = lines[at++];
    if (person.lines[0].empty()) return false;
    out.persons.push_back(std::move(person));
  }
  // Only one line is taken as the explanation; lines after it are ignored.
  out.explanation = at < lines.size() ? lines[at] : std::string();
  return true;
}

// One person gets items numbered 一 to 五 and a fixed fifth item; several get bracketed numbers and
// their own tenth line.
std::string ComposeAwardBody(const AwardFile& file, bool proposal) {
  const bool plural = file.persons.size() >= 2;
  std::string body;
  for (std::size_t k = 0; k < file.persons.size(); ++k) {
    const auto& line = file.persons[k].lines;
    if (k == 0) body += proposal ? "主旨：" : "主旨：核定";
    if (!plural || k >= 1) {
      if (plural) {
        char numeral[NumeralTextSize] = {};
        // The numeral counts from 1, so the second person (k = 1) is converted from "2".
        DigitsToChineseLower(std::to_string(k + 1).c_str(), numeral);
        body += std::string(numeral) + "、";
      }
      body += line[0] + "︵";
    } else {
      body += line[0] + "等" + (proposal ? "員擬獎懲如下：請  核示" : "員獎懲如下：") + "\r\n";
    }
    body += line[1] + "︶︵" + line[2] + "︶\r\n";
    body += std::string(plural ? "︵一︶現職：" : "一、現職：") + line[3] + "，" + line[4] + "，" +
            line[5] + "。\r\n";
    body += std::string(plural ? "︵二︶獎懲：" : "二、獎懲：") + line[6] + "\r\n";
    body += std::string(plural ? "︵三︶獎懲事由：" : "三、獎懲事由：") + line[7] + "\r\n";
    body += std::string(plural ? "︵四︶法令依據：" : "四、法令依據：") + line[8] + "\r\n";
    body += plural ? "︵五︶其他事項：" + line[9] : std::string("五、其他事項：依據或補充說明。");
    body += "\r\n";
  }
  if (!file.explanation.empty()) {
    body += "說明：" + file.explanation;
  } else if (!plural) {
    // Only a single person's body gets this standard explanation; with several, a missing one adds
    // nothing.
    body += "說明：依據或補充說明。";
  }
  return body;
}

}  // namespace qelview
