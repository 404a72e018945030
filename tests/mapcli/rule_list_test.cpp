// The rules of a valid map are listed in three places that must agree with
// the table they come from (analysis/map_rules.cpp): check's help, and the
// README's table under "## tesk-map"; the rule of the files comes first in
// both, and is check's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/map_rules.h"
#include "mapcli/mapcli_fixture.h"

namespace tesk {
namespace {

using RuleLines = std::vector<std::pair<std::string, std::string>>;  // name, requirement

// The rows of the README's table of rules: "| `name` | requirement |".
RuleLines ReadmeRules() {
  const std::filesystem::path readme =
      std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "README.md";
  std::ifstream in(readme);
  EXPECT_TRUE(in) << readme;
  const std::regex row(R"(^  \| `([a-z-]+)` \| (.+) \|$)");
  RuleLines rules;
  bool inSection = false;
  std::smatch match;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("## ")) inSection = line == "## tesk-map";
    if (inSection && std::regex_match(line, match, row)) rules.emplace_back(match[1], match[2]);
  }
  return rules;
}

// The lines of check's help that name a rule: "  name: requirement".
RuleLines HelpRules(const std::string& help) {
  const std::regex line(R"(^  ([a-z][a-z-]*): (.+)$)");
  RuleLines rules;
  std::istringstream in(help);
  std::smatch match;
  for (std::string text; std::getline(in, text);) {
    if (std::regex_match(text, match, line)) rules.emplace_back(match[1], match[2]);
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
