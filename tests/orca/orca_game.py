#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays whole games of the built program under the Orca screen reader and
checks what Orca speaks at every step.

Usage: orca_game.py PROGRAM [GAMES]

Everything runs on a virtual X display with a session bus of its own and
the accessibility bus; speech-dispatcher speaks through its dummy module
into a null sound device, and Orca writes every sentence it speaks to its
debug file, which is what is checked. The table is read as a blind player
reads it, by Orca's flat review, and the cards and the buttons are
played by their accessible press action, the leftmost card led by Orca's
own flat review click. The deal is the program's own shuffle, so the
player here follows the rules from what it reads, and each check holds
for any deal:

- at the start, once the window shows, Orca speaks the master card, as
  the trump place shows it, and the hint;
- after a card is played, Orca speaks within 2 s the card laid and the
  computer's answer (the card it beats with, which must beat it, or that
  it takes the cards), or after OK, Take or a beaten card the card it
  leads or adds, and the hint line as the window shows it;
- after Scroll, the cards the hand now shows; a defence card that does
  not beat is told so, and the table stays as it was;
- Orca's own flat review click (KP_Divide) on a card plays exactly one
  card while the X server, Orca and the game share one CPU kept busy by
  another process, the pointer elsewhere before, as Orca then takes its
  click for a failed one and presses the place as well;
- F1 opens How to play, which Orca reads whole as it opens, and flat
  review a paragraph at a time (in the games at ratio 1);
- the table read by flat review names the cards shown;
- the result is spoken, and the program ends when its box is closed.

Orca 43 will not start while another Orca of the same user runs on the
machine: one run at a time.

