/*
 * Reads one member of a zip archive into memory through libzip and maps every failure to a
 * LoadStatus. The failures covered are open errors, a missing member, encryption, an over-large
 * declared or actual size, and a read error. The archive and member handles are held by
 * unique_ptrs with the closers below, so every early return releases them.
 */
#include "modules/documents/zip_part.h"

#include <zip.h>

#include <QFile>
#include <memory>

namespace teclora {

namespace {

// The signature of an OLE compound file.
bool isCompoundFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // Compares the file's first eight bytes with the fixed signature; a shorter file, or one that
    // cannot be opened, is not a compound file.
    return file.read(8) == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
}

struct ZipCloser {
    // Discarding closes the read-only archive without writing anything back.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

}  // namespace

ZipPart readZipPart(const QString& path, const char* member, qint64 maxBytes) {
    ZipPart part;
    int error = 0;
    std::unique_ptr<zip_t, ZipCloser> archive(
        zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error));
    if (!archive) {
        if (error == ZIP_ER_NOENT)
            part.status = LoadStatus::Missing;
        else if (error == ZIP_ER_OPEN || error == ZIP_ER_READ)
            part.status = LoadStatus::Unreadable;
        else
            part.status = isCompoundFile(path) ? LoadStatus::Protected : LoadStatus::Corrupt;
        return part;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive.get(), member, 0, &stat) != 0) {
        part.status = LoadStatus::Corrupt;
        return part;
    }
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
        part.status = LoadStatus::Protected;
        return part;
    }
    // The declared size only allows an early refusal; the loop below counts the bytes actually
    // unpacked against the same cap.
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > static_cast<zip_uint64_t>(maxBytes)) {
        part.status = LoadStatus::TooLarge;
        return part;
    }
    // Declared after archive, so it is destroyed first: the member is closed before the archive is
    // discarded.
    std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen(archive.get(), member, 0));
    if (!file) {
        const int code = zip_error_code_zip(zip_get_error(archive.get()));
        part.status = (code == ZIP_ER_NOPASSWD || code == ZIP_ER_WRONGPASSWD || code == ZIP_ER_ENCRNOTSUPP)
                          ? LoadStatus::Protected
                          : LoadStatus::Corrupt;
        return part;
    }
    // Read to the end instead of trusting the declared size, within the cap.
    char buffer[1 << 16];
    for (;;) {
        const zip_int64_t got = zip_fread(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            // Partial data is never returned with a failing status.
            part.bytes.clear();
            part.status = LoadStatus::Corrupt;  // truncated data or a bad checksum
            return part;
        }
        if (got == 0) break;
        if (part.bytes.size() + got > maxBytes) {
            part.bytes.clear();
            part.status = LoadStatus::TooLarge;
            return part;
        }
        part.bytes.append(buffer, static_cast<qsizetype>(got));
    }
    return part;
}

}  // namespace teclora
