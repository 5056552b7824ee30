// The autosave folder set up to lose or misplace a list: a folder that cannot be written, a link
// in its place, files the program did not write or that were cut short or damaged. Each case
// lays out the folder, runs what a start or a window runs, and names what the user is told.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "list_fixture.h"
#include "modal_answerer.h"
#include "pipelist/autosave.h"
#include "pipelist/list_file.h"
#include "pipelist/open_lists.h"
#include "pipelist/pipe_list_window.h"

namespace {

namespace fs = std::filesystem;

fs::path Folder() {
  return fs::path(AutosaveCopy::Folder().toStdString());
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Answers every message box: a question with the given button, any other with OK; keeps the texts.
class Boxes {
 public:
  explicit Boxes(const char* questionButton)
      : answerer_(QMessageBox::staticMetaObject, [this, questionButton](QWidget* widget) {
          auto* box = static_cast<QMessageBox*>(widget);
          texts_.push_back(box->text());
          if (auto* button = box->findChild<QPushButton*>(QString::fromLatin1(questionButton))) {
            button->click();
          } else {
            box->accept();
          }
        }) {}

  const std::vector<QString>& Texts() const { return texts_; }

 private:
  std::vector<QString> texts_;
  ModalAnswerer answerer_;
};

class HostileAutosaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(Folder().parent_path());
    path_ = folder_.filePath(QStringLiteral("сеть.csv"));
    LoadLines(model_, kReadmeList);
    Fault error;
    ASSERT_TRUE(WriteListFile(path_.toStdString(), model_, error)) << error.english;
  }

  void TearDown() override {
    for (PipeListWindow* window : OpenListWindows()) {
      window->Model().UndoStack().setClean();
      window->close();
      // Gone now, not at the next turn of an event loop: the next case opens the same file in
      // a window of its own.
      delete window;
    }
    fs::remove_all(Folder().parent_path());
  }

  // A copy of the README's list as a window writes it, left as a process that ended leaves it;
  // returns its id.
  QString LeaveCopy() {
    {
      AutosaveCopy copy;
      const Fault error = copy.Write(model_, path_);
      EXPECT_TRUE(error.Empty()) << error.english;
    }
    const std::vector<RecoverableList> lists = FindRecoverableLists();
    EXPECT_EQ(lists.size(), 1u);
    return lists.empty() ? QString() : lists.front().id;
  }

  fs::path CopyFile(const QString& id, const char* extension) const {
    return Folder() / (id.toStdString() + extension);
  }

  QTemporaryDir folder_;
  QString path_;
  PipeListModel model_;
};

