// The toolkit's open and save dialogs, driven through a real QFileDialog on
// the offscreen platform.
#include "platform/file_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>

namespace tesk {
namespace {
namespace fs = std::filesystem;

constexpr FileDialogFilter kFilters[] = {{"Tesk Map Files (*.isotiles)", "*.isotiles"},
                                         {"All Files (*.*)", "*.*"}};

// Supplies the application object that widgets need and a folder per test, and answers the modal
// dialog from inside its own event loop.
class FileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("tesk_dialog_" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Runs the dialog; act gets the open dialog once it shows.
  bool Run(const FileDialogRequest& request, std::string& path,
           std::function<void(QFileDialog&)> act) {
    // Queued before the dialog opens, because ShowFileDialog blocks until the dialog closes. The
    // dialog's event loop then fires the timer and hands control to act.
    QTimer::singleShot(0, [act] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) {
        ADD_FAILURE() << "no file dialog is showing";
        return;
      }
      act(*dialog);
      // A dialog that refused the answer stays open and would block the test for good, so it is
      // closed after the failure is noted.
      if (dialog->isVisible()) {
        ADD_FAILURE() << "the dialog did not take the answer";
        dialog->reject();
      }
    });
    return ShowFileDialog(request, path);
  }

  // QApplication keeps references to argc and argv, so they must outlive it. Members are built in
  // this order and destroyed in reverse, so these have to stay declared before app.
  int argc = 1;
  char name[8] = "tests";
  char* argv[1] = {name};
  QApplication app{argc, argv};
  fs::path folder;
};

TEST_F(FileDialogTest, OpenDialogShowsTheRequestAndReturnsTheChosenFile) {
  const fs::path existing = folder / "map.isotiles";
  // The dialog takes existing files only, so the file must be there before it is chosen.
  std::ofstream(existing) << "x";
  const std::string initial = (folder / "Untitled").string();
  // The filter number counts from 1: the first filter is expected to be selected. Of the initial
  // path, the folder part must become the dialog's directory.
  const FileDialogRequest request{
      FileDialogKind::kOpen, "Open Tesk Map", kFilters, 1, initial, "isotiles"};
  std::string path;
  EXPECT_TRUE(Run(request, path, [&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Open Tesk Map");
    EXPECT_EQ(dialog.nameFilters(),
              QStringList({"Tesk Map Files (*.isotiles)", "All Files (*.*)"}));
    EXPECT_EQ(dialog.selectedNameFilter(), "Tesk Map Files (*.isotiles)");
    EXPECT_EQ(dialog.defaultSuffix(), "isotiles");
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dialog.directory().absolutePath().toStdString(), folder.string());
    dialog.selectFile(QString::fromStdString(existing.string()));
    // accept is protected in QFileDialog but public in QDialog. The call is virtual, so it still
    // reaches the file dialog's version.
    static_cast<QDialog&>(dialog).accept();  // runs the file dialog's own checks
  }));
  EXPECT_EQ(path, existing.string());

  // Cancelled: false, the path untouched.
  path = "unchanged";
  EXPECT_FALSE(Run(request, path, [](QFileDialog& dialog) { dialog.reject(); }));
  EXPECT_EQ(path, "unchanged");
}

TEST_F(FileDialogTest, SaveDialogAcceptsANewNameAndAddsTheDefaultExtension) {
  const FileDialogRequest request{FileDialogKind::kSave, "Save As ---  Map", kFilters, 1,
                                  "New Map.isotiles",    "isotiles"};
  std::string path;
  EXPECT_TRUE(Run(request, path, [&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Save As ---  Map");
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    // The request's initial name has no folder, so the test's own is set here to make the result
    // predictable.
    dialog.setDirectory(QString::fromStdString(folder.string()));
    // Typed without an extension, so the default suffix must turn it into "brand new.isotiles".
    dialog.selectFile("brand new");
    static_cast<QDialog&>(dialog).accept();  // runs the file dialog's own checks
  }));
  EXPECT_EQ(path, (folder / "brand new.isotiles").string());
}

}  // namespace
}  // namespace tesk
