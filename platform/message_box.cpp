/*
 * Passes messages and questions to the installed handlers and, when there is none, prints them to
 * standard error.
 */
#include "platform/message_box.h"

#include <cstdio>
#include <utility>

namespace tesk {
namespace {
// Built on first use, so a static initialiser in another file can already install a handler.
MessageBoxHandler& Handler() {
  static MessageBoxHandler handler;
  return handler;
}

// Two slots, so clearing the test handler uncovers the toolkit's box, in whichever order they were
// installed.
struct QuestionBoxes {
  QuestionHandler test;     // answers instead of the toolkit's box
  QuestionHandler toolkit;  // the window backend's box
};
QuestionBoxes& Questions() {
  static QuestionBoxes boxes;
  return boxes;
}
}  // namespace

void ShowMessageBox(std::string_view text, std::string_view caption) {
  if (Handler()) {
    Handler()(text, caption);
    return;
  }
  // The views need not end in a null character, so the precision passes each length.
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
               static_cast<int>(text.size()), text.data());
}

void SetMessageBoxHandler(MessageBoxHandler handler) {
  Handler() = std::move(handler);
}

QuestionButton AskQuestion(const Question& question) {
  if (Questions().test) return Questions().test(question);
  if (Questions().toolkit) return Questions().toolkit(question);
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(question.caption.size()),
               question.caption.data(), static_cast<int>(question.text.size()),
               question.text.data());
  return question.escapeButton;
}

void SetQuestionHandler(QuestionHandler handler) {
  Questions().test = std::move(handler);
}

void SetToolkitQuestionBox(QuestionHandler box) {
  Questions().toolkit = std::move(box);
}

}  // namespace tesk
