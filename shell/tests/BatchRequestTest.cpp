// The batch request's key table, its checks and the modes EXECUTE asks for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "platform/MessageBox.h"
#include "render/ImageFormats.h"
#include "shell/BatchRequest.h"
#include "shell/MenuControl.h"
#include "shell/RunContext.h"
#include "testsupport/Big5Print.h"
#include "testsupport/MappedDrive.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"
#include "text/NotesNames.h"

namespace {

// Feeds command line items and a parameter file to a BatchRequest, then compares the fields of the
// run's record, the text returned by Check and the message boxes shown. The fixture's Read takes
// both sources in one call, and Check is a separate step after it, so the key table can be tested
// on values that Check might refuse. Tests that loop over cases replace the current run and build
// a fresh request on it, because the fixture's members are bound to the run that was current when
// the test began. The window modes need no fixture, since WindowMode is called without a request.
class BatchRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Boxes are answered with OK and their text is kept in shown, so a test can check both what
    // was said and that nothing was.
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      shown.emplace_back(text);
      return platform::IDOK;
    });
  }
  // Reads the arguments and the parameter file (written first unless empty).
  void Read(const std::vector<const char*>& args, const std::string& file) {
    // With an empty text nothing is written, but the path is still passed on. The file is then
    // absent, unless an earlier Read of the same test wrote it.
    if (!file.empty()) {
      ASSERT_TRUE(WriteWholeFile(paramPath, file));
    }
    request.Read(paramPath.c_str(), static_cast<int>(args.size()), args.data());
  }

  // The order of these members matters: paramPath is built from dir, info refers into run, and
  // request is constructed on run.
  platform::test::TempDir dir;
  std::string paramPath = dir / "req.par";
  RunContext& run = CurrentRun();
  StaticInfo& info = run.info;
  BatchRequest request{run};
  std::vector<std::string> shown;
};

// Keys are matched in either case, blanks around the equals sign are dropped, and an argument may
// begin with a slash. Numbers that do not parse become 0 and those too large stop at the greatest
// int. Over-long texts are cut here, as 100 letters to 79 for USER_NAME; Check is not called, so
// the cut itself can be seen.
TEST_F(BatchRequestTest, TheKeyTableFillsTheRecord) {
  const std::string longName(100, 'n');
  Read({"IN_FORMAT=3", "/COPY_NO=4"},
       "IN_FORMAT=13\nUSER_NAME=" + longName +
           "\n"
           "in_file = D:\\文件\\甲.doc\n"
           "OUT_FILE=out.qel\nOUT_FORMAT=0\nEXECUTE=7\n"
           "SGML_TEXT=0\nPRELOAD=5\nPRINT_TABLE=0\nAUTO_SAVE=1\nNO_SAVE=x\n"
           "START_PAGE=-3\nEND_PAGE=junk\nIMAGE_DPI=99999999999\n"
           "LTD_ID=" +
           std::string(30, '9') +
           "\n"
           "QEL_NAME=" +
           std::string(200, 'q') +
           "\n"
           "TXT_XML_TAB=" +
           std::string(90, 't') +
           "\n"
           "SIGN_IMAGE_NO=2\nsign_image1 = a.bmp,1\nSIGN_IMAGE_X=b.bmp\n"
           "NOTES_DIVIDER=;,\nUNKNOWN_KEY=1\nPRINTER_NAME=PDF\n");
  EXPECT_EQ(info.InFormat, 13);  // the file's line wins
  EXPECT_EQ(info.CopyNo, 4);
  EXPECT_EQ(Big5(info.InFile), Big5("D:\\文件\\甲.doc"));
  EXPECT_EQ(info.OutFile, "out.qel");
  EXPECT_EQ(request.Execute(), 7);
  EXPECT_FALSE(info.SgmlText);
  EXPECT_TRUE(info.Preload);
  EXPECT_FALSE(info.PrintTable);
  EXPECT_TRUE(run.AutoSaveRequest);
  EXPECT_FALSE(run.NoSaveRequest);
  EXPECT_EQ(info.StartPage, -3);
  EXPECT_EQ(info.EndPage, 0);
  EXPECT_EQ(info.ImageDpi, 2147483647);
  EXPECT_EQ(info.UserName, std::string(79, 'n'));
  EXPECT_EQ(info.LtdId, std::string(19, '9'));
  EXPECT_EQ(info.QelName, std::string(200, 'q'));  // taken whole
  EXPECT_EQ(info.TxtXmlTab, std::string(80, 't'));
  EXPECT_EQ(info.PrinterName, "PDF");
  // SIGN_IMAGE_NO fills a number of its own, while the other SIGN_IMAGE keys go to the list in
  // file order, stored as key and value with the key in capitals and the blanks removed.
  EXPECT_EQ(info.SignImageNo, 2);
  ASSERT_EQ(info.SignImages.GetCount(), 2);
  EXPECT_STREQ(info.SignImages.GetAt(0), "SIGN_IMAGE1=a.bmp,1");
  EXPECT_STREQ(info.SignImages.GetAt(1), "SIGN_IMAGE_X=b.bmp");
  EXPECT_EQ(GetNotesSeparator(), ';');
  EXPECT_NE(info.ParameterFile.find("req.par"), std::string::npos);
  EXPECT_TRUE(request.WantsSignIn());
  EXPECT_TRUE(shown.empty());
}

