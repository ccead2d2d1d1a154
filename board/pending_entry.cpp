// TEMPORARY placeholder until the real implementation lands.
#include "board.h"
#include "puzzlefile.h"

#include <QComboBox>

void Board::requestMouseEntry(QMouseEvent *, bool) {}
void Board::requestKeyEntry(QKeyEvent *) {}
void Board::requestButtonEntry(int, int) {}
void Board::requestRotateEntry(int, int, int) {}
void Board::autoRepeatStep() {}
// QWidget's version returns false by default, so an event seen here still goes on to the object it
// was meant for.
bool Board::eventFilter(QObject *w, QEvent *e) { return QWidget::eventFilter(w, e); }
void Board::timeout() {}
