// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/puzzledocument.h"

#include "platform/filemanager.h"

#include <utility>

namespace {

// Set and taken on the thread that loads documents.
ReadAhead *pending = nullptr;

LoadError readFile(const DocLnk &doc, PuzzleReader reader, Grid &grid)
{
    grid.clearGrid();
    QByteArray data;
    if (!FileManager::loadFile(doc, data))
        return LoadError::Unreadable;
    return readPuzzle(data, reader, grid);
}

bool sameDocument(const DocLnk &a, const DocLnk &b)
{
    return a.file() == b.file() && a.nativeFile() == b.nativeFile();
}

} // namespace

LoadError readDocument(const DocLnk &doc, PuzzleReader reader, Grid &grid)
{
    // Only the first document loaded may take it: a read from long ago of one opened later
    // might not be what its file holds by then.
    if (ReadAhead *ahead = std::exchange(pending, nullptr)) {
        if (const std::optional<LoadError> taken = ahead->take(doc, reader, grid))
            return *taken;
    }
    return readFile(doc, reader, grid);
}

ReadAhead::ReadAhead(const DocLnk &doc, PuzzleReader reader) : doc(doc), reader(reader)
{
    if (pending || !reader)
        return;
    thread = std::thread([this] { error = readFile(this->doc, this->reader, grid); });
    pending = this;
}

ReadAhead::~ReadAhead()
{
    if (thread.joinable())
        thread.join();
    if (pending == this)
        pending = nullptr;
}

std::optional<LoadError> ReadAhead::take(const DocLnk &other, PuzzleReader otherReader,
                                         Grid &result)
{
    if (!sameDocument(other, doc) || otherReader != reader)
        return std::nullopt;
    thread.join();
    result = std::move(grid);
    return error;
}
