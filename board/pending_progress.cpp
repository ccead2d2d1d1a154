// TEMPORARY placeholder until the real implementation lands.
#include "board.h"
#include "puzzlefile.h"

#include <QComboBox>

// The text holds the squares row by row, then a comma and the current word's index.
QString Board::getState() const { return progressString(currentWord()); }
void Board::setState(const QString &) {}
void Board::readConfig() {}
bool Board::writeConfig() { return true; }
void Board::reset() {}
void Board::about() {}
void Board::solve() {}
void Board::hint() {}
