/*
 * Decides whether a command may drop the map in memory. An unmodified map passes at once;
 * otherwise the question is built from the map's name and the command's wording, and the button
 * chosen becomes the result.
 */
#include "app/unsaved_question.h"

#include <string>
#include <string_view>

#include "app/file_commands.h"
#include "document/document.h"
#include "document/map_file_set.h"
#include "document/modified_flag.h"
#include "platform/message_box.h"

namespace tesk {
namespace {
std::string_view Moment(MapDrop drop) {
  switch (drop) {
    case MapDrop::kExit:
      return "closing";
    case MapDrop::kNewMap:
      return "starting a new map";
    case MapDrop::kOpen:
      return "opening another map";
  }
  return "";
}
}  // namespace

std::string MapNameForQuestions() {
  if (Document.UntitledFlag == 1) return "Untitled";
  const std::string path = MapPathWithExtension(kIsoTilesExtension);
  // Keeps what follows the last slash: "maps/a.isotiles" gives "a.isotiles". Without a slash, npos
  // + 1 wraps to 0 and the whole path stays.
  return path.substr(path.find_last_of('/') + 1);
}

bool SettleUnsavedChanges(MapDrop drop) {
  if (!IsMapModified()) return true;
  const std::string text = "Save the changes to the map \u201c" + MapNameForQuestions() +
                           "\u201d before " + std::string(Moment(drop)) + "?";
  const Question question{
      kEditorTitle,
      text,
      "If you don't save, the changes since the last save are lost.",
      {QuestionButton::kSave, QuestionButton::kDiscard, QuestionButton::kCancel},
      QuestionButton::kSave,
      QuestionButton::kCancel};
  switch (AskQuestion(question)) {
    case QuestionButton::kSave:
      // A save that does not succeed returns false, so the command stops and the map stays in
      // memory.
      return SaveMap();
    case QuestionButton::kDiscard:
      return true;
    default:
      return false;
  }
}

}  // namespace tesk
