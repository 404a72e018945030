// File > Generate Map driven through its real widgets: the symmetries that
// do not fit grey with their reason, a pasted seed, the preview and its
// figures, Generate opening exactly the generator's map as one step of the
// history, a refusal that keeps the dialog open, and the options kept in a
// settings file of the test's own; Map > Regenerate Outside Selection, grey
// without a selection, keeping the selection through one step of the history.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QStandardItemModel>
#include <filesystem>

#include "app/document_map.h"
#include "app/edit_steps.h"
#include "app/generate_map_dialog.h"
#include "app/map_problems.h"
#include "app/region_editing.h"
#include "document/document.h"
#include "editor_window_fixture.h"
#include "generator/map_generator.h"
#include "platform/key_state.h"
#include "platform/settings.h"
#include "support/fixture_files.h"
#include "terrain/composition.h"
#include "terrain/terrain_editing.h"
#include "terrain/terrain_image.h"

namespace tesk {
namespace {

class GenerateMapTest : public EditorWindowTest {
 protected:
  void SetUp() override {
    work = FreshTestFolder("tesk_e2e_generate_");
    UseSettingsFile((work / "settings.ini").string());
    EditorWindowTest::SetUp();
  }
  void TearDown() override {
    EditorWindowTest::TearDown();
    UseSettingsFile("");
    std::filesystem::remove_all(work);
  }

