// composer_determinism_test.cpp -- two composer runs write byte-identical modules, equal to the build's
#include "audio_probe.h"
#include "song_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Runs the composer executable with `folder` as its only argument and discards its standard
// output. Returns `folder` when the command's exit status is 0, and an empty string otherwise.
std::string compose_into(const std::string &folder)
{
    std::filesystem::create_directories(folder);
    const std::string command = std::string("'") + MUSIC_COMPOSER + "' '" + folder + "' > /dev/null";
    return std::system(command.c_str()) == 0 ? folder : std::string();
}

TEST(Composer, TwoRunsWriteIdenticalFilesEqualToTheBuilt)
{
    const std::string first = compose_into(music_test::unique_temp_path("music-compose-a"));
    const std::string second = compose_into(music_test::unique_temp_path("music-compose-b"));
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    for (int i = 0; i < song_count; ++i) {
        const std::string name(module_file_name(i));
        const std::vector<uint8_t> a = music_test::read_file(first + "/" + name);
        const std::vector<uint8_t> b = music_test::read_file(second + "/" + name);
        const std::vector<uint8_t> built = music_test::read_file(std::string(MUSICS_DIR) + "/" + name);
        // read_file returns empty for a missing file, and two missing files would still compare
        // equal, so this check is what catches a module that was never written.
        EXPECT_FALSE(a.empty()) << name;
        EXPECT_TRUE(a == b) << name << " differs between two runs";
        EXPECT_TRUE(a == built) << name << " differs from the build's copy";
    }
    std::filesystem::remove_all(first);
    std::filesystem::remove_all(second);
}

TEST(Composer, RefusesAMissingOutputFolderWithAMessage)
{
    // The stem folder is never created, so "inner" has no parent to be written into.
    const std::string missing = music_test::unique_temp_path("music-no-such-folder") + "/inner";
    // Standard error is merged into the pipe so the composer's message is captured.
    const std::string command = std::string("'") + MUSIC_COMPOSER + "' '" + missing + "' 2>&1";
    FILE *out = popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, out)) text += buffer;
    // pclose gives the command's wait status, which is non-zero when the composer exits with
    // failure.
    const int status = pclose(out);
    EXPECT_NE(status, 0);
    EXPECT_NE(text.find("cannot write"), std::string::npos) << text;
}

} // namespace
