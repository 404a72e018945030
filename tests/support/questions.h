#pragma once
// The editor's questions in tests: what was asked, and an answer that does
// what the editor did before it asked (Discard unsaved changes, Yes to
// replacing a set), so that a session that does not look at the questions
// runs as it always did.

#include <string>
#include <vector>

#include "platform/message_box.h"

namespace tesk {

inline QuestionButton AnswerAsBefore(const Question& question) {
  for (const QuestionButton button : question.buttons) {
    if (button == QuestionButton::kDiscard || button == QuestionButton::kYes) return button;
  }
  return question.escapeButton;
}

// Answers every question with answer(question) and keeps its text.
struct QuestionRecorder {
  std::vector<std::string> asked;
  QuestionHandler answer = AnswerAsBefore;

  void Install() {
    SetQuestionHandler([this](const Question& question) {
      asked.emplace_back(question.text);
      return answer(question);
    });
  }
  static void Uninstall() { SetQuestionHandler({}); }
};

}  // namespace tesk
