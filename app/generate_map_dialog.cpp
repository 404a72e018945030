/*
 * Runs a modal dialog that reads generator options from its controls, makes a map from them and
 * hands that map on as the open document. The dialog procedure fills the controls from a saved
 * setting, then sends New Seed, Preview and Generate through PreviewFields, which reads and checks
 * the controls and generates again when the options differ from those last previewed. Options and
 * result are kept together in the file-wide Dialog, so Generate opens the very map that was
 * previewed. Dialog is cleared when the dialog opens and when it closes, which keeps one run's map
 * out of the next.
 */
#include "app/generate_map_dialog.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "app/document_edits.h"
#include "app/document_map.h"
#include "app/edit_steps.h"
#include "app/resources.h"
#include "generator/map_generator.h"
#include "platform/settings.h"
#include "terrain/mirror.h"
#include "terrain/radar.h"

namespace tesk {
namespace {

// Suggestions for the two side lists. Other sides can be typed, since ReadOptions takes the number
// in the field and checks its range.
constexpr std::array<const char*, 7> kSideTexts = {"64", "96", "128", "160", "192", "224", "254"};

// The fields that take a number within a range.
struct NumberField {
  uint32_t control;
  // This one word serves both as the key in the saved setting and in the refusal text, so changing
  // it also makes values saved under the old word be skipped.
  const char* name;  // in the dialog's words and the setting's
  GeneratorRange range;
  // A member pointer, so reading, filling and saving can share one loop over the table, with
  // options.*field.value naming the member.
  uint32_t GeneratorOptions::*value;
};
// The order here decides which refusal the user sees first, because ReadOptions stops at the first
// field that fails. The count must match the entries: a missing one would be zero-filled and leave
// a null name.
constexpr std::array<NumberField, 6> kNumberFields = {{
    {kGenerateWidthList, "width", kSideRange, &GeneratorOptions::width},
    {kGenerateHeightList, "height", kSideRange, &GeneratorOptions::height},
    {kGenerateHills, "hills", kHillsRange, &GeneratorOptions::hills},
    {kGenerateResources, "resources", kResourcesRange, &GeneratorOptions::resources},
    {kGenerateTrees, "trees", kTreesRange, &GeneratorOptions::trees},
    {kGenerateCandidates, "candidates", kCandidatesRange, &GeneratorOptions::candidates},
}};

// The preview shown and the options it was made from; one modal dialog at a
// time.
struct GenerateDialogState {
  // Empty when the fields were last refused, which makes the next valid options generate again.
  // Options whose generation gave no usable candidate are kept here too, so asking again with the
  // same ones doesn't repeat the work.
  std::optional<GeneratorOptions> previewed;
  GeneratedMap preview;
};
GenerateDialogState Dialog;

// Spaces around the number are dropped and anything but digits is refused, signs and inner spaces
// included: " 42 " gives 42, while "4 2", "-4" and blank text give nothing. The limit counts
// leading zeros, so "0128" fails at three digits.
std::optional<uint64_t> ParseNumber(std::string text, size_t digits) {
  const size_t first = text.find_first_not_of(' ');
  const size_t last = text.find_last_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  text = text.substr(first, last - first + 1);
  if (text.size() > digits ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  uint64_t value = 0;
  // The result needs no check: the text is digits alone, and the longest that callers allow, 19
  // digits, stays below 2^64 (about 1.8 * 10^19).
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

// Starts from the defaults and overwrites what the setting holds, so a bad entry costs just its
// own value and a later duplicate wins. Values are checked one by one here; whether they fit
// together is left to ReadOptions when the dialog makes its first preview.
GeneratorOptions RememberedGeneratorOptions() {
  GeneratorOptions options;
  for (const std::string& entry : ReadSettingList(kGenerateMapSetting)) {
    const size_t equals = entry.find('=');
    if (equals == std::string::npos) continue;
    const std::string name = entry.substr(0, equals);
    const std::string value = entry.substr(equals + 1);
    if (name == "symmetry") {
      options.mode = MirrorModeFromKey(value).value_or(options.mode);
      continue;
    }
    // The symmetry is handled above because its value is a key, not a number. Numbers of more than
    // three digits are skipped before their range is looked at.
    const std::optional<uint64_t> number = ParseNumber(value, 3);
    if (!number) continue;
    if (name == "players" && *number >= kPlayersRange.least && *number <= kPlayersRange.greatest) {
      options.players = static_cast<uint32_t>(*number);
    }
    for (const NumberField& field : kNumberFields) {
      if (name == field.name && *number >= field.range.least && *number <= field.range.greatest) {
        options.*field.value = static_cast<uint32_t>(*number);
      }
    }
  }
  return options;
}

std::vector<std::string> FairnessLines(const GeneratedMap& generated) {
  std::vector<std::string> lines;
  for (const FairnessFigure& figure : generated.fairness) {
    lines.push_back(std::string(figure.label) + ": " +
                    BasisPointsText(figure.RelativeSpreadBasisPoints()));
  }
  return lines;
}

namespace {

// Writes the same names that RememberedGeneratorOptions looks for, so a new option has to be added
// on both sides unless it is in kNumberFields. The seed is left out.
void KeepOptions(const GeneratorOptions& options) {
  std::vector<std::string> entries = {"players=" + std::to_string(options.players),
                                      "symmetry=" + std::string(MirrorModeKey(options.mode))};
  for (const NumberField& field : kNumberFields) {
    entries.push_back(std::string(field.name) + "=" + std::to_string(options.*field.value));
  }
  WriteSettingList(kGenerateMapSetting, entries);
}

uint32_t ChosenPlayers(WindowHandle dialog) {
  const intptr_t index = SendDlgItemMessage(dialog, kGeneratePlayersList, CB_GETCURSEL, 0, 0);
  // The list starts at the least player count, so index 2 means least + 2. With no selection the
  // index is -1, which is raised to 0 and gives the least count.
  return kPlayersRange.least + static_cast<uint32_t>(std::max<intptr_t>(index, 0));
}

// What the fields ask for, or why they ask for nothing the generator makes.
std::string ReadOptions(WindowHandle dialog, GeneratorOptions& options) {
  // The options are filled in as the checks proceed, so after a refusal they are partly written
  // and must not be used. An empty result means they are complete.
  options.players = ChosenPlayers(dialog);
  for (const NumberField& field : kNumberFields) {
    bool translated = false;
    const uint32_t value = GetDlgItemInt(dialog, field.control, &translated);
    if (!translated || value < field.range.least || value > field.range.greatest) {
      return "The " + std::string(field.name) + " takes " + std::to_string(field.range.least) +
             " to " + std::to_string(field.range.greatest);
    }
    options.*field.value = value;
  }
  // A range can't express this rule, so it is checked apart, and before ModeRefusal is given the
  // size.
  if (!IsGeneratorSide(options.width) || !IsGeneratorSide(options.height)) {
    return "The width and the height are even";
  }
  const intptr_t mode = SendDlgItemMessage(dialog, kGenerateModeList, CB_GETCURSEL, 0, 0);
  // The list index is the enum value, which holds as long as kMirrorModeNames follows the order of
  // MirrorMode.
  options.mode = static_cast<MirrorMode>(std::max<intptr_t>(mode, 0));
  const std::string refusal =
      ModeRefusal(options.mode, options.players, {options.width, options.height});
  if (!refusal.empty()) return "The symmetry " + refusal;
  const std::optional<uint64_t> seed = ParseNumber(GetDlgItemText(dialog, kGenerateSeed), 19);
  if (!seed) return "The seed is a whole number of at most 19 digits";
  options.seed = *seed;
  return {};
}

// The symmetries grey that do not fit the players and the size, with their
// reasons under the list. A grey one stays chosen: the preview says it does
// not fit, and the user chooses again.
void ShowFittingModes(WindowHandle dialog) {
  bool widthRead = false;
  bool heightRead = false;
  const uint32_t width = GetDlgItemInt(dialog, kGenerateWidthList, &widthRead);
  const uint32_t height = GetDlgItemInt(dialog, kGenerateHeightList, &heightRead);
  // A side being typed may be empty for a moment; the list and its note then keep their last
  // state.
  if (!widthRead || !heightRead) return;
  const uint32_t players = ChosenPlayers(dialog);
  std::string note;
  for (uint32_t m = 0; m < kMirrorModeCount; ++m) {
    const std::string refusal = ModeRefusal(static_cast<MirrorMode>(m), players, {width, height});
    SendDlgItemMessage(dialog, kGenerateModeList, CB_ENABLEITEM, m, refusal.empty() ? 1 : 0);
    if (!refusal.empty()) note += (note.empty() ? "Grey: " : "; ") + refusal;
  }
  SetDlgItemText(dialog, kGenerateModeNote, note.c_str());
}

void FillDialog(WindowHandle dialog, const GeneratorOptions& options) {
  for (uint32_t players = kPlayersRange.least; players <= kPlayersRange.greatest; ++players) {
    SendDlgItemMessage(dialog, kGeneratePlayersList, CB_ADDSTRING, 0,
                       TextParam(std::to_string(players).c_str()));
  }
  // The inverse of ChosenPlayers. It relies on the player count being within range, as
  // RememberedGeneratorOptions ensures.
  SendDlgItemMessage(dialog, kGeneratePlayersList, CB_SETCURSEL,
                     options.players - kPlayersRange.least, 0);
  for (const uint32_t list : {kGenerateWidthList, kGenerateHeightList}) {
    for (const char* side : kSideTexts) {
      SendDlgItemMessage(dialog, list, CB_ADDSTRING, 0, TextParam(side));
    }
  }
  for (const char* name : kMirrorModeNames) {
    SendDlgItemMessage(dialog, kGenerateModeList, CB_ADDSTRING, 0, TextParam(name));
  }
  SendDlgItemMessage(dialog, kGenerateModeList, CB_SETCURSEL, static_cast<uintptr_t>(options.mode),
                     0);
  // This sets the width and height texts too, as both are in the table.
  for (const NumberField& field : kNumberFields) {
    SetDlgItemText(dialog, field.control, std::to_string(options.*field.value).c_str());
  }
  SetDlgItemText(dialog, kGenerateSeed, std::to_string(FreshSeed()).c_str());
  // Comes last because it reads the players and sides back from the controls filled above.
  ShowFittingModes(dialog);
}

// The map as the mini-map draws a whole map: a pixel per square, the fields
// and the starts as dots. The radar's images are lent for it and then hold
// the open map again.
void ShowPicture(WindowHandle dialog, const MapData& map) {
  if (RadarImages.RadarWorkImage == nullptr) return;
  BuildRadarImage(map);
  ComposeWholeMapRadarImage(map);
  // Rows lie kRadarSide pixels apart whatever the map's width, so a map 96 squares wide shows the
  // first 96 pixels of each row.
  const PixelPicture picture{RadarImages.RadarWorkImage, kRadarSide * sizeof(uint16_t),
                             static_cast<int32_t>(std::min(map.settings.MapWidth, kRadarSide)),
                             static_cast<int32_t>(std::min(map.settings.MapHeight, kRadarSide))};
  SendDlgItemMessage(dialog, kGeneratePicture, STM_SETPIXELS, 0,
                     reinterpret_cast<intptr_t>(&picture));
  // Must follow the message above, which needs the image while it still holds the generated map.
  BuildRadarImage(DocumentMap);
}

void ShowNoCandidate(WindowHandle dialog, const std::string& why) {
  SetDlgItemText(dialog, kGeneratePicture, "");
  SetDlgItemText(dialog, kGenerateSummary, why.c_str());
  SendDlgItemMessage(dialog, kGenerateFigures, LB_RESETCONTENT, 0, 0);
}

void ShowPreview(WindowHandle dialog) {
  const GeneratedMap& preview = Dialog.preview;
  if (preview.map == nullptr) {
    ShowNoCandidate(dialog, "No candidate was usable: " + preview.failure);
    return;
  }
  ShowPicture(dialog, *preview.map);
  // The candidate is counted from 0, so index 4 reads as "Candidate 5".
  const std::string summary = "Candidate " + std::to_string(preview.candidate + 1) + " of " +
                              std::to_string(Dialog.previewed->candidates) + " (" +
                              std::to_string(preview.usable) +
                              " usable); relative spreads across the players:";
  SetDlgItemText(dialog, kGenerateSummary, summary.c_str());
  SendDlgItemMessage(dialog, kGenerateFigures, LB_RESETCONTENT, 0, 0);
  for (const std::string& line : FairnessLines(preview)) {
    SendDlgItemMessage(dialog, kGenerateFigures, LB_ADDSTRING, 0, TextParam(line.c_str()));
  }
}

// Makes the map the fields ask for, unless it is the one shown; false when
// they ask for none or no candidate was usable (the summary says why).
bool PreviewFields(WindowHandle dialog) {
  GeneratorOptions options;
  const std::string refusal = ReadOptions(dialog, options);
  if (!refusal.empty()) {
    // The old picture is about to be cleared, so going back to the earlier options has to count as
    // a change and draw it again.
    Dialog.previewed.reset();
    ShowNoCandidate(dialog, refusal);
    return false;
  }
  // An empty previewed differs from any options, so the first valid call generates.
  if (Dialog.previewed != options) {
    Dialog.preview = GenerateMap(options);
    Dialog.previewed = options;
    ShowPreview(dialog);
  }
  return Dialog.preview.map != nullptr;
}

void GenerateAndOpen(WindowHandle dialog) {
  if (!PreviewFields(dialog)) return;
  KeepOptions(*Dialog.previewed);
  {
    // The scope's block ends the edit step before the dialog's state goes. The map belongs to
    // Dialog.preview, so the reset below has to wait until StartGeneratedMap is done with it.
    const EditStepScope step(EditStepKind::kGenerateMap);
    StartGeneratedMap(*Dialog.preview.map);
  }
  Dialog = GenerateDialogState{};
  EndDialog(dialog, 1);
}

bool ChangesTheModes(uintptr_t wParam) {
  const uint32_t control = LowWord(wParam);
  const uint32_t code = HighWord(wParam);
  // Covers both typing in a side's field and picking from a list.
  return (control == kGeneratePlayersList || control == kGenerateWidthList ||
          control == kGenerateHeightList) &&
         (code == CBN_EDITCHANGE || code == CBN_SELENDOK);
}

}  // namespace

intptr_t GenerateMapDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t) {
  switch (message) {
    case WM_INITDIALOG:
      Dialog = GenerateDialogState{};
      FillDialog(dialog, RememberedGeneratorOptions());
      PreviewFields(dialog);
      return 1;
    case WM_COMMAND:
      // The same message goes on to the switch below, where these lists fall to the default:
      // changing them updates the grey symmetries, but the preview waits for a button.
      if (ChangesTheModes(wParam)) ShowFittingModes(dialog);
      switch (LowWord(wParam)) {
        case kGenerateNewSeed:
          SetDlgItemText(dialog, kGenerateSeed, std::to_string(FreshSeed()).c_str());
          PreviewFields(dialog);
          break;
        case kGeneratePreview:
          PreviewFields(dialog);
          break;
        case kGenerateApply:
          GenerateAndOpen(dialog);
          break;
        case kGenerateCancel:
        case IDCANCEL:
          Dialog = GenerateDialogState{};
          EndDialog(dialog, 0);
          break;
        default:
          break;
      }
      return 1;
    default:
      return 0;
  }
}

}  // namespace tesk
