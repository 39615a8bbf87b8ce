#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the game as a blind player does, with the screen reader Orca, and checks what Orca says.

Run by scripts/screen-reader-check.sh inside a session bus of its own, as an ordinary user. It
starts a desktop on a virtual screen (Xvfb, a PulseAudio server with a null sink, metacity),
Orca with a debug file, and the game; it drives the game with xdotool and reads Orca's speech,
the "SPEECH OUTPUT" lines of the debug file, as they are written. The player knows the cards
only from what Orca says: it turns cards, remembers the faces it hears and turns the pairs it
knows, as a player with a perfect memory would. A single-player game is played to its TOP TEN
entry and a two-player game to its result window.

Usage: screen-reader-check.py GAME_FOLDER WORK_FOLDER
"""

import codecs
import datetime
import os
import re
import subprocess
import sys
import threading
import time
import tty

ROWS = COLUMNS = 6  # the level "Leicht": 36 cards in six rows of six
NAME = "Jörg"
NAME1, NAME2 = "Anna", "Jörg"
WAIT = 12.0  # seconds to wait for a thing to be said

# Orca's words for roles and states differ between versions: Orca 43 (Debian 12) says
# "Druckknopf" and a frame's name with a full stop, and an option's state after its name in an
# utterance of its own; Orca 48 (Debian 13) says "Knopf", no full stop, and the option's name with
# its state in one utterance ("Einzelspieler nicht ausgewählt Radioknopf."). The patterns accept
# both and mean the same.
BUTTON = r"(?:Druckknopf|Knopf)"
OPTION_STATE = r"(?:nicht )?ausgewählt Radioknopf"
WINDOW = r"^Tamrik's Parilo Rahmen\b"


def orca_major():
    said = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout
    found = re.search(r"(\d+)\.\d+", said)
    return int(found.group(1)) if found else 0


# Orca 43 names a choice (a radio button's label) only as the focus comes to it from elsewhere,
# which the game tells it; Orca 48 names it with every option unless the option before is of the
# same group by AT-SPI's member-of relation, which Qt cannot give.
ORCA_NAMES_EVERY_OPTION = orca_major() >= 48


class Failure(Exception):
    pass


def say(message):
    print(message, flush=True)


class Speech:
    """What Orca has said so far, read from its debug file as it grows."""

    START = " - SPEECH OUTPUT: '"
    ENTRY = re.compile(
        r"(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)' ?\[?\{'established'[^\n]*\}\]?\n", re.S)

    def __init__(self, path):
        self.path = path
        self.log = None
        self.decoder = codecs.getincrementaldecoder("utf-8")(errors="replace")
        self.unread = ""  # the end of the file after the last entry read
        self.spoken = []

    def read(self):
        if self.log is None:
            try:
                self.log = open(self.path, "rb")
            except FileNotFoundError:
                return
        self.unread += self.decoder.decode(self.log.read())
        end = 0
        for match in self.ENTRY.finditer(self.unread):
            self.spoken.append(match.group(2).strip())
            end = match.end()
        rest = self.unread[end:]
        begun = rest.rfind(self.START)  # an entry not yet whole
        self.unread = rest[max(begun - 40, 0):] if begun >= 0 else rest[-len(self.START) - 40:]

    def mark(self):
        self.read()
        return len(self.spoken)

    def since(self, mark):
        return self.spoken[mark:]

    def whole(self):
        with open(self.path, "rb") as log:
            return log.read().decode("utf-8", "replace")


class Desktop:
    """The virtual screen, sound server, window manager, Orca and the game, each ended by its own id."""

    def __init__(self, game_folder, work):
        self.game_folder = game_folder
        self.work = work
        self.children = []
        self.env = dict(os.environ, LANG="de_DE.UTF-8", LANGUAGE="de", LC_ALL="de_DE.UTF-8")
        self.speech = Speech(os.path.join(work, "orca.log"))

    def spawn(self, name, command, **kwargs):
        log = open(os.path.join(self.work, name + ".out"), "wb")
        child = subprocess.Popen(command, env=self.env, stdout=log, stderr=subprocess.STDOUT,
                                 stdin=subprocess.DEVNULL, **kwargs)
        self.children.append((name, child))
        return child

    def start(self):
        read_end, write_end = os.pipe()
        self.spawn("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                            "-nolisten", "tcp", "-noreset"], pass_fds=[write_end])
        os.close(write_end)
        with os.fdopen(read_end) as display:
            self.env["DISPLAY"] = ":" + display.readline().strip()
        # Without a sound server the speech server blocks, and Orca stops answering keys.
        self.spawn("pulseaudio", ["pulseaudio", "-n", "--load=module-null-sink",
                                  "--load=module-native-protocol-unix", "--exit-idle-time=-1",
                                  "--daemonize=no"])
        # A German keyboard: umlauts are typed as keys of their own.
        subprocess.run(["setxkbmap", "de"], env=self.env, check=True)
        # Without a window manager no window is active after a dialog closes, and Orca falls silent.
        self.spawn("metacity", ["metacity"])
        self.spawn("orca", ["orca", "--debug-file=" + self.debug_terminal()])
        self.wait_for(lambda said: said, "Orca to start")
        self.spawn("game", [os.path.join(self.game_folder, "parilo")])
        self.wait_for(lambda said: any(re.search(WINDOW, text) for text in said),
                      "the game's window")

    def debug_terminal(self):
        """A terminal for Orca's debug file, copied into the log as it comes. Orca writes a file in
        blocks of several kilobytes, a terminal line by line, so what it says can be read at once."""
        controller, terminal = os.openpty()
        tty.setraw(terminal)  # lines as Orca writes them
        self.terminal = terminal  # kept open until the end, so the terminal never hangs up

        def copy():
            with open(self.speech.path, "ab") as log:
                while True:
                    try:
                        chunk = os.read(controller, 65536)
                    except OSError:
                        return
                    if not chunk:
                        return
                    log.write(chunk)
                    log.flush()

        threading.Thread(target=copy, daemon=True).start()
        return os.ttyname(terminal)

    def stop(self):
        for _, child in reversed(self.children):
            if child.poll() is None:
                child.terminate()
        for _, child in reversed(self.children):
            try:
                child.wait(timeout=5)
            except subprocess.TimeoutExpired:
                child.kill()
                child.wait()

    def wait_for(self, found, what, timeout=30.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.speech.read()
            if found(self.speech.spoken):
                return
            self.check_running()
            time.sleep(0.1)
        raise Failure("waited in vain for " + what)

    def wait_end(self, name, timeout=10.0):
        child = next(child for each, child in self.children if each == name)
        try:
            status = child.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"{name} did not end") from None
        if status != 0:
            raise Failure(f"{name} ended with {status}")

    def check_running(self):
        for name, child in self.children:
            if child.poll() is not None:
                with open(os.path.join(self.work, name + ".out"), errors="replace") as output:
                    said = " ".join(output.read().split()[-40:])
                raise Failure(f"{name} ended with {child.returncode}: {said}")


class Player:
    """Keys in, speech out."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.speech = desktop.speech
        self.spaces = 0  # Space pressed on the board to turn a card or turn a miss back
        self.faces_heard = 0
        self.answered_open = False  # Space on the face-up card of a move was answered

    def keys(self, *names):
        subprocess.run(["xdotool", "key", "--delay", "80", *names], env=self.desktop.env,
                       check=True)

    def type(self, text):
        keysyms = {"ö": "odiaeresis", "ä": "adiaeresis", "ü": "udiaeresis"}
        self.keys(*[keysyms.get(ch, ch) for ch in text])

    def expect(self, pattern, mark, what):
        """The first thing said since mark that matches pattern; the match's string is what was
        said, and heard_at its place in what was said: the next thing expected may be told in
        the same utterance (Orca 48 says more at once than Orca 43)."""
        pattern = re.compile(pattern)
        deadline = time.monotonic() + WAIT
        while True:
            self.speech.read()
            for index, text in enumerate(self.speech.since(mark), mark):
                found = pattern.search(text)
                if found:
                    self.heard_at = index
                    return found
            if time.monotonic() > deadline:
                heard = " | ".join(self.speech.since(mark)) or "nothing"
                raise Failure(f"not heard: {what} ({pattern.pattern}); heard: {heard}")
            self.desktop.check_running()
            time.sleep(0.05)

    def tab_to(self, pattern, what):
        """Tab, one control at a time, until pattern is heard; returns the mark before it."""
        for _ in range(12):
            mark = self.speech.mark()
            self.keys("Tab")
            self.expect(r"^(?!Tab$)", mark, "the next control")
            deadline = time.monotonic() + 1.5
            while time.monotonic() < deadline:
                self.speech.read()
                if any(re.search(pattern, text) for text in self.speech.since(mark)):
                    return mark
                time.sleep(0.05)
        raise Failure("Tab never reached " + what)

    def press(self, keys, *expected):
        """Presses keys and waits for each (pattern, what) of expected to be said, in turn; returns
        the match of the first."""
        mark = self.speech.mark()
        self.keys(*keys.split())
        matches = []
        for pattern, what in expected:
            matches.append(self.expect(pattern, mark, what))
            mark = self.heard_at
        return matches[0] if matches else None


