#include "session/file_replacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/file_size_limit.h"
#include "support/scratch_folder.h"

namespace {

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> FolderEntries() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ReplaceFileWith, AGoodWriteReplacesTheTargetAndLeavesNoDraft) {
  ScratchFolder folder(false);
  std::ofstream("target.bin") << "a much longer earlier content";
  ASSERT_TRUE(ReplaceFileWith("target.bin", "new"));
  EXPECT_EQ(FileText("target.bin"), "new");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"target.bin"});
}

TEST(ReplaceFileWith, AWriteThatFailsPartWayLeavesTheTargetAndNoDraft) {
  ScratchFolder folder(false);
  std::ofstream("target.bin") << "earlier";
  {
    const FileSizeLimit diskFull(4);  // the draft can take only 4 of the 10 bytes
    EXPECT_FALSE(ReplaceFileWith("target.bin", "0123456789"));
  }
  EXPECT_EQ(FileText("target.bin"), "earlier");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"target.bin"});
}

}  // namespace
