// One official document or new-document template (*.qel, *.nod): its header (name, owner,
// password, attributes, creation stamp, revisions, keywords, readers), the issuing agency, the
// fields bound to the papers, the two page-content layers, attachments, distribution lists,
// personnel-order records, exchange settings, the seal image and the field history; and a few
// working values of the view that edits it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/DateTime.h"
#include "base/KeyCode.h"
#include "base/LinkList.h"
#include "base/Object.h"
#include "base/PasswordDigest.h"
#include "base/StringList.h"
#include "content/DocDataList.h"
#include "docfile/AdditionalDocList.h"
#include "docfile/BakDateList.h"
#include "docfile/QELPaperList.h"
#include "docfile/QELTextStreamList.h"
#include "users/EncDataList.h"
#include "users/MachineryDataList.h"

class BaseFileIO;
class BaseTextStream;
class DocData;
class File;
class FontData;
class GDI;
class ImageData;
class LinkTextStream;
class QRNPaper;
class TableFrame;
struct FieldsWritten;

namespace platform {
class TWindow;
}

class QELFileData : public Object {
 public:
  /// Room of the 80-byte texts of the file (79 bytes and the terminator).
  static constexpr int kTextSize = 80;
  static constexpr int kOwnerSize = 10;
  static constexpr int kAgencyNameSize = 128;
  /// The agency code holds at most this many bytes.
  static constexpr int kAgencyCodeLength = 10;
  static constexpr int kSingleRecipientSize = 512;
  static constexpr int kAuxiliaryTextSize = 41;
  static constexpr int kAuxiliaryCodeSize = 11;
  /// The longest text of the main distribution list.
  static constexpr int kDistributionTextLength = 255;
  /// Bit 0 of the attributes: only the owner and the listed readers may open the document.
  static constexpr int kPrivate = 1;

  /// The five print settings of the document view and whether the paper is drawn under the
  /// text.
  struct PrintSettings {
    /// A print-run value of the view; the hand-over for transmission saves it as 0.
    std::int32_t printRun = 0;
    std::int32_t pageNumberStyle = 1;
    std::int32_t firstPageNumber = 1;
    std::int32_t fileNameMarkStyle = 0;
    std::int32_t copyClassStamp = 0;
    bool drawPaper = true;
  };

  /// How the document is exchanged: 處理方式 and the electronic exchange's details.
  struct ExchangeSettings {
    /// 1 paper, 2 fax, 3 electronic exchange.
    std::int32_t category = 1;
    /// 0 through an exchange centre, 1 point to point, 2 posting.
    std::int32_t exchangeClass = 0;
    /// Bit set of certification services; kEnvelopeEncryption is one of them.
    std::int32_t services = 29;
    /// The posting deadline of a posted document, at most 79 bytes.
    std::string deadline;
    /// Posting: 1 external board, 2 internal board, 3 by mail.
    std::int32_t board = 1;
    /// 1: a posting is also announced by mail.
    std::int32_t mailNotice = 0;
  };
  static constexpr std::int32_t kEnvelopeEncryption = 2;

  /// The viewer and the converter set this at start: their documents name the receiver field
  /// "受文機關", and their writer leaves the multi-address sources out.
  static void SetViewerProgram(bool on);
  static bool IsViewerProgram();
  /// The receiver field name a new document starts with.
  static const char* DefaultReceiverField();

  QELFileData();
  QELFileData(const QELFileData&) = delete;
  QELFileData& operator=(const QELFileData&) = delete;
  ~QELFileData() override;

  /// Empties the document: personnel records, distribution lists, fields, papers, layers,
  /// readers, keywords, revisions, attachments, the font table and the password; attributes
  /// 0. Names, agency, creation stamp, kind, settings, the receiver field name and the two
  /// multi-address lists stay.
  void Clear();
  /// Deletes the font table and forgets the embedded fonts.
  void ReleaseFontTable();
  /// Closes and deletes the private copy of the embedded template.
  void ReleaseEmbeddedTemplate();

  // --- header -----------------------------------------------------------------------------
  /// The name cut to 128 bytes and blank-padded to 128; the code cut to 10 bytes.
  void SetAgency(const char* agencyName, const char* agencyCode);
  /// The agency name, 128 bytes blank-padded once set (empty before).
  const char* GetAgencyName() const { return agencyName.c_str(); }
  const char* GetAgencyCode() const { return agencyCode.c_str(); }
  /// Each directory of the list made absolute.
  void SetSystemPath(const char* list);
  const char* GetSystemPath() const { return systemPath.c_str(); }
  /// The directories of the main papers (and of the template the document was made from).
  void SetPaperPath(const char* list) { mainPapers.SetPaperPath(list); }
  const char* GetPaperPath() const { return mainPapers.GetPaperPath(); }
  void SetName(const char* text);
  const char* GetName() const { return name.c_str(); }
  void SetDocumentPath(const char* path);
  const char* GetDocumentPath() const { return documentPath.c_str(); }
  /// The editing user: modifier texts and owner code; a document without creator texts
  /// takes the modifier's.
  void StampModifier(const char* unit, const char* userName, const char* userCode);
  const char* GetModifierUnit() const { return modifierUnit.c_str(); }
  const char* GetModifierName() const { return modifierName.c_str(); }
  void SetAttributes(int word) { attributes = word; }
  int GetAttributes() const { return attributes; }
  /// Keeps only the stored form of the clear text (base/PasswordDigest.h); null or empty
  /// removes the password. False, with the password as it was, when no salt can be had.
  [[nodiscard]] bool SetPassword(const char* clearText);
  bool HasPassword() const { return HasPasswordDigest(password); }
  /// The 20 stored bytes of the password.
  const unsigned char* GetPasswordField() const { return password; }
  const char* GetOwner() const { return owner.c_str(); }
  PackedDate GetCreationDate() const { return creationDate; }
  PackedTime GetCreationTime() const { return creationTime; }
  const char* GetCreator() const { return creatorUnit.c_str(); }
  const char* GetCreatorName() const { return creatorName.c_str(); }
  /// Empties the revisions; the creation stamp becomes now.
  void ResetRevisions();
  /// The last revision's stamp; now for a document without revisions.
  PackedDate GetLastRevisionDate();
  PackedTime GetLastRevisionTime();
  int GetDocumentVersion() const { return documentVersion; }
  int GetTemplateVersion() const { return templateVersion; }