def card_pattern(row, column, shows=r"[^ ,]+"):
    """A card as Orca reads it, what it shows first: "Apfel, Reihe 2, Spalte 5", a found card
    briefer: "Apfel gefunden, 2, 5"."""
    return (rf"^(?:(?P<face>{shows}), Reihe {row}, Spalte {column}"
            rf"|(?P<found>{shows}) gefunden, {row}, {column}) {BUTTON}")


def shown(match):
    """What a card read by card_pattern shows: its face, with ", gefunden" once found."""
    return match.group("face") or match.group("found") + ", gefunden"


ANY_CARD = card_pattern(r"\d+", r"\d+")
TIME_IN_WORDS = r"(?:\d+ Minuten? )?\d+,\d Sekunden"
STATUS_SINGLE = rf"\d+ (?:Zug|Züge), \d+ von (?P<pairs>\d+) Paaren gefunden, Zeit {TIME_IN_WORDS}"


class Board:
    """The cards of a game in play as the player knows them: where the cursor is, which faces were
    heard and which pairs are found."""

    def __init__(self, player):
        self.player = player
        self.row = self.column = 1
        self.faces = {}  # (row, column) -> face heard and still face down
        self.found = set()
        self.moves = 0

    def go(self, row, column, shows="verdeckt"):
        keys = []
        right = (column - self.column) % COLUMNS
        keys += ["Right"] * right if right <= COLUMNS // 2 else ["Left"] * (COLUMNS - right)
        down = (row - self.row) % ROWS
        keys += ["Down"] * down if down <= ROWS // 2 else ["Up"] * (ROWS - down)
        if keys:
            self.player.press(" ".join(keys), (card_pattern(row, column, shows),
                                               f"the cursor on row {row}, column {column}"))
        self.row, self.column = row, column

    def turn(self, place, last=False):
        """Turns the card at place and returns its face as heard. The last card of a game opens a
        window at once, which Orca presents in place of the card: "Spiel beendet" is heard there."""
        self.go(*place)
        self.player.spaces += 1
        if last:
            self.player.press("space", (r"Spiel beendet", "the end of the game"))
            return None
        face = shown(self.player.press("space", (card_pattern(*place), f"the face at {place}")))
        self.player.faces_heard += 1
        return face

    def unknown(self):
        return [(r, c) for r in range(1, ROWS + 1) for c in range(1, COLUMNS + 1)
                if (r, c) not in self.faces and (r, c) not in self.found]

    def known_pair(self):
        by_face = {}
        for place, face in self.faces.items():
            by_face.setdefault(face, []).append(place)
        return next((places for places in by_face.values() if len(places) == 2), None)

    def move(self, on_pair, on_miss):
        """One move of two cards; on_pair(face) is called when a pair is heard, on_miss() when a
        miss is on show."""
        pair = self.known_pair()
        first = pair[0] if pair else self.unknown()[0]
        face = self.turn(first)
        if face.endswith(", gefunden") or face == "verdeckt":
            raise Failure(f"turned {first} and heard {face}")
        if not self.player.answered_open:
            # Space again on the one face-up card of the move: told why nothing happens.
            self.player.press("space", (r"Diese Karte liegt schon offen\. Wähle eine zweite, "
                                        r"verdeckte Karte", "the face-up card answered"))
            self.player.answered_open = True
        self.faces[first] = face
        partner = next((p for p, f in self.faces.items() if f == face and p != first), None)
        second = partner or next(p for p in self.unknown() if p != first)
        last = len(self.found) + 2 == ROWS * COLUMNS
        heard = self.turn(second, last)
        self.moves += 1
        if last or heard == face + ", gefunden":
            for place in (first, second):
                self.faces.pop(place, None)
                self.found.add(place)
            on_pair(face)
            return
        if heard.endswith(", gefunden") or heard == face:
            raise Failure(f"a pair of {face} was not told as found: {heard}")
        self.faces[second] = heard
        on_miss()

    def jump(self, keys):
        """N or Shift+N: the cursor on the next or previous face-down card."""
        found = self.player.press(keys, (card_pattern(r"\d+", r"\d+", "verdeckt"),
                                         f"{keys} to a face-down card"))
        place = re.search(r"Reihe (\d+), Spalte (\d+)", found.string)
        self.row, self.column = int(place.group(1)), int(place.group(2))

    def turn_back(self, news):
        """Space on the second card of the miss turns it back; the card is heard face down with the
        news."""
        self.player.spaces += 1
        self.player.press("space", (card_pattern(self.row, self.column, "verdeckt"),
                                    "the card face down again"),
                          (rf"(?:^|\. ){re.escape(news)}\.?$", news))


