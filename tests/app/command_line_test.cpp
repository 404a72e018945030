// The editor's command line after the toolkit has taken its own options:
// --continuous, --autosave-seconds N, the map to open, and "--" before paths
// that look like options.
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace tesk {
namespace {

TEST(CommandLineTest, OptionsAndPathsAreToldApart) {
  // The error member is a fragment to look for in the message; left empty, it demands that there
  // be no message at all. An autosaveSeconds of {} means the option was not given, which differs
  // from a given 0.
  struct Case {
    std::vector<std::string> arguments;
    bool continuous;
    std::optional<uint32_t> autosaveSeconds;
    std::vector<std::string> maps;
    std::string error;
  };
  // The first "--" ends the options and is dropped; what follows is a path, even a second "--".
  // The value 86401 is one second more than a day and is refused. Rows with an error check the
  // other fields too: "m.isotiles" stays in the maps although the number after the option is
  // missing.
  const Case cases[] = {
      {{}, false, {}, {}, ""},
      {{"maps/desert.isotiles"}, false, {}, {"maps/desert.isotiles"}, ""},
      {{"--continuous", "/m/a.doads", "b"}, true, {}, {"/m/a.doads", "b"}, ""},
      {{"a", "--continuous"}, true, {}, {"a"}, ""},
      {{"--unknown", "a"}, false, {}, {"a"}, ""},  // ignored, with a note
      {{"--", "--continuous", "-reverse"}, false, {}, {"--continuous", "-reverse"}, ""},
      {{"--continuous", "--", "--"}, true, {}, {"--"}, ""},
      {{"--autosave-seconds", "30", "m.isotiles"}, false, 30u, {"m.isotiles"}, ""},
      {{"--autosave-seconds=0", "--continuous"}, true, 0u, {}, ""},
      {{"--autosave-seconds", "soon"}, false, {}, {}, "takes whole seconds"},
      {{"--autosave-seconds=86401"}, false, {}, {}, "takes whole seconds"},
      {{"m.isotiles", "--autosave-seconds"}, false, {}, {"m.isotiles"}, "needs a number"},
  };
  for (const Case& c : cases) {
    const EditorCommandLine read = ReadCommandLine(c.arguments);
    // Names the row by its arguments when a check fails.
    const std::string what = testing::PrintToString(c.arguments);
    EXPECT_EQ(read.continuous, c.continuous) << what;
    EXPECT_EQ(read.autosaveSeconds, c.autosaveSeconds) << what;
    EXPECT_EQ(read.maps, c.maps) << what;
    if (c.error.empty()) {
      EXPECT_EQ(read.error, "") << what;
    } else {
      EXPECT_NE(read.error.find(c.error), std::string::npos) << what << ": " << read.error;
    }
  }
}

}  // namespace
}  // namespace tesk
