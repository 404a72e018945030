// The README's table of keys and mouse commands is the editor's own table,
// the one Help > Keyboard and Mouse shows, row for row; and the manual page
// that the build writes (build/man/tesk-mapedit.1.scd, app/manpage) says
// the same, with the same menu as the README.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/key_command_table.h"

namespace tesk {
namespace {
namespace fs = std::filesystem;

// The table lines of the README's "Keys and mouse" section.
std::vector<std::string> ReadmeKeyTable() {
  const std::filesystem::path readme =
      fs::path(__FILE__).parent_path().parent_path().parent_path() / "README.md";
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

// The lines of the page the build wrote beside the programs' folder.
std::vector<std::string> ManualPage() {
  const fs::path page =
      fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "man" / "tesk-mapedit.1.scd";
  std::ifstream in(page);
  EXPECT_TRUE(in) << page;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Unescaped(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

// The page's keys section ("*INPUT* (MODES)" and a tab-indented action) as
// the README's table rows.
std::vector<std::string> ManualPageKeyTable(const std::vector<std::string>& page) {
  std::vector<std::string> rows = {
      Row(kKeyCommandHeaders[0], kKeyCommandHeaders[1], kKeyCommandHeaders[2]), "|---|---|---|"};
  bool inSection = false;
  for (size_t i = 0; i + 1 < page.size(); ++i) {
    if (page[i].starts_with("# ")) inSection = page[i] == "# KEYS AND MOUSE";
    const std::string& line = page[i];
    const size_t close = line.rfind("* (");
    if (!inSection || !line.starts_with('*') || close == std::string::npos ||
        !line.ends_with(')') || !page[i + 1].starts_with('\t')) {
      continue;
    }
    rows.push_back(
        Row(Unescaped(std::string_view(line).substr(1, close - 1)),
            Unescaped(std::string_view(line).substr(close + 3).substr(0, line.size() - close - 4)),
            Unescaped(std::string_view(page[i + 1]).substr(1))));
  }
  return rows;
}

TEST(KeyboardHelpTest, TheManualPageSaysWhatTheReadmeSays) {
  const std::vector<std::string> page = ManualPage();
  EXPECT_EQ(ManualPageKeyTable(page), ReadmeKeyTable())
      << "build/man/tesk-mapedit.1.scd's keys must be README.md's table";

  // The menu: the page's list ("- *File*: New Map (Ctrl+N), ...") is the
  // README's, line for line.
  std::vector<std::string> pageMenu, readmeMenu;
  for (const std::string& line : page) {
    if (line.starts_with("- *")) pageMenu.push_back(Unescaped(line));
  }
  std::ifstream readme(fs::path(__FILE__).parent_path().parent_path().parent_path() / "README.md");
  for (std::string line; std::getline(readme, line);) {
    if (line.starts_with("- *") && line.find("*: ") != std::string::npos) {
      readmeMenu.push_back(line);
    }
  }
  EXPECT_EQ(pageMenu.size(), 5u);
  EXPECT_EQ(readmeMenu, pageMenu) << "README.md's menu list must be the manual page's";
}

}  // namespace
}  // namespace tesk
