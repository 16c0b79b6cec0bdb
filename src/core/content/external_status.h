#pragma once
// Why a text file or a document gave no text. The windows turn every failure into the one message
// "No se ha podido cargar el documento"; the finer reason is kept for tests and diagnostics.

namespace teclora {

enum class LoadStatus {
    Ok,
    Missing,           // no such file (or it vanished before it could be read)
    NotAFile,          // a folder, a pipe, a device...
    TooLarge,          // above the size limit
    Unreadable,        // the file exists but reading it failed
    Binary,            // not text: holds NUL bytes
    Corrupt,           // a document whose structure is broken or truncated
    Protected,         // an encrypted, password-protected document
    Unavailable,       // a format that needs the word processor, which is not available
    TimedOut,          // the word processor did not finish in time
    ConversionFailed,  // the word processor ran but produced no text
    Cancelled,         // the learner stopped the word processor before it finished
};

// A short English description, for diagnostics.
const char* loadStatusText(LoadStatus status);

}  // namespace teclora
