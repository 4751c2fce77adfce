// art_generator_test.cpp -- the picture generator itself: the same bytes on every run, clear failures.
#include "art_images.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace art_test {
namespace {

namespace fs = std::filesystem;

// The eight pictures the generator must write; the first test checks each one against a second run
// and the build's copy, and that the folder holds nothing else.
const char* const picture_files[] = {
    "quorvane_monitor.png", "console2.png",      "quorvane_scrollborder.png", "quorvane_surgeon.png",
    "bset_overlay.png",     "quorvane_eye.png",  "quorvane_logo.png",         "console.png",
};

// A fresh folder of this test's own, removed when the test ends.
class TempDir {
public:
    TempDir()
    {
        // mkdtemp replaces the six X characters in place, hence the mutable copy; on failure path_
        // stays empty, which every test asserts against before relying on the folder.
        std::string pattern = (fs::temp_directory_path() / "art_test_XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir()
    {
        std::error_code ignored;
        // An empty path means no folder was made, so there is nothing to remove; the error code
        // overload keeps the destructor from throwing.
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

struct RunResult {
    int exit_status = -1;
    std::string output;  // standard output and error together
};

RunResult run_generator(const std::string& out_dir, const std::string& font_dir)
{
    // Each argument is wrapped in single quotes for the shell, and 2>&1 sends standard error into
    // the same pipe so failure messages land in result.output.
    const std::string command = "'" + std::string(ART_GENERATOR) + "' '" + out_dir + "' '" + font_dir + "' 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 512> chunk;
    while (fgets(chunk.data(), chunk.size(), pipe)) result.output += chunk.data();
    const int status = pclose(pipe);
    // A failed popen or a generator ended by a signal both leave -1, which the tests never take
    // for success.
    result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string bytes_of(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ArtGenerator, TwoRunsWriteTheSameBytesAsTheBuild)
{
    TempDir first, second;
    ASSERT_FALSE(first.path().empty());
    ASSERT_FALSE(second.path().empty());
    for (const TempDir* dir : {&first, &second}) {
        const RunResult run = run_generator(dir->path(), ART_FONT_DIR);
        ASSERT_EQ(run.exit_status, 0) << run.output;
    }
    for (const char* name : picture_files) {
        const std::string a = bytes_of(first.path() + "/" + name);
        ASSERT_FALSE(a.empty()) << name << " was not written";
        EXPECT_TRUE(a == bytes_of(second.path() + "/" + name)) << name << " differs between two runs";
        EXPECT_TRUE(a == bytes_of(data_file(name))) << name << " differs from the build's copy";
    }
    // Nothing but the eight pictures.
    EXPECT_EQ(std::distance(fs::directory_iterator(first.path()), fs::directory_iterator()),
              static_cast<long>(std::size(picture_files)));
}

TEST(ArtGenerator, AMissingFontIsNamedAndNothingIsWritten)
{
    TempDir out, fonts;
    ASSERT_FALSE(out.path().empty());
    // The font directory is a fresh, empty folder, so the font is missing; the output must name
    // that folder and a .ttf file, and the output folder must stay empty.
    const RunResult run = run_generator(out.path(), fonts.path());
    EXPECT_NE(run.exit_status, 0);
    EXPECT_NE(run.output.find(fonts.path()), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(".ttf"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::is_empty(out.path()));
}

TEST(ArtGenerator, AnOutputFolderThatCannotBeWrittenIsNamed)
{
    TempDir out;
    ASSERT_FALSE(out.path().empty());
    // The target lies two levels below a folder that does not exist, so the generator cannot
    // create or write it.
    const std::string missing = out.path() + "/no/such/folder";
    const RunResult run = run_generator(missing, ART_FONT_DIR);
    EXPECT_NE(run.exit_status, 0);
    EXPECT_NE(run.output.find(missing), std::string::npos) << run.output;
}

}  // namespace
}  // namespace art_test
