/*
 * Checks that a pending file takes its final name only on being published, that it refuses targets
 * it cannot replace, and that the temporary folder admits its owner alone. The file tests each
 * work in a TempFolder of their own and judge the outcome by what std::filesystem then finds
 * there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "platform/core/environment.h"
#include "platform/core/error.h"
#include "platform/core/pending_file.h"
#include "tests/support/test_database.h"

namespace folha {
namespace {

namespace fs = std::filesystem;

TEST(PendingFiles, ReplaceAnEarlierFileOnlyWhenPublished) {
  const test::TempFolder folder;
  const auto write = [&](std::string_view bytes, bool publish) {
    PendingFile file(folder / "report.pdf");
    file.Write(bytes);
    if (publish) file.Publish();
  };

  write("first", true);
  write("abandoned", false);
  EXPECT_EQ(fs::file_size(folder / "report.pdf"), 5);
  // A single entry means that the abandoned write left nothing beside the report.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);

  // The mode set here must survive the replacement, although the bytes are new.
  fs::permissions(folder / "report.pdf", fs::perms::owner_read);
  write("second", true);
  EXPECT_EQ(fs::file_size(folder / "report.pdf"), 6);
  EXPECT_EQ(fs::status(folder / "report.pdf").permissions(), fs::perms::owner_read);
}

TEST(PendingFiles, RefuseAMissingFolderAndAnythingButAFile) {
  const test::TempFolder folder;
  EXPECT_THROW(PendingFile(folder / "missing/report.pdf"), Exception);
  EXPECT_THROW(PendingFile(folder.Path()), Exception);
  PendingFile(folder / "file").Publish();
  // The link leads to a regular file, so it is refused for being a link.
  fs::create_symlink(folder / "file", folder / "link");
  EXPECT_THROW(PendingFile(folder / "link"), Exception);
}

TEST(TemporaryFolder, IsClosedToOtherUsers) {
  EXPECT_EQ(fs::status(PegarDirTemp()).permissions(), fs::perms::owner_all);
}

}  // namespace
}  // namespace folha