// The numbers in the menu file are not the command numbers themselves: 12 and 442 are listed, and
// 1112 and 2361 are the commands refused. The neighbouring 1113 stays allowed. Read alone is
// enough to load the file.
TEST_F(BatchRequestTest, AMenuControlFileIsLoadedWhenItsKeyIsRead) {
  ASSERT_TRUE(WriteWholeFile(dir / "menu.txt", "12\n442\n"));
  // In the parameter file: the path in the build tree can pass the command line's limit.
  Read({}, "MENU_CONTROL=" + (dir / "menu.txt") + "\n");
  EXPECT_FALSE(IsCommandAllowed(1112));
  EXPECT_FALSE(IsCommandAllowed(2361));
  EXPECT_TRUE(IsCommandAllowed(1113));
  EXPECT_FALSE(request.WantsSignIn());
}

TEST_F(BatchRequestTest, APasswordIsTakenOnlyFromTheParameterFile) {
  Read({"PASSWORD=onTheCommandLine"}, "");
  EXPECT_STREQ(request.Password(), "");
  // Stops the test when no box came up, since the next lines index shown[0].
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("PASSWORD"), std::string::npos);          // names the key
  EXPECT_EQ(shown[0].find("onTheCommandLine"), std::string::npos);  // never the value

  // The file's password is taken even though an argument of the same key was refused. The two
  // Chinese characters take 4 bytes in Big5, so 15 of the 30 letters fit into the 19 bytes kept.
  Read({"PASSWORD=argument"}, "password = 密碼" + std::string(30, 'p') + "\n");
  EXPECT_EQ(Big5(request.Password()), Big5("密碼" + std::string(15, 'p')));  // 19 bytes kept
  for (const std::string& text : shown) EXPECT_EQ(text.find("argument"), std::string::npos);
  request.WipePassword();
  EXPECT_STREQ(request.Password(), "");
}

