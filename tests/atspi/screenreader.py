# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader on Linux reads of Kvadrel, read over the AT-SPI bus.

Starts the program with a puzzle and plays it from the keyboard and the mouse (xdotool),
reading as Orca does: it follows the focus events, and asks for names through the AT-SPI
library's cache, which keeps a name until the program says that it changed. Checks the
grid's text (the current word's letters), the square at the cursor (a child of the grid with
its box and its text), the letter keypad's focused key while the arrows move it, the boxes
of the open word list's rows, the solving time over the menu bar, the Across and Down clue
lists of a wide window, and what a pause leaves to read.
Run under a virtual display with a session bus of its own (see run-screenreader).
Arguments: the program and the puzzle tests/atspi/../../puzzles/starter.puz.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

PROGRAM, PUZZLE = sys.argv[1], sys.argv[2]
WAIT = 20  # seconds for any one thing to happen


class Failure(Exception):
    pass


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, found, seconds=WAIT):
    """Polls found() while the events come in, until it gives something or time is up."""
    deadline = time.monotonic() + seconds
    while True:
        pump()
        result = found()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("gave up waiting for " + what)
        time.sleep(0.02)


def until_gone(found, seconds):
    """Polls found() until it gives nothing or time is up; what it gave last."""
    deadline = time.monotonic() + seconds
    while True:
        pump()
        result = found()
        if not result or time.monotonic() > deadline:
            return result
        time.sleep(0.02)


def check(what, seen, expected):
    if seen != expected:
        raise Failure("%s: %r, expected %r" % (what, seen, expected))
    print("ok   %s: %r" % (what, seen))


def find(node, role, name=None):
    """The first element under node with the role (and name), depth first."""
    if node is None:
        return None
    try:
        if node.get_role() == role and (name is None or node.get_name() == name):
            return node
        for i in range(node.get_child_count()):
            hit = find(node.get_child_at_index(i), role, name)
            if hit is not None:
                return hit
    except GLib.Error:
        return None  # gone while we looked
    return None


def box(node):
    e = node.get_extents(Atspi.CoordType.SCREEN)
    return (e.x, e.y, e.width, e.height)


def inside(inner, outer):
    return (inner[2] > 0 and inner[3] > 0 and inner[0] >= outer[0] and inner[1] >= outer[1]
            and inner[0] + inner[2] <= outer[0] + outer[2]
            and inner[1] + inner[3] <= outer[1] + outer[3])


def centre(b):
    return (b[0] + b[2] // 2, b[1] + b[3] // 2)


class Reader:
    """Hears focus events as a screen reader does: the element and its name at that moment."""

    def __init__(self):
        self.heard = []
        self.listener = Atspi.EventListener.new(self.hear)
        for event in ("focus:", "object:state-changed:focused",
                      "object:property-change:accessible-name",
                      "object:property-change:accessible-description"):
            self.listener.register(event)

    def hear(self, event):
        if event.type != "focus:":
            return  # registered only so that the program sends them, as for Orca
        try:
            self.heard.append((event.source.get_role(), event.source.get_name()))
        except GLib.Error:
            pass

    def last(self):
        return self.heard[-1] if self.heard else None

    def names(self, role):
        return [name for r, name in self.heard if r == role]


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "30"] + list(keys), check=True, timeout=WAIT)


def children(node):
    try:
        return [node.get_child_at_index(i) for i in range(node.get_child_count())]
    except GLib.Error:
        return []


def showing(node):
    try:
        return node.get_state_set().contains(Atspi.StateType.SHOWING)
    except GLib.Error:
        return False


def selected(node):
    return node.get_state_set().contains(Atspi.StateType.SELECTED)


