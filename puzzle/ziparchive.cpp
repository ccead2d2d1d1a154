// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/ziparchive.h"

#include <QLibrary>

#include <zip.h>

#include <memory>

namespace {

// libzip is loaded when the first zipped file is read: linked to the program, it and the
// libraries it needs (a cryptography library among them) would be loaded and bound at each
// start, for the few puzzles that come zipped.
struct ZipLibrary
{
    decltype(&zip_discard) discard = nullptr;
    decltype(&zip_fclose) fclose = nullptr;
    decltype(&zip_get_num_entries) getNumEntries = nullptr;
    decltype(&zip_get_name) getName = nullptr;
    decltype(&zip_error_init) errorInit = nullptr;
    decltype(&zip_error_fini) errorFini = nullptr;
    decltype(&zip_source_buffer_create) sourceBufferCreate = nullptr;
    decltype(&zip_source_free) sourceFree = nullptr;
    decltype(&zip_open_from_source) openFromSource = nullptr;
    decltype(&zip_fopen_index) fopenIndex = nullptr;
    decltype(&zip_fread) fread = nullptr;
    bool loaded = false;
};

template <typename Function> bool resolve(QLibrary &library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

// Loaded once, for every thread; a QLibrary going away leaves its library loaded.
const ZipLibrary &zipLibrary()
{
    static const ZipLibrary library = [] {
        ZipLibrary zip;
        QLibrary file(QStringLiteral("zip"), KVADREL_LIBZIP_MAJOR);
        zip.loaded = file.load() && resolve(file, "zip_discard", zip.discard) &&
                     resolve(file, "zip_fclose", zip.fclose) &&
                     resolve(file, "zip_get_num_entries", zip.getNumEntries) &&
                     resolve(file, "zip_get_name", zip.getName) &&
                     resolve(file, "zip_error_init", zip.errorInit) &&
                     resolve(file, "zip_error_fini", zip.errorFini) &&
                     resolve(file, "zip_source_buffer_create", zip.sourceBufferCreate) &&
                     resolve(file, "zip_source_free", zip.sourceFree) &&
                     resolve(file, "zip_open_from_source", zip.openFromSource) &&
                     resolve(file, "zip_fopen_index", zip.fopenIndex) &&
                     resolve(file, "zip_fread", zip.fread);
        return zip;
    }();
    return library;
}

struct ArchiveClose
{
    void operator()(zip_t *archive) const { zipLibrary().discard(archive); }
};
struct FileClose
{
    void operator()(zip_file_t *file) const { zipLibrary().fclose(file); }
};

zip_int64_t puzzleEntry(zip_t *archive)
{
    const zip_int64_t entries = zipLibrary().getNumEntries(archive, 0);
    for (zip_int64_t i = 0; i < entries; ++i) {
        const QByteArray name(zipLibrary().getName(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS));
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
    const ZipLibrary &library = zipLibrary();
    if (!library.loaded)
        return std::nullopt;
    zip_error_t error;
    library.errorInit(&error);
    // The source reads the caller's bytes in place and never frees them.
    zip_source_t *source =
        library.sourceBufferCreate(data.constData(), zip_uint64_t(data.size()), 0, &error);
    if (!source) {
        library.errorFini(&error);
        return std::nullopt;
    }
    const std::unique_ptr<zip_t, ArchiveClose> archive(
        library.openFromSource(source, ZIP_RDONLY, &error));
    library.errorFini(&error);
    if (!archive) {
        library.sourceFree(source);
        return std::nullopt;
    }
    const zip_int64_t entry = puzzleEntry(archive.get());
    if (entry < 0)
        return std::nullopt;
    const std::unique_ptr<zip_file_t, FileClose> file(
        library.fopenIndex(archive.get(), zip_uint64_t(entry), 0));
    if (!file)
        return std::nullopt;
    // Read in pieces up to one byte past the limit, whatever size the archive claims.
    QByteArray contents;
    char piece[16384];
    for (;;) {
        const zip_int64_t got = library.fread(file.get(), piece, sizeof piece);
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
