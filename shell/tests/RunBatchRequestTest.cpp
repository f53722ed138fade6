// A batch request from the command line to its outcome: refusals, window requests and the
// conversions that end the run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "docfile/QELFileData.h"
#include "docfile/QRNFileData.h"
#include "docfile/tests/DocumentBuilder.h"
#include "platform/Big5.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "shell/BatchRequest.h"
#include "shell/RunBatchRequest.h"
#include "shell/RunContext.h"
#include "shell/WordConversionWindow.h"
#include "shell/tests/WordConverterStandIn.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

// Sends whole requests through RunBatchRequest and checks the outcome, the exit code, the messages
// and the files written. Run writes the lines to req.par, starts with a new run and request, and
// keeps standard error in errors, while message boxes land in boxes through a hook. Three
// temporary directories stand for the settings, the system path and the caller's work files. A
// refused window request speaks through a box and a conversion through standard error, so the
// tests check both places.
class RunBatchRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::test::SetEnv("ZAVON_WINDIR", windows.path()));
    // Both keys give a system path, but only the one with the version leads to the test's
    // directory. A run that took the plain key would look in /elsewhere.
    ASSERT_TRUE(WriteWholeFile(
        windows / "zavon.ini",
        "[ZVQEL]\r\nSystemPath=/elsewhere\r\nSystemPath 7.501=" + system.path() + "\r\n"));
    // Each box is recorded and answered with OK at once, so a test does not stop to wait for a
    // user.
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return platform::IDOK;
    });
  }
  // Runs the request of the parameter file's lines and the arguments in a fresh run (the
  // system path comes from the settings); what the run wrote
  // to standard error goes to `errors`.
  BatchResult Run(const std::string& lines, const std::vector<const char*>& args = {}) {
    EXPECT_TRUE(WriteWholeFile(paramPath, lines));
    ::testing::internal::CaptureStderr();
    // NewRequest replaces the run and the request before the call begins. The request stays in the
    // fixture afterwards, so a test can still look into it.
    const BatchResult result = RunBatchRequest(NewRequest(), paramPath.c_str(),
                                               static_cast<int>(args.size()), args.data());
    // GoogleTest allows one capture of standard error at a time, so this one has to end before the
    // next Run starts another.
    errors = ::testing::internal::GetCapturedStderr();
    return result;
  }
  // Saves a form that has a name but no frames, which is why its frame list further down says
  // FRAMES=0.
  std::string Form(const char* name) {
    QRNFileData form;
    form.SetName("人事表");
    const std::string path = work / name;
    EXPECT_TRUE(form.Save(path.c_str(), false)) << Big5(GetErrorText()).bytes;
    return path;
  }

  // A document text of two fields.
  std::string Text(const char* name) {
    const std::string path = work / name;
    EXPECT_TRUE(WriteWholeFile(path, "＠公文文別\r\n函\r\n＠主旨\r\n請查照。\r\n"));
    return path;
  }

  platform::test::TempDir windows;
  platform::test::TempDir system;
  platform::test::TempDir work;
  std::string paramPath = work / "req.par";
  // The order matters: the old request was built on the current run, so it is destroyed first,
  // then the run is replaced, and only then is a new request built on the fresh run.
  BatchRequest& NewRequest() {
    request.reset();
    ReplaceCurrentRun(nullptr);
    request = std::make_unique<BatchRequest>(CurrentRun());
    return *request;
  }

  std::unique_ptr<BatchRequest> request;
  std::vector<std::string> boxes;
  std::string errors;
};

TEST_F(RunBatchRequestTest, ARefusedRequestShowsItsMessageAndEndsWithOne) {
  const BatchResult result = Run("OUT_FILE=x\n");
  EXPECT_EQ(result.outcome, BatchOutcome::kRefused);
  EXPECT_EQ(result.ExitCode(), 1);
  EXPECT_EQ(boxes, std::vector<std::string>{"未指明輸入檔名"});
  EXPECT_EQ(CurrentRun().info.SystemPath, system.path());  // the versioned key wins
}

TEST_F(RunBatchRequestTest, AWindowRequestNamesItsMode) {
  // Input and output may be the same file here because the request opens a window; a conversion
  // onto its own input is refused. The mode is not the EXECUTE value itself: -5 gives mode 2.
  const BatchResult result = Run("IN_FILE=a.qel\nOUT_FILE=a.qel\nEXECUTE=-5\n");
  EXPECT_EQ(result.outcome, BatchOutcome::kWindow);
  EXPECT_EQ(result.mode, 2);
  EXPECT_TRUE(boxes.empty());
  EXPECT_NE(CurrentRun().info.ParameterFile.find("req.par"), std::string::npos);
}