def start_game(player, single):
    """The setup dialog, filled in by keys: at the first start START opens it by its access key,
    later the menu entry that opens it again."""
    start = player.speech.mark()
    if single:
        # The focus is on START (see start_up): Return presses it. (The keypad's Enter is Orca's
        # "where am I" in its desktop layout and never reaches the game.)
        player.press("Return", (r"^Name und Schwierigkeitsgrad Dialog", "the setup dialog"))
    else:
        player.press("alt", (r"^Name u\. Schwierigkeitsgrad", "the menu"))
        player.press("Return", (r"^Name und Schwierigkeitsgrad Dialog", "the setup dialog"))
    mark = player.tab_to(r"^Einzelspieler\b", "the first mode option")
    player.expect(rf"(?:^|Einzelspieler ){OPTION_STATE}", mark,
                  "the mode as an option of one choice")
    if single:
        quiet_menu(player, start, "Enter")
    first_card = (card_pattern(1, 1, "verdeckt"), "the first card after the start")
    if single:
        player.press("Return", (r"^Name : Text", "the name box"),
                     (r"Höchstens 10 Zeichen", "the name box's limit"))
        # A letter past the limit is answered, not dropped without a word.
        player.type("Maximilian")
        player.press("u", (r"Der Name ist voll: höchstens 10 Zeichen", "the full name box"))
        player.keys("ctrl+a")
        player.type(NAME)
        player.press("Return", first_card, (r"Neues Spiel mit 18 Paaren\.?$", "a new game"))
        return
    # The single player's mode is chosen: Right moves to the other option and chooses it.
    player.press("Right", (r"^Zwei Spieler", "the second mode option"),
                 (r"(?:^|Zwei Spieler )ausgewählt Radioknopf", "the second mode chosen"))
    player.press("Tab", (r"^Name Spieler 1: Text", "the first name box"))
    player.type(NAME1)
    player.press("Tab", (r"^Name Spieler 2: Text", "the move to the second name box"))
    player.type(NAME2)
    # Back into the filled first box, and on to the second: each name is read whole.
    player.press("shift+Tab", (rf"^{NAME1} ausgewählt", "the filled first name box"))
    player.press("Tab", (rf"^{NAME2} ausgewählt", "the filled second name box"))
    # Confirmed with no starter chosen: the message, and then the starter options have the focus.
    player.tab_to(r"^Auf geht's", "the confirm button")
    player.press("Return", (r"Bitte wähle welcher Spieler beginnen soll", "the missing starter"))
    player.press("Return", (r"^Das Spiel soll beginnen", "the label of the starter choice"),
                 (rf"(?:^|: ){NAME1}(?:\.?$| {OPTION_STATE})", "the first starter option"))
    found = player.press("Down", (rf"(?:^|: ){NAME2}(?:\.?$| {OPTION_STATE})",
                                  "Down to the second starter option"))
    if found.string.startswith("Das Spiel soll beginnen") and not ORCA_NAMES_EVERY_OPTION:
        raise Failure("the starter choice's label was read again: " + found.string)
    player.keys("Return")  # Return chooses the option, as Space does
    player.tab_to(r"^Auf geht's", "the confirm button")
    player.press("Return", first_card,
                 (rf"Neues Spiel mit 18 Paaren\. {NAME2} ist am Zug\.?$", "who begins"))


