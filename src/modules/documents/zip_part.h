#pragma once
// One member of a zip package (a .docx or .odt), read whole with a size cap.

#include <QByteArray>
#include <QString>

#include "core/content/external_status.h"

namespace teclora {

struct ZipPart {
    LoadStatus status = LoadStatus::Ok;
    QByteArray bytes;
};

// `member` of the package at `path` (UTF-8 file name). Not a zip: Corrupt (Protected when the file is
// an OLE compound file, the form in which office programs store password-protected packages); missing
// member: Corrupt; an encrypted member: Protected; more than `maxBytes` unpacked: TooLarge.
ZipPart readZipPart(const QString& path, const char* member, qint64 maxBytes);

}  // namespace teclora
