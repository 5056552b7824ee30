// Where the programs look for the norm tables: installed beside the program, in the build tree,
// and the user's folder by the desktop's base-directory rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "fields/norms_location.h"

namespace {

namespace fs = std::filesystem;

class NormsLocation : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("norms_location_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "bin");
  }
  void TearDown() override { fs::remove_all(root_); }

  void PutTables(const fs::path& folder) {
    fs::create_directories(folder);
    std::ofstream(folder / kSp61TableFiles[0].fileName) << "stand-in\n";
  }

  fs::path root_;
};

TEST_F(NormsLocation, TheInstalledTablesComeBeforeTheBuildTreesAndNeitherLeavesItEmpty) {
  const std::string program = (root_ / "bin").string();
  EXPECT_EQ(NormsFoldersFor(program, nullptr, "/home/u").shipped, "");

  PutTables(root_ / "norms");  // build tree: ../norms
  EXPECT_EQ(NormsFoldersFor(program, nullptr, "/home/u").shipped, (root_ / "norms").string());

  PutTables(root_ / "share" / "lavior" / "norms");  // installed: ../share/lavior/norms
  EXPECT_EQ(NormsFoldersFor(program, nullptr, "/home/u").shipped,
            (root_ / "share" / "lavior" / "norms").string());
}

TEST_F(NormsLocation, TheUsersFolderFollowsXdgDataHomeWhenItIsAbsolute) {
  const std::string program = (root_ / "bin").string();
  EXPECT_EQ(NormsFoldersFor(program, "/data", "/home/u").user, "/data/lavior/norms");
  EXPECT_EQ(NormsFoldersFor(program, "relative", "/home/u").user, "/home/u/.local/share/lavior/norms");
  EXPECT_EQ(NormsFoldersFor(program, nullptr, "/home/u").user, "/home/u/.local/share/lavior/norms");
  EXPECT_EQ(NormsFoldersFor(program, nullptr, nullptr).user, "");
  EXPECT_EQ(NormsFoldersFor(program, "", "").user, "");
}

TEST(NormsBesideProgram, TheBuildTreeHasTheShippedTables) {
  // The programs of the build tree sit one folder below it, as build/app/lavior does; fields/ is
  // such a folder in every build, the engine's alone included.
  const Sp61Norms norms = LoadNormsBesideProgram(LAVIOR_BUILD_DIR "/fields");
  for (const Sp61Table& table : norms.tables) EXPECT_TRUE(table.Loaded()) << table.file.fileName;
}

// With no tables in either place, each missing table is named with the full path of the file an
// installed program reads, not by its bare name.
TEST_F(NormsLocation, MissingTablesAreNamedWhereTheyBelong) {
  const Sp61Norms norms = LoadNormsBesideProgram((root_ / "bin").string());
  ASSERT_FALSE(norms.messages.empty());
  EXPECT_EQ(norms.messages[0], (root_ / "share" / "lavior" / "norms").string() + "/" +
                                   kSp61TableFiles[0].fileName +
                                   ": файл не открывается: нет такого файла или папки; таблица недоступна");
}

}  // namespace
