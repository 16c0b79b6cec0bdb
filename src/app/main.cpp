// The program's entry point. The same source builds both editions; TECLORA_TIMED_TEST_EDITION
// selects the timed-test edition (1) or the course edition (0).

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/app/display_platform.h"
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

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// In a Wayland session the program runs through XWayland, where its windows may place themselves.
void choosePlatform(int argc, char* argv[]) {
    teclora::DisplayEnvironment environment{
        environmentValue("QT_QPA_PLATFORM"), environmentValue("WAYLAND_DISPLAY"),
        environmentValue("XDG_SESSION_TYPE"), environmentValue("DISPLAY")};
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0)
            environment.platformArgument = true;
    if (const auto platform = teclora::preferredQtPlatform(environment))
        setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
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
    choosePlatform(argc, argv);
    return teclora::runProgram(argc, argv, kTimedTestEdition);
}