  /// UpdateInfo records, oldest first.
  LinkList& GetRevisions() { return revisions; }
  StringList& GetKeywords() { return keywords; }
  StringList& GetReaders() { return readers; }
  /// Whether the name is byte-equal to a listed reader.
  bool IsReader(const char* readerName) const;
  AdditionalDocList& GetAttachments() { return attachments; }
  BakDateList& GetHistory() { return history; }
  EncDataList& GetEncDataList() { return encData; }
  MachineryDataList& GetMachineryDataList() { return machineryData; }
  StringList& GetMultiTargetFields() { return multiTargetFields; }
  StringList& GetMultiSources() { return multiSources; }
  /// The document layer of page content.
  DocDataList& GetGraphicLayer() { return documentLayer; }
  DocDataList& GetTemplateLayer() { return templateLayer; }
  QELTextStreamList& GetMainFields() { return mainFields; }
  QELPaperList& GetMainPapers() { return mainPapers; }
  QELTextStreamList& GetBackgroundFields() { return backgroundFields; }
  QELPaperList& GetBackgroundPapers() { return backgroundPapers; }

  void SetKind(int value) { kind = value; }
  int GetKind() const { return kind; }
  void SetFootnoteType(int footnote, int display);
  int GetFootnoteType() const { return footnoteType; }
  int GetDisplayType() const { return displayType; }
  void SetReceiverField(const char* text);
  const char* GetReceiverField() const { return receiverField.c_str(); }
  void SetPrintSettings(const PrintSettings& settings) { printSettings = settings; }
  const PrintSettings& GetPrintSettings() const { return printSettings; }
  /// The deadline is cut to 79 bytes on a character boundary.
  void SetExchangeSettings(const ExchangeSettings& settings);
  const ExchangeSettings& GetExchangeSettings() const { return exchange; }

  /// The copy and the extra list (each may be null) go into the copy distribution list; the
  /// main list only when `useMain`, each text cut to 255 bytes.
  [[nodiscard]] bool SetDistribution(bool useMain, StringList* mainList, StringList* copyList,
                                     StringList* extraList);
  /// Empties both out-lists, then copies the copy list, and the main list when in use.
  [[nodiscard]] bool GetDistribution(bool& useMain, StringList& mainList, StringList& copyList);
  bool UsesDistribution() const { return distribution; }

  // --- seal ---------------------------------------------------------------------------------
  void SetSealFlag(std::uint8_t flag) { sealFlag = flag; }
  std::uint8_t GetSealFlag() const { return sealFlag; }
  /// Keeps the flag and drops the current image; with a source, a copy of it becomes the
  /// image. False, with the flag cleared, when the copy cannot be made.
  [[nodiscard]] bool SetSealImage(bool flag, ImageData* source);
  ImageData* GetSealImage() const { return sealImage.get(); }
  bool HasSealImage() const { return hasSealImage; }
  /// The first and last page of the straddle seal; -1 for none.
  void SetSealImagePos(int first, int last);
  void GetSealImagePos(int& first, int& last) const;

  bool HasEncData() const { return hasEncData; }
  void SetHasEncData(bool on) { hasEncData = on; }
  bool HasMachineryData() const { return hasMachineryData; }
  void SetHasMachineryData(bool on) { hasMachineryData = on; }

  // --- working values of the view -----------------------------------------------------------
  /// The one recipient of per-recipient exchange output, at most 511 bytes; empty ends it.
  void SetSingleRecipient(const char* text);
  const char* GetSingleRecipient() const { return singleRecipient.c_str(); }
  void SetOpenMode(int mode) { openMode = mode; }
  int GetOpenMode() const { return openMode; }
  void SetSerial11Flag(std::uint8_t flag) { serial11Flag = flag; }
  std::uint8_t GetSerial11Flag() const { return serial11Flag; }
  void SetForceTemplateFields() { forceTemplateFields = true; }
  void ResetForceTemplateFields() { forceTemplateFields = false; }
  bool IsForceTemplateFields() const { return forceTemplateFields; }
  /// The next load stops after the papers, the embedded template and the attachments; the
  /// load clears it.
  void SetSkipTail() { skipTail = true; }
  bool IsSkipTail() const { return skipTail; }
  void SetExchangePrinted(bool on) { exchangePrinted = on; }
  bool IsExchangePrinted() const { return exchangePrinted; }
  void SetAttachmentNote(std::uint8_t option) { attachmentNote = option; }
  std::uint8_t GetAttachmentNote() const { return attachmentNote; }
  void SetBackgroundEdit(bool on) { backgroundEdit = on; }
  bool IsBackgroundEdit() const { return backgroundEdit; }
  void SetTemplate(bool on, const char* templateTitle);
  bool HasTemplate() const { return hasTemplate; }
  const char* GetTemplateName() const { return templateName.c_str(); }
  /// The private copy of the template the document embeds, null when none.
  File* GetEmbeddedTemplate() const { return embeddedTemplate.get(); }
  const char* GetEmbeddedTemplatePath() const { return embeddedTemplatePath.c_str(); }
  std::int32_t GetEmbeddedTemplateLength() const { return embeddedTemplateLength; }