TEST_F(RunBatchRequestTest, ImagePrintRequestsFindTheirFormatInTheLoadedList) {
  // The list is loaded before the checks: a bitmap is a known format.
  const BatchResult result =
      Run("IN_FILE=a.qel\nOUT_FILE=a.qel\nEXECUTE=4\nPRINT_OUTPUT_TYPE=1\nPRINT_FILENAME=p.BMP\n");
  EXPECT_EQ(result.outcome, BatchOutcome::kWindow) << (boxes.empty() ? "" : boxes[0]);
  // EXECUTE=4 with an image output type comes out as mode 5. The capital ending of p.BMP does not
  // keep the format from being found.
  EXPECT_EQ(result.mode, 5);
}

TEST_F(RunBatchRequestTest, FormConversionsWriteTheirOutputAndReportIt) {
  const std::string in = Form("form.qrn");
  // Format 100 is the form itself, so this conversion loads it and saves it again; 101 in the next
  // request is the list of its frames.
  const BatchResult copy = Run("IN_FILE=" + in + "\nOUT_FILE=" + (work / "copy.qrn") +
                               "\nIN_FORMAT=100\nOUT_FORMAT=100\nEXECUTE=7\n");
  EXPECT_EQ(copy.outcome, BatchOutcome::kConverted);
  EXPECT_EQ(copy.ExitCode(), 0);
  QRNFileData again;
  ASSERT_TRUE(again.Load((work / "copy.qrn").c_str())) << Big5(GetErrorText()).bytes;
  EXPECT_EQ(Big5(again.GetName()), Big5("人事表"));

  const BatchResult list = Run("IN_FILE=" + in + "\nOUT_FILE=" + (work / "form.lst") +
                               "\nIN_FORMAT=100\nOUT_FORMAT=101\nEXECUTE=7\n");
  EXPECT_EQ(list.outcome, BatchOutcome::kConverted);
  EXPECT_EQ(Big5(ReadWholeFile(work / "form.lst")),
            Big5("FILENAME=form.qrn\r\nDOCNAME=人事表\r\nFRAMES=0\r\n"));
  // boxes gathers over both runs, while errors holds only what the latest run wrote.
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(errors, "");
}

TEST_F(RunBatchRequestTest, AFailedConversionEndsWithOneAndItsMessageGoesToStandardError) {
  struct Case {
    const char* name;
    std::string lines;
    std::string message;  // ErrorMessage texts last only until the next call
  };
  // Each case gives only what differs; the loop adds the output file and EXECUTE=7. Format 100
  // does not turn into a document type, 101 is refused as input, and 11 as input and 9 as output
  // are refused for documents.
  const Case cases[] = {
      {"missing form", "IN_FILE=" + (work / "none.qrn") + "\nIN_FORMAT=100\n",
       ErrorMessage(ERR_OPEN_FILE)},
      {"form to a document type", "IN_FILE=" + Form("f.qrn") + "\nIN_FORMAT=100\nOUT_FORMAT=0\n",
       "不正確的文卷或交換檔形態"},
      {"frame list as input", "IN_FILE=" + Form("g.qrn") + "\nIN_FORMAT=101\nOUT_FORMAT=100\n",
       "不正確的文卷或交換檔形態"},
      {"document of no type", "IN_FILE=" + Text("a.txt") + "\nIN_FORMAT=11\nOUT_FORMAT=1\n",
       "不正確的文卷或交換檔形態"},
      {"document to no type", "IN_FILE=" + Text("b.txt") + "\nIN_FORMAT=1\nOUT_FORMAT=9\n",
       "不正確的文卷或交換檔形態"},
      {"missing document", "IN_FILE=" + (work / "none.txt") + "\nIN_FORMAT=1\nOUT_FORMAT=1\n",
       ErrorMessage(ERR_OPEN_FILE)},
      {"word-processor document without the converter",
       "IN_FILE=" + (work / "a.doc") + "\nIN_FORMAT=13\nOUT_FORMAT=1\n",
       ErrorMessage(ERR_FILE_NOT_FOUND, (system / "doctoqel").c_str())},
  };
  for (const Case& c : cases) {
    // The expected messages are Big5, but standard error is written in UTF-8, so they are
    // converted before the search.
    const std::string message = platform::Big5ToUtf8(c.message);
    const BatchResult result = Run(c.lines + "OUT_FILE=" + (work / "out.qrn") + "\nEXECUTE=7\n");
    EXPECT_EQ(result.outcome, BatchOutcome::kConversionFailed) << c.name;
    EXPECT_EQ(result.ExitCode(), 1) << c.name;
    EXPECT_TRUE(boxes.empty()) << c.name;  // no box waits for an answer
    EXPECT_NE(errors.find(message), std::string::npos) << c.name << ": " << errors;
    // ReadWholeFile answers "<missing>" for a file that is not there: a failed conversion leaves
    // no output behind.
    EXPECT_EQ(ReadWholeFile(work / "out.qrn"), "<missing>") << c.name;
  }
}

