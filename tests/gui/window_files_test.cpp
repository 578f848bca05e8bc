// Opening papers from files: UTF-8 or Windows-1256 reading, quote
// straightening, the order of the files, and files that cannot be a paper.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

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
                              "\nit's 'a' \"q\""
                              "\n"
                              "\none\ntwo"));
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(w->placeholderOn());
  EXPECT_EQ(Page(), 0);
}

// Each kind of file the writer may choose, alone in an empty input pane: the
// text it adds, or the message it gives.
TEST_F(OpenFilesTest, ReadsUtf8AsUtf8AndOtherTextAsWindows1256) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("folder"));
  const QString pipe = dir_.filePath("pipe");
  ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  struct Case {
    const char* name;
    QByteArray bytes;  // written to a regular file unless the name is taken
    QString added;     // the input pane's text afterwards
    QString message;   // the one message shown, if any
  };
  const QByteArray cafe = "Caf\xC3\xA9 \xE2\x80\x9Cpopular\xE2\x80\x9D \xE2\x80\x94 1\xE2\x80\x93" "2 na\xC3\xAFve.";
  const QString cafeText = QString::fromUtf8("\nCaf\u00E9 \"popular\" \u2014 1\u20132 na\u00EFve.");
  const Case cases[] = {
      {"utf8.txt", cafe, cafeText, {}},
      {"bom.txt", "\xEF\xBB\xBF" + cafe, cafeText, {}},
      {"utf8-lines.txt", "\xE2\x80\x98One\xE2\x80\x99\r\ntwo \xF0\x9F\x98\x80\n",
       QString::fromUtf8("\n'One'\r\ntwo \U0001F600\n").replace("\r\n", "\n"), {}},
      {"arabic.txt", "\xC7\xE1\xDA\xD1\xC8\xED\xC9 \x93q\x94 \xE9", QString::fromUtf8("\n\u0627\u0644\u0639\u0631\u0628\u064A\u0629 \"q\" \u00E9"), {}},
      {"ascii.txt", "Plain \"ASCII\" text.", "\nPlain \"ASCII\" text.", {}},
      // Not UTF-8 (a lone lead byte, a truncated sequence at the end): all
      // of it is read as Windows-1256.
      {"invalid.txt", "na\xEFve \xE2\x80\x99s\xE2\x80", QString::fromUtf8("\nna\u00EFve \u2019s\u00E2\u20AC"), {}},
      {"empty.txt", "", "\n", {}},
      {"pipe", {}, "", "The file \"pipe\" could not be read."},
      {"folder", {}, "", "The file \"folder\" could not be read."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir_.filePath(QString::fromLatin1(c.name));
    if (!QFileInfo::exists(path)) Write(QString::fromLatin1(c.name), c.bytes);
    w->inputtext()->clear();
    messages.clear();
    Open({path});
    EXPECT_EQ(w->inputtext()->toPlainText(), c.added);
    EXPECT_EQ(messages, c.message.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.message});
  }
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