def start_up(player):
    """Before any game: the welcome is read with START, Space on the picture board is answered,
    H tells the board's keys, the loudspeaker is a steady "Ton" that is checked or not, and Tab
    goes round to START again."""
    player.expect(r"Willkommen bei Tamrik's Parilo.*Alt\+S auf START richtet ein Spiel ein", 0,
                  "the welcome")
    player.tab_to(ANY_CARD, "the picture board")
    player.press("space", (r"Noch kein Spiel\. Alt\+S startet ein Spiel", "Space answered"))
    player.press("h", (r"Tasten: Pfeiltasten.*N springt zur nächsten verdeckten Karte.*"
                       r"S sagt den Spielstand", "the board's keys"))
    read_help(player)
    player.press("Tab", (r"^Ton Kontrollkästchen", "the loudspeaker"))
    for state in (r"nicht ausgewählt", r"(?<!nicht )ausgewählt"):
        player.press("space", (rf"(?:^|Ton Kontrollkästchen ){state}\.?$", "the loudspeaker's state"))
    player.tab_to(r"^START", "START")


def read_help(player):
    """F1: the first help page is read whole as it opens; Tab leads from the buttons to its text,
    which Down reads line by line and Page Down reads to its last line; Escape closes it."""
    player.press("F1", (r"^Kurzanleitung Tamrik's Parilo +Seite 1", "the help page's title"),
                 (r"(?s)Diese Anleitung heisst Kurzanleitung.*Seite 2 anzeigen \?", "the whole page"))
    player.tab_to(r"Diese Anleitung heisst Kurzanleitung", "the page's text")
    player.press("Down", (r"^Diese Anleitung heisst Kurzanleitung, weil sie so$", "its first line"))
    player.press("Down", (r"^kurz ist, nicht etwa weil es noch eine längere gibt\.$",
                          "its second line alone"))
    player.press("Next", (r"^\s*Seite 2 anzeigen \?$", "its last line"))
    player.press("Escape", (ANY_CARD, "the board again"))


