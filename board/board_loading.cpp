#include "board/board.h"

#include "platform/puzzledocument.h"

#include <QComboBox>

bool Board::load(const DocLnk &link)
{
    if (doc)
        writeConfig();

    const PuzzleReader reader = readerFor(link.file());
    const bool result = reader && loadWith(link, reader);
    if (result) {
        doc = std::make_unique<DocLnk>(link);
        QStringList items;
        items.reserve(numWords);
        for (const Word &word : std::as_const(words))
            items.append(QString::number(items.size() + 1) + QStringLiteral(": ") + word.clue);
        wordList->addItems(items);
        readConfig();
    } else {
        clearData();
        doc.reset();
    }
    // A document opened from outside arrives while the board is on screen: no resize
    // follows, so fit the new grid now.
    if (shown) {
        calcSize();
        makeWordVisible(currentWord());
    }
    return result;
}

bool Board::loadPuz(const DocLnk &link)
{
    return loadWith(link, readPuz);
}

bool Board::loadTpz(const DocLnk &link)
{
    return loadWith(link, readTpz);
}

bool Board::loadWith(const DocLnk &link, PuzzleReader reader)
{
    clearData();
    Grid grid;
    const LoadError error = readDocument(link, reader, grid);
    if (error != LoadError::None) {
        showMessage(loadErrorMessage(error, link.name()));
        return false;
    }
    static_cast<Grid &>(*this) = std::move(grid);
    return true;
}
