// The file: URI of a path, for the desktop's lists and for programs that take a location
// as a URI rather than as a path.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// "file://" and `nativePath` with every byte outside the unreserved characters and '/'
/// percent-encoded: "/tmp/a b#1" gives "file:///tmp/a%20b%231". The path is the machine's
/// own form, as NativePath gives it (UTF-8, '/' separators), not a Big5 path; it must be
/// absolute, since what follows "file://" up to the first '/' is a host name. A blank, '%',
/// '#' or '?' in a folder's name would otherwise end the path or be read as an escape, a
/// fragment or a query by whoever reads the URI. The URI is ASCII, the same text in Big5
/// and in UTF-8.
[[nodiscard]] std::string FileUri(std::string_view nativePath);

}  // namespace platform
