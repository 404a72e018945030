// The table of the rules of a valid map: the Problems refresh watches every
// part a rule says it reads, and the problems come subject by subject.
#include "analysis/map_rules.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "analysis/analysis_fixture.h"

namespace tesk {
namespace {

class MapRulesTest : public AnalysisTest {};

// For each part of a map a rule may read, a change to it: a rule naming a
// part without a change here fails the test, so that a new part gets one.
TEST_F(MapRulesTest, TheWatchSeesAChangeToEveryPartARuleReads) {
  const struct {
    MapPart part;
    const char* name;
    std::function<void(MapData&)> change;
  } changes[] = {
      {kMapSizePart, "map height", [](MapData& m) { m.settings.MapHeight += 2; }},
      {kDoadListPart, "a doad's kind", [](MapData& m) { m.doads.records[0].kind = 5; }},
      {kResourceListPart, "a field's amount", [](MapData& m) { m.resources.records[0].amount--; }},
      {kStartTablePart, "player 2's start", [](MapData& m) { m.starts.PlayerStartTable[1].x++; }},
      {kStartSiteTilesPart, "a walk flag beside player 1's start",
       [](MapData& m) { WriteTile(m, ReadTile(m, 22, 21).WithBlocked(true), 22, 21); }},
  };
  for (const MapRule& rule : MapRuleTable()) {
    for (uint32_t bit = 1; bit != 0; bit <<= 1) {
      if ((rule.reads & bit) == 0) continue;
      const bool known = std::any_of(std::begin(changes), std::end(changes),
                                     [bit](const auto& c) { return c.part == bit; });
      EXPECT_TRUE(known) << rule.name << " reads part " << bit << ", which no case here changes";
    }
  }
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    map = MapData{};
    FlatMap(64, 64);
    PlaceDoad(map, 1, 32 * 40, 32 * 40);
    FieldAt(50, 50, 2500);
    StartAt(1, 20, 20);
    StartAt(2, 10, 40);
    StateWatch watch;
    EXPECT_TRUE(MapRulesInputsChanged(map, watch));
    EXPECT_FALSE(MapRulesInputsChanged(map, watch));
    c.change(map);
    EXPECT_TRUE(MapRulesInputsChanged(map, watch));
  }
}

// The checks run subject by subject: all of a doad's problems, in the
// table's order, before the next doad's.
TEST_F(MapRulesTest, EachSubjectsProblemsComeTogether) {
  FlatMap(64, 64);
  StartAt(1, 20, 20);
  FieldAt(50, 50, 2500);
  map.doads.records[0] = {7, 32 * 70, 32, 1};  // of no kind, right of the map
  map.doads.records[1] = {9, 32, 32 * 80, 1};  // of no kind, below the map
  map.doads.LastIndex = 1;
  StartAt(3, 70, 20);  // right of the map
  std::vector<std::string> rules;
  for (const MapProblem& problem : FindMapProblems(map)) {
    rules.push_back(problem.rule + " " + problem.message.substr(0, 6) + " on " +
                    std::to_string(static_cast<int>(problem.subject)) + ":" +
                    std::to_string(problem.index));
  }
  // Each problem names its subject and the subject's index.
  EXPECT_EQ(rules,
            (std::vector<std::string>{"start-position Player on 1:2", "doad-kind doad 0 on 2:0",
                                      "doad-position doad 0 on 2:0", "doad-kind doad 1 on 2:1",
                                      "doad-position doad 1 on 2:1"}));
}

}  // namespace
}  // namespace tesk
