<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Board</name>
    <message>
        <source>Could not load puzzle
%1</source>
        <translation>Rätsel konnte nicht geladen werden:
%1</translation>
    </message>
    <message>
        <source>Puzzle %1
has invalid header</source>
        <translation>Das Rätsel %1
hat einen ungültigen Dateikopf</translation>
    </message>
    <message>
        <source>Puzzle %1
has invalid header or type</source>
        <translation>Das Rätsel %1
hat einen ungültigen Dateikopf oder Typ</translation>
    </message>
    <message>
        <source>Puzzle %1
has invalid size</source>
        <translation>Das Rätsel %1
hat eine ungültige Größe</translation>
    </message>
    <message>
        <source>Puzzle %1
has invalid content</source>
        <translation>Das Rätsel %1
hat einen ungültigen Inhalt</translation>
    </message>
    <message>
        <source>Kvadrel</source>
        <translation>Kvadrel</translation>
    </message>
    <message>
        <source>You solved the puzzle
%1</source>
        <translation>Sie haben das Rätsel gelöst:
%1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter character %1 of
%2</source>
        <translation>Buchstabe %1 eingeben für
%2</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Enter the solution for
%1</source>
        <translation>Lösung eingeben für
%1</translation>
    </message>
    <message>
        <source>The progress of %1 could not be saved in
%2</source>
        <translation>Der Spielstand von %1 konnte nicht gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Hold a square to type its word, or click and type.</source>
        <translation>Ein Feld gedrückt halten, um sein Wort einzugeben, oder klicken und tippen.</translation>
    </message>
    <message>
        <source>Hold a square to pick its letter, or click and type.</source>
        <translation>Ein Feld gedrückt halten, um seinen Buchstaben zu wählen, oder klicken und tippen.</translation>
    </message>
    <message>
        <source>Hold a square to step its letter, or click and type.</source>
        <translation>Ein Feld gedrückt halten, um seinen Buchstaben weiterzuschalten, oder klicken und tippen.</translation>
    </message>
    <message>
        <source>Click the grid and type.</source>
        <translation>Ins Gitter klicken und tippen.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Square %1 of %2: %3</source>
        <translation>Feld %1 von %2: %3</translation>
    </message>
    <message>
        <source>Crossword grid</source>
        <translation>Kreuzworträtselgitter</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>across</source>
        <translation>waagerecht</translation>
    </message>
    <message>
        <source>down</source>
        <translation>senkrecht</translation>
    </message>
    <message>
        <source>Puzzle %1
is not locked</source>
        <translation>Das Rätsel %1
ist nicht gesperrt</translation>
    </message>
    <message>
        <source>This key does not unlock the solution of
%1</source>
        <translation>Mit diesem Schlüssel lässt sich die Lösung nicht entsperren:
%1</translation>
    </message>
    <message>
        <source>%1 Across</source>
        <translation>%1 waagerecht</translation>
    </message>
    <message>
        <source>%1 Down</source>
        <translation>%1 senkrecht</translation>
    </message>
    <message>
        <source>Notes on %1</source>
        <translation>Anmerkungen zu %1</translation>
    </message>
    <message>
        <source>Enter the letters for square %1 of
%2</source>
        <translation>Buchstaben für Feld %1 eingeben in
%2</translation>
    </message>
    <message>
        <source>The solution of %1 is locked.
Enter its four-digit key to unlock it:</source>
        <translation>Die Lösung von %1 ist gesperrt.
Geben Sie den vierstelligen Schlüssel ein, um sie zu entsperren:</translation>
    </message>
    <message>
        <source>Puzzle %1
is damaged or not a puzzle</source>
        <translation>Das Rätsel %1
ist beschädigt oder kein Rätsel</translation>
    </message>
    <message>
        <source>Puzzle %1
is too large or nested too deeply</source>
        <translation>Das Rätsel %1
ist zu groß oder zu tief verschachtelt</translation>
    </message>
    <message>
        <source>Puzzle %1
has declarations, which are not read</source>
        <translation>Das Rätsel %1
enthält Deklarationen, die nicht gelesen werden</translation>
    </message>
    <message>
        <source>A .puz file holds crosswords whose clues are numbered across and down; this puzzle&apos;s clues sit in its squares.</source>
        <translation>Eine .puz-Datei enthält Kreuzworträtsel mit waagerecht und senkrecht nummerierten Fragen; die Fragen dieses Rätsels stehen in seinen Feldern.</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>%1 drucken</translation>
    </message>
    <message>
        <source>Could not print %1</source>
        <translation>%1 konnte nicht gedruckt werden</translation>
    </message>
    <message>
        <source>%1 cannot be saved as a .puz file.
%2</source>
        <translation>%1 kann nicht als .puz-Datei gespeichert werden.
