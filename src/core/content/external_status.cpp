/*
 * Maps each LoadStatus to a fixed English phrase for diagnostics. The strings are literals, so the
 * returned pointers stay valid and are never freed.
 */
#include "core/content/external_status.h"

namespace teclora {

const char* loadStatusText(LoadStatus status) {
    switch (status) {
        case LoadStatus::Ok:
            return "loaded";
        case LoadStatus::Missing:
            return "the file does not exist";
        case LoadStatus::NotAFile:
            return "not a regular file";
        case LoadStatus::TooLarge:
            return "the file is too large";
        case LoadStatus::Unreadable:
            return "the file could not be read";
        case LoadStatus::Binary:
            return "the file is not text";
        case LoadStatus::Corrupt:
            return "the document is damaged";
        case LoadStatus::Protected:
            return "the document is password-protected";
        case LoadStatus::Unavailable:
            return "the word processor is not available";
        case LoadStatus::TimedOut:
            return "the word processor did not answer in time";
        case LoadStatus::ConversionFailed:
            return "the word processor could not convert the document";
        case LoadStatus::Cancelled:
            return "the conversion was cancelled";
    }
    // Reached only by a value outside the listed enumerators, such as one cast from an integer.
    return "unknown";
}

}  // namespace teclora
