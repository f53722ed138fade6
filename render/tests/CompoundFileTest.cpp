// The compound-file reader and the stored picture of an embedded object: streams small and
// large read back, every out-of-bounds field refused, and the reader checked against the
// images and the listing of gsf (libgsf) when it is installed.
#include "render/CompoundFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/Error.h"
#include "render/BaseImage.h"
#include "render/OlePresentation.h"
#include "render/tests/CompoundImage.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes Pattern(std::size_t n, unsigned seed) {
  Bytes bytes(n);
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<unsigned char>((i * 131 + seed) >> 3);
  return bytes;
}

std::string Narrow(const std::u16string& name) { return std::string(name.begin(), name.end()); }

// Every stream below the storage as "path" -> bytes, storages as "path/".
bool Walk(const CompoundFile& file, int storage, const std::string& prefix, int depth,
          std::map<std::string, Bytes>& out) {
  std::vector<int> children;
  if (depth > 8 || !file.GetChildren(storage, children)) return false;
  for (int child : children) {
    const CompoundFile::Entry& entry = file.GetEntry(child);
    const std::string path = prefix + Narrow(entry.name);
    if (entry.type == CompoundFile::kStorage) {
      out[path + "/"] = {};
      if (!Walk(file, child, path + "/", depth + 1, out)) return false;
    } else if (!file.ReadStream(child, out[path])) {
      return false;
    }
  }
  return true;
}

TEST(CompoundFileTest, ReadsSmallAndLargeStreams) {
  const Bytes a = Pattern(10, 1);
  const Bytes b = Pattern(5000, 2);
  const Bytes c = Pattern(200, 3);
  for (const int version : {3, 4}) {
    SCOPED_TRACE(version);
    const cfbtest::Image image = cfbtest::Make({{u"A", a}, {u"Big", b}, {u"c", c}}, version);
    CompoundFile file;
    ASSERT_TRUE(file.Open(image.bytes.data(), image.bytes.size()));
    std::map<std::string, Bytes> streams;
    ASSERT_TRUE(Walk(file, 0, "", 0, streams));
    EXPECT_EQ(streams, (std::map<std::string, Bytes>{{"A", a}, {"Big", b}, {"c", c}}));
    EXPECT_EQ(file.FindChild(0, u"BIG"), 2);  // names compare without case
    EXPECT_EQ(file.FindChild(0, u"D"), -1);
  }
}

TEST(CompoundFileTest, RefusesFieldsOutsideTheImage) {
  const Bytes small = Pattern(100, 4);
  const Bytes large = Pattern(4096, 5);
  const cfbtest::Image good = cfbtest::Make({{u"s", small}, {u"L", large}});
  const std::uint32_t largeStart = good.starts[1];
  struct Case {
    const char* what;
    void (*change)(cfbtest::Image&, std::uint32_t);
    bool opens;
    bool smallReads = false;
    bool largeReads = false;
  };
  const Case cases[] = {
      {"the signature", [](cfbtest::Image& i, std::uint32_t) { i.bytes[0] ^= 1; }, false},
      {"a sector size of 1024", [](cfbtest::Image& i, std::uint32_t) { i.Put32(0x1C, 0x000AFFFE); },
       false},
      {"more table sectors than the image",
       [](cfbtest::Image& i, std::uint32_t) { i.Put32(0x2C, 0x10000); }, false},
      {"a table sector past the end", [](cfbtest::Image& i, std::uint32_t) { i.Put32(0x4C, 5000); },
       false},
      {"a directory sector past the end",
       [](cfbtest::Image& i, std::uint32_t) { i.Put32(0x30, 0x7FFFFFF0); }, false},
      {"a directory chain in a loop",
       [](cfbtest::Image& i, std::uint32_t) {
         const std::uint32_t directory = static_cast<std::uint32_t>(i.directoryOffset / 512 - 1);
         i.Put32(i.FatEntry(directory), directory);
       },
       false},
      {"a small-stream container larger than the image",
       [](cfbtest::Image& i, std::uint32_t) { i.Put32(i.Entry(0) + 120, 0x7FFFFFFF); }, false},
      {"a large stream in a loop",
       [](cfbtest::Image& i, std::uint32_t start) { i.Put32(i.FatEntry(start + 3), start); }, true,
       true, false},
      {"a large stream running into a free sector",
       [](cfbtest::Image& i, std::uint32_t start) { i.Put32(i.FatEntry(start), cfbtest::kFree); },
       true, true, false},
      {"a large stream longer than the image",
       [](cfbtest::Image& i, std::uint32_t) { i.Put32(i.Entry(2) + 120, 0x00F00000); }, true, true,
       false},
      {"the image cut inside the large stream",
       [](cfbtest::Image& i, std::uint32_t) { i.bytes.resize(i.bytes.size() - 700); }, true, true,
       false},
      {"a small stream past its container",
       [](cfbtest::Image& i, std::uint32_t) { i.Put32(i.Entry(1) + 116, 40); }, true, false, true},
      {"a small stream larger than its container",
       [](cfbtest::Image& i, std::uint32_t) { i.Put32(i.Entry(1) + 120, 1000); }, true, false,
       true},
      {"a name longer than its field",
       [](cfbtest::Image& i, std::uint32_t) { i.bytes[i.Entry(1) + 64] = 66; }, false},
  };
  for (const Case& c : cases) {
    cfbtest::Image image = good;
    c.change(image, largeStart);
    CompoundFile file;
    ASSERT_EQ(file.Open(image.bytes.data(), image.bytes.size()), c.opens) << c.what;
    if (!c.opens) continue;
    Bytes bytes;
    EXPECT_EQ(file.ReadStream(1, bytes), c.smallReads) << c.what;
    EXPECT_EQ(file.ReadStream(2, bytes), c.largeReads) << c.what;
  }
}

