// TEMPORARY: placeholders until the entry, progress and command files land.
#include "board.h"

#include <QComboBox>

// Stands in for the entry, progress and command methods with bodies that leave the grid and the
// settings alone. Only getState() computes a result; eventFilter() defers to QWidget, and both
// readers answer InvalidContent whatever bytes they get.
QString Board::getState() const { return progressString(currentWord()); }
void Board::setState(const QString &) {}
void Board::readConfig() {}
bool Board::writeConfig() { return true; }
void Board::requestMouseEntry(QMouseEvent *, bool) {}
void Board::requestKeyEntry(QKeyEvent *) {}
void Board::requestButtonEntry(int, int) {}
void Board::requestRotateEntry(int, int, int) {}
void Board::autoRepeatStep() {}
bool Board::eventFilter(QObject *w, QEvent *e) { return QWidget::eventFilter(w, e); }
void Board::timeout() {}
void Board::reset() {}
void Board::about() {}
void Board::solve() {}
void Board::hint() {}
LoadError readTpz(const QByteArray &, Grid &) { return LoadError::InvalidContent; }
LoadError readPuz(const QByteArray &, Grid &) { return LoadError::InvalidContent; }
