// The object lists of a merge: doads matched by kind and place, resource
// fields by place (as the diff matches them), start positions by player.
// What one side changed at a place is taken; a place both sides changed
// differently is a conflict.
#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/map_merge_parts.h"
#include "objects/player_starts.h"

namespace tesk {
namespace {

template <typename List>
auto RecordsInUse(const List& list) {
  return std::span(list.records.data(), static_cast<size_t>(list.LastIndex + 1));
}

template <typename Record>
bool SameRecords(const std::vector<Record>& a, const std::vector<Record>& b) {
  return a.size() == b.size() && std::is_permutation(a.begin(), a.end(), b.begin());
}

std::string TileText(int32_t x, int32_t y) {
  return "tile (" + std::to_string(x / 32) + ", " + std::to_string(y / 32) + ")";
}

enum Version : size_t { kBase, kOurs, kTheirs };

// The records of the three lists at each key, and which version the merge
// takes there.
template <typename Record>
struct KeyedRecords {
  std::array<std::vector<Record>, 3> records;
  Version taken = kOurs;
  bool conflict = false;
};

// Merges three lists key by key into merged: where ours kept the base's
// records the merge takes theirs, and the other way round; where both
// changed them alike it takes ours. conflictAt(key, records) is called for
// each key both sides changed differently, which then takes the side to
// take, or the base's records. A list that one side left as it was gives
// the other side's list as it is.
template <typename Record, typename KeyOf, typename ConflictAt>
std::vector<Record> MergeKeyedLists(const MergeInputs& in, std::span<const Record> base,
                                    std::span<const Record> ours, std::span<const Record> theirs,
                                    KeyOf keyOf, ConflictAt conflictAt) {
  const std::array lists = {base, ours, theirs};
  auto same = [](std::span<const Record> a, std::span<const Record> b) {
    return std::ranges::equal(a, b);
  };
  if (same(base, ours)) return {theirs.begin(), theirs.end()};
  if (same(base, theirs)) return {ours.begin(), ours.end()};

  using Key = decltype(keyOf(base[0]));
  std::map<Key, KeyedRecords<Record>> keyed;
  for (const size_t v : {kBase, kOurs, kTheirs}) {
    for (const Record& record : lists[v]) keyed[keyOf(record)].records[v].push_back(record);
  }
  for (auto& [key, at] : keyed) {
    const bool oursKept = SameRecords(at.records[kOurs], at.records[kBase]);
    const bool theirsKept = SameRecords(at.records[kTheirs], at.records[kBase]);
    if (oursKept && !theirsKept) {
      at.taken = kTheirs;
    } else if (!oursKept && !theirsKept && !SameRecords(at.records[kOurs], at.records[kTheirs])) {
      at.conflict = true;
      at.taken = !in.take ? kBase : in.take == MergeSide::kOurs ? kOurs : kTheirs;
      conflictAt(key, at.records);
    }
  }
  // Each key's records in the order of the list it is taken from: ours'
  // first, then theirs', then the base's.
  std::vector<Record> merged;
  for (const size_t v : {kOurs, kTheirs, kBase}) {
    for (const Record& record : lists[v]) {
      if (keyed[keyOf(record)].taken == v) merged.push_back(record);
    }
  }
  return merged;
}

// Puts the records into a list of that capacity; a list that would hold
// more is a conflict and takes the whole list of the side to take, or the
// base's.
template <typename List>
void StoreList(const MergeInputs& in,
               std::vector<typename decltype(List::records)::value_type> records, List& list,
               const List& baseList, const List& takenList, const char* what,
               std::vector<MergeConflict>& conflicts) {
  if (records.size() > list.records.size()) {
    conflicts.push_back({ConflictKind::kCapacity,
                         {},
                         "the merged map would hold " + std::to_string(records.size()) + " " +
                             what + ", more than the " + std::to_string(list.records.size()) +
                             " a map holds",
                         {}});
    const List& whole = in.take ? takenList : baseList;
    records.assign(whole.records.begin(), whole.records.begin() + whole.LastIndex + 1);
  }
  list.records = {};
  std::ranges::copy(records, list.records.begin());
  list.LastIndex = static_cast<int32_t>(records.size()) - 1;
}

template <typename Record, typename Describe>
std::string VersionsText(const std::array<std::vector<Record>, 3>& records, Describe describe) {
  std::string text;
  for (const size_t v : {kBase, kOurs, kTheirs}) {
    text += std::string(v == kBase ? "base " : v == kOurs ? ", ours " : ", theirs ");
    if (records[v].empty()) text += "none";
    for (size_t i = 0; i < records[v].size(); ++i) {
      text += (i == 0 ? "" : " and ") + describe(records[v][i]);
    }
  }
  return text;
}

void MergeDoads(const MergeInputs& in, MapData& merged, std::vector<MergeConflict>& conflicts) {
  auto key = [](const DoadRecord& d) { return std::tuple(d.kind, d.x, d.y); };
  std::vector<DoadRecord> doads = MergeKeyedLists(
      in, RecordsInUse(in.base.doads), RecordsInUse(in.ours.doads), RecordsInUse(in.theirs.doads),
      key, [&](const auto& at, const std::array<std::vector<DoadRecord>, 3>& records) {
        const auto [kind, x, y] = at;
        auto count = [](const DoadRecord&) { return std::string("one"); };
        conflicts.push_back({ConflictKind::kDoad,
                             {},
                             "both sides changed the doads of kind " + std::to_string(kind) +
                                 " at " + TileText(x, y) + ": " + VersionsText(records, count),
                             {{ConflictPlace::What::kDoad, x, y, kind}}});
      });
  StoreList(in, std::move(doads), merged.doads, in.base.doads, in.Taken().doads, "doads",
            conflicts);
}

void MergeFields(const MergeInputs& in, MapData& merged, std::vector<MergeConflict>& conflicts) {
  auto key = [](const ResourceRecord& f) { return std::tuple(f.x, f.y); };
  std::vector<ResourceRecord> fields = MergeKeyedLists(
      in, RecordsInUse(in.base.resources), RecordsInUse(in.ours.resources),
      RecordsInUse(in.theirs.resources), key,
      [&](const auto& at, const std::array<std::vector<ResourceRecord>, 3>& records) {
        const auto [x, y] = at;
        auto amounts = [](const ResourceRecord& f) {
          return "amount " + std::to_string(f.amount) + " of " + std::to_string(f.maxAmount);
        };
        conflicts.push_back({ConflictKind::kResourceField,
                             {},
                             "both sides changed the resource fields at " + TileText(x, y) + ": " +
                                 VersionsText(records, amounts),
                             {{ConflictPlace::What::kResourceField, x, y, 0}}});
      });
  StoreList(in, std::move(fields), merged.resources, in.base.resources, in.Taken().resources,
            "resource fields", conflicts);
}

std::string StartText(const PlayerStart& start) {
  if (!start.IsSet()) return "none";
  return TileText(start.x, start.y) + " with start amount " + std::to_string(start.startAmount);
}

void MergeStarts(const MergeInputs& in, MapData& merged, std::vector<MergeConflict>& conflicts) {
  for (size_t i = 0; i < static_cast<size_t>(kPlayerCount); ++i) {
    const PlayerStart& b = in.base.starts.PlayerStartTable[i];
    const PlayerStart& o = in.ours.starts.PlayerStartTable[i];
    const PlayerStart& t = in.theirs.starts.PlayerStartTable[i];
    PlayerStart& start = merged.starts.PlayerStartTable[i];
    if (o == b) {
      start = t;
    } else if (t == b || t == o) {
      start = o;
    } else {
      MergeConflict conflict{ConflictKind::kStart, {}, {}, {}};
      conflict.message = "both sides changed the start of " + PlayerName(static_cast<int>(i) + 1) +
                         ": base " + StartText(b) + ", ours " + StartText(o) + ", theirs " +
                         StartText(t);
      for (const PlayerStart* side : {&o, &t}) {
        if (side->IsSet()) {
          conflict.places.push_back({ConflictPlace::What::kStart, side->x, side->y, 0});
        }
      }
      conflicts.push_back(std::move(conflict));
      start = in.take ? in.Taken().starts.PlayerStartTable[i] : b;
    }
  }
}

}  // namespace

void MergeObjectLists(const MergeInputs& in, MapData& merged,
                      std::vector<MergeConflict>& conflicts) {
  MergeDoads(in, merged, conflicts);
  MergeFields(in, merged, conflicts);
  MergeStarts(in, merged, conflicts);
}

}  // namespace tesk
