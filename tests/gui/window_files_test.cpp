// Opening papers from files: Windows-1256 reading, quote straightening, the
// order of the files, and files that cannot be a paper.
#include <QFile>
#include <QTemporaryDir>

#include "mainwindow/paperfile.h"

#include "window_fixture.h"

namespace penrook {
namespace {

class OpenFilesTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(dir_.isValid());
    previousChooser_ = Window1::SetFileChooser([this] { return chosen_; });
  }
  void TearDown() override {
    Window1::SetFileChooser(previousChooser_);
    WindowTest::TearDown();
  }

  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  // Chooses the files in the dialog through File > "Open File/Files".
  void Open(QStringList paths) {
    chosen_ = std::move(paths);
    EXPECT_TRUE(Invoke("OpenFile", -1));
  }

  QTemporaryDir dir_;
  QStringList chosen_;

 private:
  Window1::FileChooser previousChooser_;
};

TEST_F(OpenFilesTest, AppendsEachFileAfterALineEndInTheDialogsOrder) {
  const QString arabic = Write("arabic.txt", "He said \x93hi\x94 and \x91ok\x92 \xC7\xE1\x80\xFF");
  const QString utf8 = Write("utf8.txt", "it\xE2\x80\x99s \xE2\x80\x98" "a\xE2\x80\x99 \xE2\x80\x9Cq\xE2\x80\x9D");
  const QString empty = Write("empty.txt", "");
  const QString crlf = Write("crlf.txt", "one\r\ntwo");

  Open({arabic, utf8, empty, crlf});
  EXPECT_EQ(w->inputtext()->toPlainText(),
            QString::fromUtf8("\nHe said \"hi\" and 'ok' \u0627\u0644\u20AC\u06D2"
                              "\nit\u2019s \u2018a\u2019 \u00E2\u20AC\u0153q\u00E2\u20AC\u200C"
                              "\n"
                              "\none\ntwo"));
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(w->placeholderOn());
  EXPECT_EQ(Page(), 0);
}

TEST_F(OpenFilesTest, SkipsFilesThatCannotBeAPaperAndKeepsTheRest) {
  const QString first = Write("first.txt", "First.");
  const QString binary = Write("picture.png", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
  const QString huge = Write("huge.txt", QByteArray(kMaxPaperFileBytes + 1, 'a'));
  const QString last = Write("last.txt", "Last.");
  const QString missing = dir_.filePath("missing.txt");
  QByteArray line = QByteArray("Words of a long paper. ").repeated(3) + '\n';
  QByteArray atLimit = line.repeated(static_cast<int>(kMaxPaperFileBytes / line.size()));
  atLimit += QByteArray(static_cast<int>(kMaxPaperFileBytes - atLimit.size()), 'b');
  const QString limit = Write("limit.txt", atLimit);

  SetPaper("My own words.");
  w->selectPage(1);
  Open({first, missing, binary, huge, dir_.path(), last});
  EXPECT_EQ(w->inputtext()->toPlainText(), "My own words.\nFirst.\nLast.");
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[0], "The file \"missing.txt\" could not be read.");
  EXPECT_EQ(messages[1], "The file \"picture.png\" is not a text file and was not opened.");
  EXPECT_EQ(messages[2], "The file \"huge.txt\" is larger than 10 MB and was not opened.");
  EXPECT_TRUE(messages[3].contains("could not be read")) << messages[3].toStdString();
  // The files went into the hidden input pane; the results stay on show.
  EXPECT_TRUE(ResultsOnShow());

  // A file of exactly the limit is still a paper.
  messages.clear();
  Open({limit});
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(w->inputtext()->toPlainText().size(), 13 + 7 + 6 + 1 + kMaxPaperFileBytes);
}

TEST_F(OpenFilesTest, CancellingChangesNothingAndOpeningForgetsThePreparedText) {
  w->engine().workingtext = U" Prepared from an older paper. ";
  Open({});
  EXPECT_TRUE(w->inputtext()->toPlainText().isEmpty());
  EXPECT_TRUE(w->placeholderOn());
  EXPECT_FALSE(w->engine().workingtext.empty());

  Open({Write("new.txt", "A new paper.")});
  EXPECT_EQ(w->inputtext()->toPlainText(), "\nA new paper.");
  EXPECT_TRUE(w->engine().workingtext.empty());
}

}  // namespace
}  // namespace penrook
