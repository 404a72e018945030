// Start of the window system: the application object, the message and
// question boxes and the desktop's view of the program.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

#include "platform/message_box.h"
#include "platform/qt/held_keys.h"
#include "platform/toolkit.h"
#include "platform/window.h"

namespace tesk {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void ShowQtMessageBox(std::string_view text, std::string_view caption) {
  QMessageBox box(QMessageBox::NoIcon, ToQString(caption), ToQString(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

// The desktop's standard buttons; Restore has none, so it is a button of
// the accepting role with its own text.
QAbstractButton* AddButton(QMessageBox& box, QuestionButton answer) {
  switch (answer) {
    case QuestionButton::kSave:
      return box.addButton(QMessageBox::Save);
    case QuestionButton::kDiscard:
      return box.addButton(QMessageBox::Discard);
    case QuestionButton::kCancel:
      return box.addButton(QMessageBox::Cancel);
    case QuestionButton::kYes:
      return box.addButton(QMessageBox::Yes);
    case QuestionButton::kNo:
      return box.addButton(QMessageBox::No);
    case QuestionButton::kRestore:
      return box.addButton(QStringLiteral("&Restore"), QMessageBox::AcceptRole);
  }
  return nullptr;
}

QuestionButton ShowQtQuestionBox(const Question& question) {
  QMessageBox box(QMessageBox::Warning, ToQString(question.caption), ToQString(question.text),
                  QMessageBox::NoButton, QApplication::activeWindow());
  box.setInformativeText(ToQString(question.details));
  std::vector<std::pair<QAbstractButton*, QuestionButton>> buttons;
  for (const QuestionButton answer : question.buttons) {
    QAbstractButton* button = AddButton(box, answer);
    if (answer == question.defaultButton) box.setDefaultButton(qobject_cast<QPushButton*>(button));
    if (answer == question.escapeButton) box.setEscapeButton(button);
    buttons.emplace_back(button, answer);
  }
  box.exec();
  for (const auto& [button, answer] : buttons) {
    if (box.clickedButton() == button) return answer;
  }
  return question.escapeButton;
}

}  // namespace

void StartWindowSystem(int argc, char** argv) {
  StartToolkit(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tesk Map Editor"));
  QGuiApplication::setDesktopFileName(QStringLiteral("tesk-mapedit"));
  QApplication::setQuitOnLastWindowClosed(false);
  // Every mouse position the window system reports reaches the procedures
  // (while a key or button is held the loop shows each in a frame), so moves
  // that queue up are not merged.
  QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
  SetMessageBoxHandler(ShowQtMessageBox);
  SetToolkitQuestionBox(ShowQtQuestionBox);
  qtbackend::WatchHeldKeys();
}

void SetDesktopEntryName(std::string_view name) {
  QGuiApplication::setDesktopFileName(
      QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

}  // namespace tesk
