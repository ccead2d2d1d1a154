#pragma once

#include "puzwriter.h"

#include <QByteArray>
#include <QString>

class QTemporaryDir;

// Writes bytes to a file in the folder and returns its path.
QString writeFixture(const QTemporaryDir &dir, const QString &fileName, const QByteArray &bytes);

// A small .puz source whose clues are "Clue 1", "Clue 2", ... in file order.
PuzSource puzFromRows(const QStringList &rows);

// Points the settings file at a fresh folder; call from init().
void isolateSettings();
// The settings file the program writes.
QString settingsFilePath();
