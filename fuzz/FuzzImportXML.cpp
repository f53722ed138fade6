// Feeds arbitrary bytes through the XML exchange-file import into a document made from a
// template, as the document program imports a received file: with the shipped field map and
// DTDs, into host fields that embed the mapped fields and flow through the cells of the
// sample letter's paper. Half of the inputs get the envelope of a letter or a form first, so
// that the element rules are reached and not only the refusal of an unknown DTD.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/Error.h"
#include "base/File.h"
#include "docfile/AdditionalDocList.h"
#include "docfile/DocCatalogue.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/ImportXML.h"
#include "fuzz/FuzzScratch.h"
#include "platform/FileSystem.h"

namespace {

constexpr const char* kTemplateFile = "letter.nod";
constexpr const char* kPaperTitle = "示範函用紙";

/// The template's fields, each named after a cell of the paper. A field holding a reference
/// becomes a host embedding the referenced field; 署名 embeds 發文機關, which has a cell of
/// its own, and 正本 embeds two fields.
constexpr const char* kTemplateFields[][2] = {
    {"公文文別", "函"},
    {"受文者", "[＠受文者＠]"},
    {"發文字號", "[＠發文字號＠]"},
    {"主旨", "主旨：[＠主旨＠]"},
    {"說明", "說明：\r\n[＠說明＠]"},
    {"正本", "[＠正本＠]；副本：[＠副本＠]"},
    {"署名", "[＠發文機關＠]首長"},
};

/// The template, written with the system's own save beside the scratch file and removed at
/// exit, before the scratch directory.
class TemplateFile {
 public:
  TemplateFile(const FuzzScratch& scratch, const std::string& paperPath)
      : path(scratch.directory + "/" + kTemplateFile) {
    QELFileData made;
    made.SetName("示範函範本");
    made.SetPaperPath(paperPath.c_str());
    if (scratch.directory.empty() || !made.GetMainPapers().AssignByName(kPaperTitle, "", ""))
      return;
    for (const auto& field : kTemplateFields)
      if (!made.GetMainFields().SetFieldText(field[0], field[1])) return;
    File out(path.c_str());
    if (!out.Open("c")) return;
    const bool written = made.Write(out, false, false, true);
    ready = out.Close() && written;
  }
  ~TemplateFile() { static_cast<void>(platform::DeleteFile(path)); }
  TemplateFile(const TemplateFile&) = delete;
  TemplateFile& operator=(const TemplateFile&) = delete;

  std::string path;
  bool ready = false;
};

/// A document made from the template, its host fields bound to the paper's cells; false when
/// the merge failed.
bool MakeFromTemplate(QELFileData& doc, const std::string& paperPath) {
  doc.SetSystemPath(ZV_FUZZ_DATA);
  doc.SetPaperPath(paperPath.c_str());
  if (!doc.AssignPapersAt(true, kTemplateFile, "", "")) return false;
  doc.RebindPapers();
  ClearError();
  // 主旨 is embedded in a host that flows through the paper's cell of that name.
  LinkTextStream* embedded = doc.GetMainFields().Find("主旨");
  LinkTextStream* host = embedded != nullptr && embedded->HasSourceName()
                             ? doc.GetMainFields().Find(embedded->GetSourceName())
                             : nullptr;
  return host != nullptr && host->IsBound();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool loaded = DocCatalogue::Load("", 0);
  static_cast<void>(loaded);
  // The template's directory first: the merge takes its file from there, the paper comes
  // from the samples.
  static FuzzScratch scratch("fuzzxml", ".di", "received.di");
  static const std::string paperPath = scratch.directory + ";" + ZV_FUZZ_DATA "/samples";
  static const TemplateFile templateFile(scratch, paperPath);
  // The merge goes through the disk and makes unique names: it is done once, and its fields
  // are kept; each input gets a copy of them on the merged document's papers, whose cells
  // bear the hosts' names. The import changes nothing of a document but its fields and
  // attachments.
  static QELFileData doc;
  static QELFileData kept;
  static const bool merged = templateFile.ready && MakeFromTemplate(doc, paperPath) &&
                             kept.CopyContent(doc, doc.GetFontData());
  // Without the template every input would meet an empty document and pass unnoticed.
  if (!merged) {
    std::fprintf(stderr, "the template document could not be made\n");
    std::abort();
  }
  std::string bytes;
  // A letter, or one of the forms, whose readers keep rows and columns.
  static const char* const kEnvelopes[] = {
      "<!DOCTYPE 函 SYSTEM \"91_2.dtd\">",
      "<!DOCTYPE 會銜公文會辦單 SYSTEM \"91_7.dtd\">",
      "<!DOCTYPE 檔案目次表 SYSTEM \"A.dtd\">",
      "<!DOCTYPE 交換表單 SYSTEM \"91_Roster.dtd\">",
  };
  if (size > 0 && (data[0] & 1) != 0) {
    bytes = std::string("<?xml version=\"1.0\" encoding=\"BIG5\"?>\r\n") +
            kEnvelopes[(data[0] >> 1) & 3] + "\r\n";
  }
  bytes.append(reinterpret_cast<const char*>(data), size);
  if (!scratch.Fill(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())) return 0;
  doc.GetAttachments().DeleteAll();
  if (!doc.CopyContent(kept, doc.GetFontData())) return 0;
  doc.RebindPapers();
  ClearError();
  static_cast<void>(ImportXML(doc, scratch.path.c_str()));
  static_cast<void>(ApplyParenBlockMarks(doc));
  ClearError();
  return 0;
}
