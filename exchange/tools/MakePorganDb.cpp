// Builds the shipped organisation-code database: make_porgan_db <porgan.doc> <directory>
// writes porgan.db and porgan.idx into the directory.
#include <cstdio>

#include "base/Error.h"
#include "exchange/LtdIDDatabase.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_porgan_db SOURCE DIRECTORY\n");
    return 2;
  }
  LtdIDDatabase database(argv[2]);
  if (!database.Build(argv[1], nullptr, nullptr) || !database.IsValid()) {
    std::fprintf(stderr, "make_porgan_db: cannot build the database from %s\n", argv[1]);
    return 1;
  }
  return 0;
}
