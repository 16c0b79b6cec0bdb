#pragma once
// The built-in course material: the five lesson sets in both languages, the fifteen exam texts,
// the special-symbols exercise and the Personal Trainer pools with their explanations.
// Written as UTF-8 data files, embedded at build time. Each group of files (a set, the exams, the
// trainer's pools) is parsed and converted to CP1252 the first time something of it is asked for.

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/content/embedded_material.h"
#include "core/content/lesson_set.h"

namespace teclora {

class CourseMaterial {
  public:
    // The material of data files (the embedded ones, or a fixture in tests). The files' bytes are read
    // when first needed, so they must outlive the material (the embedded files and literals do).
    static CourseMaterial fromFiles(std::span<const EmbeddedFile> files);
    CourseMaterial(CourseMaterial&&) noexcept;
    CourseMaterial& operator=(CourseMaterial&&) noexcept;
    ~CourseMaterial();

    // The 50 practice and 50 explanation slots of a set (0..4) in a language (0 Spanish, 1 English).
    // English set 0 has drills of its own; sets 1-4 share the Spanish practice texts; set 1 has its
    // own English explanations, sets 2-4 share the Spanish ones. Out of range: empty tables.
    const LessonSetTables& lessonSet(int setIndex, int language) const;

    // Built-in exam text n (0..14); empty out of range.
    const std::string& exam(int n) const;

    const std::string& specialSymbolsExplanation() const;
    const std::string& specialSymbolsPractice() const;

    // Personal Trainer letter pool and explanation of lesson 1..11; empty out of range.
    const std::string& trainerPool(int lesson) const;
    const std::string& trainerExplanation(int lesson) const;

    // Faults found while reading the files ("file:line: what"); empty for sound material. Reads every
    // file not read yet.
    const std::vector<std::string>& problems() const;

  private:
    struct Tables;
    CourseMaterial();
    // The tables, with the groups of files `group` belongs to read.
    Tables& read(int group) const;

    std::unique_ptr<Tables> tables_;
};

// The program's material, parsed from the embedded files at first use.
const CourseMaterial& courseMaterial();

}  // namespace teclora
