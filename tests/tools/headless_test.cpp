// The headless runner: its input script, and the runner as a program (the
// memory a long range costs, output paths given relative to where it starts).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headless/script.h"
#include "host/keys.h"
#include "support/harness.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// ---- The script ----------------------------------------------------------------

TEST(HeadlessScript, LinesBecomeRangesOfKeysAndJoystick)
{
    InputScript script;
    std::string error;
    ASSERT_TRUE(parseScript("# a comment line\n"
                            "0-59    Right J   # held for a second\n"
                            "\n"
                            "60\tEnter\r\n"
                            "90-99 joy x=0 y=0x7fff buttons=0x1\n"
                            "0-9999999 K",
                            &script, &error))
        << error;
    ASSERT_EQ(script.lines.size(), 4u);
    const ScriptLine& walk = script.lines[0];
    EXPECT_EQ(walk.first, 0);
    EXPECT_EQ(walk.last, 59);
    EXPECT_EQ(walk.keys, (std::vector<int>{HOST_KEY_RIGHT, HOST_KEY_J}));
    EXPECT_FALSE(walk.joystick);
    EXPECT_EQ(script.lines[1].first, 60);
    EXPECT_EQ(script.lines[1].last, 60);
    const ScriptLine& joy = script.lines[2];
    EXPECT_TRUE(joy.joystick);
    EXPECT_EQ(joy.joy.x, 0u);
    EXPECT_EQ(joy.joy.y, 32767u);
    EXPECT_EQ(joy.joy.buttons, 1u);
    EXPECT_EQ(script.lines[3].last, 9999999);
}

TEST(HeadlessScript, BadLinesNameTheirLineAndWhatIsWrong)
{
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"0-5 NoSuchKey", "1: unknown key 'NoSuchKey'"},
        {"0 J\n5-2 J", "2: bad frame range '5-2'"},
        {"-5 J", "1: bad frame range '-5'"},
        {"5- J", "1: bad frame range '5-'"},
        {"1-2-3 J", "1: bad frame range '1-2-3'"},
        {"0-10000001 J", "1: bad frame range '0-10000001'"},
        {"0-99999999999999999999 J", "1: bad frame range '0-99999999999999999999'"},
        {"J 0", "1: bad frame range 'J'"},
        {"0 x=", "1: unknown key 'x='"},
    };
    for (const Case& c : cases) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(parseScript(c.text, &script, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    // A zero byte inside a name does not cut it down to a known key.
    InputScript script;
    std::string error;
    EXPECT_FALSE(parseScript(std::string("0 J\0K", 5), &script, &error));
    EXPECT_EQ(error, std::string("1: unknown key 'J\0K'", 20));
}

TEST(HeadlessScript, AFrameHoldsEveryLineThatNamesItAndTheLastJoystick)
{
    InputScript script;
    std::string error;
    ASSERT_TRUE(parseScript("0-99 J\n"
                            "50-9999999 Right\n"
                            "40-60 joy x=0\n"
                            "55 joy y=65535\n",
                            &script, &error));
    struct Case {
        long frame;
        std::vector<int> keys;
        bool joystick;
        uint32_t x, y;
    };
    const Case cases[] = {
        {0, {HOST_KEY_J}, false, 32767, 32767},
        {40, {HOST_KEY_J}, true, 0, 32767},
        {55, {HOST_KEY_J, HOST_KEY_RIGHT}, true, 32767, 65535},
        {61, {HOST_KEY_J, HOST_KEY_RIGHT}, false, 32767, 32767},
        {100, {HOST_KEY_RIGHT}, false, 32767, 32767},
        {9999999, {HOST_KEY_RIGHT}, false, 32767, 32767},
        {10000000, {}, false, 32767, 32767},
        {-1, {}, false, 32767, 32767},
    };
    for (const Case& c : cases) {
        FrameInput input;
        input.keys = {HOST_KEY_ESCAPE};  // what an earlier frame held must not stay
        scriptInputAt(script, c.frame, &input);
        EXPECT_EQ(input.keys, c.keys) << "frame " << c.frame;
        EXPECT_EQ(input.joystick, c.joystick) << "frame " << c.frame;
        EXPECT_EQ(input.joy.x, c.x) << "frame " << c.frame;
        EXPECT_EQ(input.joy.y, c.y) << "frame " << c.frame;
    }
}

// ---- The runner as a program -----------------------------------------------------

class HeadlessRunner : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/halvorick-headless-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    std::string write(const std::string& name, const std::string& text)
    {
        std::string path = folder_ + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Runs the runner in `dir` with the arguments; its exit code and the
    // most memory it held, in kilobytes.
    int run(const std::string& dir, std::vector<std::string> arguments, long* maxKilobytes = nullptr)
    {
        std::string tool = HALVORICK_HEADLESS_TOOL;
        std::string errFile = folder_ + "/stderr.txt";
        arguments.insert(arguments.begin(), tool);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        std::string outFile = folder_ + "/stdout.txt";
        posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::string here = fs::current_path().string();
        fs::current_path(dir);
        pid_t pid = 0;
        int spawned = posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ);
        fs::current_path(here);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) return -1;
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status)) return -1;
        if (maxKilobytes != nullptr) *maxKilobytes = usage.ru_maxrss;
        std::ifstream err(errFile), out(outFile);
        stderr_.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
        stdout_.assign(std::istreambuf_iterator<char>(out), std::istreambuf_iterator<char>());
        return WEXITSTATUS(status);
    }

    std::string folder_;
    std::string stdout_, stderr_;
};

