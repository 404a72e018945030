// The editor's command line, read before the window system starts: its own
// options, the toolkit's options passed over with their values, the map to
// open (byte for byte), "--" before paths that look like options, and the
// command lines that stop the editor: --help, --version, an unknown option,
// a wrong value.
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace tesk {
namespace {

EditorCommandLine Read(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "tesk-mapedit");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  return ReadCommandLine(static_cast<int>(arguments.size()), argv.data(), "1.2.3");
}

TEST(CommandLineTest, OptionsAndPathsAreToldApart) {
  struct Case {
    std::vector<std::string> arguments;
    bool continuous;
    std::optional<uint32_t> autosaveSeconds;
    std::vector<std::string> maps;
  };
  const Case cases[] = {
      {{}, false, {}, {}},
      {{"maps/desert.isotiles"}, false, {}, {"maps/desert.isotiles"}},
      {{"--continuous", "/m/a.doads", "b"}, true, {}, {"/m/a.doads", "b"}},
      {{"a", "--continuous"}, true, {}, {"a"}},
      {{"--", "--continuous", "-reverse"}, false, {}, {"--continuous", "-reverse"}},
      {{"--continuous", "--", "--"}, true, {}, {"--"}},
      {{"--autosave-seconds", "30", "m.isotiles"}, false, 30u, {"m.isotiles"}},
      {{"--autosave-seconds=0", "--continuous"}, true, 0u, {}},
      // The toolkit's options and their values are the toolkit's.
      {{"-platform", "offscreen", "-reverse", "m.isotiles"}, false, {}, {"m.isotiles"}},
      {{"-style=fusion", "--display", ":1", "-", "x"}, false, {}, {"-", "x"}},
      // A path is bytes, also when they are no UTF-8.
      {{"m\xff\xfe.isotiles"}, false, {}, {"m\xff\xfe.isotiles"}},
  };
  for (const Case& c : cases) {
    const EditorCommandLine read = Read(c.arguments);
    const std::string what = testing::PrintToString(c.arguments);
    EXPECT_FALSE(read.exitStatus) << what << ": " << read.output;
    EXPECT_EQ(read.continuous, c.continuous) << what;
    EXPECT_EQ(read.autosaveSeconds, c.autosaveSeconds) << what;
    EXPECT_EQ(read.maps, c.maps) << what;
  }
  EXPECT_TRUE(Read({"--verbose"}).verbose);
  EXPECT_FALSE(Read({"m.isotiles"}).verbose);
}

TEST(CommandLineTest, HelpVersionAndWrongCommandLinesStopTheEditor) {
  struct Case {
    std::vector<std::string> arguments;
    int exitStatus;
    bool toStandardError;
    std::vector<std::string> texts;  // each in the output
  };
  const Case cases[] = {
      {{"--help"},
       0,
       false,
       {"Usage: tesk-mapedit [options] [PATH]", "--autosave-seconds <N>", "--continuous",
        "--verbose", "--version"}},
      {{"m.isotiles", "-h"}, 0, false, {"Usage: tesk-mapedit"}},
      {{"--version"}, 0, false, {"tesk-mapedit 1.2.3\n"}},
      {{"--unknown", "a"}, 64, true, {"tesk-mapedit: ", "unknown", "--help"}},
      {{"--autosave-seconds", "soon"}, 64, true, {"tesk-mapedit: ", "takes whole seconds"}},
      {{"--autosave-seconds=86401"}, 64, true, {"takes whole seconds"}},
      {{"m.isotiles", "--autosave-seconds"}, 64, true, {"--autosave-seconds"}},
  };
  for (const Case& c : cases) {
    const EditorCommandLine read = Read(c.arguments);
    const std::string what = testing::PrintToString(c.arguments);
    ASSERT_TRUE(read.exitStatus) << what;
    EXPECT_EQ(*read.exitStatus, c.exitStatus) << what;
    EXPECT_EQ(read.toStandardError, c.toStandardError) << what;
    for (const std::string& text : c.texts) {
      EXPECT_NE(read.output.find(text), std::string::npos) << what << ": " << read.output;
    }
  }
  // The toolkit's options are taken, not offered.
  EXPECT_EQ(Read({"--help"}).output.find("platformpluginpath"), std::string::npos);
}

}  // namespace
}  // namespace tesk