  /// Number A and the texts (40 and 10 bytes; null stores an empty text).
  void SetAuxiliaryData(int number, const char* text, const char* code);
  void GetAuxiliaryData(int& number, std::string& text, std::string& code) const;
  void SetAuxiliaryNumber(int number) { auxiliaryNumberB = number; }
  int GetAuxiliaryNumber() const { return auxiliaryNumberB; }

  /// The document's own font table; documents keep none, so layout and drawing use the
  /// system's tables.
  FontData* GetFontData() const { return fontTable.get(); }
  /// A font table from the embedded fonts: no loader reads them, so there is none.
  FontData* BuildFontTable();
  /// Every page of the document layer finishes loading with the font table.
  void LayoutGraphics(FontData* fonts);

  // --- file (QELFileDataStream.cpp) ---
  /// "ZAVON" and a NUL, then the format word, at the start of every document file; the word
  /// comes again after the font tables as a check value.
  static constexpr std::uint32_t kFormatWord = 0x55102103;
  /// The version written, the newest read.
  static constexpr int kVersion = 1105;
  /// The oldest version read.
  static constexpr int kOldestVersion = 768;
  /// The header length of a document with no revisions, keywords, readers or target fields.
  static constexpr std::int32_t kBaseHeaderLength = 304;
  /// The newest paper record version read.
  static constexpr int kPaperVersion = 259;

