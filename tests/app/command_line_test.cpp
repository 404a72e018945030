// The editor's command line after the toolkit has taken its own options:
// --continuous, the map to open, and "--" before paths that look like
// options.
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace tesk {
namespace {

TEST(CommandLineTest, OptionsAndPathsAreToldApart) {
  struct Case {
    std::vector<std::string> arguments;
    bool continuous;
    std::vector<std::string> maps;
  };
  const Case cases[] = {
      {{}, false, {}},
      {{"maps/desert.isotiles"}, false, {"maps/desert.isotiles"}},
      {{"--continuous", "/m/a.doads", "b"}, true, {"/m/a.doads", "b"}},
      {{"a", "--continuous"}, true, {"a"}},
      {{"--unknown", "a"}, false, {"a"}},  // ignored, with a note
      {{"--", "--continuous", "-reverse"}, false, {"--continuous", "-reverse"}},
      {{"--continuous", "--", "--"}, true, {"--"}},
  };
  for (const Case& c : cases) {
    const EditorCommandLine read = ReadCommandLine(c.arguments);
    EXPECT_EQ(read.continuous, c.continuous) << testing::PrintToString(c.arguments);
    EXPECT_EQ(read.maps, c.maps) << testing::PrintToString(c.arguments);
  }
}

}  // namespace
}  // namespace tesk