// A run started in a scene stays there without input and says so at its end;
// a start point the game has no way into is refused.
TEST_F(HeadlessRunner, ReportsTheFramesOfEachModeAndRefusesUnknownStarts)
{
    harnessUseContent();
    const std::string content = harnessContentDir();
    ASSERT_EQ(run(folder_, {"--content", content, "--frames", "40", "--start", "story:5"}), 0) << stderr_;
    EXPECT_NE(stdout_.find("\nmode story:5 40\n"), std::string::npos) << stdout_;
    EXPECT_NE(stdout_.find("\nmode story:8 0\n"), std::string::npos) << stdout_;
    EXPECT_NE(stdout_.find("mode logo 0\n"), std::string::npos) << stdout_;
    EXPECT_EQ(run(folder_, {"--content", content, "--frames", "40", "--start", "story:4"}), 2);
    EXPECT_NE(stderr_.find("usage:"), std::string::npos) << stderr_;
    EXPECT_EQ(run(folder_, {"--content", content, "--frames", "40", "--fight", "3:1"}), 2);
}

// The runner ends as the game does: a content folder without the logo fails
// the first load with status 1 and the box's text, a whole one ends with 0,
// and a game ended before the frames asked for (Esc) fails the run.
TEST_F(HeadlessRunner, EndsWithTheGamesStatus)
{
    harnessUseContent();
    const std::string content = harnessContentDir();
    const std::string broken = folder_ + "/broken";
    fs::create_directory(broken);
    for (const fs::directory_entry& entry : fs::directory_iterator(content))
        if (entry.path().filename() != "An01.bmp") fs::copy(entry.path(), fs::path(broken) / entry.path().filename());
    EXPECT_EQ(run(folder_, {"--content", broken, "--frames", "5"}), 1);
    EXPECT_NE(stderr_.find("message box: \xE3\x82\xA4\xE3\x83\xA1\xE3\x83\xBC\xE3\x82\xB8"),
              std::string::npos)
        << stderr_;  // イメージ...
    EXPECT_NE(stderr_.find("0 frames, exit code 1\n"), std::string::npos) << stderr_;

    EXPECT_EQ(run(folder_, {"--content", content, "--frames", "5"}), 0) << stderr_;
    EXPECT_NE(stderr_.find("5 frames, exit code 0\n"), std::string::npos) << stderr_;
    EXPECT_EQ(run(folder_, {"--content", content, "--frames", "50", "--script", write("esc.txt", "3 Esc\n")}), 1);
    EXPECT_NE(stderr_.find("exit code 0\n"), std::string::npos) << stderr_;
}

// A range costs what its line costs: holding a key for ten million frames
// once took a record per frame, about a gigabyte.
TEST_F(HeadlessRunner, ALongRangeCostsNoMoreMemoryThanAShortOne)
{
    harnessUseContent();
    const std::string content = harnessContentDir();
    long shortRange = 0, longRange = 0;
    ASSERT_EQ(run(folder_, {"--content", content, "--frames", "3", "--script", write("short.txt", "0-2 J\n")},
                  &shortRange),
              0)
        << stderr_;
    ASSERT_EQ(run(folder_, {"--content", content, "--frames", "3", "--script", write("long.txt", "0-9999999 J\n")},
                  &longRange),
              0)
        << stderr_;
    EXPECT_LT(longRange, shortRange + 20 * 1024);
}

// The runner works inside the content folder, but relative output paths name
// places seen from where it was started; a missing shots folder is made.
TEST_F(HeadlessRunner, RelativeOutputPathsAreTakenFromTheStartingFolder)
{
    harnessUseContent();
    const std::string content = harnessContentDir();
    ASSERT_EQ(run(folder_, {"--content", content, "--frames", "3", "--trace", "trace.txt", "--shots",
                            "shots/run", "--shot", "2"}),
              0)
        << stderr_;
    EXPECT_TRUE(fs::is_regular_file(folder_ + "/shots/run/frame-00002.bmp")) << stderr_;
    std::ifstream trace(folder_ + "/trace.txt");
    std::string first;
    std::getline(trace, first);
    EXPECT_EQ(first.rfind("frame=0 ", 0), 0u) << first;
    EXPECT_FALSE(fs::exists(content + "/shots")) << "written into the content folder";

    write("plain-file", "");
    EXPECT_EQ(run(folder_, {"--content", content, "--frames", "3", "--shots", "plain-file/run", "--shot", "1"}), 2);
    EXPECT_NE(stderr_.find("cannot make the shots folder plain-file/run"), std::string::npos) << stderr_;
}

}  // namespace
