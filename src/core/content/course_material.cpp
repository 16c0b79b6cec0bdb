/*
 * Turns the embedded data files into the course tables, reading each group of files only when
 * something of it is first asked for. fromFiles sorts the files into groups by exact name and
 * records unknown names as faults. Each accessor then calls read, which runs readGroup for its
 * group once through a per-group once_flag. readGroup parses the group's files in order and
 * rejects records of a kind the group does not allow, above its highest number, or already
 * supplied by an earlier file; store places the rest in the shared Tables. Faults from every stage
 * collect in one list guarded by a mutex.
 */
#include "core/content/course_material.h"

#include <map>
#include <mutex>
#include <string_view>
#include <tuple>
#include <utility>

#include "core/content/material_parser.h"

namespace teclora {
namespace {

// What each file holds. Files of one group share one numbering (a record may appear in only one).
enum class Group { Set0Es, Set0En, Set1, Set2, Set3, Set4, Exams, Special, Trainer };
// Relies on Trainer being the last enumerator, so the count covers every group; the per-group
// arrays are indexed by the enum's value.
constexpr int kGroupCount = static_cast<int>(Group::Trainer) + 1;

struct FileRole {
    std::string_view name;
    Group group;
};

// Several files may feed one group: set4_a.txt and set4_b.txt both fill Set4, and their record
// numbers share one range.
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

// Only Set1 accepts explanation_en. The exams take only exam records, and the special exercise
// allows number 1 alone for each kind.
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
    // Reached only by a value outside the enumerators; its empty kind list would make every record
    // a fault.
    return {{}, 0};
}

const std::string& emptyText() {
    // A function-local static, so the reference returned for out-of-range requests stays valid for
    // the whole run.
    static const std::string kEmpty;
    return kEmpty;
}

}  // namespace

struct CourseMaterial::Tables {
    // Indexed [set][language], with language 0 or 1.
    std::array<std::array<LessonSetTables, 2>, kLessonSetCount> sets{};
    std::array<std::string, kBuiltInExamCount> exams{};
    std::string specialExplanation;
    std::string specialPractice;
    std::array<std::string, kTrainerLessonCount> pools{};
    std::array<std::string, kTrainerLessonCount> trainerExplanations{};

    // The files of each group, in the order given; files of no known group are faults at once.
    std::array<std::vector<EmbeddedFile>, kGroupCount> files;
    // One flag per group, so reading one group never waits on another group's files.
    std::array<std::once_flag, kGroupCount> read;
    std::mutex problemsLock;
    std::vector<std::string> problems;

    void readGroup(Group group);
    void store(Group group, MaterialRecord& rec);
    void fault(std::string what) {
        std::lock_guard lock(problemsLock);
        problems.push_back(std::move(what));
    }
};

void CourseMaterial::Tables::readGroup(Group group) {
    // (kind, number) -> file that supplied it, to catch a record given twice across the group's files.
    std::map<std::tuple<std::string, int>, std::string> supplied;
    const GroupRule rule = ruleFor(group);
    for (const EmbeddedFile& file : files[static_cast<size_t>(group)]) {
        ParsedMaterialFile parsed = parseMaterialFile(file.name, file.bytes);
        // Parse errors are recorded, but the records that did parse are still checked and stored.
        for (auto& e : parsed.errors) fault(std::move(e));
        for (MaterialRecord& rec : parsed.records) {
            const std::string where = std::string(file.name) + ":" + std::to_string(rec.line) + ": ";
            bool kindAllowed = false;
            for (auto k : rule.kinds) kindAllowed = kindAllowed || k == rec.kind;
            if (!kindAllowed) {
                fault(where + "record kind \"" + rec.kind + "\" does not belong in this file");
                continue;
            }
            if (rec.number > rule.maxNumber) {
                fault(where + "record number " + std::to_string(rec.number) + " above " +
                      std::to_string(rule.maxNumber));
                continue;
            }
            const auto key = std::make_tuple(rec.kind, rec.number);
            if (auto it = supplied.find(key); it != supplied.end()) {
                fault(where + "duplicate record " + rec.kind + " " + std::to_string(rec.number) +
                      " (already in " + it->second + ")");
                continue;
            }
            supplied.emplace(key, std::string(file.name));
            store(group, rec);
        }
    }
}