def menu_list(player, line):
    """F10 opens the menu; its entries are read with their shortcuts; Return on the first list
    opens it, its lines in words."""
    player.press("F10", (r"^Name u\. Schwierigkeitsgrad", "the menu"))
    player.press("Right", (r"^TOP TEN Liste anzeigen", "the TOP TEN menu"))
    # Orca 43 says an entry and its shortcut at once, Orca 48 one after the other.
    player.press("Down", (r"^Leicht +\( 18 Bildpaare\)", "the first entry"),
                 (r"(?:^|\) )Strg\+F1\.?$", "its shortcut"))
    player.press("Down", (r"^Mittel +\(30 Bildpaare\)", "the next entry"),
                 (r"(?:^|\) )Strg\+F2\.?$", "its shortcut"))
    player.press("Up Return", (r"TOP TEN", "the TOP TEN list from the menu"),
                 (line, "the line in the menu's list"))


def status_single(player, pairs_found):
    """The status in words, from Orca's own command for the status bar (Insert+KP_Enter twice)
    and from S on the board."""
    player.press("Insert+KP_Enter Insert+KP_Enter", (STATUS_SINGLE, "the status bar"))
    # Orca takes a moment to see Insert released; an S before that is Orca's own Insert+S, which
    # switches its speech off.
    time.sleep(1.0)
    found = player.press("s", (STATUS_SINGLE, "the status at the cursor"))
    said = re.search(r"(\d+) von 18", found.string)
    if int(said.group(1)) != pairs_found:
        raise Failure(f"the status told {found.string}, but {pairs_found} pairs are found")


