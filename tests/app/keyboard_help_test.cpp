// The README's table of keys and mouse commands is the editor's own table,
// the one Help > Keyboard and Mouse shows, row for row.
#include "app/keyboard_help.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tesk {
namespace {

// The table lines of the README's "Keys and mouse" section.
std::vector<std::string> ReadmeKeyTable() {
  const std::filesystem::path readme =
      std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "README.md";
  std::ifstream in(readme);
  EXPECT_TRUE(in) << readme;
  std::vector<std::string> lines;
  bool inSection = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("## ")) inSection = line == "## Keys and mouse";
    if (inSection && line.starts_with("|")) lines.push_back(line);
  }
  return lines;
}

std::string Row(std::string_view a, std::string_view b, std::string_view c) {
  return "| " + std::string(a) + " | " + std::string(b) + " | " + std::string(c) + " |";
}

TEST(KeyboardHelpTest, TheReadmeTableIsTheEditorsTable) {
  std::vector<std::string> expected = {
      Row(kKeyCommandHeaders[0], kKeyCommandHeaders[1], kKeyCommandHeaders[2]), "|---|---|---|"};
  for (const KeyCommandHelp& command : KeyCommandTable()) {
    expected.push_back(Row(command.input, command.modes, command.action));
  }
  EXPECT_EQ(ReadmeKeyTable(), expected)
      << "README.md's table under \"## Keys and mouse\" must be app/keyboard_help.cpp's";
}

}  // namespace
}  // namespace tesk
