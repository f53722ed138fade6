// What the checks of exported HTML pages share: the table grid a reader of the markup (or a
// browser's rebuilt document) finds in a page, and the headless browser's command.
#pragma once

#include <cctype>
#include <regex>
#include <string>
#include <vector>

#include "testsupport/PosixSupport.h"

namespace exchange_test {

// The tables, rows and cells of a page, as "table[tr[td(columns,rows)[...]]]": how a
// reader of the markup nests them.
inline std::string GridOf(const std::string& html) {
  static const std::regex tag(R"re(<(/?)(table|tr|td)\b([^>]*)>)re", std::regex::icase);
  static const std::regex span(R"re(colspan="?(\d+)"?[^>]*rowspan="?(\d+))re", std::regex::icase);
  std::string grid;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), tag); it != std::sregex_iterator();
       ++it) {
    const std::smatch& m = *it;
    if (m[1].length() > 0) {
      grid += "]";
      continue;
    }
    std::string name = m[2].str();
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    grid += name;
    std::smatch spans;
    const std::string attributes = m[3].str();
    if (name == "td" && std::regex_search(attributes, spans, span)) {
      grid += "(" + spans[1].str() + "," + spans[2].str() + ")";
    }
    grid += "[";
  }
  return grid;
}

// The browser with a profile of its own in the test's directory, and the page loaded.
inline std::vector<std::string> Browser(const std::string& profile) {
  std::vector<std::string> args = {"/usr/bin/chromium", "--headless", "--disable-gpu",
                                   "--user-data-dir=" + profile};
  if (platform::test::RunningAsRoot()) args.push_back("--no-sandbox");
  return args;
}

}  // namespace exchange_test
