// TEMPORARY placeholder until the real implementation lands.
#include "board.h"
#include "puzzlefile.h"

#include <QComboBox>

LoadError readTpz(const QByteArray &, Grid &) { return LoadError::InvalidContent; }
