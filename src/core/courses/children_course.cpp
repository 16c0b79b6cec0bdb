// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/courses/children_course.h"

#include <algorithm>

#include "core/content/prepare_lines.h"
#include "core/content/text_file.h"
#include "core/foundation/cp1252.h"

namespace teclora {
namespace {

// Tabs and other control characters stay inside a word; only space, CR and LF split words.
bool isSeparator(char c) {
    return c == ' ' || c == '\r' || c == '\n';
}

// Space and every control byte up to 0x20; the byte is compared unsigned, so CP1252 letters above
// 127 are kept.
bool isBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

// The tally alphabet without its last character, the pilcrow.
constexpr int kReinforcedCharacters = kTallySize - 1;

}  // namespace

bool childrenKeyMatches(int key, unsigned char expected, bool allCapitals) {
    // Keys outside a byte, such as -1, never match, so press counts them as misses.
    if (key < 0 || key > 255) return false;
    const auto k = static_cast<unsigned char>(key);
    // With all capitals, key 'ñ' and expected 'Ñ' both map to 'Ñ' and match; without it they
    // differ.
    return allCapitals ? lessonUpper(k) == lessonUpper(expected) : k == expected;
}

std::string PalabraAleatoria(std::string_view pool, int length, RandomGenerator& random) {
    if (pool.empty()) return {};
    std::string word;
    word.reserve(static_cast<std::size_t>(std::max(length, 0)));
    for (int i = 0; i < length; ++i)
        word += pool[static_cast<std::size_t>(random.below(static_cast<int>(pool.size())))];
    // The trim comes after the draw, so the word can be shorter than length: with pool "ab " a
    // draw "a b  " becomes "a b", and an all-blank draw gives "".
    const auto first = std::find_if_not(word.begin(), word.end(), isBlankOrControl);
    const auto last = std::find_if_not(word.rbegin(), word.rend(), isBlankOrControl).base();
    return first < last ? std::string(first, last) : std::string();
}

std::string LetrasDeRefuerzo(std::string_view pool, const ErrorTally& tally) {
    const std::string& alphabet = tallyAlphabet();
    std::string extra;
    // Tally counter k belongs to alphabet[k - 1]; the loop also stops at the alphabet's end.
    for (int k = 1; k <= kReinforcedCharacters && k <= static_cast<int>(alphabet.size()); ++k) {
        const int misses = tally.counter(k);
        if (misses <= 0) continue;
        const char c = alphabet[static_cast<std::size_t>(k - 1)];
        const auto inPool = std::count(pool.begin(), pool.end(), c);
        // A character absent from the pool adds nothing. Example: pool "aab" with 'a' missed 3
        // times adds six 'a' (2 x 3).
        extra.append(static_cast<std::size_t>(inPool) * static_cast<std::size_t>(misses), c);
    }
    return extra;
}

// normalizeToCrLf ends the text with CR LF, which next relies on, and reading restarts at the
// first character.
void ChildrenTextReader::load(std::string_view lines) {
    text_ = normalizeToCrLf(lines);
    position_ = 1;
}

bool ChildrenTextReader::next(std::string& word) {
    word.clear();
    const int length = static_cast<int>(text_.size());
    const auto rest = std::string_view(text_).substr(std::min<std::size_t>(position_ - 1, text_.size()));
    // After normalization the last two characters are CR LF, so from position length - 1 on no
    // word can start. The all-separator test covers trailing spaces and blank lines.
    if (position_ >= length - 1 || std::all_of(rest.begin(), rest.end(), isSeparator)) return false;
    while (position_ <= length && isSeparator(text_[position_ - 1])) ++position_;
    const int start = position_;
    while (position_ <= length && !isSeparator(text_[position_ - 1])) ++position_;
    // Example: in "AB CD\r\n" from position 1 the word is "AB" and position stops at 3, the space,
    // which the next call skips.
    word = text_.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(position_ - start));
    return true;
}

std::string childrenNoDataMessage() {
    return cp("Cuando hayas empezado a escribir habrá datos que mostrar");
}

