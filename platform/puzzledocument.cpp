// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/puzzledocument.h"

#include "platform/filemanager.h"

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
    if (ReadAhead *ahead = std::exchange(pending, nullptr)) {
        if (const std::optional<LoadError> taken = ahead->take(doc, reader, grid))
            return *taken;
    }
    return readFile(doc, reader, grid);
}

ReadAhead::ReadAhead(const DocLnk &doc, PuzzleReader reader)
    : doc(doc), reader(reader), read([doc, reader] {
          std::pair<LoadError, Grid> result;
          if (reader)
              result.first = readFile(doc, reader, result.second);
          return result;
      })
{
    if (!pending && reader)
        pending = this;
}

ReadAhead::~ReadAhead()
{
    if (pending == this)
        pending = nullptr;
}

std::optional<LoadError> ReadAhead::take(const DocLnk &other, PuzzleReader otherReader,
                                         Grid &result)
{
    if (!sameDocument(other, doc) || otherReader != reader)
        return std::nullopt;
    auto [error, grid] = read.take();
    result = std::move(grid);
    return error;
}
