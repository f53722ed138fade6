// The printing system's catalogue on libcups: the destinations, their media (with sizes and
// margins), their media sources, resolution and copies, and job submission.
#include "platform/print/CupsCatalogue_p.h"

#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <utility>

#include "platform/Big5.h"
#include "platform/print/CupsLibrary_p.h"

namespace platform {
namespace {

// The library; only called once Loaded() said it is there.
const CupsLibrary& Lib() { return *LoadCups(); }

// Lib() dereferences the same pointer without a check, so this has to have returned true before
// anything below uses the library.
bool Loaded() { return LoadCups() != nullptr; }

// The destinations of the server, freed when done.
class Dests {
 public:
  // The library allocates the array and hands over its address. Address and count are kept
  // together because freeing needs both, and copying is barred because two owners would free the
  // array twice.
  Dests() { count_ = Lib().cupsGetDests2(CUPS_HTTP_DEFAULT, &dests_); }
  ~Dests() { Lib().cupsFreeDests(count_, dests_); }
  Dests(const Dests&) = delete;
  Dests& operator=(const Dests&) = delete;
  // The array belongs to this object: whatever a caller needs from it must be copied while the
  // object lives.
  std::pair<cups_dest_t*, int> All() const { return {dests_, count_}; }

 private:
  cups_dest_t* dests_ = nullptr;
  int count_ = 0;
};

// One named destination and what the server tells of it.
class DestInfo {
 public:
  // A name the server does not know gives no destination, and then nothing more is asked. `info_`
  // is therefore set only when `dest_` is, which is why Valid() looks at `info_` alone.
  explicit DestInfo(const std::string& name)
      : dest_(Lib().cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), nullptr)) {
    if (dest_ != nullptr) info_ = Lib().cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest_);
  }
  ~DestInfo() {
    if (info_ != nullptr) Lib().cupsFreeDestInfo(info_);
    if (dest_ != nullptr) Lib().cupsFreeDests(1, dest_);
  }
  DestInfo(const DestInfo&) = delete;
  DestInfo& operator=(const DestInfo&) = delete;
  bool Valid() const { return info_ != nullptr; }
  cups_dest_t* Dest() const { return dest_; }
  cups_dinfo_t* Info() const { return info_; }

 private:
  cups_dest_t* dest_ = nullptr;
  cups_dinfo_t* info_ = nullptr;
};

// Windows' code for a size given in hundredths of a millimetre; 256 when it has none.
int WindowsPaperCode(int width, int length) {
  // The match is fuzzy, so sizes that are off by a rounding error still find their standard paper.
  // 21000 by 29700 becomes 210 by 297 mm, which is A4 and code 9.
  const QPageSize size(QSizeF(width / 100.0, length / 100.0), QPageSize::Millimeter, QString(),
                       QPageSize::FuzzyMatch);
  if (size.id() == QPageSize::Custom) return 256;
  const int code = size.windowsId();
  return code > 0 ? code : 256;
}

// Windows' code for a media source of the printing system; trays Windows has no code for
// get user codes after 256 in the order they are listed.
int WindowsBinCode(std::string_view source, int index) {
  static constexpr std::array<std::pair<std::string_view, int>, 10> kCodes{{{"top", 1},
                                                                            {"main", 1},
                                                                            {"bottom", 2},
                                                                            {"middle", 3},
                                                                            {"manual", 4},
                                                                            {"by-pass-tray", 4},
                                                                            {"envelope", 5},
                                                                            {"auto", 7},
                                                                            {"large-capacity", 11},
                                                                            {"main-roll", 8}}};
  for (const auto& [name, code] : kCodes)
    if (name == source) return code;
  // The index counts all listed sources, including those with a code of their own, so the codes
  // stay distinct: an unknown tray in third place gets 259. The code changes when the printer
  // lists its trays in another order.
  return 257 + index;
}

