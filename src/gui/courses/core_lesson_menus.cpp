// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/courses/core_lesson_menus.h"

#include <QMenu>

#include "core/content/course_material.h"
#include "core/content/lesson_set.h"
#include "core/courses/core_course.h"
#include "core/courses/trainer.h"
#include "core/courses/trainer_texts.h"
#include "platform/qt_text.h"

namespace teclora {
namespace {

QString utf8ToQString(std::string_view utf8) {
    // The length is passed explicitly, so the view need not be null-terminated.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

CoreLessonMenus::CoreLessonMenus(QMenu* lessons, QMenu* exams, CoreLessonCommands commands)
    : QObject(lessons), lessons_(lessons), exams_(exams), commands_(std::move(commands)) {
    for (QMenu* m : {lessons_, exams_}) {
        // Opening either menu reads the folder only while a read is pending. addExternalMenus
        // clears the flag, so later openings do nothing until the next rebuild.
        connect(m, &QMenu::aboutToShow, this, [this] {
            if (externalPending_) addExternalMenus();
        });
    }
}

void CoreLessonMenus::rebuild(const CourseMaterial& material, int lessonLanguage, bool trainerOnly,
                              bool externalNow) {
    // clear removes the old items, which takes the old separators with them, so their pointers are
    // reset below. The external paths go too, because their indices belonged to the removed items.
    lessons_->clear();
    exams_->clear();
    externalPaths_.clear();
    externalPending_ = false;
    ownLessonSeparator_ = ownExamSeparator_ = nullptr;
    // In trainer-only mode the items sit directly in the two top menus. externalPending_ stays
    // false, so opening a menu never reads the folder.
    if (trainerOnly) {
        addTrainerItems(lessons_, "Lección nº ", false);
        addTrainerItems(exams_, "Examen nº ", true);
        return;
    }
    addCourseMenus(material, lessonLanguage);
    QMenu* finals = exams_->addMenu(utf8ToQString("Exámenes \"Finales\""));
    // Items are numbered from 1 to kBuiltInExamCount, and the number is handed to finalExam.
    for (int k = 1; k <= kBuiltInExamCount; ++k)
        finals->addAction(QStringLiteral("Realizar examen nº ") + QString::number(k), this,
                          [this, k] { commands_.finalExam(k); });
    exams_->addSeparator();
    addTrainerItems(lessons_->addMenu(QStringLiteral("Lecciones del \"Entrenador Personal\"(Adaptativas)")),
                    "Realizar lección nº ", false);
    addTrainerItems(exams_->addMenu(QStringLiteral("Exámenes del \"Entrenador Personal\"(Adaptativos)")),
                    "Realizar examen nº ", true);

    // Kept so that the external submenus can later be inserted before this separator and the
    // own-file item.
    ownLessonSeparator_ = lessons_->addSeparator();
    lessons_->addAction(QStringLiteral("Realizar una Lección propia..."), this,
                        [this] { commands_.ownFile(false); });
    ownExamSeparator_ = exams_->addSeparator();
    exams_->addAction(QStringLiteral("Realizar un examen propio..."), this,
                      [this] { commands_.ownFile(true); });
    // Reading the folder may start the word processor to learn whether it is there: it waits for
    // the learner to open a menu unless asked for now.
    externalPending_ = true;
    if (externalNow) addExternalMenus();
}

void CoreLessonMenus::addCourseMenus(const CourseMaterial& material, int lessonLanguage) {
    for (int course = 1; course <= kCoreCourseCount; ++course) {
        // The menus and commands number courses from 1, while the material is indexed from 0,
        // hence course - 1.
        const int count = LessonCount(material.lessonSet(course - 1, lessonLanguage));
        const QString name = utf8ToQString("\"Curso nº ") + QString::number(course) + "\"";
        QMenu* lessons = lessons_->addMenu(QStringLiteral("Lecciones del ") + name);
        QMenu* exams = exams_->addMenu(QStringLiteral("Examinarse de las lecciones del ") + name);
        for (int i = 0; i < count; ++i) {
            QAction* a = lessons->addAction(utf8ToQString("Lección ") + QString::number(i + 1), this,
                                            [this, course, i] { commands_.courseText(course, i, false); });
            // The data encodes course and 0-based lesson, e.g. course 3, lesson index 4 gives 304.
            // That item is shown as "Lección 5".
            a->setData(100 * course + i);
            QAction* e = exams->addAction(utf8ToQString("Examen Lección ") + QString::number(i + 1), this,
                                          [this, course, i] { commands_.courseText(course, i, true); });
            e->setData(100 * course + i);
        }
        lessons_->addSeparator();
        exams_->addSeparator();
    }
}

void CoreLessonMenus::addTrainerItems(QMenu* menu, const char* prefix, bool exam) {
    // Lessons 1 to kTrainerLastLesson each get an item. A final item asks for kTrainerFreeLetters
    // with the same exam flag.
    for (int n = 1; n <= kTrainerLastLesson; ++n) {
        menu->addAction(utf8ToQString(prefix) + QString::number(n), this,
                        [this, n, exam] { commands_.trainerText(n, exam); });
    }
    const char* free =
        exam ? "Realizar examen con las letras que desee..." : "Realizar lección con las letras que desee...";
    menu->addAction(utf8ToQString(free), this,
                    [this, exam] { commands_.trainerText(kTrainerFreeLetters, exam); });
}

void CoreLessonMenus::addExternalMenus() {
    // The flag is cleared before reading, so the folder is read at most once per rebuild even when
    // it turns out empty.
    externalPending_ = false;
    const std::vector<LessonFolderEntry> entries = commands_.readLessonsFolder();
    // With no entries, neither menu gets a submenu or an extra separator.
    if (entries.empty()) return;
    // Both inserts go before the own-file separator, giving: new separator, external submenu,
    // own-file separator, own-file item.
    lessons_->insertSeparator(ownLessonSeparator_);
    auto* external = new QMenu(QStringLiteral("Lecciones externas"), lessons_);
    external->setObjectName("mnuLeccionesExternas");
    lessons_->insertMenu(ownLessonSeparator_, external);
    // The same entries are walked twice. externalPaths_ therefore holds the lesson items' paths
    // and then the exam items' paths, e.g. three files give indices 0–2 for lessons and 3–5 for
    // exams.
    addExternalItems(external, entries, false);
    exams_->insertSeparator(ownExamSeparator_);
    auto* externalExams = new QMenu(QStringLiteral("Examen de Lecciones externas"), exams_);
    externalExams->setObjectName("mnuExamenesExternos");
    exams_->insertMenu(ownExamSeparator_, externalExams);
    addExternalItems(externalExams, entries, true);
}

void CoreLessonMenus::addExternalItems(QMenu* menu, const std::vector<LessonFolderEntry>& entries,
                                       bool exam) {
    for (const LessonFolderEntry& entry : entries) {
        if (entry.isFolder) {
            // A folder becomes a submenu, and its children are added into it recursively.
            addExternalItems(menu->addMenu(toQString(entry.caption)), entry.children, exam);
            continue;
        }
        // The item captures its index rather than a reference into the vector, since the vector
        // keeps growing. The path is looked up only when the item is triggered.
        const int index = static_cast<int>(externalPaths_.size());
        externalPaths_.push_back(entry.path.string());
        QAction* a = menu->addAction(toQString(entry.caption), this, [this, index, exam] {
            commands_.fileText(externalPaths_[static_cast<std::size_t>(index)], exam);
        });
        // The data is the same index, matching the order of externalPaths().
        a->setData(index);
    }
}

}  // namespace teclora
