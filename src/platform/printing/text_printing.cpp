// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/printing/text_printing.h"

#include "platform/module_loader.h"

namespace teclora {
namespace {

constexpr const char* kModule = "teclora-printing";

}  // namespace

bool hasDefaultPrinter() {
    using Has = bool (*)();
    // Resolved once on the first call; if the module is missing the pointer stays null and later
    // calls do not look again.
    static const auto has =
        reinterpret_cast<Has>(resolveModuleFunction(kModule, "teclora_has_default_printer"));
    // A null pointer short-circuits to false, so a missing module reads as no printer.
    return has && has();
}

bool printText(const TextPrintJob& job) {
    using Print = void (*)(const TextPrintJob*);
    static const auto print = reinterpret_cast<Print>(resolveModuleFunction(kModule, "teclora_print_text"));
    if (!print) return false;
    print(&job);
    return true;
}

}  // namespace teclora
