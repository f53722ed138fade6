// The desktop's viewer of web pages replaced, in a test's own desktop directories, by a script
// that writes its arguments down: what a program hands the desktop (help, an attachment) is
// read back from that record.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/FileUtil.h"
#include "platform/DesktopFileTypes.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/StandInProgram.h"
#include "testsupport/base/StreamTestSupport.h"

namespace platform::test {

class StandInViewer {
 public:
  /// The viewer's script and its record go into `directory`.
  explicit StandInViewer(const std::string& directory)
      : script_(directory + "/viewer.sh"), record_(directory + "/viewed.txt") {}

  /// Web pages open with the script: its desktop entry under `dataHome`, the default for
  /// text/html in `configHome`'s mimeapps.list, and the type of "*.html" (kept as a package
  /// too, should the program's own file types have the desktop's type list made again).
  void Register(const std::string& dataHome, const std::string& configHome) const {
    ASSERT_TRUE(::MakeDirectory((dataHome + "/applications").c_str()));
    ASSERT_TRUE(::MakeDirectory((dataHome + "/mime/packages").c_str()));
    ASSERT_TRUE(::MakeDirectory(configHome.c_str()));
    // Written aside and renamed into place, so that a reader never sees the record cut
    // short by a second viewer that started meanwhile.
    ASSERT_TRUE(WriteStandIn(script_, "record=" + ShellWord(record_) +
                                          "\nprintf '%s\\n' \"$@\" > \"$record.$$\" && "
                                          "mv -f \"$record.$$\" \"$record\"\n"));
    ASSERT_TRUE(WriteWholeFile(dataHome + "/applications/stand-in-viewer.desktop",
                               "[Desktop Entry]\nType=Application\nName=Stand-in\nExec=" +
                                   platform::DesktopExecValue(script_, {}) +
                                   "\nMimeType=text/html;\n"));
    ASSERT_TRUE(WriteWholeFile(configHome + "/mimeapps.list",
                               "[Default Applications]\ntext/html=stand-in-viewer.desktop;\n"));
    ASSERT_TRUE(WriteWholeFile(dataHome + "/mime/globs2", "50:text/html:*.html\n"));
    ASSERT_TRUE(WriteWholeFile(
        dataHome + "/mime/packages/stand-in-html.xml",
        "<?xml version=\"1.0\"?>\n<mime-info "
        "xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n<mime-type "
        "type=\"text/html\"><glob pattern=\"*.html\"/></mime-type>\n</mime-info>\n"));
  }

  /// What the viewer wrote down, one argument a line, once it has; "<nothing>" when it has
  /// not within `milliseconds` (the viewer is started and not waited for).
  std::string Arguments(int milliseconds) const {
    for (int waited = 0; waited < milliseconds; waited += 50) {
      if (NativeExists(record_)) {
        const std::string text = ReadWholeFile(record_);
        if (!text.empty() && text.back() == '\n') return text;
      }
      ::usleep(50 * 1000);  // the test's clock stands still: a real wait
    }
    return "<nothing>";
  }

 private:
  std::string script_;
  std::string record_;
};

}  // namespace platform::test