  /// Records the modifier's revision, then writes the whole document at the stream's
  /// position. With embedTemplate a document made from a template carries the template's
  /// file (the copy it holds, else the file found by the template's title over the paper
  /// path); the attachment
  /// option goes to the attachment writer; without keepAttachments an empty attachment list
  /// is written. False when a block cannot be written or the template is not found.
  [[nodiscard]] bool Write(BaseFileIO& stream, bool embedTemplate, bool attachmentOption,
                           bool keepAttachments);
  /// Reads a document at the stream's position: only the header, or up to the fields, when
  /// asked. In template mode the title and version become the template's, the header and
  /// agency are skipped, the fields go to the template fields and the page content to the
  /// template layer, and the read ends after the papers. Errors: 11 a malformed header, 17
  /// bad body data, 18 a damaged format word, 30 a newer version; a failed read leaves the
  /// object partly filled.
  [[nodiscard]] bool Read(BaseFileIO& stream, bool fieldsOnly, bool headerOnly, bool templateMode);
  /// The fields of the template last read in template mode, bound to the main papers, for
  /// the merge to take.
  QELTextStreamList& GetTemplateFields() { return templateFields; }
  // --- end of file ---
  // --- load and save (QELFileDataFile.cpp) ---
  /// Room of the document path: 255 bytes and the terminator.
  static constexpr std::size_t kDocumentPathSize = 256;
  /// The longest password typed at the access check.
  static constexpr int kPasswordTyped = 20;
  /// Empties the document and reads it from the file, only up to the fields with
  /// `fieldsOnly`; the path becomes the document path. False, with the document empty and
  /// the error pending, when the file cannot be opened or read.
  [[nodiscard]] bool Load(const char* path, bool fieldsOnly);
  /// Empties the document and reads only the header of the file (name, access fields,
  /// revisions, keywords, readers, kind, footnote type, receiver and target fields); false
  /// when it cannot be opened or is no document.
  [[nodiscard]] bool ReadHeader(const char* path);
  /// Pulls the embedded fields, then writes the document (Write) over the file. Embedding
  /// fonts is refused for a document of at least one page. The file is replaced only after
  /// the whole document is written: on any failure the old file stays as it was.
  [[nodiscard]] bool Save(const char* path, bool embedTemplate, bool embedFonts,
                          bool attachmentOption, bool keepAttachments);
  /// Whether the user may open the loaded document: a private document only for its owner
  /// and its readers (a reader's open mode 0 becomes 3), a password asked of everyone else.
  /// `openMode` may be null. False with the reason pending.
  [[nodiscard]] bool CheckAccess(platform::TWindow* parent, const char* userCode,
                                 const char* userName, int* openMode);
  // --- end of load and save ---
  // --- template merge (QELFileDataTemplate.cpp) ---
  // A template's field holding references "[＠name＠]" becomes a host field: a main field
  // marked imported, named "@" and a unique name, whose words are generated and whose
  // references are marker words (code 260 with a FrameNameData) of the fields embedded in it.
  /// Merges the template file: its page content becomes the template layer, its papers the
  /// document's (loaded, each host flowing through the cells of its template field), its
  /// fields with references host fields, into which the embedded fields are pushed.
  /// "公文文別" and "公文性質" take the template's text when empty or when force-template-
  /// fields is set, which is cleared. Failures leave the pending error and what was merged.
  void MergeTemplate(const char* path);
  /// Drops the template merged so far (the hosts' texts pulled into their fields first),
  /// then gives the document the template of that title, found over the paper path (the
  /// copy it embeds when it holds one), or the three papers found by title. Without a
  /// template the embedded copy is released. A template not found posts "無法開啟用紙：%s".
  void AssignPapers(bool useTemplate, const char* name, const char* continuation, const char* last);
  /// The same with file names in the first directory of the paper path. With a template the
  /// merge's error is shown (ShowError); true when none was left. Without one, the papers'
  /// assignment's result.
  bool AssignPapersAt(bool useTemplate, const char* name, const char* continuation,
                      const char* last);
  // --- end of template merge ---
  // --- papers and pages (QELFileDataPages.cpp) ---
  // The "current" fields and papers are the background-edit ones while that mode is on.
  /// Loads the first, continuation and last papers and binds the main fields to them; true at
  /// once in background-edit mode. False with the reason pending.
  [[nodiscard]] bool LoadPapers(platform::TWindow* parent, const char* userCode,
                                const char* userName);
  /// Reloads those papers from their files, then LoadPapers.
  [[nodiscard]] bool ReloadPapers(platform::TWindow* parent, const char* userCode,
                                  const char* userName);
  /// Loads the papers of single pages and binds the main fields to each; true at once in
  /// background-edit mode.
  [[nodiscard]] bool LoadPagePapers(platform::TWindow* parent, const char* userCode,
                                    const char* userName);
  /// Reloads those papers from their files, then LoadPagePapers.
  [[nodiscard]] bool ReloadPagePapers(platform::TWindow* parent, const char* userCode,
                                      const char* userName);
  /// Unbinds the main fields and binds them again to every paper; the errors this raises
  /// are dropped unless one was pending before. Nothing in background-edit mode.
  void RebindPapers();
  /// With a template: true, its name as the first name and two empty names; else false and
  /// the names of the first, continuation and last papers.
  bool GetPaperNames(std::string& first, std::string& continuation, std::string& last);
  /// Removes the papers of single pages.
  void ClearPagePapers();
  /// The page gets a paper of its own, found by title over the paper directories; false for
  /// a page outside 1..32767 (error 10) or when it cannot be made (error 1).
  [[nodiscard]] bool AddPagePaper(int page, const char* paperName);
  /// The page and file name of the first (next) paper of a single page; false at the end.
  bool FirstPagePaperEntry(int& page, std::string& fileName);
  bool NextPagePaperEntry(int& page, std::string& fileName);
  QELTextStreamList& GetStreams() { return backgroundEdit ? backgroundFields : mainFields; }
  QELPaperList& GetPapers() { return backgroundEdit ? backgroundPapers : mainPapers; }
  /// The current paper of the page; null when the list has none for it.
  QRNPaper* GetPaperOfPage(int page);
  /// The field names framed on the page's paper, one by one; null at the end or without a
  /// paper.
  const char* GetFirstFieldOfPage(int page);
  const char* GetNextFieldOfPage(int page);
  /// The largest last page of the current fields (embedded ones aside); 0 while one of them
  /// is not laid out.
  int CountPages();
  /// The sheets of pages 1 to `pages`: each page's paper counts its sheets, a page without a
  /// paper one.
  int CountSheets(int pages);
  int CountAllSheets() { return CountSheets(CountPages()); }
  /// Lays out every current field again with the document's font table.
  void RelayoutFields();
  /// The document layer's page; null in background-edit mode.
  DocData* GetPageGraphics(int page);
  /// The same, made in page order when missing.
  DocData* GetOrAddPageGraphics(int page);
  /// The page moved by (dx, dy): its paper when `withPaper`, the template layer's page, the
  /// document layer's page, then the main fields (barcode fields as barcodes). In
  /// background-edit mode only the background-edit fields.
  void DrawPage(GDI& gdi, int page, bool withPaper, int dx, int dy);
  /// The images, graphic files and embedded objects of the page of both layers, template
  /// layer first.
  void DrawGraphicLayers(int page, GDI& gdi, int dx, int dy);
  /// The shapes and tables of the page of both layers, template layer first.
  void DrawGraphicLayersTop(int page, GDI& gdi, int dx, int dy);
  /// Every page but `keep` of both layers and both field lists drop the bitmaps they hold,
  /// writing them out first with `writeFirst`.
  void ReleasePageImages(int keep, bool writeFirst);
  /// Copies of the source's current fields and its document layer replace this document's
  /// main fields and document layer, which stay on this document's papers. On failure both
  /// are left empty.
  [[nodiscard]] bool CopyContent(QELFileData& source, FontData* fonts);
  /// The field an arrow key (kLeftKey, kUpKey, kRightKey, kDownKey) reaches from the cell
  /// that holds the word `index` of the field (its first cell when that word is not on the
  /// page): the first cell in that direction whose name without its number names another
  /// existing field. Null when there is none.
  const char* AdjacentField(const char* fieldName, int page, std::int32_t index, KeyCode direction);
  /// Appends the names of the main fields framed on the page that are not host fields,
  /// then of every embedded field not listed yet.
  [[nodiscard]] bool CollectPageFields(int page, StringList& names);
  /// The frame-list file of outside callers: FILENAME=, DOCNAME=, FRAMES= and a FRAMEn= line
  /// per field to fill (the empty fields of page 1, the fields its other fields reference
  /// by "[＠name＠]", the embedded fields). The file is replaced only when written whole.
  [[nodiscard]] bool WriteFrameListFile(const char* path, const char* documentPath);
  /// A page for the HTML export: a copy of its paper's content, and (appended to `words`,
  /// an owning list) copies of the page's words of every main field that is neither
  /// embedded nor a barcode. False beyond the last page or when out of memory.
  [[nodiscard]] bool CollectPageContent(int page, DocData& content, LinkList& words);
  // --- end of papers and pages ---

