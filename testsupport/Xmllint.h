// xmllint, the outside validator that tests hold our XML files to, run on a file in any
// folder. Given a plain file name, xmllint takes it as the document's base URI without
// escaping it, so a blank (or '%', '#', '?') in a folder's name breaks the look-up of a DTD
// named relative to the file ("failed to load external entity", "no DTD found"); and it
// splits the folders of --path at blanks and colons. So it gets the file as a file URI and
// the DTD folder as a URI path, every byte outside the unreserved characters escaped.
#pragma once

#include <unistd.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/FileUri.h"
#include "testsupport/ToolRunner.h"

namespace platform::test {

/// The native path, made absolute against the current directory, with every byte but the
/// unreserved characters and '/' percent-encoded: "/tmp/a b:c" gives "/tmp/a%20b%3Ac".
inline std::string PercentEncodedPath(const std::string& nativePath) {
  std::string absolute = nativePath;
  if (absolute.empty() || absolute[0] != '/') {
    char here[4096];
    if (getcwd(here, sizeof here) != nullptr) absolute = std::string(here) + "/" + absolute;
  }
  constexpr std::string_view kScheme = "file://";
  return platform::FileUri(absolute).substr(kScheme.size());
}

/// Whether xmllint is there; a test skips its check, or passes over it, when not.
inline bool XmllintInstalled() { return OnPath("xmllint"); }

/// Runs xmllint with `options` ("--noout", "--valid", "--xpath" and its expression...) on the
/// file at the native path, never going to the network. A DTD or entity that is not beside
/// the file is looked for in `dtdDirectory` (a native path too) when one is given.
inline ToolRun RunXmllint(const std::vector<std::string>& options, const std::string& nativePath,
                          const std::string& dtdDirectory = "") {
  ToolRun absent;
  absent.err = "xmllint is not installed";
  const std::string program = FoundOnPath("xmllint");
  if (program.empty()) return absent;
  std::vector<std::string> args = {program, "--nonet"};
  args.insert(args.end(), options.begin(), options.end());
  if (!dtdDirectory.empty()) {
    args.push_back("--path");
    args.push_back(PercentEncodedPath(dtdDirectory));
  }
  args.push_back("file://" + PercentEncodedPath(nativePath));
  return RunToolCapturing(std::move(args));
}

}  // namespace platform::test
