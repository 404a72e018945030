// The rules of a valid map are listed in three places that must agree with
// the table they come from (analysis/map_rules.cpp): check's help, and the
// README's table under "## tesk-map"; the rule of the files comes first in
// both, and is check's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/map_rules.h"
#include "mapcli/mapcli_fixture.h"

namespace tesk {
namespace {

using RuleLines = std::vector<std::pair<std::string, std::string>>;  // name, requirement

// A rule's name: lower-case letters and dashes.
bool IsRuleName(std::string_view name) {
  return !name.empty() && name.find_first_not_of("abcdefghijklmnopqrstuvwxyz-") == name.npos;
}

// The rows of the README's table of rules: "  | `name` | requirement |".
RuleLines ReadmeRules() {
  const std::filesystem::path readme =
      std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "README.md";
  std::ifstream in(readme);
  EXPECT_TRUE(in) << readme;
  constexpr std::string_view kOpen = "  | `", kMiddle = "` | ", kClose = " |";
  RuleLines rules;
  bool inSection = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("## ")) inSection = line == "## tesk-map";
    if (!inSection || !line.starts_with(kOpen) || !line.ends_with(kClose)) continue;
    const size_t middle = line.find(kMiddle, kOpen.size());
    if (middle == std::string::npos) continue;
    const std::string name = line.substr(kOpen.size(), middle - kOpen.size());
    const size_t from = middle + kMiddle.size();
    if (!IsRuleName(name) || line.size() < from + kClose.size() + 1) continue;
    rules.emplace_back(name, line.substr(from, line.size() - kClose.size() - from));
  }
  return rules;
}

// The lines of check's help that name a rule: "  name: requirement".
RuleLines HelpRules(const std::string& help) {
  RuleLines rules;
  std::istringstream in(help);
  for (std::string text; std::getline(in, text);) {
    if (!text.starts_with("  ") || text.starts_with("   ")) continue;
    const size_t colon = text.find(": ", 2);
    if (colon == std::string::npos || colon + 2 >= text.size()) continue;
    const std::string name = text.substr(2, colon - 2);
    if (!IsRuleName(name) || name.front() == '-') continue;
    rules.emplace_back(name, text.substr(colon + 2));
  }
  return rules;
}

class RuleListTest : public MapCliTest {};

TEST_F(RuleListTest, TheHelpAndTheReadmeListTheRulesOfTheTable) {
  const ToolRun help = Run({"check", "--help"});
  ASSERT_EQ(help.exitCode, 0) << help.err;
  const RuleLines helpRules = HelpRules(help.out);
  ASSERT_FALSE(helpRules.empty()) << help.out;
  EXPECT_EQ(helpRules.front().first, "files");

  RuleLines expected = {helpRules.front()};
  for (const MapRule& rule : MapRuleTable()) {
    expected.emplace_back(std::string(rule.name), std::string(rule.requirement));
  }
  EXPECT_EQ(helpRules, expected) << "tesk-map check --help must list the rules of the table\n"
                                 << help.out;
  EXPECT_EQ(ReadmeRules(), expected)
      << "README.md's table of rules under \"## tesk-map\" must be analysis/map_rules.cpp's, "
         "after the rule of the files";
}

}  // namespace
}  // namespace tesk