  // --- fields (QELFileDataFields.cpp) ---
  // The current fields are the background-edit fields in background-edit mode, else the main
  // fields. A field embedded in a host field shows its text inside the host, where the user
  // may edit it: every operation below that reads a field first pulls its text out of the
  // host, and every one that changes a field pushes it back afterwards, so that text typed
  // inside a host is never lost whoever the caller is.
  /// The longest text SetText takes, in bytes.
  static constexpr std::size_t kMaxSetText = 1023;
  /// Background-edit mode: the background-edit field of that name; else the main field.
  LinkTextStream* FindField(const char* name);
  /// Background-edit mode: as FindField (nothing is made); else the main field, made when
  /// missing.
  LinkTextStream* GetField(const char* name);
  /// The main field, made when missing, in either mode.
  LinkTextStream* GetMainField(const char* name);
  /// The field's text (GetText with the options), zero-terminated; its length. Empty and 0
  /// when there is no such field.
  std::int32_t GetFieldText(const char* name, char* out, std::int32_t size, bool crlf,
                            bool toHorizontal);
  /// The main field's text with LF line ends, at most size - 1 bytes.
  void GetFixedText(const char* name, char* out, std::int32_t size);
  /// The main field's text cut on a character boundary and blank-padded to exactly `size`
  /// bytes (no terminator).
  void GetPaddedText(const char* name, char* out, std::int32_t size);
  /// Appends the text, cut to kMaxSetText bytes on a character boundary and without its
  /// trailing blanks, to the main field (made when missing).
  [[nodiscard]] bool SetText(const char* name, const char* text);
  /// SetText into the emptied field.
  [[nodiscard]] bool ReplaceText(const char* name, const char* text);
  /// The field (GetField) holds only the text, in its default format; false when there is
  /// no such field to be had or the text cannot be inserted.
  [[nodiscard]] bool SetFieldText(const char* name, const char* text);
  /// SetFieldText only when the field is empty; true when it holds text.
  [[nodiscard]] bool FillEmptyField(const char* name, const char* text);
  /// The sum of the codes of the non-empty main fields that are not host fields.
  std::int32_t SumFieldCodes();
  /// The characters of the bound or embedded main fields that are not host fields.
  std::int32_t CountFieldCharacters();
  /// The characters of the current fields and of the texts of the document layer.
  std::int32_t CountWords();
  /// Lays out the current fields; outside background-edit mode the document layer finishes
  /// loading too.
  void Layout();
  /// Only the document layer's part of Layout, for writers that take the fields' words
  /// alone and nothing of where they were laid.
  void LayoutLayer();
  /// Whether a current field holds a multi-line block; the first one found is named in the
  /// warning box with the first character of the block.
  bool HasMultiLineLayout();

  // An embedded field has the host's name as its source name; the host is an imported main
  // field holding generated words and one marker word (code 260, FrameNameData) per embedded
  // field. The field's text stands in the host between the last generated word before its
  // marker and the marker. Nothing happens to fields of a document without a template.
  /// The text shown in the host becomes the field's text; always true.
  bool PullEmbeddedStream(LinkTextStream* field);
  /// The field's text replaces what the host shows of it; false when it cannot be inserted.
  [[nodiscard]] bool PushEmbeddedStream(LinkTextStream* field);
  bool PullEmbeddedField(const char* name);
  [[nodiscard]] bool PushEmbeddedField(const char* name);
  /// Every main field in list order; true when all succeed.
  bool PullEmbeddedFields();
  [[nodiscard]] bool PushEmbeddedFields();
  // --- end of fields ---

  // --- tagged text (QELFileDataText.cpp) ---
  // The document as text: sections of "＠" and a field name, optionally after a paper header
  // and followed by the attachment list. Writers pull the embedded fields first, readers push
  // them back afterwards; files written here replace their target only after a sound write.
  /// The tagged-text file; includeEmpty and tagOption go to the field writer.
  [[nodiscard]] bool ExportText(const char* path, bool includeEmpty, bool tagOption,
                                bool withPaperHeader);
  /// A tagged-text file, a Notes text file (first line without an at-sign) or, by the
  /// extension ".odm" in any case, an exchange-failure list. An attachment whose file is in
  /// no place looked at (its path, a relative one from the text file's folder; its name in
  /// that folder) is left out and makes the result false, error 33 naming the path tried;
  /// the rest is read all the same.
  [[nodiscard]] bool ImportText(const char* path, bool ignorePaperHeader);
  /// Whether ImportText reads the file as tagged text, the only form of it ExportText
  /// writes: neither an exchange-failure list nor Notes text. False when it cannot be read.
  static bool IsTaggedTextFile(const char* path);
  /// The paper header lines from "檔名型態：中文" on.
  [[nodiscard]] bool WritePaperHeader(BaseFileIO& stream);
  /// "用紙目錄：" and the paper directory list, then the paper header.
  [[nodiscard]] bool WritePaperListFile(const char* path);
  /// Applies the paper header of a tagged-text file; false, with the error posted, when the
  /// file cannot be opened (the papers stay as they were) or its header cannot be applied.
  bool LoadTextPaperHeader(const char* path);
  /// Reads the paper header lines from the stream's position and takes the template or the
  /// papers they name; false when the stream fails.
  [[nodiscard]] bool ApplyPaperHeader(BaseFileIO& stream);
  /// A plain text file into the fields: sections of plain text, or the whole text as 本文.
  [[nodiscard]] bool ImportTextFields(const char* path);
  /// The fields in the Notes text form; needs the system directory's Notes field map.
  /// `written`, when given, receives the fields written (so too of the two exports below).
  [[nodiscard]] bool ExportTextFields(const char* path, FieldsWritten* written = nullptr);
  /// The body text of the fields.
  [[nodiscard]] bool ExportPlainText(const char* path, FieldsWritten* written = nullptr);
  /// The exchange text form of the fields.
  [[nodiscard]] bool ExportTcaText(const char* path, FieldsWritten* written = nullptr);
  // --- end of tagged text ---

