// Named shared memory: a section we write is read by Python's multiprocessing.shared_memory,
// one Python writes is read with the object's own size, modes are the owner's alone, and a
// section open to others is refused.
#include "platform/SharedSection.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "testsupport/ToolRunner.h"

namespace platform {
namespace {

std::string Python(const std::string& code) {
  const test::ToolRun run = test::RunToolCapturing({"/usr/bin/python3", "-c", code});
  EXPECT_EQ(0, run.status) << run.err;
  return run.out;
}

// The suite runs in shards side by side, so each process works under names of its own.
class SharedSectionTest : public ::testing::Test {
 protected:
  void TearDown() override {
    SharedSection::Remove(mine);
    SharedSection::Remove(reply);
  }
  const std::string mine = "ZVTEST" + std::to_string(getpid());
  const std::string reply = "ZVTESTREPLY" + std::to_string(getpid());
};

TEST_F(SharedSectionTest, PythonReadsWhatWeWroteAndTheModeIsTheOwners) {
  SharedSection section;
  ASSERT_TRUE(section.Create(mine, 6));
  std::memcpy(section.Data(), "hello", 6);
  const std::string name = SharedSection::SystemName(mine);
  EXPECT_EQ("/zavon-" + std::to_string(geteuid()) + "-" + mine, name);
  EXPECT_EQ("68656c6c6f00 6\n",
            Python("from multiprocessing import shared_memory, resource_tracker\n"
                   "s = shared_memory.SharedMemory(name='" +
                   name.substr(1) +
                   "')\n"
                   "resource_tracker.unregister(s._name, 'shared_memory')\n"
                   "print(bytes(s.buf).hex(), s.size)\n"));
  struct stat st {};
  ASSERT_EQ(0, stat(("/dev/shm" + name).c_str(), &st));
  EXPECT_EQ(0600u, st.st_mode & 07777);

  // Made again, the section is a new one of the new size.
  ASSERT_TRUE(section.Create(mine, 3));
  SharedSection reader;
  ASSERT_TRUE(reader.Open(mine));
  EXPECT_EQ(3u, reader.Size());
}

TEST_F(SharedSectionTest, WeReadWhatPythonWroteAtItsOwnSize) {
  const std::string name = SharedSection::SystemName(reply).substr(1);
  Python(
      "from multiprocessing import shared_memory, resource_tracker\n"
      "s = shared_memory.SharedMemory(name='" +
      name +
      "', create=True, size=40000)\n"
      "resource_tracker.unregister(s._name, 'shared_memory')\n"
      "s.buf[39999] = 0x5a\n");
  SharedSection section;
  ASSERT_TRUE(section.Open(reply));
  ASSERT_EQ(40000u, section.Size());
  EXPECT_EQ(0x5a, section.Data()[39999]);

  // Open to others: not trusted.
  section.Close();
  ASSERT_EQ(0, chmod(("/dev/shm/" + name).c_str(), 0644));
  EXPECT_FALSE(section.Open(reply));
  EXPECT_FALSE(section.Open(mine + "-NONE"));
  EXPECT_FALSE(section.Open("a/b"));
  EXPECT_FALSE(section.Create("", 4));
}

}  // namespace
}  // namespace platform