// Files in and around the folder that are none of the program's copies: none is offered, and
// «Нет» to what is offered removes none of them.
TEST_F(HostileAutosaveTest, OnlyTheProgramsOwnCopiesAreOfferedOrRemoved) {
  struct Case {
    const char* name;
    std::function<fs::path()> make;  // lays out the folder; returns a file to keep
  };
  const std::vector<Case> cases = {
      {"the folder is a link to a folder with a copy",
       [this] {
         const QString id = LeaveCopy();
         const fs::path elsewhere = fs::path(folder_.path().toStdString()) / "elsewhere";
         fs::rename(Folder(), elsewhere);
         fs::create_directory_symlink(elsewhere, Folder());
         return elsewhere / (id.toStdString() + ".csv");
       }},
      {"the copy is a link to a file",
       [this] {
         const QString id = LeaveCopy();
         const fs::path other = fs::path(path_.toStdString());
         fs::remove(CopyFile(id, ".csv"));
         fs::create_symlink(other, CopyFile(id, ".csv"));
         return other;
       }},
      {"the copy has a second name",
       [this] {
         const QString id = LeaveCopy();
         const fs::path second = fs::path(folder_.path().toStdString()) / "second.csv";
         fs::create_hard_link(CopyFile(id, ".csv"), second);
         return second;
       }},
      {"a note without the time it was saved",
       [this] {
         const QString id = LeaveCopy();
         std::string note = ReadText(CopyFile(id, ".ini"));
         note.erase(note.find("saved="), note.find('\n', note.find("saved=")) - note.find("saved=") + 1);
         WriteText(CopyFile(id, ".ini"), note);
         return CopyFile(id, ".csv");
       }},
      {"a note without the row count",
       [this] {
         const QString id = LeaveCopy();
         std::string note = ReadText(CopyFile(id, ".ini"));
         note.erase(note.find("rows="), note.find('\n', note.find("rows=")) - note.find("rows=") + 1);
         WriteText(CopyFile(id, ".ini"), note);
         return CopyFile(id, ".csv");
       }},
      {"a name the program never gives",
       [this] {
         const QString id = LeaveCopy();
         fs::rename(CopyFile(id, ".csv"), Folder() / "X.csv");
         fs::rename(CopyFile(id, ".ini"), Folder() / "X.ini");
         return Folder() / "X.csv";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path kept = c.make();
    const std::string before = ReadText(kept);
    EXPECT_TRUE(FindRecoverableLists().empty());
    Boxes no("AnswerNo");
    OfferRecoveredLists(nullptr);
    EXPECT_TRUE(no.Texts().empty());
    EXPECT_TRUE(OpenListWindows().isEmpty());
    EXPECT_EQ(ReadText(kept), before);
    EXPECT_FALSE(before.empty());
    TearDown();
  }
}

// Copies the program wrote that changed since: one cut short is opened with a note and away
// from its list's file; one that cannot be read is kept aside, said once and not offered again.
TEST_F(HostileAutosaveTest, ACopyCutShortOrDamagedIsToldAndNotTakenForTheList) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& copy)> spoil;
    QString told;               // the message after «Да»
    bool opened;                // a window holds the copy's rows
    std::size_t rows;           // the rows it holds
    const char* keptExtension;  // where the copy's text is afterwards
  };
  const std::vector<Case> cases = {
      {"the last row cut off",
       [](const fs::path& copy) {
         std::string text = ReadText(copy);
         text.resize(text.rfind('\n', text.size() - 2) + 1);
         WriteText(copy, text);
       },
       QStringLiteral("Копия ведомости «сеть.csv» неполная: файл копии изменился после того, как программа "
                      "его записала (строк записано: 3, прочитано: 2).\n"
                      "Копия открыта как новая ведомость, чтобы её нельзя было по ошибке сохранить поверх "
                      "«сеть.csv»: проверьте строки и сохраните её под нужным именем."),
       true, 2, ".csv"},
      {"bytes added to the last row", [](const fs::path& copy) { WriteText(copy, ReadText(copy) + "Д-4"); },
       QStringLiteral("Копия ведомости «сеть.csv» неполная: файл копии изменился после того, как программа "
                      "его записала (строк записано: 3, прочитано: 4).\n"
                      "Копия открыта как новая ведомость, чтобы её нельзя было по ошибке сохранить поверх "
                      "«сеть.csv»: проверьте строки и сохраните её под нужным именем."),
       true, 4, ".csv"},
      {"emptied", [](const fs::path& copy) { WriteText(copy, ""); },
       QStringLiteral("Копия ведомости «сеть.csv» не прочитана: строка 1: нет строки заголовка.\n"
                      "Она больше не будет предлагаться; файл копии сохранён как «%1»."),
       false, 0, ".damaged.csv"},
      {"a quote left open", [](const fs::path& copy) { WriteText(copy, "mode;section\n1;\"open\n"); },
       QStringLiteral("Копия ведомости «сеть.csv» не прочитана: строка 2: кавычка, открытая в этой строке, "
                      "не закрыта.\n"
                      "Она больше не будет предлагаться; файл копии сохранён как «%1»."),
       false, 0, ".damaged.csv"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString id = LeaveCopy();
    c.spoil(CopyFile(id, ".csv"));
    const std::string spoilt = ReadText(CopyFile(id, ".csv"));
    Boxes yes("AnswerYes");
    OfferRecoveredLists(nullptr);
    ASSERT_EQ(yes.Texts().size(), 2u);
    const fs::path kept = CopyFile(id, c.keptExtension);
    EXPECT_EQ(yes.Texts()[1],
              c.told.contains(QStringLiteral("%1")) ? c.told.arg(QString::fromStdString(kept)) : c.told);
    EXPECT_EQ(ReadText(kept), spoilt);
    QList<PipeListWindow*> shown = OpenListWindows();
    shown.removeIf([](const PipeListWindow* window) { return !window->isVisible(); });
    ASSERT_EQ(shown.size(), c.opened ? 1 : 0);
    if (c.opened) {
      PipeListWindow* window = shown.front();
      EXPECT_EQ(window->Model().rowCount(), static_cast<int>(c.rows));
      EXPECT_TRUE(window->FilePath().isEmpty());
      EXPECT_TRUE(window->isWindowModified());
    }
    // Not offered at the next start: taken by the window, or kept aside.
    EXPECT_TRUE(FindRecoverableLists().empty());
    TearDown();
  }
}

