// The request items that outside systems give the programs: "KEY=value" pairs, first from
// the command-line arguments, then from the lines of a parameter file. The programs differ
// only in how long an item may be.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Big5CommandLine;
}

/// The longest argument and the longest line, in bytes; longer ones are cut on a character
/// boundary.
struct RequestWidths {
  int argumentBytes;
  int lineBytes;
};
/// The document program.
inline constexpr RequestWidths kDocumentRequestWidths{80, 256};
/// The preview program and the batch converter.
inline constexpr RequestWidths kViewerRequestWidths{79, 255};

/// Where an item came from: an argument is visible to every user of the machine in the list
/// of processes, a line of the parameter file is not.
enum class RequestItemSource { kArgument, kFileLine };

/// One item, in the order read: a key met again comes again, so the last value wins.
using RequestItemHandler =
    std::function<void(const std::string& key, const std::string& value, RequestItemSource source)>;

/// Told of an item that was cut to its width (after the item itself was handed on): the
/// value read is not the value written.
using RequestCutHandler = std::function<void(const std::string& key, RequestItemSource source)>;

/// Splits an item: leading blanks skipped; the key runs to the first blank, '=' or the end
/// and is upper-cased (ASCII letters only); the blanks and '=' after it are skipped; the rest,
/// with any blanks at its end, is the value.
void SplitRequestItem(std::string_view item, std::string& key, std::string& value);

/// Hands every item to `handler`: the arguments first, each with one leading '/' dropped,
/// then the lines of the parameter file (the rest of an over-long line is dropped, never read
/// as an item of its own). Returns the parameter file's absolute path when it could be
/// opened, else the empty text; a file that cannot be opened is no error (nothing is posted)
/// and the arguments alone make the request. `cut`, when set, hears of every item cut.
std::string ReadRequestItems(const char* parameterFile, int argc, const char* const* argv,
                             RequestWidths widths, const RequestItemHandler& handler,
                             const RequestCutHandler& cut = {});

/// The EXECUTE value of a "/F" command line's request as the program would read it (0 when no
/// item names it): its parameter file is word 2, its items follow from word `restFrom`. None
/// when the parameter file's own name has no Big5 form: that request cannot be read.
std::optional<std::int32_t> ReadRequestExecute(const platform::Big5CommandLine& line, int restFrom,
                                               RequestWidths widths);

// --- request numbers (RequestItems.cpp) ---
/// A numeric value: the usual decimal conversion (blanks, a sign, digits up to the first other
/// character; 0 without digits), held to the 32-bit range.
std::int32_t RequestNumber(const std::string& value);
/// Whether the value is written as a number: an optional sign and decimal digits, blanks
/// around them allowed, nothing else (RequestNumber reads any other text as some number).
bool IsRequestNumber(const std::string& value);
// --- end of request numbers ---