  static WindowHandle HandleOf(const QDialog& dialog) {
    for (const WindowHandle related : qtbackend::RecordsRelatedTo(Shell.MainWindow)) {
      const qtbackend::WindowRecord* record = qtbackend::FindRecord(related);
      if (record != nullptr && record->widget.data() == &dialog) return related;
    }
    return 0;
  }
  static void Type(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  static void Choose(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
  }
  static void Press(WindowHandle dialog, uint32_t id) {
    QTest::mouseClick(Control<QPushButton>(dialog, id), Qt::LeftButton);
  }
  static bool ModeEnabled(WindowHandle dialog, int mode) {
    auto* model =
        qobject_cast<QStandardItemModel*>(Control<QComboBox>(dialog, kGenerateModeList)->model());
    return model->item(mode)->isEnabled();
  }
  static QAction* MenuAction(int menu, int index) {
    const QMenuBar* bar = Widget(Shell.MainWindow)->findChild<QMenuBar*>();
    return bar->actions()[menu]->menu()->actions()[index];
  }
  static QString EditMenuItem(int index) { return MenuAction(1, index)->text(); }

  std::filesystem::path work;
};

TEST_F(GenerateMapTest, GeneratesTheSeedsMapAsOneStepAndKeepsTheOptions) {
  GeneratorOptions asked;
  asked.players = 6;
  asked.width = 64;
  asked.height = 64;
  asked.mode = MirrorMode::kLeftRight;
  asked.seed = 424242;
  asked.hills = 30;
  asked.candidates = 3;

  WhenModalShows(
      [&](QDialog& shown) {
        const WindowHandle dialog = HandleOf(shown);
        ASSERT_NE(dialog, 0u);
        // The dialog opens with a preview of the defaults.
        EXPECT_FALSE(Control<QLabel>(dialog, kGeneratePicture)->pixmap().isNull());

        Choose(Control<QComboBox>(dialog, kGeneratePlayersList), 4);  // 6 players
        Type(Control<QComboBox>(dialog, kGenerateWidthList)->lineEdit(), "64");
        Type(Control<QComboBox>(dialog, kGenerateHeightList)->lineEdit(), "64");
        // Both needs four images a player: grey, and the note says why.
        EXPECT_FALSE(ModeEnabled(dialog, static_cast<int>(MirrorMode::kBoth)));
        EXPECT_TRUE(ModeEnabled(dialog, static_cast<int>(MirrorMode::kLeftRight)));
        EXPECT_TRUE(ModeEnabled(dialog, static_cast<int>(MirrorMode::kPoint)));
        EXPECT_TRUE(Control<QLabel>(dialog, kGenerateModeNote)
                        ->text()
                        .contains("both needs the players a multiple of 4"));
        Choose(Control<QComboBox>(dialog, kGenerateModeList), 1);
        Type(Control<QLineEdit>(dialog, kGenerateHills), "30");
        Type(Control<QLineEdit>(dialog, kGenerateCandidates), "3");

        // An odd side is refused where the preview was; nothing closes.
        Type(Control<QComboBox>(dialog, kGenerateWidthList)->lineEdit(), "65");
        Press(dialog, kGenerateApply);
        EXPECT_TRUE(shown.isVisible());
        EXPECT_EQ(Control<QLabel>(dialog, kGenerateSummary)->text(),
                  "The width and the height are even");
        EXPECT_TRUE(Control<QLabel>(dialog, kGeneratePicture)->pixmap().isNull());
        Type(Control<QComboBox>(dialog, kGenerateWidthList)->lineEdit(), "64");

        // The seed comes from the clipboard.
        QApplication::clipboard()->setText("424242");
        QLineEdit* seed = Control<QLineEdit>(dialog, kGenerateSeed);
        seed->selectAll();
        seed->paste();
        Press(dialog, kGeneratePreview);
        EXPECT_FALSE(Control<QLabel>(dialog, kGeneratePicture)->pixmap().isNull());
        EXPECT_TRUE(Control<QLabel>(dialog, kGenerateSummary)->text().startsWith("Candidate "));
        const QListWidget* figures = Control<QListWidget>(dialog, kGenerateFigures);
        ASSERT_GT(figures->count(), 0);
        EXPECT_TRUE(figures->item(0)->text().startsWith("reachable squares: "));
        Press(dialog, kGenerateApply);
      },
      "Generate Map");
  ChooseMenu(kMenuGenerateMap);

  const GeneratedMap expected = GenerateMap(asked);
  ASSERT_NE(expected.map, nullptr) << expected.failure;
  EXPECT_EQ(FirstDifference(DocumentMap, *expected.map), std::nullopt);
  EXPECT_EQ(Document.UntitledFlag, 1u);
  EXPECT_EQ(Widget(Shell.MainWindow)->windowTitle().toStdString(),
            "Tesk Map Editor v0.07 - Untitled*");
  EXPECT_EQ(EditMenuItem(0), "&Undo Generate Map\tCtrl+Z");

  // One step: undo gives back the start-up map, redo the generated one.
  ChooseMenu(kMenuUndo);
  EXPECT_EQ(Map.MapWidth, 256u);
  ChooseMenu(kMenuRedo);
  EXPECT_EQ(FirstDifference(DocumentMap, *expected.map), std::nullopt);

  // The options but the seed are kept; Cancel changes nothing.
  WhenModalShows(
      [&](QDialog& shown) {
        const WindowHandle dialog = HandleOf(shown);
        EXPECT_EQ(Control<QComboBox>(dialog, kGeneratePlayersList)->currentText(), "6");
        EXPECT_EQ(Control<QComboBox>(dialog, kGenerateWidthList)->currentText(), "64");
        EXPECT_EQ(Control<QComboBox>(dialog, kGenerateModeList)->currentIndex(), 1);
        EXPECT_EQ(Control<QLineEdit>(dialog, kGenerateHills)->text(), "30");
        EXPECT_EQ(Control<QLineEdit>(dialog, kGenerateCandidates)->text(), "3");
        Press(dialog, kGenerateNewSeed);
        EXPECT_NE(Control<QLineEdit>(dialog, kGenerateSeed)->text(), "424242");
        Press(dialog, kGenerateCancel);
      },
      "Generate Map");
  ChooseMenu(kMenuGenerateMap);
  EXPECT_EQ(FirstDifference(DocumentMap, *expected.map), std::nullopt);
  EXPECT_EQ(EditMenuItem(0), "&Undo Generate Map\tCtrl+Z");
}

TEST_F(GenerateMapTest, RegenerateOutsideSelectionKeepsTheSelectionAsOneStep) {
  WriteSettingList(kGenerateMapSetting, {"players=4", "symmetry=left-right", "candidates=4"});
  NewMap("129");  // 128 x 128
  ASSERT_EQ(Map.MapWidth, 128u);
  QAction* regenerate = MenuAction(2, 1);
  ASSERT_TRUE(regenerate->text().startsWith("Re&generate Outside Selection"));
  EXPECT_FALSE(regenerate->isEnabled());
  // Its shortcut while grey says why, changing nothing (nor the grid, G's).
  const MapData empty = DocumentMap;
  const bool grid = Tool.ShowGrid;
  PressKey(Qt::Key_Control, Qt::ControlModifier);
  PressKey(Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
  PressKey(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
  Pass();
  ReleaseKey(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
  ReleaseKey(Qt::Key_Shift, Qt::ControlModifier);
  ReleaseKey(Qt::Key_Control);
  Pass();
  EXPECT_EQ(Tool.ShowGrid, grid);
  EXPECT_EQ(StatusText(static_cast<int>(kProblemsStatusPart)),
            "Regenerate Outside Selection: select the region to keep first");
  EXPECT_EQ(FirstDifference(DocumentMap, empty), std::nullopt);

  // A hill of the user's own in the selection.
  {
    const EditStepScope step(EditStepKind::kRaiseHill);
    ASSERT_TRUE(RaiseHillAt(DocumentMap, {3, 6}, Tool.CurrentAltitude, 1));
    ComposeTerrain(DocumentMap);
  }
  DrawTerrainView(DocumentMap);
  Pass();
  MoveMouse(40, 40);
  QTest::mousePress(ViewWidget(), Qt::LeftButton, {}, {40, 40});
  Pass();
  MoveMouse(400, 300);
  QTest::mouseRelease(ViewWidget(), Qt::LeftButton, {}, {400, 300});
  Pass();
  Pass();
  const CellBlock selection = SelectedBlock();
  ASSERT_FALSE(selection.Empty());
  EXPECT_TRUE(regenerate->isEnabled());
  const MapData before = DocumentMap;

  ChooseMenu(kMenuRegenerateOutside);
  EXPECT_TRUE(
      StatusText(static_cast<int>(kProblemsStatusPart)).startsWith("Regenerated with seed "))
      << StatusText(static_cast<int>(kProblemsStatusPart)).toStdString();
  for (int32_t j = 0; j < selection.rows; ++j) {
    for (int32_t i = 0; i < selection.columns; ++i) {
      const IsoCellRef cell = BlockCell(selection, i, j);
      EXPECT_EQ(ReadCell(DocumentMap, cell.column, cell.row),
                ReadCell(before, cell.column, cell.row));
    }
  }
  for (uint32_t player = 0; player < 4; ++player) {
    EXPECT_TRUE(DocumentMap.starts.PlayerStartTable[player].IsSet()) << player + 1;
  }
  EXPECT_EQ(EditMenuItem(0), "&Undo Generate Map\tCtrl+Z");
  const MapData regenerated = DocumentMap;

  // One step: undo gives back the map with its hill, redo the regenerated one.
  ChooseMenu(kMenuUndo);
  EXPECT_EQ(FirstDifference(DocumentMap, before), std::nullopt);
  ChooseMenu(kMenuRedo);
  EXPECT_EQ(FirstDifference(DocumentMap, regenerated), std::nullopt);
}

}  // namespace
}  // namespace tesk