TEST_F(BatchRequestTest, TheChecksRefuseARequestWithTheirMessages) {
  LoadImageFormats(nullptr);  // the built-in formats
  struct Case {
    std::vector<const char*> items;
    const char* refusal;  // null: accepted
  };
  // The input name is checked before the output name. For image output the last extension decides:
  // x.tif.doc is refused, while d.bmp/X.PCX passes in capitals and despite the dot in its folder.
  // For output type 3 the file types 9 and -1 are refused and 8 is accepted. EXECUTE=9 is refused,
  // but a negative value passes.
  const Case cases[] = {
      {{}, "未指明輸入檔名"},
      {{"IN_FILE=a.qel"}, "未指明輸出檔名"},
      {{"IN_FILE=a.qel", "OUT_FILE=b.qel"}, nullptr},
      {{"IN_FILE=a", "OUT_FILE=b", "PRINT_OUTPUT_TYPE=3"}, "未指定列印輸出檔檔名"},
      {{"IN_FILE=a", "OUT_FILE=b", "PRINT_OUTPUT_TYPE=1", "PRINT_FILENAME=x.tif.doc"},
       "未支援的列印影像檔格式"},
      {{"IN_FILE=a", "OUT_FILE=b", "PRINT_OUTPUT_TYPE=2", "PRINT_FILENAME=d.bmp/X.PCX"}, nullptr},
      {{"IN_FILE=a", "OUT_FILE=b", "PRINT_OUTPUT_TYPE=3", "PRINT_FILENAME=x", "PRINT_FILE_TYPE=9"},
       "不正確的文卷或交換檔形態"},
      {{"IN_FILE=a", "OUT_FILE=b", "PRINT_OUTPUT_TYPE=3", "PRINT_FILENAME=x", "PRINT_FILE_TYPE=-1"},
       "不正確的文卷或交換檔形態"},
      {{"IN_FILE=a", "OUT_FILE=b", "PRINT_OUTPUT_TYPE=3", "PRINT_FILENAME=x", "PRINT_FILE_TYPE=8"},
       nullptr},
      {{"IN_FILE=a", "OUT_FILE=b", "EXECUTE=9"}, "尚未支援的資料處理方式"},
      {{"IN_FILE=a", "OUT_FILE=b", "EXECUTE=-5"}, nullptr},
  };
  for (const Case& c : cases) {
    // Each case needs a new run, or an IN_FILE read by one case would still be set in the next and
    // hide its refusal.
    ReplaceCurrentRun(nullptr);
    BatchRequest fresh(CurrentRun());
    fresh.Read(nullptr, static_cast<int>(c.items.size()), c.items.data());
    const char* refusal = fresh.Check();
    EXPECT_EQ(Big5(refusal), Big5(c.refusal)) << (c.items.empty() ? "" : c.items.back());
  }
}

// A value cut to fit would name another file: an item longer than its field, or cut to the
// longest argument or line, refuses the request with the converter's messages, unless a later
// item of its key replaces it.
TEST_F(BatchRequestTest, AnItemLongerThanItsFieldOrLineRefusesTheRequest) {
  const std::string longPath = "OUT_FILE=" + std::string(279, 'o');  // 288 bytes
  // The limit counts the whole argument, key included: the value has just 80 letters, but with the
  // 8 characters of "IN_FILE=" the argument has 88.
  const std::string longArgument = "IN_FILE=" + std::string(80, 'i');
  struct Case {
    std::vector<const char*> items;
    std::string lines;
    const char* refusal;  // null: accepted
  };
  // The 81 letters of TXT_XML_TAB make a line of 93 characters, well under 256, so it is the
  // field's limit that refuses it. In the last case the long IN_FILE argument does no harm,
  // because the file's line replaces it.
  const Case cases[] = {
      {{},
       "IN_FILE=a\n" + longPath + "\n",
       "參數檔中 OUT_FILE 這一行超過 256 個字元（中文字每字算兩個）"},
      {{longArgument.c_str()},
       "OUT_FILE=b\n",
       "命令列參數 IN_FILE 超過 80 個字元（中文字每字算兩個）：請改寫在參數檔中"},
      {{},
       "IN_FILE=a\nOUT_FILE=b\nTXT_XML_TAB=" + std::string(81, 't') + "\n",
       "參數 TXT_XML_TAB 的值超過 80 個字元（中文字每字算兩個）"},
      {{longArgument.c_str()}, "IN_FILE=a\nOUT_FILE=b\n", nullptr},
  };
  for (const Case& c : cases) {
    ReplaceCurrentRun(nullptr);
    BatchRequest fresh(CurrentRun());
    ASSERT_TRUE(WriteWholeFile(paramPath, c.lines));
    fresh.Read(paramPath.c_str(), static_cast<int>(c.items.size()), c.items.data());
    EXPECT_EQ(Big5(fresh.Check()), Big5(c.refusal)) << c.lines;
  }
}

