// The validity rules in a merge: a rule the merged map breaks where neither
// side's map does is broken by the two sides' changes together, and the
// conflict names the objects of both that it is about.
#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "analysis/map_merge_parts.h"
#include "analysis/map_rules.h"
#include "objects/player_starts.h"

namespace tesk {
namespace {

// A problem as the same problem on another map: its rule and its place (the
// messages name objects by their index in the list, which a merge changes).
using ProblemKey = std::tuple<std::string, bool, int32_t, int32_t>;

ProblemKey KeyOf(const MapProblem& problem) {
  return {problem.rule, problem.hasPlace, problem.x, problem.y};
}

std::string TileText(int32_t x, int32_t y) {
  return "tile (" + std::to_string(x / 32) + ", " + std::to_string(y / 32) + ")";
}

// An object of the merged map that one side brought or took away.
struct SideObject {
  MergeSide side;
  ConflictPlace place;
  bool added;             // brought by the side; false: the side removed it
  PlayerStart baseStart;  // for a start: the base's, which undoing it restores
  int player = 0;
};

template <typename List, typename Record>
bool Holds(const List& list, const Record& record) {
  return std::find(list.records.begin(), list.records.begin() + list.LastIndex + 1, record) !=
         list.records.begin() + list.LastIndex + 1;
}

template <typename List, typename Record>
void Remove(List& list, const Record& record) {
  const auto end = list.records.begin() + list.LastIndex + 1;
  const auto at = std::find(list.records.begin(), end, record);
  if (at == end) return;
  std::move(at + 1, end, at);
  *(end - 1) = Record{};
  --list.LastIndex;
}

template <typename List, typename Record>
void Append(List& list, const Record& record) {
  if (list.LastIndex + 1 >= static_cast<int32_t>(list.records.size())) return;
  list.records[static_cast<size_t>(++list.LastIndex)] = record;
}

const MapData& SideMap(const MergeInputs& in, MergeSide side) {
  return side == MergeSide::kOurs ? in.ours : in.theirs;
}

// The doads and fields that a side added near a start's site and that the
// merged map holds: those the site test looks at (a doad anchored in the
// 5 x 5 block, a field within 4 squares of it).
void AddedNearStart(const MergeInputs& in, const MapData& merged, const PlayerStart& start,
                    std::vector<SideObject>& objects) {
  const int32_t tx = start.x / 32, ty = start.y / 32;
  auto within = [&](int32_t x, int32_t y, int32_t reach) {
    return std::abs(x / 32 - tx) <= reach && std::abs(y / 32 - ty) <= reach;
  };
  for (const MergeSide side : {MergeSide::kOurs, MergeSide::kTheirs}) {
    const MapData& map = SideMap(in, side);
    for (int32_t i = 0; i <= map.doads.LastIndex; ++i) {
      const DoadRecord& doad = map.doads.records[static_cast<size_t>(i)];
      if (within(doad.x, doad.y, 2) && !Holds(in.base.doads, doad) && Holds(merged.doads, doad)) {
        objects.push_back(
            {side, {ConflictPlace::What::kDoad, doad.x, doad.y, doad.kind}, true, {}, 0});
      }
    }
    for (int32_t i = 0; i <= map.resources.LastIndex; ++i) {
      const ResourceRecord& field = map.resources.records[static_cast<size_t>(i)];
      if (within(field.x, field.y, 6) && !Holds(in.base.resources, field) &&
          Holds(merged.resources, field)) {
        objects.push_back(
            {side, {ConflictPlace::What::kResourceField, field.x, field.y, 0}, true, {}, 0});
      }
    }
  }
}

// The objects of the kind a map rule counts that each side removed.
void RemovedOfKind(const MergeInputs& in, const std::string& rule,
                   std::vector<SideObject>& objects) {
  for (const MergeSide side : {MergeSide::kOurs, MergeSide::kTheirs}) {
    const MapData& map = SideMap(in, side);
    if (rule == "doads") {
      for (int32_t i = 0; i <= in.base.doads.LastIndex; ++i) {
        const DoadRecord& doad = in.base.doads.records[static_cast<size_t>(i)];
        if (Holds(map.doads, doad)) continue;
        objects.push_back(
            {side, {ConflictPlace::What::kDoad, doad.x, doad.y, doad.kind}, false, {}, 0});
      }
    } else if (rule == "resources") {
      for (int32_t i = 0; i <= in.base.resources.LastIndex; ++i) {
        const ResourceRecord& field = in.base.resources.records[static_cast<size_t>(i)];
        if (Holds(map.resources, field)) continue;
        objects.push_back(
            {side, {ConflictPlace::What::kResourceField, field.x, field.y, 0}, false, {}, 0});
      }
    } else if (rule == "start-points") {
      for (int player = 1; player <= kPlayerCount; ++player) {
        const PlayerStart& was = in.base.starts.PlayerStartTable[static_cast<size_t>(player - 1)];
        const PlayerStart& is = map.starts.PlayerStartTable[static_cast<size_t>(player - 1)];
        if (!was.IsSet() || is.IsSet()) continue;
        objects.push_back(
            {side, {ConflictPlace::What::kStart, was.x, was.y, 0}, false, was, player});
      }
    }
  }
}

// The start a start-position problem is about, and the side whose change
// put it there (none when it is the base's).
void StartOfProblem(const MergeInputs& in, const MapData& merged, const MapProblem& problem,
                    std::vector<SideObject>& objects) {
  for (int player = 1; player <= kPlayerCount; ++player) {
    const size_t i = static_cast<size_t>(player - 1);
    const PlayerStart& start = merged.starts.PlayerStartTable[i];
    if (!start.IsSet() || start.x != problem.x || start.y != problem.y) continue;
    const PlayerStart& was = in.base.starts.PlayerStartTable[i];
    if (start == was) return;
    const MergeSide side =
        start == in.ours.starts.PlayerStartTable[i] ? MergeSide::kOurs : MergeSide::kTheirs;
    objects.push_back(
        {side, {ConflictPlace::What::kStart, start.x, start.y, 0}, true, was, player});
    AddedNearStart(in, merged, start, objects);
    return;
  }
}

std::string ObjectText(const SideObject& object) {
  const ConflictPlace& place = object.place;
  std::string text;
  switch (place.what) {
    case ConflictPlace::What::kDoad:
      text = "the doad of kind " + std::to_string(place.doadKind) + " at " +
             TileText(place.x, place.y);
      break;
    case ConflictPlace::What::kResourceField:
      text = "the resource field at " + TileText(place.x, place.y);
      break;
    case ConflictPlace::What::kStart:
      text = PlayerName(object.player) + "'s start at " + TileText(place.x, place.y);
      break;
    default:
      break;
  }
  return text + (object.added ? " (placed by " : " (removed by ") + SideName(object.side) + ")";
}

// Undoes a side's change of an object in merged.
void Undo(const MergeInputs& in, const SideObject& object, MapData& merged) {
  const ConflictPlace& place = object.place;
  switch (place.what) {
    case ConflictPlace::What::kDoad: {
      const DoadRecord doad{place.doadKind, place.x, place.y, 0};
      auto sameDoad = [&](const DoadRecord& d) {
        return d.kind == doad.kind && d.x == doad.x && d.y == doad.y;
      };
      const MapData& from = object.added ? SideMap(in, object.side) : in.base;
      const auto* record =
          std::find_if(from.doads.records.begin(),
                       from.doads.records.begin() + from.doads.LastIndex + 1, sameDoad);
      if (object.added) {
        Remove(merged.doads, *record);
      } else {
        Append(merged.doads, *record);
      }
      break;
    }
    case ConflictPlace::What::kResourceField: {
      const MapData& from = object.added ? SideMap(in, object.side) : in.base;
      const auto* record =
          std::find_if(from.resources.records.begin(),
                       from.resources.records.begin() + from.resources.LastIndex + 1,
                       [&](const ResourceRecord& f) { return f.x == place.x && f.y == place.y; });
      if (object.added) {
        Remove(merged.resources, *record);
      } else {
        Append(merged.resources, *record);
      }
      break;
    }
    case ConflictPlace::What::kStart:
      merged.starts.PlayerStartTable[static_cast<size_t>(object.player - 1)] = object.baseStart;
      break;
    default:
      break;
  }
}

}  // namespace

bool AddRuleConflicts(const MergeInputs& in, const MergeFindings& found, MapData& merged,
                      std::vector<MergeConflict>& conflicts) {
  std::set<ProblemKey> known;
  for (const MapFindings* side : {&found.ours, &found.theirs}) {
    for (const MapProblem& problem : side->problems) known.insert(KeyOf(problem));
  }
  std::vector<SideObject> undo;
  for (const MapProblem& problem : FindMapProblems(merged)) {
    if (known.contains(KeyOf(problem))) continue;
    std::vector<SideObject> objects;
    if (problem.rule == "start-position") {
      StartOfProblem(in, merged, problem, objects);
    } else {
      RemovedOfKind(in, problem.rule, objects);
    }
    MergeConflict conflict{ConflictKind::kRule, problem.rule, {}, {}};
    conflict.message = problem.message;
    if (!objects.empty()) {
      conflict.message += " Broken by the two sides together:";
      for (size_t i = 0; i < objects.size(); ++i) {
        conflict.message += (i == 0 ? " " : ", ") + ObjectText(objects[i]);
        conflict.places.push_back(objects[i].place);
      }
      conflict.message += ".";
    } else if (problem.hasPlace) {
      conflict.places.push_back({ConflictPlace::What::kStart, problem.x, problem.y, 0});
    }
    conflicts.push_back(std::move(conflict));
    for (const SideObject& object : objects) {
      if (in.take && object.side != *in.take) undo.push_back(object);
    }
  }
  for (const SideObject& object : undo) Undo(in, object, merged);
  return !undo.empty();
}

}  // namespace tesk
