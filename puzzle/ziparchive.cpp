// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/ziparchive.h"

#include <zip.h>

#include <memory>

namespace {

struct ArchiveClose
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct FileClose
{
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

zip_int64_t puzzleEntry(zip_t *archive)
{
    const zip_int64_t entries = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < entries; ++i) {
        const QByteArray name(zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS));
        if (name.toLower().endsWith(".xml") || name.toLower().endsWith(".jpz"))
            return i;
    }
    return entries > 0 ? 0 : -1;
}

} // namespace

bool isZipArchive(const QByteArray &data)
{
    return data.startsWith(QByteArrayView("PK\x03\x04", 4));
}

std::optional<QByteArray> zipPuzzleEntry(const QByteArray &data, qsizetype limit, bool &tooLarge)
{
    tooLarge = false;
    zip_error_t error;
    zip_error_init(&error);
    // The source reads the caller's bytes in place and never frees them.
    zip_source_t *source =
        zip_source_buffer_create(data.constData(), zip_uint64_t(data.size()), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return std::nullopt;
    }
    const std::unique_ptr<zip_t, ArchiveClose> archive(
        zip_open_from_source(source, ZIP_RDONLY, &error));
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(source);
        return std::nullopt;
    }
    const zip_int64_t entry = puzzleEntry(archive.get());
    if (entry < 0)
        return std::nullopt;
    const std::unique_ptr<zip_file_t, FileClose> file(
        zip_fopen_index(archive.get(), zip_uint64_t(entry), 0));
    if (!file)
        return std::nullopt;
    // Read in pieces up to one byte past the limit, whatever size the archive claims.
    QByteArray contents;
    char piece[16384];
    for (;;) {
        const zip_int64_t got = zip_fread(file.get(), piece, sizeof piece);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        contents.append(piece, qsizetype(got));
        if (contents.size() > limit) {
            tooLarge = true;
            return std::nullopt;
        }
    }
    return contents;
}