Every second game runs at a device pixel ratio of 2 (QT_SCALE_FACTOR=2),
where the places must be found and clicked where they are drawn.
"""

import os
import pty
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import tty

ANSWER_SECONDS = 2.0
LOADED_SECONDS = 15.0
RANKS = ["6", "7", "8", "9", "10", "Jack", "Queen", "King", "Ace"]
SUITS = ["hearts", "diamonds", "clubs", "spades"]
RESULTS = ["You have won", "Computer has won", "No winner this time"]

# Keycodes of the X server's default map.
KEYS = {"Insert": 118, "Return": 36, "KP_Home": 79, "KP_Up": 80, "KP_Page_Up": 81,
        "KP_Subtract": 82, "KP_Left": 83, "KP_Right": 85, "KP_Divide": 106, "F1": 67}
# The one CPU that the X server, Orca and the game share during each of
# Orca's own clicks, kept busy by a process of its own meanwhile.
SHARED_CPU = max(os.sched_getaffinity(0))

SPEECH = re.compile(r"(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'(?: voice=\S+)?(?:\[?\{[^{}]*\}\]?)?\s*$")
# Orca's press action after a click of its own that it took for a failed one.
PRESS_AFTER_CLICK = re.compile(r"EVENT SYNTHESIZER: press on ")


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


def card_of(name):
    """(rank index, suit) of a card name such as "Queen of clubs"; None for
    anything that is no card."""
    rank, _, suit = name.partition(" of ")
    if rank in RANKS and suit in SUITS:
        return RANKS.index(rank), suit
    return None


def beats(card, attack, trumps):
    (rank, suit), (attack_rank, attack_suit) = card_of(card), card_of(attack)
    if suit == attack_suit:
        return rank > attack_rank
    return suit == trumps


class Speech:
    """What Orca has spoken, read from its debug output as it comes.

    Orca writes its debug file through a buffer unless the file is a
    terminal, and then a line at a time: it is given one, and a copy of all
    it writes is kept in copy_path."""

    def __init__(self, copy_path):
        self.master, self.terminal = pty.openpty()
        tty.setraw(self.terminal)
        self.copy_path = copy_path
        self.spoken = []  # (seconds of the day, text)
        self.presses = 0  # Orca's presses after a click of its own
        self.lock = threading.Lock()
        self.reader = threading.Thread(target=self.follow, daemon=True)
        self.reader.start()

    def follow(self):
        pending = b""
        with open(self.copy_path, "wb") as copy:
            while True:
                try:
                    data = os.read(self.master, 65536)
                except OSError:
                    break
                if not data:
                    break
                copy.write(data)
                lines = (pending + data).split(b"\n")
                pending = lines.pop()
                for line in lines:
                    text = line.decode("utf-8", "replace").rstrip("\r")
                    if PRESS_AFTER_CLICK.search(text):
                        with self.lock:
                            self.presses += 1
                    m = SPEECH.match(text)
                    if m:
                        hours, minutes, seconds, text = m.groups()
                        with self.lock:
                            self.spoken.append((int(hours) * 3600 + int(minutes) * 60 + float(seconds), text))

    def mark(self):
        with self.lock:
            return len(self.spoken)

    def since(self, mark):
        with self.lock:
            return self.spoken[mark:]

    def wait(self, mark, found, seconds):
        """The first text spoken since mark for which found holds, waiting
        up to seconds for it; None if none came."""
        deadline = time.monotonic() + seconds
        while True:
            for said in self.since(mark):
                if found(said[1]):
                    return said
            if time.monotonic() > deadline:
                return None
            time.sleep(0.05)

    def settle(self, mark, quiet=0.6, seconds=5.0):
        """Every text spoken since mark once Orca has been quiet for a while."""
        deadline = time.monotonic() + seconds
        count, last = -1, time.monotonic()
        while time.monotonic() < deadline:
            now = len(self.since(mark))
            if now != count:
                count, last = now, time.monotonic()
            elif count > 0 and time.monotonic() - last > quiet:
                break
            time.sleep(0.05)
        return [text for _, text in self.since(mark)]


def seconds_of_day():
    t = time.time()
    local = time.localtime(t)
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + (t % 1)


def labels_under(pyatspi, node):
    """The labels under node, in the order of the tree."""
    found = [node] if node.getRole() == pyatspi.ROLE_LABEL else []
    for child in node:
        if child is not None:
            found += labels_under(pyatspi, child)
    return found


class Table:
    """The game's window as AT-SPI shows it."""

    def __init__(self, app):
        import pyatspi
        self.pyatspi = pyatspi
        self.app = app
        self.places = {}
        self.counters = {}
        self.buttons = {}
        self.hint = None
        self.labels = []
        self.walk(app)
        check(self.hint is not None, "the hint line shows \"Your move...\" at the start")

    def walk(self, node):
        role = node.getRole()
        if role == self.pyatspi.ROLE_IMAGE and node.description:
            self.places[node.description] = node
            if node.description.startswith("trump card"):
                self.trump = node
        elif role == self.pyatspi.ROLE_PUSH_BUTTON:
            self.buttons[node.name] = node
        elif role == self.pyatspi.ROLE_LABEL:
            self.labels.append(node)
            if node.description:
                self.counters[node.description] = node
            if node.name == "Your move...":
                self.hint = node
        for child in node:
            if child is not None:
                self.walk(child)

    def name(self, description):
        return self.places[description].name

    def cards_held(self):
        return int(self.counters["cards in your hand"].name)

    def hand(self):
        return [self.name("your hand, place %d" % k) for k in range(1, 7)]

    def row(self, which):
        return [self.name("table, %s %d" % (which, k)) for k in range(1, 7)]

    def trumps(self):
        m = re.match(r"trump card, (\w+) are trumps$", self.trump.description)
        check(m, "the trump place tells the trump suit")
        return m.group(1)

    def enabled(self, button):
        return self.buttons[button].getState().contains(self.pyatspi.STATE_ENABLED)

    def press(self, button):
        self.do_press(self.buttons[button])

    def do_press(self, node):
        action = node.queryAction()
        for i in range(action.nActions):
            if action.getName(i) == "Press":
                try:
                    action.doAction(i)
                except Exception:
                    # A press that opens a message box may answer only once
                    # the box is closed; the box is checked by what is spoken.
                    pass
                return
        raise Failure("%s offers no press action" % node.name)


