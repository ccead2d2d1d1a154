#include "support/boardfixture.h"

#include "support/boardprobe.h"
#include "support/fixtures.h"

#include <QComboBox>
#include <QScrollArea>
#include <QTest>

ShownBoard::ShownBoard(QSize viewSize)
{
    BoardProbe::scrollView(board)->setFixedSize(viewSize);
    board.show();
    if (!QTest::qWaitForWindowExposed(&board))
        qFatal("board window not exposed");
}

bool ShownBoard::loadRows(const QStringList &rows, const QString &name)
{
    const QString path =
        writeFixture(dir, name + QStringLiteral(".puz"), writePuz(puzFromRows(rows)));
    const bool loaded = board.load(DocLnk(path));
    refit();
    return loaded;
}

void ShownBoard::refit()
{
    board.calcSize();
    board.makeWordVisible(BoardProbe::wordList(board)->currentIndex());
}