void CourseMaterial::Tables::store(Group group, MaterialRecord& rec) {
    // Record numbers start at 1, so number 1 fills slot 0.
    const size_t slot = static_cast<size_t>(rec.number - 1);
    const bool practice = rec.kind == "practice";
    std::string& text = rec.text;
    switch (group) {
        case Group::Set0Es:
            (practice ? sets[0][0].practice : sets[0][0].explanation)[slot] = std::move(text);
            break;
        case Group::Set0En:
            (practice ? sets[0][1].practice : sets[0][1].explanation)[slot] = std::move(text);
            break;
        case Group::Set1:
            if (practice) {
                // Set 1 has one practice text for both languages: it is copied into language 0,
                // then moved into language 1.
                sets[1][0].practice[slot] = text;
                sets[1][1].practice[slot] = std::move(text);
            } else {
                // explanation_en fills the language-1 explanations, and plain explanation fills
                // the language-0 ones.
                sets[1][rec.kind == "explanation_en" ? 1 : 0].explanation[slot] = std::move(text);
            }
            break;
        case Group::Set2:
        case Group::Set3:
        case Group::Set4: {
            const size_t set = group == Group::Set2 ? 2 : group == Group::Set3 ? 3 : 4;
            // Sets 2 to 4 store each text in both language tables, so both languages read the same
            // practice and explanation.
            for (auto& tables : sets[set]) (practice ? tables.practice : tables.explanation)[slot] = text;
            break;
        }
        case Group::Exams:
            exams[slot] = std::move(text);
            break;
        case Group::Special:
            (practice ? specialPractice : specialExplanation) = std::move(text);
            break;
        case Group::Trainer:
            (rec.kind == "pool" ? pools : trainerExplanations)[slot] = std::move(text);
            break;
    }
}

CourseMaterial::CourseMaterial() : tables_(std::make_unique<Tables>()) {}
CourseMaterial::CourseMaterial(CourseMaterial&&) noexcept = default;
CourseMaterial& CourseMaterial::operator=(CourseMaterial&&) noexcept = default;
CourseMaterial::~CourseMaterial() = default;

CourseMaterial CourseMaterial::fromFiles(std::span<const EmbeddedFile> files) {
    CourseMaterial m;
    for (const EmbeddedFile& file : files) {
        const FileRole* role = nullptr;
        for (const auto& r : kRoles) {
            if (r.name == file.name) role = &r;
        }
        if (role == nullptr) {
            m.tables_->fault(std::string(file.name) + ": unknown material file");
            continue;
        }
        // The descriptor is stored, but its bytes are a view that readGroup reads later.
        m.tables_->files[static_cast<size_t>(role->group)].push_back(file);
    }
    return m;
}

CourseMaterial::Tables& CourseMaterial::read(int group) const {
    Tables& t = *tables_;
    // Concurrent callers for one group wait until the first call finishes. If readGroup throws,
    // the flag stays unset and the next call reads the group again.
    std::call_once(t.read[static_cast<size_t>(group)],
                   [&t, group] { t.readGroup(static_cast<Group>(group)); });
    return t;
}

const std::vector<std::string>& CourseMaterial::problems() const {
    // Forces every group to be read, so the list is complete before it is returned.
    for (int g = 0; g < kGroupCount; ++g) read(g);
    return tables_->problems;
}

const LessonSetTables& CourseMaterial::lessonSet(int setIndex, int language) const {
    static const LessonSetTables kEmpty{};
    // An invalid set or language gets a shared static empty table and reads no files.
    if (setIndex < 0 || setIndex >= kLessonSetCount || language < 0 || language > 1) return kEmpty;
    constexpr Group kGroupOfSet[] = {Group::Set0Es, Group::Set1, Group::Set2, Group::Set3, Group::Set4};
    // English set 0 comes from its own group; every other set, in both languages, comes from that
    // set's single group.
    const Group group = setIndex == 0 && language == 1 ? Group::Set0En : kGroupOfSet[setIndex];
    return read(static_cast<int>(group)).sets[static_cast<size_t>(setIndex)][static_cast<size_t>(language)];
}

const std::string& CourseMaterial::exam(int n) const {
    if (n < 0 || n >= kBuiltInExamCount) return emptyText();
    return read(static_cast<int>(Group::Exams)).exams[static_cast<size_t>(n)];
}

const std::string& CourseMaterial::specialSymbolsExplanation() const {
    return read(static_cast<int>(Group::Special)).specialExplanation;
}

const std::string& CourseMaterial::specialSymbolsPractice() const {
    return read(static_cast<int>(Group::Special)).specialPractice;
}

const std::string& CourseMaterial::trainerPool(int lesson) const {
    if (lesson < 1 || lesson > kTrainerLessonCount) return emptyText();
    return read(static_cast<int>(Group::Trainer)).pools[static_cast<size_t>(lesson - 1)];
}

const std::string& CourseMaterial::trainerExplanation(int lesson) const {
    if (lesson < 1 || lesson > kTrainerLessonCount) return emptyText();
    return read(static_cast<int>(Group::Trainer)).trainerExplanations[static_cast<size_t>(lesson - 1)];
}

const CourseMaterial& courseMaterial() {
    static const CourseMaterial kMaterial = CourseMaterial::fromFiles(embeddedMaterialFiles());
    return kMaterial;
}

}  // namespace teclora