class Player:
    def __init__(self, program, games, work):
        import pyatspi
        from gi.repository import Atspi
        self.pyatspi = pyatspi
        # Calls into the game answer at once, or never while a box is open.
        Atspi.set_timeout(1500, 15000)
        self.program = program
        self.games = games
        self.work = work
        self.speech = Speech(os.path.join(work, "orca-debug.txt"))
        self.orca = None
        self.game = None
        self.steps = 0
        self.answers = []
        self.reviewing = False
        self.scrolls = 0  # pages turned since the last move
        self.clicks = 0  # Orca's own clicks, each one trial
        self.click_faults = []  # those that played more than one card
        self.failed_clicks = 0  # those Orca took for failed, and pressed as well
        self.refused = False  # a card that does not beat, tried this game

    # --- the session -----------------------------------------------------

    def start_orca(self):
        # The accessibility bus and its registry start on the first call;
        # Orca gives up at once if they are not up yet.
        for _ in range(100):
            try:
                if self.pyatspi.Registry.getDesktop(0) is not None:
                    break
            except Exception:
                pass
            time.sleep(0.1)
        mark = self.speech.mark()
        self.orca = subprocess.Popen(["orca", "--debug-file=/dev/stdout"], stdin=subprocess.DEVNULL,
                                     stdout=self.speech.terminal, stderr=self.speech.terminal)
        # Orca 43 will not start while another of the same user runs
        # anywhere on the machine, and says so only in its output.
        deadline = time.monotonic() + 30
        while not self.speech.since(mark) and self.orca.poll() is None and time.monotonic() < deadline:
            time.sleep(0.1)
        if not self.speech.since(mark) and self.orca.poll() is not None:
            time.sleep(0.5)  # the rest of what it wrote
            with open(self.speech.copy_path, errors="replace") as f:
                raise Failure("Orca ended at once: %s" % f.read().strip()[-300:])
        check(self.speech.since(mark), "Orca speaks once started")
        # Orca presents no window that comes up within its first moments.
        time.sleep(2)

    def start_game(self, ratio):
        mark = self.speech.mark()
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR=str(ratio))
        self.game = subprocess.Popen([self.program], env=env)
        said = self.speech.wait(mark, lambda text: text.startswith("Tarvo game dialog"), 20)
        check(said, "Orca reads the table's title when the game starts")
        self.first_start = self.speech.wait(mark, lambda text: text.startswith("notification The master card is"),
                                            ANSWER_SECONDS + 3.0)
        check(self.first_start, "the first start is told once the window shows")
        check(self.first_start[0] - said[0] <= ANSWER_SECONDS,
              "the first start is told %.2f s after the title" % (self.first_start[0] - said[0]))
        app = None
        for _ in range(100):
            desktop = self.pyatspi.Registry.getDesktop(0)
            for candidate in desktop:
                if candidate is not None and candidate.name == "tarvo":
                    app = candidate
            if app is not None:
                break
            time.sleep(0.1)
        check(app is not None, "the game is on the accessibility bus")
        return Table(app)

    def key(self, name, orca_key=False):
        generate = self.pyatspi.Registry.generateKeyboardEvent
        if orca_key:
            generate(KEYS["Insert"], None, self.pyatspi.KEY_PRESS)
        generate(KEYS[name], None, self.pyatspi.KEY_PRESSRELEASE)
        if orca_key:
            generate(KEYS["Insert"], None, self.pyatspi.KEY_RELEASE)

    def review(self, name, orca_key=False):
        """What Orca speaks for one flat review command."""
        self.reviewing = True
        mark = self.speech.mark()
        self.key(name, orca_key)
        return self.speech.settle(mark, quiet=0.3, seconds=3.0)

    # --- reading and playing by flat review --------------------------------

    def fresh_review(self):
        """Flat review keeps what it found on entering until it is left: a
        player leaves it to read the table as it is now."""
        if self.reviewing:
            self.review("KP_Subtract")
            self.reviewing = False

    def read_table(self, table):
        """Every line of the window, top to bottom, as flat review speaks it."""
        self.fresh_review()
        lines = [" ".join(self.review("KP_Home", orca_key=True))]
        for _ in range(30):
            said = " ".join(self.review("KP_Page_Up"))
            if not said:
                break
            lines.append(said)
        return lines

    def check_table_read(self, table):
        lines = self.read_table(table)
        text = "\n".join(lines)
        for name in table.hand():
            if name != "empty place":
                check(name in text, "flat review reads the card %r of the hand:\n%s" % (name, text))
        for name in table.row("attack") + table.row("defence"):
            if card_of(name):
                check(name in text, "flat review reads the card %r on the table:\n%s" % (name, text))
        return lines

    def press_card(self, table, name):
        """Plays the card named name by its place's press action; the time
        of the press."""
        for k in range(1, 7):
            place = table.places["your hand, place %d" % k]
            if place.name == name:
                pressed = seconds_of_day()
                table.do_press(place)
                return pressed
        raise Failure("%r is not in the hand" % name)

    # --- the checks ------------------------------------------------------------

    def answer(self, mark, started, pattern, what, seconds=ANSWER_SECONDS):
        """The notice spoken since mark that matches pattern, within the
        time allowed."""
        regex = re.compile(pattern)
        said = self.speech.wait(mark, lambda text: text.startswith("notification ") and regex.search(text),
                                seconds + 1.0)
        if said is None:
            raise Failure("%s: Orca spoke no notice matching %r; it spoke %r" %
                          (what, pattern, [text for _, text in self.speech.since(mark)]))
        delay = said[0] - started
        check(delay <= seconds, "%s: spoken %.2f s after the move" % (what, delay))
        self.answers.append(delay)
        print("  %s, %.2f s: %s" % (what, delay, said[1]))
        return said[1], regex.search(said[1])

    def hint_told(self, table, notice):
        hint = table.hint.name
        check(notice.rstrip(".").endswith(hint.rstrip(".")),
              "the notice %r ends with the hint line %r" % (notice, hint))

    def check_how_to_play(self, table):
        """F1: Orca reads How to play as it opens, and flat review reads it
        a paragraph at a time; Return closes it, and the table has the keys
        again."""
        mark = self.speech.mark()
        self.key("F1")
        said = self.speech.wait(mark, lambda text: text.startswith("How to play dialog"), 10)
        check(said, "F1: Orca reads How to play; it spoke %r" % [text for _, text in self.speech.since(mark)])
        window = [w for w in table.app if w is not None and w.name == "How to play"]
        check(window, "How to play is on the accessibility bus")
        paragraphs = [label.name for label in labels_under(self.pyatspi, window[0])]
        check(len(paragraphs) > 1 and said[1] == "How to play dialog " + " ".join(paragraphs),
              "F1: Orca reads every paragraph of How to play in order: %r" % said[1])
        self.fresh_review()
        read = [" ".join(self.review("KP_Home", orca_key=True))]
        for _ in paragraphs[1:]:
            read.append(" ".join(self.review("KP_Page_Up")))
        check(read == paragraphs, "flat review reads How to play a paragraph at a time:\n%s" % "\n".join(read))
        self.fresh_review()
        mark = self.speech.mark()
        self.key("Return")
        check(self.speech.wait(mark, lambda text: text.startswith("Tarvo game dialog"), 10),
              "Return closes How to play and the table has the keys again")
        print("How to play read in %d paragraphs" % len(paragraphs))

    def play_game(self, ratio):
        table = self.start_game(ratio)
        trumps = table.trumps()
        self.refused = False
        told = self.first_start[1]
        check(told == "notification The master card is %s. Your move..." % table.trump.name,
              "the first start tells the master card the trump place shows: %r" % told)
        lines = self.check_table_read(table)
        print("flat review at the start:", *lines, sep="\n  ")
        if ratio == 1:
            self.check_how_to_play(table)
        for _ in range(400):
            if self.game.poll() is not None:
                raise Failure("the program ended without a result spoken")
            result = self.step(table, trumps)
            if result:
                return result
        raise Failure("the game did not end")

    def step(self, table, trumps):
        """One move of the player and its checks; the result once the game ends."""
        self.steps += 1
        if self.steps % 10 == 0:
            self.check_table_read(table)
        attack, defence = table.row("attack"), table.row("defence")
        laid = [name for name in attack if card_of(name)]
        beaten = [name for name in defence if card_of(name)]
        hand = [name for name in table.hand() if card_of(name)]
        mark = self.speech.mark()
        started = seconds_of_day()

        if table.enabled("Take"):
            # The computer leads: beat its last card or take.
            unbeaten = laid[-1]
            choices = [card for card in hand if beats(card, unbeaten, trumps)]
            if not choices and table.enabled("Scroll") and self.scrolls < 6:
                self.scrolls += 1
                self.scroll(table, mark)
                return None
            wrong = [card for card in hand if not beats(card, unbeaten, trumps)]
            if wrong and not self.refused:
                self.refused = True
                return self.refuse(table, mark, wrong[0], unbeaten)
            self.scrolls = 0
            if not choices:
                table.press("Take")
                return self.after_lead_or_end(table, mark, started, "after Take")
            mine = min(choices, key=lambda card: card_of(card)[0])
            started = self.press_card(table, mine)
            return self.after_defence(table, mark, started, mine)

        if table.enabled("OK"):
            # Every card beaten: add one of a rank on the table, or end the round.
            ranks = {card_of(name)[0] for name in laid + beaten}
            extra = [card for card in hand if card_of(card)[0] in ranks]
            if extra and len(laid) < 6 and self.steps % 2:
                started = self.press_card(table, extra[0])
                return self.after_attack(table, mark, started, extra[0], trumps)
            table.press("OK")
            return self.after_lead_or_end(table, mark, started, "after OK")

        check(not laid, "with OK and Take disabled the table is empty")
        if not hand and table.enabled("Scroll"):
            self.scroll(table, mark)
            return None
        check(hand, "the player holds a card to lead")
        if card_of(table.hand()[0]):
            # Led by Orca's own click on the leftmost card, under load.
            return self.click_lead(table, mark, trumps)
        mine = min(hand, key=lambda card: card_of(card)[0])
        started = self.press_card(table, mine)
        return self.after_attack(table, mark, started, mine, trumps)

    def scroll(self, table, mark):
        started = seconds_of_day()
        table.press("Scroll")
        _, m = self.answer(mark, started, r"^notification Cards (\d+) to (\d+) of (\d+): (.+)\.$", "after Scroll")
        time.sleep(0.2)
        shown = [name for name in table.hand() if card_of(name)]
        check(m.group(4).split(", ") == shown, "after Scroll: told %r, the hand shows %r" % (m.group(4), shown))
        check(int(m.group(3)) == table.cards_held(), "after Scroll: told a hand of %s" % m.group(3))

    def refuse(self, table, mark, card, unbeaten):
        """A card that does not beat: told so, and nothing else changes."""
        before = (table.row("attack"), table.row("defence"), table.hand())
        started = self.press_card(table, card)
        self.answer(mark, started, r"^notification The %s does not beat the %s\.$" % (re.escape(card), re.escape(unbeaten)),
                    "after %s, which does not beat" % card)
        time.sleep(0.3)
        check((table.row("attack"), table.row("defence"), table.hand()) == before,
              "a card that does not beat changes nothing on the table")
        return None

    def click_lead(self, table, mark, trumps):
        """Orca's flat review click on the leftmost card of the hand while
        the CPU the X server, Orca and the game share is kept busy: one
        card is played, and no box opens."""
        mine = table.hand()[0]
        self.fresh_review()
        self.review("KP_Home", orca_key=True)
        for _ in range(30):
            if mine in " ".join(self.review("KP_Up")):
                break
            self.review("KP_Page_Up")
        else:
            raise Failure("flat review finds no line with %r" % mine)
        # Orca takes its click for a good one if the pointer was there
        # already: it is elsewhere for every trial.
        self.pyatspi.Registry.generateMouseEvent(0, 0, "abs")
        time.sleep(0.3)
        mark = self.speech.mark()
        presses = self.speech.presses
        sharing = [int(os.environ["TARVO_XVFB_PID"]), self.orca.pid, self.game.pid]
        alone = {pid: os.sched_getaffinity(pid) for pid in sharing}
        for pid in sharing:
            os.sched_setaffinity(pid, {SHARED_CPU})
        busy = subprocess.Popen([sys.executable, "-c", "while True: pass"],
                                preexec_fn=lambda: os.sched_setaffinity(0, {SHARED_CPU}))
        result, failure = None, None
        try:
            started = seconds_of_day()
            self.key("KP_Divide")
            # The answer is checked for what it says, not for its time: the
            # shared CPU is busy on purpose.
            try:
                result = self.after_attack(table, mark, started, mine, trumps, LOADED_SECONDS)
            except Failure as what:
                failure = what  # a second card played, found below, tells more
            # Orca's second click or its press, if they come, come well
            # within this.
            time.sleep(2.0)
        finally:
            busy.kill()
            busy.wait()
            for pid, cpus in alone.items():
                try:
                    os.sched_setaffinity(pid, cpus)
                except OSError:
                    pass  # the game has ended
        self.clicks += 1
        self.failed_clicks += self.speech.presses > presses
        spoken = [text for _, text in self.speech.since(mark)]
        # Cards drawn after the computer took would hide a card played
        # in the count of the hand: the cards told as laid are counted.
        played = sum(bool(re.match(r"notification You (?:lead|add) ", text)) for text in spoken)
        # On the busy CPU the result may be spoken after the check above
        # looked for it; its notice then has no hint line, or none is told.
        result = result or self.result(mark)
        boxes = [text for text in spoken if "Wrong move" in text or "There's no card here!" in text]
        if played > 1 or boxes or (played == 0 and not result):
            # Counted, and the game goes on once the box is closed.
            self.click_faults.append("Orca's click on %s played %d cards: %r" % (mine, played, spoken))
            if boxes:
                self.key("Return")
                self.speech.settle(self.speech.mark(), seconds=3.0)
            return result
        if failure and not result:
            raise failure
        return result

    def result(self, mark):
        said = self.speech.wait(mark, lambda text: any(r in text for r in RESULTS) and
                                not text.startswith("notification "), 0.1)
        if said is None:
            return None
        for r in RESULTS:
            if r in said[1]:
                return r

    def notice_or_result(self, mark, seconds=ANSWER_SECONDS):
        """The result if the game ends before the computer answers: a box
        ends the action, and what it would have said is no news."""
        said = self.speech.wait(mark, lambda text: text.startswith("notification ") or
                                any(r in text for r in RESULTS), seconds + 1.0)
        if said and not said[1].startswith("notification "):
            return self.result(mark)
        return None

    def after_attack(self, table, mark, started, mine, trumps, seconds=ANSWER_SECONDS):
        what = "after the player's %s" % mine
        result = self.notice_or_result(mark, seconds)
        if result:
            return result
        card = re.escape(mine)
        notice, m = self.answer(mark, started, r"^notification You (?:lead|add) %s\. (The computer beats %s with (.+?)\.|"
                                r"The computer takes the cards\.)" % (card, card), what, seconds)
        if m.group(2):
            check(card_of(m.group(2)) and beats(m.group(2), mine, trumps),
                  "%s: %r is told as beating it" % (what, m.group(2)))
        time.sleep(0.2)
        return self.result(mark) or self.hint_checked(table, notice)

    def after_defence(self, table, mark, started, mine):
        what = "after the player beat with %s" % mine
        result = self.notice_or_result(mark)
        if result:
            return result
        notice, m = self.answer(mark, started, r"^notification You beat .+? with %s\. (The computer adds (.+?)\.|"
                                r"(?:You draw .+?\. )?(?:Fine, your move now|No more cards on hands))" % re.escape(mine),
                                what)
        if m.group(2):
            check(m.group(2) in table.row("attack"), "%s: the added %r lies on the table" % (what, m.group(2)))
        time.sleep(0.2)
        return self.result(mark) or self.hint_checked(table, notice)

    def after_lead_or_end(self, table, mark, started, what):
        # The refill may end the game before the computer leads.
        result = self.notice_or_result(mark)
        if result:
            return result
        notice, m = self.answer(mark, started, r"^notification (?:You draw .+?\. )?The computer leads (.+?)\.", what)
        check(table.row("attack")[0] == m.group(1),
              "%s: the lead %r is what attack 1 shows, %r" % (what, m.group(1), table.row("attack")[0]))
        time.sleep(0.2)
        return self.result(mark) or self.hint_checked(table, notice)

    def hint_checked(self, table, notice):
        self.hint_told(table, notice)
        return None

    def finish(self, result):
        mark = self.speech.mark()
        self.key("Return")
        for _ in range(100):
            if self.game.poll() is not None:
                break
            time.sleep(0.1)
        check(self.game.poll() == 0, "the program ends when the result box is closed")

    def run(self):
        self.start_orca()
        results = []
        for n in range(self.games):
            ratio = 2 if n % 2 else 1
            result = self.play_game(ratio)
            print("game %d at ratio %d: %s, %d steps" % (n + 1, ratio, result, self.steps))
            results.append(result)
            self.finish(result)
            self.steps = 0
        print("%d of Orca's own clicks under load, %d of them taken by Orca for failed and pressed as well" %
              (self.clicks, self.failed_clicks))
        check(not self.click_faults, "%d of %d of Orca's own clicks played more than one card:\n  %s" %
              (len(self.click_faults), self.clicks, "\n  ".join(self.click_faults)))
        answers = sorted(self.answers)
        print("%d answers spoken, %.2f s at most, median %.2f s" %
              (len(answers), answers[-1], answers[len(answers) // 2]))

    def stop(self):
        for process in (self.game, self.orca):
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
        # Orca's speech server leaves the session of its own accord.
        pid_file = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher/pid/speech-dispatcher.pid")
        try:
            with open(pid_file) as f:
                os.kill(int(f.read().strip()), signal.SIGTERM)
        except (OSError, ValueError):
            pass


def inner(program, games, work):
    player = Player(program, games, work)
    try:
        player.run()
    except Failure as failure:
        print("FAILED:", failure)
        print("Orca spoke, last:", *[text for _, text in player.speech.spoken[-25:]], sep="\n  ")
        return 1
    finally:
        player.stop()
    print("1 passed, 0 failed")
    return 0


def start_xvfb():
    """A virtual display that answers, and its name; tries again when
    another server took the number it chose."""
    for _ in range(5):
        read, write = os.pipe()
        # Room for the window at ratio 2.
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1920x1200x24",
                                 "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        number = os.read(read, 100).decode().strip()
        os.close(read)
        time.sleep(0.5)
        if number and xvfb.poll() is None:
            with socket.socket(socket.AF_UNIX) as probe:
                try:
                    probe.connect("/tmp/.X11-unix/X" + number)
                    return xvfb, number
                except OSError:
                    pass
        xvfb.terminate()
        xvfb.wait()
    return None, None


def outer(program, games):
    work = tempfile.mkdtemp(prefix="tarvo-orca-")
    for sub in ("home", "run", "config/speech-dispatcher", "data", "cache"):
        os.makedirs(os.path.join(work, sub), mode=0o700, exist_ok=True)
    with open(os.path.join(work, "config/speech-dispatcher/speechd.conf"), "w") as f:
        f.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
                'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n')
    env = dict(os.environ, HOME=os.path.join(work, "home"), XDG_RUNTIME_DIR=os.path.join(work, "run"),
               XDG_CONFIG_HOME=os.path.join(work, "config"), XDG_DATA_HOME=os.path.join(work, "data"),
               XDG_CACHE_HOME=os.path.join(work, "cache"))
    for name in ("DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS"):
        env.pop(name, None)
    xvfb, display = start_xvfb()
    if not xvfb:
        print("FAILED: no virtual display could be started")
        return 1
    try:
        env["DISPLAY"] = ":" + display
        env["TARVO_XVFB_PID"] = str(xvfb.pid)
        # The accessibility bus is started by the session bus, and must see
        # the display to make keys and clicks.
        session = subprocess.Popen(["dbus-run-session", "--", sys.executable, "-u", os.path.abspath(__file__),
                                    "--inner", program, str(games), work], env=env, start_new_session=True)
        try:
            code = session.wait()
        finally:
            # The session's bus and the accessibility bus go with it.
            try:
                os.killpg(session.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
    finally:
        xvfb.terminate()
        xvfb.wait()
    if code == 0:
        shutil.rmtree(work, ignore_errors=True)
    else:
        print("kept for reading:", work)
    return code


def main(argv):
    # Stopped from outside, each stage still ends what it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    if len(argv) >= 2 and argv[1] == "--inner":
        return inner(argv[2], int(argv[3]), argv[4])
    if len(argv) not in (2, 3):
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    return outer(os.path.abspath(argv[1]), int(argv[2]) if len(argv) == 3 else 1)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