// A copy that cannot be written is said once with the reason, tried again at every turn of the
// timer, and said again when it fails after having worked.
TEST_F(HostileAutosaveTest, AnAutosaveThatCannotBeWrittenIsToldOnceAndRetried) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& elsewhere)> block;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"a file in place of the folder",
       [](const fs::path&) {
         fs::create_directories(Folder().parent_path());
         WriteText(Folder(), "not a folder");
       },
       "на месте папки лежит файл"},
      {"a file in place of the folder above it",
       [](const fs::path&) {
         fs::create_directories(Folder().parent_path().parent_path());
         WriteText(Folder().parent_path(), "not a folder");
       },
       "часть пути — не папка"},
      {"a link in place of the folder",
       [](const fs::path& elsewhere) {
         fs::create_directories(Folder().parent_path());
         fs::create_directory(elsewhere);
         fs::create_directory_symlink(elsewhere, Folder());
       },
       "папка — символическая ссылка, а копии через ссылки не пишутся и не читаются"},
  };
  const QString told = QStringLiteral(
      "Не удалось записать копию ведомости на случай сбоя в папку «%1»: %2.\n"
      "Пока копия не записана, после аварийного завершения программы несохранённые изменения не "
      "восстановить — сохраните ведомость (Ctrl+S). Программа будет пробовать записать копию каждую "
      "минуту и больше об этом не скажет.");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path elsewhere = fs::path(folder_.path().toStdString()) / "elsewhere";
    fs::remove_all(Folder().parent_path());
    c.block(elsewhere);
    PipeListWindow* window = OpenListWindow(path_);
    ASSERT_NE(window, nullptr);
    PipeListModel& model = window->Model();
    const int coolant = ColumnNamed(model, "coolant_temp");
    Boxes boxes("AnswerOk");
    model.setData(model.index(0, coolant), QStringLiteral("275"));
    window->AutosaveNow();
    model.setData(model.index(0, coolant), QStringLiteral("280"));
    window->AutosaveNow();
    EXPECT_EQ(boxes.Texts(),
              (std::vector<QString>{told.arg(AutosaveCopy::Folder(), QString::fromUtf8(c.reason))}));
    if (fs::exists(elsewhere)) {
      EXPECT_TRUE(fs::is_empty(elsewhere));
    }
    // The way cleared, the next turn writes the copy without a word.
    fs::remove_all(Folder().parent_path());
    window->AutosaveNow();
    EXPECT_EQ(boxes.Texts().size(), 1u);
    std::size_t copies = 0;
    for (const auto& entry : fs::directory_iterator(Folder())) copies += entry.path().extension() == ".csv";
    EXPECT_EQ(copies, 1u);
    // Blocked again after it worked: told again.
    fs::remove_all(Folder().parent_path());
    c.block(elsewhere);
    model.setData(model.index(0, coolant), QStringLiteral("290"));
    window->AutosaveNow();
    EXPECT_EQ(boxes.Texts().size(), 2u);
    TearDown();
    fs::remove_all(elsewhere);
  }
}

}  // namespace
