// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/doclnk.h"

#include <QList>

// The documents ordered by name as QString::localeAwareCompare orders names; documents with
// names that compare equal keep their order.
QList<DocLnk> sortedByName(QList<DocLnk> documents);