%2</translation>
    </message>
    <message>
        <source>Save a copy of %1</source>
        <translation>Kopie von %1 speichern</translation>
    </message>
    <message>
        <source>Crosswords (*.puz)</source>
        <translation>Kreuzworträtsel (*.puz)</translation>
    </message>
    <message>
        <source>%1 (in progress).puz</source>
        <translation>%1 (begonnen).puz</translation>
    </message>
    <message>
        <source>A copy is never written over the puzzle being played:
%1</source>
        <translation>Eine Kopie überschreibt nie das Rätsel, das gerade gespielt wird:
%1</translation>
    </message>
    <message>
        <source>Could not save a copy in
%1</source>
        <translation>Die Kopie konnte nicht gespeichert werden in
%1</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Waagerecht</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>Solution: %1</source>
        <translation>Lösung: %1</translation>
    </message>
    <message>
        <source>A .puz file has no bars between squares; this puzzle&apos;s words end at bars.</source>
        <translation>Eine .puz-Datei kennt keine Balken zwischen Feldern; die Wörter dieses Rätsels enden an Balken.</translation>
    </message>
    <message>
        <source>Solved in %1.</source>
        <translation>Gelöst in %1.</translation>
    </message>
    <message>
        <source>No wrong letters</source>
        <translation>Keine falschen Buchstaben</translation>
    </message>
    <message>
        <source>1 wrong letter</source>
        <translation>1 falscher Buchstabe</translation>
    </message>
    <message>
        <source>%1 wrong letters</source>
        <translation>%1 falsche Buchstaben</translation>
    </message>
    <message>
        <source>Paused
Click the grid or type a letter to go on.</source>
        <translation>Pause
Zum Weiterspielen ins Gitter klicken oder einen Buchstaben tippen.</translation>
    </message>
    <message>
        <source>revealed</source>
        <translation>aufgedeckt</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>was wrong</source>
        <translation>war falsch</translation>
    </message>
    <message>
        <source>pencil</source>
        <translation>Bleistift</translation>
    </message>
    <message>
        <source>Crossword grid, paused</source>
        <translation>Kreuzworträtselgitter, angehalten</translation>
    </message>
</context>
<context>
    <name>ButtonDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Several letters...</source>
        <translation>Mehrere Buchstaben ...</translation>
    </message>
</context>
<context>
    <name>ButtonWidget</name>
    <message>
        <source>Letter keypad</source>
        <translation>Buchstaben-Tastenfeld</translation>
    </message>
</context>
<context>
    <name>ClueLists</name>
    <message>
        <source>crossing clue</source>
        <translation>kreuzender Hinweis</translation>
    </message>
    <message>
        <source>filled in</source>
        <translation>ausgefüllt</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Waagerecht</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Senkrecht</translation>
    </message>
</context>
<context>
    <name>FileSelector</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Open file…</source>
        <translation>Datei öffnen …</translation>
    </message>
    <message>
        <source>Built-in puzzle</source>
        <translation>Mitgeliefertes Rätsel</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <source>Crosswords</source>
        <translation>Kreuzworträtsel</translation>
    </message>
    <message>
        <source>Arrow-word puzzles</source>
        <translation>Schwedenrätsel</translation>
    </message>
    <message>
        <source>ipuz crosswords</source>
        <translation>ipuz-Kreuzworträtsel</translation>
    </message>
    <message>
        <source>JPZ crosswords</source>
        <translation>JPZ-Kreuzworträtsel</translation>
    </message>
    <message>
        <source>xd crosswords</source>
        <translation>xd-Kreuzworträtsel</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Kvadrel</name>
    <message>
        <source>Kvadrel</source>
        <translation>Kvadrel</translation>
    </message>
    <message>
        <source>100 ms</source>
        <translation>100 ms</translation>
    </message>
    <message>
        <source>250 ms</source>
        <translation>250 ms</translation>
    </message>
    <message>
        <source>333 ms</source>
        <translation>333 ms</translation>
    </message>
    <message>
        <source>500 ms</source>
        <translation>500 ms</translation>
    </message>
    <message>
        <source>750 ms</source>
        <translation>750 ms</translation>
    </message>
    <message>
        <source>1000 ms</source>
        <translation>1000 ms</translation>
    </message>
    <message>
        <source>1 s</source>
        <translation>1 s</translation>
    </message>
    <message>
        <source>2 s</source>
        <translation>2 s</translation>
    </message>
    <message>
        <source>5 s</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>10 s</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>Kvadrel: Select puzzle</source>
        <translation>Kvadrel: Rätsel auswählen</translation>
    </message>
    <message>
        <source>Kvadrel: %1</source>
        <translation>Kvadrel: %1</translation>
    </message>
    <message>
        <source>The settings could not be saved in
