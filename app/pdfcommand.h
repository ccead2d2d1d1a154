// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct PdfRequest;

// Writes the pages the request asks for; the reason, translated, when it wrote none: the
// puzzle does not load, its solution is locked and a solution was asked for, or the file
// could not be written.
QString writePdf(const PdfRequest &request);