TEST(CompoundFileTest, SiblingLinksOutOfRangeOrInALoopAreRefused) {
  const cfbtest::Image good = cfbtest::Make({{u"a", {1}}, {u"b", {2}}, {u"c", {3}}});
  struct Case {
    const char* what;
    std::size_t field;  // of entry 2
    std::uint32_t value;
  };
  for (const Case& c : {Case{"right back to the first", 72, 1}, Case{"left to itself", 68, 2},
                        Case{"right out of range", 72, 99}, Case{"child to the root", 68, 0}}) {
    cfbtest::Image image = good;
    image.Put32(image.Entry(2) + c.field, c.value);
    CompoundFile file;
    ASSERT_TRUE(file.Open(image.bytes.data(), image.bytes.size())) << c.what;
    std::vector<int> children;
    EXPECT_FALSE(file.GetChildren(0, children)) << c.what;
    EXPECT_EQ(file.FindChild(0, u"c"), -1) << c.what;
  }
}

TEST(CompoundFileTest, BitmapPresentationIsThePicture) {
  BaseImage image;
  const cfbtest::Image storage =
      cfbtest::Make({{u"\u0001Ole", Bytes(20, 0)},
                     {u"\u0002OlePres000", cfbtest::Presentation(8, cfbtest::Dib2x2())}});
  ASSERT_TRUE(ReadOlePresentation(storage.bytes.data(), storage.bytes.size(), image));
  int width = 0, rows = 0;
  image.GetSize(width, rows);
  ASSERT_EQ(image.GetType(), IMAGE_24BIT);
  ASSERT_EQ(width, 2);
  ASSERT_EQ(rows, 2);
  const unsigned char* top = image.GetRows()[0];
  const unsigned char* bottom = image.GetRows()[1];
  EXPECT_EQ(Bytes(top, top + 6), (Bytes{255, 0, 0, 0, 255, 0}));
  EXPECT_EQ(Bytes(bottom, bottom + 6), (Bytes{0, 0, 255, 255, 255, 255}));
}

TEST(CompoundFileTest, OtherStoragesHaveNoPicture) {
  ClearError();
  Bytes badDib = cfbtest::Dib2x2();
  badDib[14] = 7;  // no such bit count
  Bytes shortData = cfbtest::Presentation(8, cfbtest::Dib2x2());
  shortData.resize(60);  // the data's size says more than the stream holds
  struct Case {
    const char* what;
    std::vector<cfbtest::Stream> streams;
  };
  const Case cases[] = {
      {"no presentation", {{u"CONTENTS", Bytes(30, 1)}}},
      {"a metafile presentation", {{u"\u0002OlePres000", cfbtest::Presentation(3, Bytes(40, 0))}}},
      {"a later presentation only",
       {{u"\u0002OlePres001", cfbtest::Presentation(8, cfbtest::Dib2x2())}}},
      {"a bitmap the reader refuses", {{u"\u0002OlePres000", cfbtest::Presentation(8, badDib)}}},
      {"data past the stream", {{u"\u0002OlePres000", shortData}}},
  };
  for (const Case& c : cases) {
    const cfbtest::Image storage = cfbtest::Make(c.streams);
    BaseImage image;
    EXPECT_FALSE(ReadOlePresentation(storage.bytes.data(), storage.bytes.size(), image)) << c.what;
    EXPECT_FALSE(HasError()) << c.what;  // a missing picture is no error
  }
  BaseImage image;
  const Bytes notCompound(1000, 7);
  EXPECT_FALSE(ReadOlePresentation(notCompound.data(), notCompound.size(), image));
}