def solving_time(frame):
    """The time is a label of the main window's own, laid over the menu bar's right end."""
    clock = wait_for("the solving time", lambda: next(
        (c for c in children(frame) if c.get_role() == Atspi.Role.LABEL
         and c.get_name().startswith("Time ")), None))
    check("solving time %r read as 'Time m:ss'" % clock.get_name(),
          re.fullmatch(r"Time \d+:\d\d", clock.get_name()) is not None, True)
    check("solving time showing", showing(clock), True)
    bar = find(frame, Atspi.Role.MENU_BAR)
    check("solving time over the menu bar", inside(box(clock), box(bar)), True)
    check("solving time at the bar's right end",
          box(clock)[0] + box(clock)[2], box(bar)[0] + box(bar)[2])
    # While the puzzle is played, the reader is told each new time.
    first = clock.get_name()
    later = wait_for("the solving time to go on from " + first,
                     lambda: clock.get_name() != first and clock.get_name(), 4)
    check("solving time %r after %r" % (later, first),
          re.fullmatch(r"Time \d+:\d\d", later) is not None, True)


def clue_lists(app):
    """The Across and Down lists, each with the heading just before it, once they show."""
    def shown():
        found = {}
        for heading in ("Across", "Down"):
            title = find(app, Atspi.Role.HEADING, heading)
            rows = find(app, Atspi.Role.LIST, heading)
            if not (title and rows and showing(title) and showing(rows)):
                return None
            found[heading] = (title, rows)
        return found

    found = wait_for("the clue lists beside the grid", shown, 5)
    for heading, (title, rows) in found.items():
        column = children(title.get_parent())
        check(heading + " heading just before its list",
              column.index(rows) - column.index(title) if rows in column else None, 1)
        above = box(title)[1] + box(title)[3] <= box(rows)[1]
        check(heading + " heading above its list", above, True)
    return {heading: rows for heading, (title, rows) in found.items()}


def rows_read(lists):
    """Each list's rows as the reader has them: name, description, selected."""
    return {heading: [(r.get_name(), r.get_description(), selected(r)) for r in children(rows)]
            for heading, rows in lists.items()}


def marked(lists):
    """The selected rows and the rows told as the crossing clue, of both lists."""
    read = rows_read(lists)
    chosen = [name for rows in read.values() for name, _, sel in rows if sel]
    crossing = [(name, sel) for rows in read.values() for name, said, sel in rows
                if "crossing clue" in said.split(", ")]
    return chosen, crossing