def quiet_menu(player, mark, keys):
    """An access key pressed START or ENDE without a word of the menu."""
    menu = [text for text in player.speech.since(mark)
            if text.startswith("Name u. Schwierigkeitsgrad")]
    if menu:
        raise Failure(keys + " announced the menu: " + menu[0])


def leave(player):
    """ENDE by its access key: the farewell window, and the game ends."""
    mark = player.speech.mark()
    player.keys("alt+e")
    player.expect(r"^und Tschüss", mark, "the farewell window")
    quiet_menu(player, mark, "Alt+E")
    player.keys("Return")
    player.desktop.wait_end("game")


def read_counters(player):
    """Flat review, line by line down to the counters; returns what Orca read there."""
    anything = r"."
    player.press("KP_Up", (anything, "flat review"))
    for _ in range(12):
        line = player.press("KP_Page_Up", (anything, "the next line of the flat review")).string
        if "Züge:" in line:
            player.keys("KP_Subtract")  # flat review off
            return line
        if line.startswith("START"):
            break
    raise Failure("flat review found no counters")


def single_game(player):
    start_game(player, single=True)
    board = Board(player)
    counters = [read_counters(player)]
    # Two moves, then START again by Alt+S: a new deal, told as a new game.
    for _ in range(2):
        board.move(lambda face: None, lambda: board.turn_back("Umgedreht"))
    mark = player.speech.mark()
    player.press("alt+s", (card_pattern(1, 1, "verdeckt"), "the first card of a new deal"),
                 (r"Neues Spiel mit 18 Paaren\.?$", "a new game told"))
    quiet_menu(player, mark, "Alt+S")
    board = Board(player)
    missed = []
    asked = []

    def on_miss():
        if not missed:
            # Space on a face-down card while the miss is on show is answered; N finds one.
            second = (board.row, board.column)
            board.jump("n")
            player.press("space", (r"Erst die zwei offenen Karten umdrehen", "Space answered"))
            board.jump("shift+n")
            board.go(*second, shows=r"[^ ,]+")
            missed.append(second)
        board.turn_back("Umgedreht")

    while len(board.found) < ROWS * COLUMNS:
        if len(board.found) == ROWS * COLUMNS // 2 and len(counters) == 1:
            counters.append(read_counters(player))
        if len(board.found) == 4 and not asked:
            status_single(player, 2)
            asked.append(True)
        last_move = player.speech.mark()
        board.move(lambda face: None, on_miss)
    # The TOP TEN window tells the place and reads the new line.
    player.expect(r"1\. Platz", last_move, "the place in the TOP TEN window")
    today = re.escape(datetime.date.today().strftime("%d.%m.%y"))
    line = (rf"Platz 1: {board.moves} Züge, {TIME_IN_WORDS}, {today}, {NAME}")
    player.expect(line, last_move, "the new line of the TOP TEN list, in words")
    player.press("Escape", (ANY_CARD, "the board again"))
    menu_list(player, line)
    player.press("Escape", (ANY_CARD, "the board again"))
    # Asked twice, the clock tells the time of each asking.
    times = [re.search(r"Zeit: (\S+)", line) for line in counters]
    if None in times or times[0].group(1) == times[1].group(1):
        raise Failure("the clock was not read as it ran: " + " | ".join(counters))
    return board, counters


