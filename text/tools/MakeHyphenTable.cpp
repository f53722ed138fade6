// make_hyphen_table HYPHEN.TEX ZVHYPHEN.TAB: writes the packed hyphenation table made from the
// patterns of a TeX hyphenation file, reporting every pattern it had to leave out.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "text/tools/HyphenTableMaker.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_hyphen_table HYPHEN.TEX ZVHYPHEN.TAB\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "cannot read " << argv[1] << '\n';
    return 1;
  }
  std::ostringstream source;
  source << in.rdbuf();
  std::string table;
  std::vector<std::string> refused;
  const bool made = MakeHyphenTable(source.str(), table, refused);
  for (const std::string& why : refused) std::cerr << "refused " << why << '\n';
  if (!made) return 1;
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(table.data(), static_cast<std::streamsize>(table.size()));
  out.close();
  if (!out) {
    std::cerr << "cannot write " << argv[2] << '\n';
    return 1;
  }
  return refused.empty() ? 0 : 1;
}