// A name to show for a keyword that the printing system gives no text for: "tray-1" is
// shown as "Tray 1".
std::string Readable(std::string_view keyword) {
  std::string text(keyword);
  for (char& c : text)
    if (c == '-' || c == '_') c = ' ';
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

// Converts a length to whole dots, with 2540 hundredths of a millimetre to the inch. The product
// is formed in 64 bits because an int could overflow, and the fraction is dropped: 423 at 600 dpi
// is 99.9 and gives 99.
int Dots(int hundredthsMm, int dpi) {
  return static_cast<int>(static_cast<long long>(hundredthsMm) * dpi / 2540);
}

// When the printer names no default resolution, or one that is not positive, the values already in
// `caps` stay. Both directions are set or neither.
void ReadResolution(const DestInfo& dest, PrinterCaps& caps) {
  ipp_attribute_t* attr =
      Lib().cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest.Dest(), dest.Info(), "printer-resolution");
  if (attr == nullptr || Lib().ippGetValueTag(attr) != IPP_TAG_RESOLUTION) return;
  ipp_res_t units = IPP_RES_PER_INCH;
  int y = 0;
  int x = Lib().ippGetResolution(attr, 0, &y, &units);
  if (units == IPP_RES_PER_CM) {
    // Dots per centimetre become dots per inch in whole numbers, rounded down: 236 gives 599.
    x = x * 254 / 100;
    y = y * 254 / 100;
  }
  if (x > 0 && y > 0) caps.dpiX = x, caps.dpiY = y;
}

// The printer may give a range, whose upper end counts, or a single number; anything else means
// one copy. The clamp keeps the result at least 1 and within a signed 16-bit number.
void ReadCopies(const DestInfo& dest, PrinterCaps& caps) {
  ipp_attribute_t* attr =
      Lib().cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest.Dest(), dest.Info(), "copies");
  int upper = 1;
  if (attr != nullptr && Lib().ippGetValueTag(attr) == IPP_TAG_RANGE)
    Lib().ippGetRange(attr, 0, &upper);
  else if (attr != nullptr && Lib().ippGetValueTag(attr) == IPP_TAG_INTEGER)
    upper = Lib().ippGetInteger(attr, 0);
  caps.maxCopies = std::clamp(upper, 1, 32767);
}

// Needs the resolution in `caps`, since the margins are turned into dots with it. The size comes
// from the standard where there is one, but the margins are always the printer's own. A medium
// that cannot be read is skipped.
void ReadPapers(const DestInfo& dest, PrinterCaps& caps) {
  const int count = Lib().cupsGetDestMediaCount(CUPS_HTTP_DEFAULT, dest.Dest(), dest.Info(), 0);
  for (int i = 0; i < count; ++i) {
    cups_size_t size{};
    if (!Lib().cupsGetDestMediaByIndex(CUPS_HTTP_DEFAULT, dest.Dest(), dest.Info(), i, 0, &size))
      continue;
    // A size of the standard names its exact dimensions and the name it is known by.
    const pwg_media_t* standard = Lib().pwgMediaForPWG(size.media);
    const int width = standard != nullptr ? standard->width : size.width;
    const int length = standard != nullptr ? standard->length : size.length;
    const char* label =
        Lib().cupsLocalizeDestMedia(CUPS_HTTP_DEFAULT, dest.Dest(), dest.Info(), 0, &size);
    std::string name = label != nullptr ? label : size.media;
    // A label that merely repeats the keyword is no name to show, so the standard's short name
    // replaces it where there is one: "A4" for "iso_a4_210x297mm".
    if (name == size.media && standard != nullptr && standard->ppd != nullptr) name = standard->ppd;
    PrinterPaper paper;
    paper.name = Utf8ToBig5(name);
    paper.code = WindowsPaperCode(width, length);
    // Hundredths of a millimetre become tenths: 21000 is stored as 2100.
    paper.width = width / 10;
    paper.height = length / 10;
    paper.left = Dots(size.left, caps.dpiX);
    paper.right = Dots(size.right, caps.dpiX);
    paper.top = Dots(size.top, caps.dpiY);
    paper.bottom = Dots(size.bottom, caps.dpiY);
    paper.media = size.media;
    caps.papers.push_back(std::move(paper));
  }
}

void ReadBins(const DestInfo& dest, PrinterCaps& caps) {
  ipp_attribute_t* attr =
      Lib().cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest.Dest(), dest.Info(), "media-source");
  const int count = attr != nullptr ? Lib().ippGetCount(attr) : 0;
  for (int i = 0; i < count; ++i) {
    const char* source = Lib().ippGetString(attr, i, nullptr);
    if (source == nullptr) continue;
    const char* label = Lib().cupsLocalizeDestValue(CUPS_HTTP_DEFAULT, dest.Dest(), dest.Info(),
                                                    "media-source", source);
    PrinterBin bin;
    // A label equal to the keyword counts as no translation, and the keyword is then made readable
    // instead. The keyword itself is kept unchanged in `source`.
    const bool localised = label != nullptr && std::strcmp(label, source) != 0;
    bin.name = Utf8ToBig5(localised ? std::string(label) : Readable(source));
    bin.code = WindowsBinCode(source, i);
    bin.source = source;
    caps.bins.push_back(std::move(bin));
  }
}

}  // namespace