def two_player_game(player):
    start_game(player, single=False)
    board = Board(player)
    turn = [NAME2]
    pairs = {NAME1: 0, NAME2: 0}
    moves = {NAME1: 0, NAME2: 0}

    def on_pair(face):
        pairs[turn[0]] += 1
        moves[turn[0]] += 1
        if len(board.found) < ROWS * COLUMNS:
            player.expect(rf"{turn[0]} ist am Zug und zieht noch einmal", last_move[0],
                          "the same player moves again")

    def status():
        """S on the board: whose turn it is, and each player's pairs and moves."""
        def counts(name):
            return (rf"{name}: {pairs[name]} Paare?, {moves[name]} (?:Zug|Züge)")
        player.press("s", (rf"{turn[0]} ist am Zug\. {counts(NAME1)}\. {counts(NAME2)}",
                           "the status of both players"))

    def on_miss():
        moves[turn[0]] += 1
        turn[0] = NAME1 if turn[0] == NAME2 else NAME2
        board.turn_back(f"Umgedreht. {turn[0]} ist am Zug")

    last_move = [0]
    while len(board.found) < ROWS * COLUMNS:
        if len(board.found) == 6 and not last_move[1:]:
            status()
            last_move.append(True)
        last_move[0] = player.speech.mark()
        board.move(on_pair, on_miss)
    last_move = last_move[0]
    # One win for more pairs, or for fewer moves with as many; both win on a draw.
    first, second = (pairs[NAME1], -moves[NAME1]), (pairs[NAME2], -moves[NAME2])
    wins = {NAME1: int(first >= second), NAME2: int(second >= first)}
    # First who won this game, with the pairs of each, then the tally.
    if first == second:
        won = rf"Unentschieden mit {pairs[NAME1]} zu {pairs[NAME2]} Paaren"
    else:
        winner, loser = (NAME1, NAME2) if first > second else (NAME2, NAME1)
        won = (rf"{winner} gewinnt (?:mit|bei) {pairs[winner]} zu {pairs[loser]} Paaren")
    player.expect(won, last_move, "the winner of this game")
    for name in (NAME1, NAME2):
        player.expect(rf"Siege von {name}: {wins[name]}", last_move, "the result")
    player.press("Return", (ANY_CARD, "the board again"))
    return board


def main():
    game_folder, work = sys.argv[1], sys.argv[2]
    desktop = Desktop(game_folder, work)
    started = time.monotonic()
    try:
        desktop.start()
        player = Player(desktop)
        start_up(player)
        board, counters = single_game(player)
        say(f"single player: {board.moves} moves, {player.spaces} presses of Space, "
            f"{player.faces_heard} faces heard")
        spaces, faces = player.spaces, player.faces_heard
        board = two_player_game(player)
        say(f"two players: {board.moves} moves, {player.spaces - spaces} presses of Space, "
            f"{player.faces_heard - faces} faces heard")
        leave(player)
        check_log(desktop.speech, counters)
    except Failure as failure:
        say(f"FAILED: {failure}")
        return 1
    finally:
        desktop.stop()
    say(f"passed in {time.monotonic() - started:.0f} s")
    return 0


def orca_errors(log):
    """Orca's complaints about the game's events. Not counted: Orca looking for the active window
    before the game is there, and a window or a focus that was left after its window had closed
    and gone (Qt tells that the focus left it, and that the window is no longer active, once the
    next window is; Orca finds the object gone and lets the event be), or the last letter typed
    into a box of a dialog that had closed before a busy Orca came to it."""
    event = re.compile(r" - (?:EVENT MANAGER|OBJECT EVENT): ([a-z-]+:[\w:-]*)(?: for)? (.*)")
    leaving = re.compile(r"^window:deactivate|^object:state-changed:focused .*\(0, 0,"
                         r"|^object:text-changed:insert ")
    errors = []
    current = ""
    game_seen = False
    gone = False  # the current event's object has been found gone
    for line in log.splitlines():
        found = event.search(line)
        if found:
            current = found.group(1) + " " + found.group(2)
            game_seen = game_seen or "[application | parilo]" in line
            gone = False
        # Orca may complain more than once of an object gone, the later lines without the mark.
        gone = gone or "[DEAD]" in line or "defunct" in line
        if " - ERROR: " not in line or not game_seen:
            continue
        if gone and leaving.search(current):
            continue
        errors.append(line.split(" - ", 1)[1] + " (at " + current[:120] + ")")
    return errors


def check_log(speech, counters):
    """No event Orca could not process; the clock is heard only when asked for."""
    errors = orca_errors(speech.whole())
    if errors:
        raise Failure("Orca could not process: " + " | ".join(errors))
    unasked = [text for text in speech.spoken if "Zeit:" in text and text not in counters]
    if unasked:
        raise Failure("the clock was heard unasked: " + " | ".join(unasked))
    for line in counters:
        if line.count("Züge:") != 1 or line.count("Zeit:") != 1:
            raise Failure("the counters were not read once each: " + line)


if __name__ == "__main__":
    sys.exit(main())