  // --- background edit (QELFileDataBackground.cpp) ---
  // In background-edit mode the fields shown on the papers or embedded in a host are edited
  // as one text, the field "＠幕後編輯" on the background-edit paper: each field's words
  // under a generated heading "[name]" and its line end, followed by a generated line end.
  /// Enters (true) or leaves (false) the mode; entering pulls the embedded fields first,
  /// leaving pushes them afterwards. Entering fails, with the mode off and the fields as
  /// they were, when the paper or the heading cannot be made. Leaving also gives the field
  /// before them the words typed outside the fields' places (after a field's closing line
  /// end or inside a heading), and the first field those typed before the first heading.
  bool ToggleBackgroundEdit(bool on);
  // The three conversions run over every current field and, outside background-edit mode,
  // over the texts of the tables and figures of the document layer; each is true when
  // anything changed.
  /// The character conversion of that kind (digits to Chinese numerals, half width, ...).
  bool ConvertTextAll(int kind);
  /// Punctuation toward the forms of each text's writing direction.
  bool ConvertPunctuationAll();
  /// Footnote symbols from one footnote-code convention to another.
  bool ConvertSpecialCodesAll(int from, int to);
  /// No selection is left in either field list or in the document layer.
  void ClearSelections();
  // --- end of background edit ---

  // --- official fields (QELFileDataOfficial.cpp) ---
  // The document number "發文字號" is an issue word, "字第", a number and "號". Dates and
  // times of the fixed-width exchange records are digits: yymmdd of the ROC year and hhmm.
  /// Room of the number record (ParseIssueNumber and ParseIssueNumberText).
  static constexpr int kIssueNumberSize = 40;
  /// The blank-padded start of the number record: ten digits and the suffix.
  static constexpr int kIssueNumberWidth = 11;
  /// Room of the issue word: 16 bytes and the terminator.
  static constexpr int kIssueWordSize = 17;
  /// Room of yymmdd and of hhmm with their terminators.
  static constexpr int kRocDateSize = 7;
  static constexpr int kTimeSize = 5;
  /// Chinese and full-width numerals become ASCII digits; with `fixVariant` a full-width
  /// letter O, typed for the numeral zero, counts as one.
  static void NormalizeNumberText(std::string& text, bool fixVariant);
  /// `out` (kIssueNumberSize bytes): zeroed, kIssueNumberWidth blanks, then the number
  /// between "字第" and "號" and a suffix: the single-byte character after the first "│", a
  /// blank when there is none. Only the blanks when the stream is null or has no "字第".
  static void ParseIssueNumber(BaseTextStream* stream, char* out);
  /// The same without the leading blanks.
  static void ParseIssueNumberText(BaseTextStream* stream, char* out);
  /// `out` (kIssueWordSize bytes): the text before "字第", numerals made ASCII when
  /// `convert`, cut to 16 bytes on a character boundary and padded with blanks. Null (out
  /// all blanks) when the text has no "字第".
  static const char* ParseIssueWord(BaseTextStream* stream, char* out, bool convert);
  /// yymmdd of a typed date: the ROC year modulo 100 (three-digit years keep the width),
  /// missing or negative parts 0. `out` needs kRocDateSize bytes.
  static void FormatRocDate(const char* dateText, char* out);
  /// hhmm of a typed time, missing parts 0. `out` needs kTimeSize bytes.
  static void FormatTime(const char* timeText, char* out);
  /// "中華民國" and the date of yymmdd in numerals; a non-digit counts as 0 and years 00 to
  /// 70 are 100 to 170.
  static std::string FormatRocDateText(const char* digits);
  /// "上午" or "下午" and the time of hhmm in numerals (a non-digit counts as 0).
  static std::string FormatTimeText(const char* digits);
  /// Where the pattern first stands in the text, character by character: the first
  /// character must be equal, ASCII letters of the others match in either case. False for
  /// an empty pattern.
  static bool FindSubstring(const char* text, const char* pattern, int& position);
  // The readers below pull the field out of its host first; the writers push it back.
  /// ParseIssueNumber of "發文字號" (null field: the blanks only).
  void GetIssueNumber(char* out);
  /// The same, cut after 10 bytes on a character boundary.
  void GetIssueNumber10(char* out);
  /// ParseIssueNumberText of "發文字號".
  void GetIssueNumberText(char* out);
  /// ParseIssueWord of "發文字號".
  const char* GetIssueWord(char* out, bool convert);
  /// "公文文別" holds only the catalogue's type name (the last type for an index out of
  /// range); false when the field cannot be written.
  [[nodiscard]] bool SetDocType(int index);
  /// "公文性質" holds only the catalogue's nature (entry 0 for an index out of range).
  [[nodiscard]] bool SetNature(int index);
  /// The catalogue index of "公文文別" (its first 39 bytes); the last index when absent.
  int GetDocType();
  /// The catalogue index of "公文性質"; 0 when absent.
  int GetNature();
  /// A catalogue field as a dialog shows it: the index of its text in the catalogue's list,
  /// or -1 when the list lacks it (GetDocType and GetNature answer an entry then that
  /// nobody chose), and the text itself.
  struct CatalogueValue {
    int index = -1;
    std::string text;
  };
  /// "公文文別" among the catalogue's types.
  CatalogueValue GetDocTypeValue();
  /// "公文性質" among the catalogue's natures.
  CatalogueValue GetNatureValue();
  /// The index of "公文文別" among the letter kinds; -1 when it is none.
  int GetLetterKind();
  /// 1 for a letter kind, else the index among the XML kinds; -1 for a type that has no
  /// XML form, which every XML writer refuses.
  int GetXmlKind();
  /// The field that holds the subject for the document type and the word range of the
  /// subject in it (before "說明：" in "本文"); null when there is none.
  LinkTextStream* FindSubjectField(std::int32_t& from, std::int32_t& to);
  /// The field that holds the description for the document type; in "本文" the range starts
  /// at the first "說明：" from `from` on (at the end when there is none). Null when there
  /// is none.
  LinkTextStream* FindDescriptionField(std::int32_t& from, std::int32_t& to);
  // Reply documents (kinds 1 to 3) answer a controlled request and are uploaded as a
  // fixed-width record (QELFileDataReply.cpp).
  /// CheckReplyFields for kinds 1 to 3; true for every other kind.
  bool CheckExportFields();
  /// The dispatch date, control number, document number, issue word and body of a reply;
  /// false with the first fault's message pending.
  bool CheckReplyFields();
  /// The upload record of a document that passes CheckReplyFields (whatever its kind),
  /// replacing the file only when written whole; false with the check's message or the
  /// file's error pending.
  [[nodiscard]] bool WriteReplyRecord(const char* path);
  // --- end of official fields ---