// The server and its connection are those of the environment when the catalogue is first
// asked: making the catalogue loads nothing.
CupsCatalogue::CupsCatalogue() = default;

// Each public call starts here. Passing null makes the library take its server from the
// environment again, once for each catalogue. While the library cannot be loaded the flag stays
// unset, so a later call tries again.
bool CupsCatalogue::Ready() {
  if (!Loaded()) return false;
  if (!serverSet) Lib().cupsSetServer(nullptr);
  serverSet = true;
  return true;
}

std::vector<std::string> CupsCatalogue::Queues() {
  if (!Ready()) return {};
  const Dests dests;
  std::vector<std::string> names;
  const auto [all, count] = dests.All();
  // Entries with an instance are saved sets of options for a queue that is listed anyway; taking
  // them would show the same printer twice.
  for (int i = 0; i < count; ++i)
    if (all[i].instance == nullptr) names.push_back(Utf8ToBig5(all[i].name));
  return names;
}

std::string CupsCatalogue::DefaultQueue() {
  if (!Ready()) return {};
  const Dests dests;
  const auto [all, count] = dests.All();
  // Without a name the library picks the default entry. The result points into the array held by
  // `dests`, so its name is converted before that is freed on return.
  const cups_dest_t* dest = Lib().cupsGetDest(nullptr, nullptr, count, all);
  return dest != nullptr ? Utf8ToBig5(dest->name) : std::string();
}

bool CupsCatalogue::Capabilities(std::string_view queue, PrinterCaps& caps) {
  if (!Ready()) return false;
  const DestInfo dest(Big5ToUtf8(queue));
  if (!dest.Valid()) return false;
  // Cleared only once the destination is known, so a failed call leaves the caller's values alone.
  // The resolution must be read before the papers, whose margins depend on it.
  caps = PrinterCaps{};
  ReadResolution(dest, caps);
  ReadCopies(dest, caps);
  ReadPapers(dest, caps);
  ReadBins(dest, caps);
  return true;
}

bool CupsCatalogue::Submit(std::string_view queue, const std::string& nativePath,
                           std::string_view big5Title, const std::vector<PrintOption>& options) {
  if (!Ready()) return false;
  // The file is opened before a job exists, so an unreadable path leaves nothing to cancel on the
  // server.
  std::ifstream in(nativePath, std::ios::binary);
  if (!in) return false;
  cups_option_t* list = nullptr;
  int count = 0;
  // Each call may move the list and returns its new length, so both are carried on to the next.
  // The list is freed right after the job is created, whether or not that succeeded.
  for (const auto& option : options)
    count = Lib().cupsAddOption(option.name.c_str(), option.value.c_str(), count, &list);
  const std::string name = Big5ToUtf8(queue);
  const std::string title = Big5ToUtf8(big5Title);
  // The document goes as PDF under the job's title, not under the temporary file's name.
  const int job = Lib().cupsCreateJob(CUPS_HTTP_DEFAULT, name.c_str(), title.c_str(), count, list);
  Lib().cupsFreeOptions(count, list);
  if (job <= 0) return false;
  if (Lib().cupsStartDocument(CUPS_HTTP_DEFAULT, name.c_str(), job, title.c_str(), CUPS_FORMAT_PDF,
                              1) != HTTP_STATUS_CONTINUE) {
    Lib().cupsCancelJob2(CUPS_HTTP_DEFAULT, name.c_str(), job, 0);
    return false;
  }
  std::array<char, 65536> buffer{};
  bool written = true;
  // The last read usually comes up short and ends the loop, but its bytes are still sent: 70000
  // bytes go as 65536 and 4464. When the length is an exact multiple of the buffer, the final read
  // gets nothing and nothing is sent.
  while (written && in) {
    in.read(buffer.data(), buffer.size());
    const auto got = static_cast<std::size_t>(in.gcount());
    written = got == 0 || Lib().cupsWriteRequestData(CUPS_HTTP_DEFAULT, buffer.data(), got) ==
                              HTTP_STATUS_CONTINUE;
  }
  // Called even after a failed write, so that the open request is ended before the job is
  // cancelled. Reaching the end of the file is normal, so only bad() counts as a read error;
  // cancelling keeps a partial document from being printed.
  const bool finished = Lib().cupsFinishDocument(CUPS_HTTP_DEFAULT, name.c_str()) == IPP_STATUS_OK;
  if (!written || !finished || in.bad()) {
    Lib().cupsCancelJob2(CUPS_HTTP_DEFAULT, name.c_str(), job, 0);
    return false;
  }
  return true;
}

}  // namespace platform