// Counts its showings: a conversion runs with nobody at the screen, and shows it none.
struct CountedWordWindow : WordConversionWindow {
  void Open(bool*) override { ++opened; }
  void Pump() override {}
  void Close(bool) override {}
  int opened = 0;
};

TEST_F(RunBatchRequestTest, DocumentConversionsWriteTheirOutputAndReportIt) {
  CountedWordWindow window;
  // The window is a local of this test, so the previous one is kept and put back at the end;
  // otherwise the setting would point to a destroyed object.
  WordConversionWindow* previousWindow = SetWordConversionWindow(&window);
  // The papers come from the request's paper-list file.
  SaveFieldForm(work / "paper.qrn", "用紙", {"公文文別", "主旨", "說明"});
  ASSERT_TRUE(
      WriteWholeFile(work / "paper.ppf",
                     "用紙目錄：" + work.path() + "\r\n檔名型態：英文\r\n首頁用紙：paper.qrn\r\n"));
  const std::string in = Text("in.txt");
  ASSERT_TRUE(WriteWholeFile(work / "ini.txt", "＠說明\r\n一、依據。\r\n"));
  ASSERT_TRUE(WriteWholeFile(work / "in.doc", "word document"));
  // in.doc does not contain 請核示, so finding that text in the output proves that it came through
  // the converter.
  InstallWordConverter(system.path(), "＠主旨\r\n請核示。\r\n");
  for (const char* name : {"dtddi.nam", "91_2.dtd"}) {  // what the XML form of a letter needs
    ASSERT_TRUE(
        CopyFileTo((std::string(ZV_SOURCE_DIR "/data/") + name).c_str(), (system / name).c_str()));
  }
  QELFileData earlier;  // the document that a preloading request reads first
  ASSERT_TRUE(earlier.SetFieldText("說明", "先前的說明"));
  // The preloading case names only in.txt, yet expects the text saved here: the earlier document
  // is found beside the input, under the same name with .qel.
  ASSERT_TRUE(earlier.Save((work / "in.qel").c_str(), false, false, false, true));
  struct Case {
    const char* name;
    std::string lines;
    std::vector<std::string> holds;
  };
  // In the first case each source supplies one field: DOC_NAME replaces the 函 of in.txt with 書函,
  // INI_DATA adds 說明, and 主旨 stays as the input has it. In the preloading case 說明 comes from the
  // earlier document and 主旨 again from the input.
  const Case cases[] = {
      {"document text with a type name and initial data",
       "IN_FILE=" + in +
           "\nIN_FORMAT=1\nOUT_FORMAT=1\nDOC_NAME=書函\nINI_DATA=" + (work / "ini.txt") + "\n",
       {"＠公文文別\r\n書函\r\n", "＠主旨\r\n請查照。\r\n", "＠說明\r\n一、依據。\r\n"}},
      {"preloaded document",
       "IN_FILE=" + in + "\nIN_FORMAT=1\nOUT_FORMAT=1\nPRELOAD=1\n",
       {"＠主旨\r\n請查照。\r\n", "＠說明\r\n先前的說明\r\n"}},
      // The document type catalogue is there: the letter has its XML kind.
      {"XML exchange file",
       "IN_FILE=" + in + "\nIN_FORMAT=1\nOUT_FORMAT=12\n",
       {"<!DOCTYPE 函 SYSTEM \"91_2.dtd\">\r\n<函>"}},
      {"exchange text", "IN_FILE=" + in + "\nIN_FORMAT=1\nOUT_FORMAT=13\n", {"請查照。"}},
      // A document file's fields meet the cells of their papers only once laid out.
      {"document file",
       "IN_FILE=" + (work / "in.qel") + "\nIN_FORMAT=0\nOUT_FORMAT=1\n",
       {"＠說明\r\n先前的說明\r\n"}},
      {"word-processor document",
       "IN_FILE=" + (work / "in.doc") + "\nIN_FORMAT=13\nOUT_FORMAT=1\n",
       {"＠主旨\r\n請核示。\r\n"}},
      {"frame list",
       "IN_FILE=" + in + "\nIN_FORMAT=1\nOUT_FORMAT=101\n",
       {"FILENAME=\r\nDOCNAME=\r\nFRAMES="}},
  };
  for (const Case& c : cases) {
    const std::string out = work / "out.txt";
    // All cases write to the same file, so the last output has to go first, or a conversion that
    // wrote nothing could pass on it. The result is ignored because the first case finds nothing
    // to delete.
    static_cast<void>(platform::DeleteFile(out));
    const BatchResult result =
        Run(c.lines + "OUT_FILE=" + out + "\nUSE_PAPER=" + (work / "paper.ppf") + "\nEXECUTE=7\n");
    EXPECT_EQ(result.outcome, BatchOutcome::kConverted) << c.name << ": " << errors;
    EXPECT_EQ(result.ExitCode(), 0) << c.name;
    EXPECT_TRUE(boxes.empty()) << c.name;
    EXPECT_EQ(errors, "") << c.name;
    const std::string written = ReadWholeFile(out);
    for (const std::string& text : c.holds)
      EXPECT_NE(written.find(text), std::string::npos) << c.name << ": " << Big5(written).bytes;
    // iconv ends with an error on bytes that are not valid CP950, so this catches a character cut
    // in half anywhere in the output. Where the tool is not installed the check is left out.
    if (platform::test::OnPath("iconv")) {
      EXPECT_EQ(platform::test::RunToolTo({"iconv", "-f", "CP950", "-t", "UTF-8", out},
                                          work / "iconv.out"),
                0)
          << c.name;
    }
  }
  SetWordConversionWindow(previousWindow);
  // Checked once after the loop, so it covers the word-processor case along with the others.
  EXPECT_EQ(window.opened, 0) << "the Word conversion's window showed";
}