// --- against gsf ---------------------------------------------------------------------------

void WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadFile(const std::string& path) {
  const std::string text = platform::test::ReadWholeFile(path);
  return Bytes(text.begin(), text.end());
}

// "gsf list": a line per entry, "f <date> <time> <size> <path>" or "d <size> <path>".
std::map<std::string, std::uint64_t> GsfList(const std::string& archive, const std::string& out) {
  std::map<std::string, std::uint64_t> listed;
  if (platform::test::RunToolTo({"gsf", "list", archive}, out) != 0) return listed;
  std::istringstream lines(platform::test::ReadWholeFile(out));
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string kind, date, time, name;
    std::uint64_t size = 0;
    if (line.rfind("f ", 0) == 0 && (words >> kind >> date >> time >> size >> name)) {
      listed[name] = size;
    } else if (line.rfind("d ", 0) == 0 && (words >> kind >> size >> name) && name != "*root*") {
      listed[name + "/"] = 0;
    }
  }
  return listed;
}

TEST(CompoundFileTest, AgreesWithGsfOnEveryStream) {
  if (!platform::test::OnPath("gsf")) GTEST_SKIP() << "gsf (libgsf-bin) is not installed";
  platform::test::TempDir dir;
  const std::string src = dir / "src";
  ASSERT_EQ(mkdir(src.c_str(), 0700), 0);
  ASSERT_EQ(mkdir((src + "/sub").c_str(), 0700), 0);
  ASSERT_EQ(mkdir((src + "/sub/deep").c_str(), 0700), 0);
  WriteFile(src + "/\x02OlePres000", cfbtest::Presentation(8, cfbtest::Dib2x2()));
  WriteFile(src + "/\x01Ole", Bytes(20, 0));
  WriteFile(src + "/small", Pattern(5, 6));
  WriteFile(src + "/edge", Pattern(4096, 7));
  WriteFile(src + "/big", Pattern(70000, 8));
  // More allocation-table sectors than the header lists: the table continues in sectors of
  // its own.
  WriteFile(src + "/huge", Pattern(7400000, 9));
  WriteFile(src + "/sub/inner", Pattern(100, 10));
  WriteFile(src + "/sub/deep/leaf", Pattern(3000, 11));
  const std::string archive = dir / "made.ole";
  const std::string metafile = dir / "metafile.ole";
  ASSERT_EQ(platform::test::RunToolTo(
                {"gsf", "createole", archive, src + "/\x02OlePres000", src + "/\x01Ole",
                 src + "/small", src + "/edge", src + "/big", src + "/huge", src + "/sub"},
                dir / "create.txt"),
            0);
  WriteFile(src + "/\x02OlePres000", cfbtest::Presentation(3, Bytes(64, 0)));
  ASSERT_EQ(platform::test::RunToolTo({"gsf", "createole", metafile, src + "/\x02OlePres000"},
                                      dir / "create2.txt"),
            0);

  const Bytes image = ReadFile(archive);
  CompoundFile file;
  ASSERT_TRUE(file.Open(image.data(), image.size()));
  std::map<std::string, Bytes> ours;
  ASSERT_TRUE(Walk(file, 0, "", 0, ours));
  const std::map<std::string, std::uint64_t> listed = GsfList(archive, dir / "list.txt");
  ASSERT_EQ(listed.size(), 10u);
  std::map<std::string, std::uint64_t> ourSizes;
  for (const auto& [path, bytes] : ours) ourSizes[path] = bytes.size();
  EXPECT_EQ(ourSizes, listed);
  for (const auto& [path, bytes] : ours) {
    if (path.back() == '/') continue;
    ASSERT_EQ(platform::test::RunToolTo({"gsf", "cat", archive, path}, dir / "cat.bin"), 0);
    EXPECT_TRUE(ReadFile(dir / "cat.bin") == bytes) << path;
  }

  BaseImage picture;
  EXPECT_TRUE(ReadOlePresentation(image.data(), image.size(), picture));
  const Bytes other = ReadFile(metafile);
  EXPECT_FALSE(ReadOlePresentation(other.data(), other.size(), picture));
}

}  // namespace
