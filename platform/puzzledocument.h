// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "puzzle/readers.h"

class DocLnk;

// Reads the document's file with the given reader. On any error the grid is left empty.
LoadError readDocument(const DocLnk &doc, PuzzleReader reader, Grid &grid);