std::string childrenStatisticsMessage(const ChildrenStatistics& s) {
    std::string title;
    // Trainer lessons are 1..99 and classic ones are stored as 100 + n; 0, and also 100, get the
    // file title.
    if (s.lesson >= 1 && s.lesson <= 99) {
        title = cp("Estadísticas para la lección nº:\t\t") + std::to_string(s.lesson) + " (aleatoria)";
    } else if (s.lesson > kChildrenClassicBase) {
        title = cp("Estadísticas para la lección nº:\t\t") + std::to_string(s.lesson - kChildrenClassicBase) +
                " (fija)";
    } else {
        title = cp("Estadísticas para el archivo: ") + s.filePath;
    }
    const int typed = s.errors + s.hits;
    // The percentage truncates: 3 errors and 7 hits give 30 %, 1 error and 2 hits give 33 %.
    const int errorShare = typed > 0 ? s.errors * 100 / typed : 0;
    // No whole second yet: nothing to divide by, so the speed reads 0.
    const int speed = s.seconds > 0 ? s.hits * 60 / s.seconds : 0;
    std::string m = cp("RESUMEN DE DATOS OBTENIDOS PARA LA LECCIÓN ACTUAL\n\r\n\r");
    m += title + "\n\r";
    // wordsShown also counts the word on screen, so one is taken off.
    m += cp("Número de palabras escritas: \t\t") + std::to_string(s.wordsShown - 1) + "\n\r";
    m += cp("Número de errores cometidos: \t\t") + std::to_string(s.errors) + " (" +
         std::to_string(errorShare) + " %)\n\r";
    m += cp("Número de pulsaciones correctas: \t") + std::to_string(s.hits) + "\n\r";
    // Example: 90 hits in 45 seconds give 120 ppm.
    m += "Pulsaciones (correctas) por minuto: \t" + std::to_string(speed) + " ppm\n\r";
    // Example: 125 seconds read "2 min. 5 seg.".
    m += "Tiempo transcurrido: \t\t\t" + std::to_string(s.seconds / 60) + " min. " +
         std::to_string(s.seconds % 60) + " seg.";
    return m;
}

int childrenWordLeft(int clientWidth, int wordWidth, int markLeft, int markRight) {
    int left = (clientWidth - wordWidth) / 2;
    // Example: a window 400 wide and a word 300 wide give left 50.
    if (wordWidth <= clientWidth) return left;
    // Example: window 100 and word 300 give -100. A next letter at 230..250 would then end at 150,
    // so left becomes -150 and the letter shows at 80..100.
    if (left + markRight > clientWidth) left = clientWidth - markRight;
    // This check comes last, so a letter wider than the window keeps its left edge in view.
    if (left + markLeft < 0) left = -markLeft;
    return left;
}

std::string childrenCaption() {
    return cp("Curso de mecanografía Teclora Infantil v1.6");
}

std::string childrenTextFinishedMessage() {
    return "Fichero acabado";
}

std::string childrenFileExplanation(std::string_view path) {
    return "Practicando con el archivo " + std::string(path);
}

std::string childrenSameColourAsBackground(bool explanations) {
    return cp(explanations
                  ? "Si pones el mismo color que el fondo de la ventana, no verás las explicaciones de "
                    "cada lección"
                  : "Si pones el mismo color que el fondo de la ventana, no verás lo que tienes que "
                    "escribir");
}

ChildrenCourse::ChildrenCourse(RandomGenerator& random, const CourseMaterial& material)
    : random_(random), material_(material) {}

// The word, the typed letters, the file path, and the idle, miss and marquee counters keep their
// values.
void ChildrenCourse::reset() {
    lesson_ = 0;
    wordsShown_ = 0;
    hits_ = 0;
    errors_ = 0;
    seconds_ = 0;
    tally_.clear();
}

bool ChildrenCourse::startTrainerLesson(int n, std::string& explanation) {
    if (n < 1 || n > kTrainerLessonCount) return false;
    reset();
    lesson_ = n;
    explanation = material_.trainerExplanation(n);
    return true;
}