  // --- exchange lists (QELFileDataExchange.cpp) ---
  // Print-only fields of an electronically exchanged document: its exchange attributes, the
  // recipients of a failed exchange and the note of its attached files.
  /// A failure list of an exchange (8-byte head, 5-byte count, 155-byte unit records) into
  /// the fields "加印抄本暨發文清單", "加印電子交換屬性" and "加印電子交換名單". A file
  /// that ends early is refused in the warning box; the fields keep what was written.
  [[nodiscard]] bool ImportFailureList(const char* path);
  /// For an electronically exchanged document not filled yet: the exchange attributes into
  /// "加印電子交換屬性" (headed for a dispatch list with `listHeading`) and, with
  /// `attachmentNote`, the names of the attached files at the end of "附件說明". 1 when it
  /// filled them, 0 when there was nothing to fill.
  int PrintExchangeAttributes(bool listHeading, bool attachmentNote);
  /// The print road's name for the same filling: the dispatch list of a draft printed alone
  /// (`listHeading` off) or with its recipient list (on).
  int FillDistributionList(bool listHeading, bool attachmentNote) {
    return PrintExchangeAttributes(listHeading, attachmentNote);
  }
  /// Empties what the last PrintExchangeAttributes filled; the attachment note goes exactly.
  void ClearExchangePrintFields();
  /// The fixed-record exchange file with the default options: no receiver of its own, 正本,
  /// neither receiver texts nor the long form. False with the error pending.
  [[nodiscard]] bool ExportEdi(const char* path);
  // --- end of exchange lists ---

 private:
  // --- exchange lists (QELFileDataExchange.cpp) ---
  /// Pushes the print field into its host and lays out what shows it.
  void PushAndLayoutPrintField(LinkTextStream& field);
  /// "︵", the file names of the attachments in full-width letters, "︶" at the end of
  /// "附件說明" when the document has both.
  void AppendAttachmentNote();
  /// Deletes exactly the words AppendAttachmentNote put there.
  void RemoveAttachmentNote();
  /// Where the attachment note starts in "附件說明"; -1 when none was appended.
  std::int32_t attachmentNoteStart = -1;
  // --- end of exchange lists ---

  static int FootnoteSetting(const char* key, int fallback);

  // --- file (QELFileDataStream.cpp) ---
  struct ReadState;
  [[nodiscard]] bool WriteHeader(BaseFileIO& stream);
  [[nodiscard]] bool WriteBody(BaseFileIO& stream, bool embedTemplate, bool attachmentOption,
                               bool keepAttachments);
  [[nodiscard]] bool WriteSealAndFonts(BaseFileIO& stream);
  [[nodiscard]] bool WriteEmbeddedTemplate(BaseFileIO& stream, bool embedTemplate);
  [[nodiscard]] bool WriteLists(BaseFileIO& stream);
  [[nodiscard]] bool WriteTail(BaseFileIO& stream);
  [[nodiscard]] bool WritePapers(BaseFileIO& stream);
  void PresetHeader();
  [[nodiscard]] bool ReadAccessHeader(BaseFileIO& stream, ReadState& state);
  [[nodiscard]] bool ReadHeaderLists(BaseFileIO& stream, std::int32_t& left);
  [[nodiscard]] bool ReadAgencyAndSeal(BaseFileIO& stream, ReadState& state);
  [[nodiscard]] bool ReadFontsAndSettings(BaseFileIO& stream, ReadState& state);
  [[nodiscard]] bool ReadVersions(BaseFileIO& stream, ReadState& state);
  [[nodiscard]] bool ReadContent(BaseFileIO& stream, ReadState& state);
  [[nodiscard]] bool ReadFlatContent(BaseFileIO& stream, ReadState& state);
  [[nodiscard]] bool ReadPapers(BaseFileIO& stream, ReadState& state);
  [[nodiscard]] bool ReadEmbeddedTemplate(BaseFileIO& stream, ReadState& state);
  [[nodiscard]] bool ReadLists(BaseFileIO& stream, ReadState& state);
  void ReadRecords(BaseFileIO& stream, ReadState& state);
  void ReadExchangeTail(BaseFileIO& stream, ReadState& state);
  // --- end of file ---