// For image output PrintFileType holds the format found from the extension, whatever its case, and
// the dot in the folder out.d is passed over. A resolution below 1 is raised to 1.
TEST_F(BatchRequestTest, ImageOutputTakesTheFormatOfItsExtension) {
  LoadImageFormats(nullptr);
  Read({"IN_FILE=a", "OUT_FILE=b", "PRINT_OUTPUT_TYPE=1", "IMAGE_DPI=-4"},
       "PRINT_FILENAME=C:\\out.d\\page.PcX\n");
  EXPECT_EQ(request.Check(), nullptr);
  EXPECT_STREQ(ImageFormatExtension(info.PrintFileType), "pcx");
  EXPECT_EQ(info.ImageDpi, 1);
}

TEST_F(BatchRequestTest, AConversionRefusesToWriteOverItsInput) {
  // The files lie behind a drive of their own, so that the arguments fit their 80 characters
  // however deep the test's folder is.
  ASSERT_TRUE(platform::test::SetEnv("ZAVON_WINDIR", dir.path()));
  ASSERT_TRUE(platform::test::MapDrive('P', dir.path(), dir.path()));
  ASSERT_TRUE(WriteWholeFile(dir / "Doc.qel", "x"));
  const std::string in = "IN_FILE=P:\\Doc.qel";
  struct Case {
    std::string out;
    bool refused;
  };
  // The paths are compared by the file they lead to, not by their spelling, so a change of case or
  // a detour through a subfolder is still recognised as the input.
  const Case cases[] = {
      {"P:\\Doc.qel", true},
      {"P:\\DOC.QEL", true},              // the same file, written otherwise
      {"P:\\.\\sub\\..\\Doc.qel", true},  // the same path, spelt otherwise
      {"P:\\Doc2.qel", false},
  };
  for (const Case& c : cases) {
    ReplaceCurrentRun(nullptr);
    BatchRequest fresh(CurrentRun());
    const std::string out = "OUT_FILE=" + c.out;
    const char* items[] = {in.c_str(), out.c_str(), "EXECUTE=7"};
    fresh.Read(nullptr, 3, items);
    EXPECT_EQ(Big5(fresh.Check()), Big5(c.refused ? "輸入檔與輸出檔不可為同一個檔案" : nullptr))
        << c.out;
    // A window request edits its file in place.
    CurrentRun().info.OutFile = CurrentRun().info.InFile;
    // Only EXECUTE is read anew; the names stay in the record. The two names are now equal in each
    // case, so acceptance shows that the refusal depends on the mode.
    const char* window[] = {"EXECUTE=0"};
    fresh.Read(nullptr, 1, window);
    EXPECT_EQ(fresh.Check(), nullptr);
  }
}

TEST(BatchRequestModes, ExecuteSelectsTheWindowMode) {
  struct Case {
    int execute;
    int mode;
  };
  // The modes do not run parallel to the EXECUTE values, so they are listed one by one. A negative
  // value gets the same mode as 0, in line with Check accepting it, while 9 gets no window.
  const Case cases[] = {{0, 2},
                        {1, 3},
                        {2, 0},
                        {3, 4},
                        {4, 5},
                        {5, 6},
                        {6, 8},
                        {7, BatchRequest::kNoWindow},
                        {8, 9},
                        {-5, 2},
                        {9, BatchRequest::kNoWindow}};
  for (const Case& c : cases) EXPECT_EQ(BatchRequest::WindowMode(c.execute), c.mode) << c.execute;
}

}  // namespace
