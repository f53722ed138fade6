// The outside send program replaced by a script that keeps what it was given, for the tests
// of the upload to the send program (with and without the managers' windows).
#pragma once

#include <string>

#include "testsupport/StandInProgram.h"

namespace sendtest {

/// Writes a stand-in send program at `program` that keeps, in the folder `keep` (made when
/// missing): its words, one a line, in "args"; with `namedFiles`, a copy of each file that
/// its list (its second word) names; and last a copy of the list as "list", renamed into
/// place whole, so that a test that sees "list" finds the rest there too.
inline bool WriteSendProgramStandIn(const std::string& program, const std::string& keep,
                                    bool namedFiles = false) {
  using platform::test::ShellWord;
  const std::string copies = namedFiles ? "tr -d '\\r' < \"$2\" | sed -n '2~2p' | "
                                          "while read -r f; do cp \"$f\" \"$keep\"/; done\n"
                                        : "";
  return platform::test::WriteStandIn(
      program, "keep=" + ShellWord(keep) +
                   "\nmkdir -p \"$keep\"\nprintf '%s\\n' \"$@\" > \"$keep/args\"\n" + copies +
                   "cp \"$2\" \"$keep/list.tmp\" && mv \"$keep/list.tmp\" \"$keep/list\"\n");
}

}  // namespace sendtest
