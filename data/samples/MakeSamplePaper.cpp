// make_sample_paper LETTER.QRN: writes the paper of the sample letter (SamplePaperMaker.h).
#include <string>
#include <vector>

#include "base/Error.h"
#include "data/samples/SamplePaperMaker.h"
#include "platform/Environment.h"

// Expects one path and hands it to SaveSamplePaper. A wrong argument count prints the usage and
// exits with 2; a failed save prints the error text and exits with 1.
int main(int argc, char** argv) {
  const std::vector<std::string> args = platform::Big5Arguments(argc, argv);
  if (args.size() != 1) {
    platform::PrintError("usage: make_sample_paper LETTER.QRN\n");
    return 2;
  }
  if (!SaveSamplePaper(args[0].c_str())) {
    platform::PrintError((std::string("make_sample_paper: ") + GetErrorText() + "\n").c_str());
    return 1;
  }
  return 0;
}