%1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>Plays crosswords and arrow-word puzzles.</source>
        <translation>Spielt Kreuzworträtsel und Schwedenrätsel.</translation>
    </message>
    <message>
        <source>Opens the puzzle FILE.</source>
        <translation>Öffnet das Rätsel DATEI.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[DATEI]</translation>
    </message>
    <message>
        <source>Only one puzzle can be opened at a time.</source>
        <translation>Es kann nur ein Rätsel auf einmal geöffnet werden.</translation>
    </message>
    <message>
        <source>Kvadrel is already running but does not answer.</source>
        <translation>Kvadrel läuft bereits, antwortet aber nicht.</translation>
    </message>
    <message>
        <source>&amp;Select puzzle</source>
        <translation>Rätsel &amp;auswählen</translation>
    </message>
    <message>
        <source>Open &amp;file…</source>
        <translation>Datei ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>&amp;About puzzle</source>
        <translation>Ü&amp;ber das Rätsel</translation>
    </message>
    <message>
        <source>&amp;Reset puzzle</source>
        <translation>Rätsel &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>S&amp;olve puzzle</source>
        <translation>Rätsel auf&amp;lösen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Keyboard dialog</source>
        <translation>&amp;Tastaturdialog</translation>
    </message>
    <message>
        <source>&amp;Mouse dialog</source>
        <translation>&amp;Mausdialog</translation>
    </message>
    <message>
        <source>&amp;Rotate chars</source>
        <translation>&amp;Buchstaben durchschalten</translation>
    </message>
    <message>
        <source>&amp;Long click action</source>
        <translation>&amp;Aktion bei langem Klick</translation>
    </message>
    <message>
        <source>Long click &amp;timeout</source>
        <translation>&amp;Dauer eines langen Klicks</translation>
    </message>
    <message>
        <source>&amp;Hint timeout</source>
        <translation>Anzeigedauer des &amp;Tipps</translation>
    </message>
    <message>
        <source>Show how to &amp;enter letters</source>
        <translation>&amp;Hinweis zur Buchstabeneingabe zeigen</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Configuration</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Several &amp;letters in square</source>
        <translation>&amp;Mehrere Buchstaben im Feld</translation>
    </message>
    <message>
        <source>Show &amp;numbers</source>
        <translation>&amp;Nummern zeigen</translation>
    </message>
    <message>
        <source>Try to save again, close without saving, or keep the program open?</source>
        <translation>Erneut speichern, ohne Speichern schließen oder das Programm geöffnet lassen?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Trotzdem schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Clue lists &amp;beside the grid</source>
        <translation>Hinweis&amp;listen neben dem Gitter</translation>
    </message>
    <message>
        <source>The puzzle to open (%1).</source>
        <translation>Das zu öffnende Rätsel (%1).</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken …</translation>
    </message>
    <message>
        <source>The PDF file would replace the puzzle %1.</source>
        <translation>Die PDF-Datei würde das Rätsel %1 ersetzen.</translation>
    </message>
    <message>
        <source>The solution of %1 is locked: it cannot be printed.</source>
        <translation>Die Lösung von %1 ist gesperrt; sie kann nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Writes the puzzle FILE as a PDF file OUT, with no window.</source>
        <translation>Schreibt das Rätsel FILE als PDF-Datei OUT, ohne Fenster.</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>OUT</translation>
    </message>
    <message>
        <source>With --print-pdf: the saved progress (or the file&apos;s own letters) in the grid.</source>
        <translation>Mit --print-pdf: der gespeicherte Spielstand (oder die Buchstaben der Datei) im Gitter.</translation>
    </message>
    <message>
        <source>With --print-pdf: a page with the solution after the puzzle.</source>
        <translation>Mit --print-pdf: eine Seite mit der Lösung nach dem Rätsel.</translation>
    </message>
    <message>
        <source>--print-pdf needs one puzzle FILE after OUT.</source>
        <translation>--print-pdf braucht eine Rätseldatei FILE nach OUT.</translation>
    </message>
    <message>
        <source>--with-letters and --with-solution are used only with --print-pdf.</source>
        <translation>--with-letters und --with-solution gelten nur mit --print-pdf.</translation>
    </message>
    <message>
        <source>Chec&amp;k</source>
        <translation>&amp;Kontrollieren</translation>
    </message>
    <message>
        <source>&amp;Letter</source>
        <translation>&amp;Buchstabe</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <translation>&amp;Wort</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Rätsel</translation>
    </message>
    <message>
        <source>Re&amp;veal</source>
        <translation>Aufd&amp;ecken</translation>
    </message>
    <message>
        <source>Paus&amp;e</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Show &amp;wrong letters at once</source>
        <translation>Falsche Buchstaben &amp;sofort zeigen</translation>
    </message>
    <message>
        <source>Save a cop&amp;y…</source>
        <translation>K&amp;opie speichern …</translation>
    </message>
    <message>
        <source>Pe&amp;ncil</source>
        <translation>Bleist&amp;ift</translation>
    </message>
</context>
<context>
    <name>MenuBarClock</name>
    <message>
        <source>Time %1</source>
        <translation>Zeit %1</translation>
    </message>
</context>
<context>
    <name>OpenFileDialog</name>
    <message>
        <source>Open puzzle</source>
        <translation>Rätsel öffnen</translation>
    </message>
    <message>
        <source>Puzzles (%1)</source>
        <translation>Rätsel (%1)</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
</context>
</TS>
