// SPDX-License-Identifier: GPL-3.0-or-later
// The .docx and .odt readers. An input is either the package's bytes as they are (first byte odd) or
// a zip built from it: pieces alternate a member's name and its content, so the XML inside a well-
// formed package gets mutated too.
#include <zip.h>

#include <QString>
#include <string>

#include "harness.h"
#include "modules/documents/office_text.h"

using namespace teclora;
using teclora::fuzz::require;

namespace {

std::string writePackage(std::string_view input) {
    fuzz::InputPieces pieces(input);
    const unsigned char options = pieces.flags();
    const std::string path = fuzz::scratchPath("package.zip");
    if (options & 1) return fuzz::writeScratchFile("package.zip", input.substr(1));
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    require(archive != nullptr, "the scratch package cannot be made");
    for (std::string_view name = pieces.next(); !name.empty(); name = pieces.next()) {
        const std::string_view content = pieces.next();
        // libzip copies nothing until zip_close: the input outlives the archive.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        if (!source) continue;
        const zip_int64_t index = zip_file_add(archive, std::string(name).c_str(), source, ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            continue;
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                 (options & 2) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    if (zip_close(archive) != 0) zip_discard(archive);
    return path;
}

void checkText(const DocumentText& document) {
    require(document.status == LoadStatus::Ok || document.text.empty(), "a refused package still gives text");
}

}  // namespace

TECLORA_FUZZ_HARNESS(docx_package) {
    checkText(readDocxPackage(QString::fromStdString(writePackage(input))));
}

TECLORA_FUZZ_HARNESS(odt_package) {
    checkText(readOdtPackage(QString::fromStdString(writePackage(input))));
}
