#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vyx::content {
namespace {

// Found by a player: the terms and the contact page spoke of how the game is run and tried out, not of its library.
TEST(ShippedPages, SpeakOfTheLibraryAndNotOfTheWorkshop) {
  const std::filesystem::path pages = std::filesystem::path(VYX_CONTENT_SOURCE) / "package/rsrc/html";
  int read = 0;
  for (const auto& entry : std::filesystem::directory_iterator(pages)) {
    if (entry.path().extension() != ".html") continue;
    std::ifstream file(entry.path());
    const std::string page{std::istreambuf_iterator<char>(file), {}};
    ++read;
    for (const char* word : {"sample", "stand-in", "stands for"})
      EXPECT_EQ(page.find(word), std::string::npos) << entry.path().filename() << ": " << word;
  }
  EXPECT_GT(read, 1);
}

}  // namespace
}  // namespace vyx::content