bool ChildrenCourse::startClassicLesson(int n, const LessonSetTables& tables, std::string& explanation) {
    if (n < 1 || n > kChildrenClassicLessons) return false;
    reset();
    // The stored number is 101..120, so trainerLesson() is false and words come from the reader.
    // Both tables must hold at least n entries.
    lesson_ = kChildrenClassicBase + n;
    explanation = tables.explanation[static_cast<std::size_t>(n - 1)];
    reader_.load(tables.practice[static_cast<std::size_t>(n - 1)]);
    return true;
}

std::string ChildrenCourse::startFile(const std::string& path, std::string_view text) {
    // After reset the lesson stays 0, so the file runs through the reader and the statistics title
    // names it by path.
    reset();
    filePath_ = path;
    reader_.load(text);
    return childrenFileExplanation(path);
}

std::string ChildrenCourse::currentPool() const {
    // Classic lessons and files draw no random words, so their pool is empty.
    if (!trainerLesson()) return {};
    const std::string& pool = material_.trainerPool(lesson_);
    // Example: pool "asdf" with 'a' missed twice becomes "asdfaa", raising the chance of 'a' from
    // 1 in 4 to 3 in 6.
    return pool + LetrasDeRefuerzo(pool, tally_);
}

bool ChildrenCourse::newWord(bool allCapitals) {
    bool more = true;
    if (trainerLesson()) {
        word_ = PalabraAleatoria(currentPool(), kChildrenWordLength, random_);
    } else {
        // When the text is finished, next leaves word_ empty, so press then ignores keys.
        more = reader_.next(word_);
    }
    // Upper-casing after the draw keeps expected() and the word in the same capitals.
    if (allCapitals) word_ = lessonUpper(word_);
    // Counted on every call, including the one that finds the text finished.
    ++wordsShown_;
    typed_.clear();
    return more;
}

unsigned char ChildrenCourse::expected() const {
    // This reads 0 once typed_ equals word_, but press moves straight on to a new word in that
    // case.
    return typed_.size() < word_.size() ? static_cast<unsigned char>(word_[typed_.size()]) : 0;
}

ChildrenKeyResult ChildrenCourse::press(int key, bool allCapitals) {
    ChildrenKeyResult result;
    // This returns before the idle time is reset, so keys pressed with no word shown do not hold
    // off the idle reminder.
    if (word_.empty()) return result;
    idleSeconds_ = 0;
    const unsigned char want = expected();
    if (childrenKeyMatches(key, want, allCapitals)) {
        result.outcome = ChildrenKeyResult::Outcome::Hit;
        // The expected byte is stored, not the key, so with all capitals a lower-case key still
        // leaves typed_ equal to word_.
        typed_ += static_cast<char>(want);
        ++hits_;
        consecutiveMisses_ = 0;
        if (typed_ == word_) {
            result.wordDone = true;
            result.textFinished = !newWord(allCapitals);
        }
        return result;
    }
    result.outcome = ChildrenKeyResult::Outcome::Miss;
    ++errors_;
    ++consecutiveMisses_;
    // The counter keeps rising past the tolerance, so every further miss in a row also sets
    // tooManyMisses until a hit clears it.
    result.tooManyMisses = consecutiveMisses_ >= kChildrenMissTolerance;
    // Counter 0 takes what the alphabet lacks, as the tally does; the pilcrow's counter is never read.
    tally_.count(want);
    return result;
}

bool ChildrenCourse::tickIdle() {
    ++idleSeconds_;
    // The reminder fires on the 15th tick, and the counter then starts again, so it fires every 15
    // ticks.
    if (idleSeconds_ < kChildrenIdleSeconds) return false;
    idleSeconds_ = 0;
    return true;
}

int ChildrenCourse::nextMarqueeFrame() {
    // The counter rises before the modulo, so the frames run 1, 2, 3, 0.
    ++marqueeCounter_;
    return marqueeCounter_ % kChildrenMarqueeFrames;
}

bool ChildrenCourse::statistics(std::string& message) const {
    // Both hits and errors are cleared by reset, so their sum is 0 only before the lesson's first
    // key.
    if (word_.empty() || hits_ + errors_ == 0) {
        message = childrenNoDataMessage();
        return false;
    }
    message = childrenStatisticsMessage({lesson_, filePath_, wordsShown_, hits_, errors_, seconds_});
    return true;
}

}  // namespace teclora
