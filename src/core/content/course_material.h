#pragma once
// The built-in course material: the five lesson sets in both languages, the fifteen exam texts,
// the special-symbols exercise and the Personal Trainer pools with their explanations.
// Written as UTF-8 data files, embedded at build time, converted to CP1252 once at first use.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/content/embedded_material.h"
#include "core/content/lesson_set.h"

namespace teclora {

class CourseMaterial {
  public:
    // Builds the material from data files (the embedded ones, or a fixture in tests).
    static CourseMaterial fromFiles(std::span<const EmbeddedFile> files);

    // The 50 practice and 50 explanation slots of a set (0..4) in a language (0 Spanish, 1 English).
    // English set 0 has drills of its own; sets 1-4 share the Spanish practice texts; set 1 has its
    // own English explanations, sets 2-4 share the Spanish ones. Out of range: empty tables.
    const LessonSetTables& lessonSet(int setIndex, int language) const;

    // Built-in exam text n (0..14); empty out of range.
    const std::string& exam(int n) const;

    const std::string& specialSymbolsExplanation() const { return specialExplanation_; }
    const std::string& specialSymbolsPractice() const { return specialPractice_; }

    // Personal Trainer letter pool and explanation of lesson 1..11; empty out of range.
    const std::string& trainerPool(int lesson) const;
    const std::string& trainerExplanation(int lesson) const;

    // Faults found while reading the files ("file:line: what"); empty for sound material.
    const std::vector<std::string>& problems() const { return problems_; }

  private:
    std::array<std::array<LessonSetTables, 2>, kLessonSetCount> sets_{};
    std::array<std::string, kBuiltInExamCount> exams_{};
    std::string specialExplanation_;
    std::string specialPractice_;
    std::array<std::string, kTrainerLessonCount> pools_{};
    std::array<std::string, kTrainerLessonCount> trainerExplanations_{};
    std::vector<std::string> problems_;
};

// The program's material, parsed from the embedded files at first use.
const CourseMaterial& courseMaterial();

}  // namespace teclora
