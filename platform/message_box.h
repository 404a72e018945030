#pragma once
// Message boxes: one with an OK button that tells, and one that asks a
// question with the desktop's standard buttons and returns the one pressed.
// The window backend installs the real boxes; tests install their own to see
// the texts and to answer. Without a box the text goes to standard error and
// a question gets its escape answer. The handlers and the boxes are one per
// process, set and used on the main thread only.

#include <functional>
#include <string_view>
#include <vector>

namespace tesk {

void ShowMessageBox(std::string_view text, std::string_view caption);

using MessageBoxHandler = std::function<void(std::string_view text, std::string_view caption)>;
void SetMessageBoxHandler(MessageBoxHandler handler);

// The buttons a question may offer; each is also its answer.
enum class QuestionButton { kSave, kDiscard, kCancel, kYes, kNo, kRestore };

struct Question {
  std::string_view caption;
  std::string_view text;     // the question, in one sentence
  std::string_view details;  // what the answers mean; may be empty
  std::vector<QuestionButton> buttons;
  QuestionButton defaultButton;  // Enter
  QuestionButton escapeButton;   // Escape and the close box
};

// Shows the question and returns the button the user pressed.
QuestionButton AskQuestion(const Question& question);

using QuestionHandler = std::function<QuestionButton(const Question& question)>;
// Answers the questions instead of the toolkit's box; an empty function
// restores that box.
void SetQuestionHandler(QuestionHandler handler);
// The toolkit's question box (the window backend installs it).
void SetToolkitQuestionBox(QuestionHandler box);

}  // namespace tesk
