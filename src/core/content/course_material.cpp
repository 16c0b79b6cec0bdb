#include "core/content/course_material.h"

#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "core/content/material_parser.h"

namespace teclora {
namespace {

// What each file holds. Files of one group share one numbering (a record may appear in only one).
enum class Group { Set0Es, Set0En, Set1, Set2, Set3, Set4, Exams, Special, Trainer };

struct FileRole {
    std::string_view name;
    Group group;
};

constexpr FileRole kRoles[] = {
    {"set0_es.txt", Group::Set0Es},
    {"set0_en.txt", Group::Set0En},
    {"set1.txt", Group::Set1},
    {"set2.txt", Group::Set2},
    {"set3.txt", Group::Set3},
    {"set3_review.txt", Group::Set3},
    {"set4_a.txt", Group::Set4},
    {"set4_b.txt", Group::Set4},
    {"exams_a.txt", Group::Exams},
    {"exams_b.txt", Group::Exams},
    {"special_symbols.txt", Group::Special},
    {"trainer.txt", Group::Trainer},
};

// Kinds allowed in a group and the highest record number.
struct GroupRule {
    std::vector<std::string_view> kinds;
    int maxNumber;
};

GroupRule ruleFor(Group g) {
    switch (g) {
        case Group::Set0Es:
        case Group::Set0En:
        case Group::Set2:
        case Group::Set3:
        case Group::Set4:
            return {{"practice", "explanation"}, kLessonSlots};
        case Group::Set1:
            return {{"practice", "explanation", "explanation_en"}, kLessonSlots};
        case Group::Exams:
            return {{"exam"}, kBuiltInExamCount};
        case Group::Special:
            return {{"practice", "explanation"}, 1};
        case Group::Trainer:
            return {{"pool", "explanation"}, kTrainerLessonCount};
    }
    return {{}, 0};
}

// (group, kind, number) -> file that supplied it, to catch a record given twice across files.
using SuppliedRecords = std::map<std::tuple<Group, std::string, int>, std::string>;

const FileRole* roleOf(std::string_view fileName) {
    const FileRole* role = nullptr;
    for (const auto& r : kRoles) {
        if (r.name == fileName) role = &r;
    }
    return role;
}

// Takes the record into `supplied`, or says why it cannot be taken: a kind that does not belong in
// its file, a number out of range, or a record another file (or this one) gave already.
std::optional<std::string> admitRecord(const MaterialRecord& rec, Group group, std::string_view fileName,
                                       SuppliedRecords& supplied) {
    const GroupRule rule = ruleFor(group);
    const std::string where = std::string(fileName) + ":" + std::to_string(rec.line) + ": ";
    bool kindAllowed = false;
    for (auto k : rule.kinds) kindAllowed = kindAllowed || k == rec.kind;
    if (!kindAllowed) return where + "record kind \"" + rec.kind + "\" does not belong in this file";
    if (rec.number > rule.maxNumber)
        return where + "record number " + std::to_string(rec.number) + " above " +
               std::to_string(rule.maxNumber);
    const auto key = std::make_tuple(group, rec.kind, rec.number);
    if (auto it = supplied.find(key); it != supplied.end()) {
        return where + "duplicate record " + rec.kind + " " + std::to_string(rec.number) + " (already in " +
               it->second + ")";
    }
    supplied.emplace(key, std::string(fileName));
    return std::nullopt;
}

const std::string& emptyText() {
    static const std::string kEmpty;
    return kEmpty;
}

}  // namespace

CourseMaterial CourseMaterial::fromFiles(std::span<const EmbeddedFile> files) {
    CourseMaterial m;
    SuppliedRecords supplied;
    for (const EmbeddedFile& file : files) {
        const FileRole* role = roleOf(file.name);
        if (role == nullptr) {
            m.problems_.push_back(std::string(file.name) + ": unknown material file");
            continue;
        }
        ParsedMaterialFile parsed = parseMaterialFile(file.name, file.bytes);
        for (auto& e : parsed.errors) m.problems_.push_back(std::move(e));

        for (MaterialRecord& rec : parsed.records) {
            if (auto problem = admitRecord(rec, role->group, file.name, supplied)) {
                m.problems_.push_back(std::move(*problem));
                continue;
            }
            const size_t slot = static_cast<size_t>(rec.number - 1);
            const bool practice = rec.kind == "practice";
            std::string& text = rec.text;
            switch (role->group) {
                case Group::Set0Es:
                    (practice ? m.sets_[0][0].practice : m.sets_[0][0].explanation)[slot] = std::move(text);
                    break;
                case Group::Set0En:
                    (practice ? m.sets_[0][1].practice : m.sets_[0][1].explanation)[slot] = std::move(text);
                    break;
                case Group::Set1:
                    if (practice) {
                        m.sets_[1][0].practice[slot] = text;
                        m.sets_[1][1].practice[slot] = std::move(text);
                    } else {
                        m.sets_[1][rec.kind == "explanation_en" ? 1 : 0].explanation[slot] = std::move(text);
                    }
                    break;
                case Group::Set2:
                case Group::Set3:
                case Group::Set4: {
                    const size_t set = role->group == Group::Set2 ? 2 : role->group == Group::Set3 ? 3 : 4;
                    for (auto& tables : m.sets_[set])
                        (practice ? tables.practice : tables.explanation)[slot] = text;
                    break;
                }
                case Group::Exams:
                    m.exams_[slot] = std::move(text);
                    break;
                case Group::Special:
                    (practice ? m.specialPractice_ : m.specialExplanation_) = std::move(text);
                    break;
                case Group::Trainer:
                    (rec.kind == "pool" ? m.pools_ : m.trainerExplanations_)[slot] = std::move(text);
                    break;
            }
        }
    }
    return m;
}

const LessonSetTables& CourseMaterial::lessonSet(int setIndex, int language) const {
    static const LessonSetTables kEmpty{};
    if (setIndex < 0 || setIndex >= kLessonSetCount || language < 0 || language > 1) return kEmpty;
    return sets_[static_cast<size_t>(setIndex)][static_cast<size_t>(language)];
}

const std::string& CourseMaterial::exam(int n) const {
    if (n < 0 || n >= kBuiltInExamCount) return emptyText();
    return exams_[static_cast<size_t>(n)];
}

const std::string& CourseMaterial::trainerPool(int lesson) const {
    if (lesson < 1 || lesson > kTrainerLessonCount) return emptyText();
    return pools_[static_cast<size_t>(lesson - 1)];
}

const std::string& CourseMaterial::trainerExplanation(int lesson) const {
    if (lesson < 1 || lesson > kTrainerLessonCount) return emptyText();
    return trainerExplanations_[static_cast<size_t>(lesson - 1)];
}

const CourseMaterial& courseMaterial() {
    static const CourseMaterial kMaterial = CourseMaterial::fromFiles(embeddedMaterialFiles());
    return kMaterial;
}

}  // namespace teclora