// A Word document's converter names no paper: without USE_PAPER the fields have no cells, and
// the texts that take the fields through them are refused rather than written as a header.
TEST_F(RunBatchRequestTest, AWordDocumentWithoutPapersIsNotWrittenAsAText) {
  ASSERT_TRUE(WriteWholeFile(work / "來文 三.doc", "word document"));
  InstallWordConverter(system.path(), "＠主旨\r\n請核示。\r\n");
  const std::string out = work / "來文 三.txt";
  // Both text formats have to refuse, so each is tried on the same document.
  for (const int format : {1, 5}) {
    SCOPED_TRACE(format);
    const BatchResult result =
        Run("IN_FILE=" + (work / "來文 三.doc") + "\nIN_FORMAT=13\nOUT_FILE=" + out +
            "\nOUT_FORMAT=" + std::to_string(format) + "\nEXECUTE=7\n");
    EXPECT_EQ(result.outcome, BatchOutcome::kConversionFailed);
    EXPECT_NE(errors.find(platform::Big5ToUtf8("文卷未指定公文用紙")), std::string::npos) << errors;
    // No file at all may be there, not even one with just the header.
    EXPECT_FALSE(platform::PathExists(out));
  }
}

TEST_F(RunBatchRequestTest, AConversionOntoItsInputIsRefusedBeforeAnythingIsWritten) {
  const std::string in = Text("in.txt");
  const std::string before = ReadWholeFile(in);
  // The output path names the input in another spelling, with "/./" in it and the name in
  // capitals. A plain comparison of the two strings would take them for different files.
  const BatchResult result = Run("IN_FILE=" + in + "\nOUT_FILE=" + work.path() +
                                 "/./IN.TXT\nIN_FORMAT=1\nOUT_FORMAT=13\nEXECUTE=7\n");
  EXPECT_EQ(result.outcome, BatchOutcome::kRefused);
  EXPECT_EQ(result.ExitCode(), 1);
  EXPECT_TRUE(boxes.empty());
  EXPECT_NE(errors.find(platform::Big5ToUtf8("輸入檔與輸出檔不可為同一個檔案")), std::string::npos)
      << errors;
  // The bytes are compared because a refusal that came after the output was opened would already
  // have emptied the input.
  EXPECT_EQ(ReadWholeFile(in), before);
}

