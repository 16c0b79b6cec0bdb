// The program's entry point. The same source builds both editions; TECLORA_TIMED_TEST_EDITION
// selects the timed-test edition (1) or the course edition (0).

#include <cstdio>
#include <cstring>

#include "core/foundation/version.h"
#include "gui/app/program.h"
#include "platform/documents/conversion_folders.h"

#ifndef TECLORA_TIMED_TEST_EDITION
#define TECLORA_TIMED_TEST_EDITION 1
#endif

namespace {

constexpr bool kTimedTestEdition = TECLORA_TIMED_TEST_EDITION != 0;

void printHelp(const char* program) {
    std::printf(
        "Teclora %s - %s\n"
        "Typing tutor (%s edition).\n\n"
        "Usage: %s [option | document]\n\n"
        "  --help                 show this text and exit\n"
        "  --version              show the version and exit\n"
        "  --data-dir DIR         keep the program's data (users, settings) in DIR\n"
        "  /rutacarpetaleccionesexternas:DIR   take external lessons from DIR\n"
        "  /Classic /Basic /Lite /Basic_FS /Turbo /SubZero /Core /PersonalTrainer\n"
        "  /Teclado /Infantil /Crono /Lluvia /Navegante /Escurridiza /Generador\n"
        "                         start that part of the program directly\n",
        teclora::kVersionText, teclora::kBuildText, kTimedTestEdition ? "timed-test" : "course", program);
}

}  // namespace

int main(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            printHelp(argv[0]);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("Teclora %s %s\n", teclora::kVersionText, teclora::kBuildText);
            return 0;
        }
    }
    // What a conversion interrupted by a crash left in the temporary folder (a document's text).
    teclora::removeStaleConversionFolders();
    return teclora::runProgram(argc, argv, kTimedTestEdition);
}
