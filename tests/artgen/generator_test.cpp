// tesk-artgen itself: it writes the same tree, byte for byte, on every run
// (the build's copy is the one the editor and the other tests read), and it
// refuses to report success when it cannot write.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "artgen/asset_files.h"

namespace artgen_test {
namespace {

// The generator sits beside the test programs in bin/.
int RunGenerator(const QStringList& arguments) {
  QProcess process;
  process.start(QDir::current().absoluteFilePath("tesk-artgen"), arguments);
  if (!process.waitForFinished(120000)) return -1;
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(Generator, RewritesTheSameTreeAndMontage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString montage = dir.filePath("montage.png");
  ASSERT_EQ(RunGenerator({"--montage", montage, dir.path()}), 0);
  for (const AssetEntry& entry : AssetTable()) {
    const QByteArray fresh = ReadAll(dir.filePath(QString::fromStdString(entry.path)));
    ASSERT_FALSE(fresh.isEmpty()) << entry.path;
    EXPECT_EQ(fresh, ReadAll(AssetPath(entry.path))) << entry.path;
  }
  const QImage sheet(montage);
  EXPECT_GE(sheet.width(), 900);
  EXPECT_GE(sheet.height(), 1000);
}

TEST(Generator, FailsWhenItCannotWrite) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // A file where the asset root's BITMAPS folder should go.
  QFile blocker(dir.filePath("BITMAPS"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_EQ(RunGenerator({dir.path()}), 1);
  EXPECT_EQ(RunGenerator({"--bogus"}), 2);
}

}  // namespace
}  // namespace artgen_test