// A USE_PAPER file that cannot be read refuses the request before a window opens or a
// conversion begins: the document would go on without the papers its caller chose.
TEST_F(RunBatchRequestTest, AUsePaperThatCannotBeReadRefusesTheRequest) {
  // The folder serves twice: as the place where the missing file should be, and in the last case
  // as the USE_PAPER value itself.
  const std::string folder = work / "用紙 115.03";
  ASSERT_TRUE(platform::MakeDirectory(folder));
  const std::string missing = folder + "/示範 用紙.txt";
  const std::string in = Text("來文 一.txt");
  const std::string out = work / "來文 一.qel";
  struct Case {
    const char* what;
    int execute;
    std::string paper;
    std::string says;
  };
  const Case cases[] = {
      {"a window, the file not there", 0, missing,
       "無法讀取 USE_PAPER 指定的檔案：" + missing + "（檔案不存在）"},
      {"a conversion, the file not there", 7, missing,
       "無法讀取 USE_PAPER 指定的檔案：" + missing + "（檔案不存在）"},
      {"a conversion, a folder", 7, folder,
       "無法讀取 USE_PAPER 指定的檔案：" + folder + "（該名稱是一個資料夾）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // boxes keeps growing from run to run, so it is emptied to leave only this case's message for
    // the comparison below.
    boxes.clear();
    const BatchResult result = Run("IN_FILE=" + in + "\nIN_FORMAT=1\nOUT_FILE=" + out +
                                   "\nOUT_FORMAT=0\nEXECUTE=" + std::to_string(c.execute) +
                                   "\nUSE_PAPER=" + c.paper + "\n");
    EXPECT_EQ(result.outcome, BatchOutcome::kRefused);
    EXPECT_EQ(result.ExitCode(), 1);
    // A window request's caller is at the screen; a conversion's reads standard error.
    if (c.execute == BatchRequest::kConvert) {
      EXPECT_TRUE(boxes.empty());
      EXPECT_NE(errors.find(platform::Big5ToUtf8(c.says)), std::string::npos) << errors;
    } else {
      EXPECT_EQ(boxes, std::vector<std::string>{c.says});
    }
    EXPECT_FALSE(platform::PathExists(out));
  }
}

TEST_F(RunBatchRequestTest, NoPasswordTextLeavesTheRequest) {
  // Two different passwords are given, one in the file and one as an argument, so that a leak
  // shows which way it came.
  const BatchResult result =
      Run("PALUXIMA=In6g-Bfgojk\nYNHX_LI=M641\nSS_QHIH=" + (work / "none.qrn") +
              "\nOUT_FILE=" + (work / "out.qrn") + "\nIN_FORMAT=100\nEXECUTE=7\n",
          {"PASSWORD=Arg-Secret"});
  EXPECT_EQ(result.outcome, BatchOutcome::kConversionFailed);
  // Standard error and boxes are searched together, since a message may take either way out.
  std::string shown = errors;
  for (const std::string& box : boxes) shown += box;
  EXPECT_NE(shown.find("PASSWORD"), std::string::npos);  // the ignored argument is named
  for (const char* secret : {"Fi1e-Secret", "Arg-Secret"}) {
    EXPECT_EQ(shown.find(secret), std::string::npos) << secret;
    // Looks into every file in the work directory, so a password written to an output or a
    // leftover file would be found too.
    for (const std::string& name : work.List()) {
      if (name == "req.par") continue;  // the caller's own file
      EXPECT_EQ(ReadWholeFile(work / name).find(secret), std::string::npos) << name;
    }
  }
  // The argument's password is ignored; the one from the parameter file is the one the request
  // keeps.
  EXPECT_STREQ(request->Password(), "Fi1e-Secret");  // kept for the sign-in alone
  const StaticInfo& info = CurrentRun().info;
  // Both passwords contain "Secret", so one search per field covers the two of them.
  for (const std::string& field : {info.UserId, info.InFile, info.OutFile, info.ParameterFile})
    EXPECT_EQ(field.find("Secret"), std::string::npos) << field;
}

}  // namespace