def play(program, reader):
    """The checks, with the program running."""
    app = wait_for("the program on the accessibility bus", lambda: next(
        (a for a in (Atspi.get_desktop(0).get_child_at_index(i)
                     for i in range(Atspi.get_desktop(0).get_child_count()))
         if a is not None and a.get_process_id() == program.pid), None))
    grid = wait_for("the grid", lambda: find(app, Atspi.Role.PANEL, "Crossword grid"))
    check("grid description", grid.get_description(), "1 across: Price of a bus ride")
    check("grid has text", "Text" in grid.get_interfaces(), True)
    check("grid text", grid.get_text(0, -1), "blank blank blank blank")

    window = wait_for("the window", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
        capture_output=True, text=True, timeout=WAIT).stdout.split())
    subprocess.run(["xdotool", "windowfocus", "--sync", window[-1]], check=True, timeout=WAIT)
    # Focus goes from the word list to the grid, onto the word's first empty square.
    wait_for("the word list's focus", lambda: reader.names(Atspi.Role.COMBO_BOX))
    key("Tab")
    # The grid's own focus comes too; the square at the cursor takes it last.
    first = (Atspi.Role.TABLE_CELL, "Square 1 of 4: blank")
    wait_for("the first square's focus after the grid's",
             lambda: (Atspi.Role.PANEL, "Crossword grid") in reader.heard
             and reader.last() == first)

    key("f", "a")
    wait_for("the third square's focus",
             lambda: reader.last() == (Atspi.Role.TABLE_CELL, "Square 3 of 4: blank"))
    check("grid text after typing", grid.get_text(0, -1), "F A blank blank")
    check("grid caret at the cursor's square", grid.get_caret_offset(), 4)
    check("grid children", grid.get_child_count(), 1)
    square = grid.get_child_at_index(0)
    check("square role", square.get_role(), Atspi.Role.TABLE_CELL)
    check("square name", square.get_name(), "Square 3 of 4: blank")
    check("square text", square.get_text(0, -1), "blank")
    check("square focused", square.get_state_set().contains(Atspi.StateType.FOCUSED), True)
    third = box(square)
    check("square inside the grid", inside(third, box(grid)), True)
    hit = grid.get_accessible_at_point(*centre(third), Atspi.CoordType.SCREEN)
    check("element at the square's centre", hit is not None and hit.get_name(),
          "Square 3 of 4: blank")
    caret = grid.get_character_extents(4, Atspi.CoordType.SCREEN)
    check("caret's box is the square's", (caret.x, caret.y, caret.width, caret.height), third)

    # The same element stands for the next square: a reader that keeps names must be told.
    key("Right")
    wait_for("the fourth square's focus",
             lambda: reader.last() == (Atspi.Role.TABLE_CELL, "Square 4 of 4: blank"))
    fourth = box(grid.get_child_at_index(0))
    # Neighbouring squares share their edge line.
    check("square moved one square right", (fourth[0] - third[0], fourth[1] - third[1]),
          (third[2] - 1, 0))

    # A long press on the square opens the letter keypad (the long-click action is set so);
    # held longer if the program, busy, took the first one for a tap.
    for hold in (0.3, 0.8, 2.0):
        x, y = centre(box(grid.get_child_at_index(0)))
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "mousedown", "1"],
                       check=True, timeout=WAIT)
        time.sleep(hold)  # the press itself, three times the long-click time at first
        subprocess.run(["xdotool", "mouseup", "1"], check=True, timeout=WAIT)
        try:
            wait_for("the keypad's focus",
                     lambda: reader.last() == (Atspi.Role.PANEL, "Letter keypad"), 5)
            break
        except Failure:
            if hold == 2.0:
                raise
    keypad = find(app, Atspi.Role.PANEL, "Letter keypad")
    for arrow, letter in (("Right", "A"), ("Right", "B"), ("Down", "K")):
        key(arrow)
        wait_for("the focus on key " + letter,
                 lambda: reader.names(Atspi.Role.PUSH_BUTTON)[-1:] == [letter])
    check("keys that took the focus", reader.names(Atspi.Role.PUSH_BUTTON), ["A", "B", "K"])
    k = find(keypad, Atspi.Role.PUSH_BUTTON, "K")
    check("key K focused", k.get_state_set().contains(Atspi.StateType.FOCUSED), True)
    check("key K inside the keypad", inside(box(k), box(keypad)), True)
    key("Return")
    # With no window manager here, the window gets the keyboard back only when told to.
    subprocess.run(["xdotool", "windowfocus", "--sync", window[-1]], check=True, timeout=WAIT)
    wait_for("the square's focus after the keypad",
             lambda: reader.last()[0] == Atspi.Role.TABLE_CELL
             and reader.last()[1].endswith(": K"))
    check("square text after the keypad", grid.get_child_at_index(0).get_text(0, -1), "K")
    check("K among the word's letters", "K" in grid.get_text(0, -1).split(" "), True)

    # The word list's rows lie within the open list.
    key("ctrl+Tab")
    wait_for("the word list's focus again", lambda: reader.last()[0] == Atspi.Role.COMBO_BOX)
    key("alt+Down")
    combo = find(app, Atspi.Role.COMBO_BOX)

    def open_list():
        shown = find(combo, Atspi.Role.LIST)
        if shown and shown.get_state_set().contains(Atspi.StateType.SHOWING):
            return shown
        return None

    rows = wait_for("the open word list", open_list)
    shown = box(rows)
    outside = []
    for i in range(rows.get_child_count()):
        row = rows.get_child_at_index(i)
        b = box(row)
        if b[1] + b[3] > shown[1] and b[1] < shown[1] + shown[3]:
            if b[0] < shown[0] or b[0] + b[2] > shown[0] + shown[2]:
                outside.append((row.get_name(), b))
    check("word list rows reaching past the list %r" % (shown,), outside, [])
    key("Escape")

    frame = find(app, Atspi.Role.FRAME)
    solving_time(frame)

    # A window wide enough for the clue lists beside the grid.
    subprocess.run(["xdotool", "windowsize", "--sync", window[-1], "1000", "700"],
                   check=True, timeout=WAIT)
    lists = clue_lists(app)
    # 1 across is current; its cursor stands on its fourth square, where 4 down crosses it.
    expected = (["1  Price of a bus ride"], [("4  Female sheep", False)])
    check("current and crossing clues", wait_for(
        "the current word's clue selected, the crossing one told",
        lambda: marked(lists) == expected and marked(lists), 5), expected)
    # Into the grid: its cursor goes to the word's empty third square, under 3 down.
    key("Tab")
    wait_for("the third square's focus in the wide window",
             lambda: reader.last() == (Atspi.Role.TABLE_CELL, "Square 3 of 4: blank"))
    expected = (["1  Price of a bus ride"], [("3  Red flowers on Valentine's Day", False)])
    check("crossing clue after the cursor moved", wait_for(
        "the crossing clue to follow the cursor",
        lambda: marked(lists) == expected and marked(lists), 5), expected)

    # Paused, nothing of the puzzle is left to read.
    clues = [name.split("  ", 1)[1] for rows in rows_read(lists).values()
             for name, _, _ in rows]
    key("F7")
    wait_for("the paused grid's name",
             lambda: grid.get_name() == "Crossword grid, paused")
    square = grid.get_child_at_index(0)
    check("paused: the grid's text, description, square name and text",
          (grid.get_text(0, -1), grid.get_description(),
           square.get_name() if square else "", square.get_text(0, -1) if square else ""),
          ("", "", "", ""))

    def clues_read():
        """The clues a reader finds in the lists: none where a list or a row is not shown."""
        return [clue for rows in lists.values() if showing(rows) for row in children(rows)
                if showing(row)
                for clue in clues if clue in row.get_name() + " " + row.get_description()]

    check("clues read while paused", until_gone(clues_read, 3), [])
    # A letter ends the pause; the square is read again where the cursor stood.
    key("q")
    wait_for("the grid's name after the pause", lambda: grid.get_name() == "Crossword grid")
    check("square after the pause", wait_for(
        "the square's name after the pause",
        lambda: grid.get_child_at_index(0).get_name()), "Square 3 of 4: blank")