  // --- template merge (QELFileDataTemplate.cpp) ---
  /// The template fields (read in template mode) merged into the main fields; false with
  /// the error pending when a field cannot be made.
  [[nodiscard]] bool MergeTemplateFields();
  /// The references of the template field become markers of their fields, made when
  /// missing; `lastFormatted` follows the version rule of the formats. Whether it had one.
  [[nodiscard]] bool MergeReferences(LinkTextStream& field, LinkTextStream*& lastFormatted,
                                     bool& hasReferences);
  /// The template field moves to the main fields as a host.
  [[nodiscard]] bool MakeHost(LinkTextStream& field, LinkTextStream* lastFormatted);
  /// The papers the template brought are loaded and each host's cells take its name.
  void TakeTemplatePapers();
  /// Pulls the embedded fields, empties the template layer, makes every main field one of
  /// its own and deletes the hosts; then takes the flag, and without a template releases
  /// the embedded copy.
  void DropTemplate(bool useTemplate);
  /// The given name is the template's; its papers are emptied. With a copy held the merge
  /// takes it; else the path of the template found (empty when none is).
  std::string TemplatePathFor(const char* name, bool byFileName);
  // --- end of template merge ---

  // --- fields (QELFileDataFields.cpp) ---
  /// The main field the field is embedded in; null when there is none to pull from or push
  /// into.
  LinkTextStream* HostOf(LinkTextStream* field);
  /// SetText without the pull: the trimmed text appended, then the field pushed.
  [[nodiscard]] bool AppendText(const char* name, const char* text);
  // --- end of fields ---

  // --- background edit (QELFileDataBackground.cpp) ---
  /// Outside background-edit mode the embedded fields are pulled before the conversion
  /// and pushed after it, so that the hosts show the converted text.
  template <typename Conversion>
  bool ConvertFields(Conversion convert);
  bool EnterBackgroundEdit();
  bool LeaveBackgroundEdit();
  /// The first cell of the background-edit field on page 1's background paper, or null.
  TableFrame* BackgroundFrame();
  /// The headings and closing line ends of every field shown in the mode; false when one
  /// cannot be inserted.
  [[nodiscard]] bool WriteHeadings(LinkTextStream& stream);
  /// Every shown field's words moved after its heading; false when one cannot be moved.
  [[nodiscard]] bool MoveFieldsIn(LinkTextStream& stream);
  /// The words of the stream moved back before the words of the shown fields, which are
  /// emptied first when `emptyFields`.
  void MoveFieldsOut(LinkTextStream& stream, bool emptyFields);
  /// The words typed in at..end-1 of the stream, after a field's closing line end, go to
  /// `to` on in the field, that line end first; the indexes move with them.
  void GiveTypedWords(LinkTextStream& stream, std::int32_t& at, std::int32_t& end,
                      LinkTextStream& field, std::int32_t& to);
  // --- end of background edit ---

  // --- tagged text (QELFileDataText.cpp) ---
  /// Pulls the embedded fields, then writes the file through the file-replacing save.
  template <typename Writer>
  [[nodiscard]] bool WriteTextFile(const char* path, Writer write);
  // --- end of tagged text ---

  BakDateList history;
  std::string auxiliaryText;
  std::string auxiliaryCode;
  std::int32_t auxiliaryNumberA = 0;
  std::int32_t auxiliaryNumberB = 0;
  std::int32_t openMode = 0;
  std::uint8_t serial11Flag = 0;
  bool exchangePrinted = false;
  std::uint8_t attachmentNote = 0;
  bool forceTemplateFields = false;
  bool skipTail = false;
  std::string systemPath;
  std::string agencyName;
  std::string agencyCode;
  std::string modifierUnit;
  std::string modifierName;
  std::string name;
  std::string documentPath;
  std::string singleRecipient;
  std::int32_t attributes = 0;
  std::int32_t documentVersion = 0;
  std::int32_t templateVersion = 0;
  std::string owner;
  unsigned char password[PasswordFieldSize] = {};
  PackedDate creationDate;
  PackedTime creationTime;
  std::string creatorUnit;
  std::string creatorName;
  std::string templateName;
  bool hasTemplate = false;
  PrintSettings printSettings;
  bool backgroundEdit = false;
  bool distribution = false;
  StringList mainDistribution;
  StringList copyDistribution;
  std::int32_t footnoteType;
  std::int32_t displayType;
  std::int32_t kind = 0;
  StringList multiTargetFields;
  std::string receiverField;
  StringList multiSources;
  DocDataList documentLayer;
  DocDataList templateLayer;
  // The papers come before the fields bound to them, so that they outlive the fields.
  QELPaperList mainPapers;
  QELTextStreamList mainFields{&mainPapers};
  QELPaperList backgroundPapers;
  QELTextStreamList backgroundFields{&backgroundPapers};
  /// The fields of a template read for merging.
  QELTextStreamList templateFields{&mainPapers};
  StringList readers;
  StringList keywords;
  LinkList revisions{true};
  AdditionalDocList attachments;
  ExchangeSettings exchange;
  std::unique_ptr<FontData> fontTable;
  /// Bytes of the embedded-font block last read; no loader reads them.
  std::int32_t embeddedFontLength = 0;
  std::unique_ptr<File> embeddedTemplate;
  std::string embeddedTemplatePath;
  /// The unique name reserved for that file.
  std::string embeddedTemplateName;
  std::int32_t embeddedTemplateLength = 0;
  std::uint8_t sealFlag = 0;
  bool hasSealImage = false;
  std::unique_ptr<ImageData> sealImage;
  std::int32_t sealFirstPage = -1;
  std::int32_t sealLastPage = -1;
  bool hasEncData = false;
  bool hasMachineryData = false;
  EncDataList encData;
  MachineryDataList machineryData;
};

// --- reply record (QELFileDataReply.cpp) ---
/// Every "0" of the text becomes two blanks, so that a numeral line keeps its columns.
void ExpandZerosToBlanks(std::string& text);
// --- end of reply record ---