def main():
    work = tempfile.mkdtemp(prefix="kvadrel-screenreader-")
    config = os.path.join(work, "config")
    os.makedirs(config)
    with open(os.path.join(config, "Kvadrel.conf"), "w") as f:
        f.write("[Settings]\nLongClickAction=1\nLongClickTimeout=100\nEntryHelp=0\n")
    runtime = os.path.join(work, "runtime")
    os.makedirs(runtime, mode=0o700)
    env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=runtime,
               QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    log = open(os.path.join(work, "program.log"), "w+")
    outcome = {"failure": None}

    def run():
        reader = Reader()
        try:
            program = subprocess.Popen([PROGRAM, PUZZLE], env=env, stdout=log,
                                       stderr=subprocess.STDOUT)
        except OSError as e:
            outcome["failure"] = "cannot start the program: %s" % e
            Atspi.event_quit()
            return False
        try:
            play(program, reader)
        except Exception as e:  # noqa: BLE001 - every failure is reported the same way
            outcome["failure"] = "%s: %s\nheard: %r" % (type(e).__name__, e, reader.heard)
        finally:
            # The program ends normally on SIGTERM; a sanitizer's report makes it fail.
            program.terminate()
            try:
                status = program.wait(WAIT)
            except subprocess.TimeoutExpired:
                program.kill()
                status = "killed: still running %d s after SIGTERM" % WAIT
                program.wait()
            if status != 0 and not outcome["failure"]:
                outcome["failure"] = "the program ended with status %s" % status
            Atspi.event_quit()
        return False

    # Inside the AT-SPI library's own loop, as a screen reader runs: only then does it keep
    # what it read.
    GLib.idle_add(run)
    Atspi.event_main()
    if outcome["failure"]:
        log.seek(0)
        print("FAIL " + outcome["failure"])
        print("the program wrote:\n" + log.read())
        shutil.rmtree(work, ignore_errors=True)
        return 1
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
