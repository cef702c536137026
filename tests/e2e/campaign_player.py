#!/usr/bin/env python3
"""The campaign's player in the real window: reads the game's Debug lines in
game.log as they come and answers with xdotool, as a person would, with the
testers' win chords (debug.is_cheats on). Prints one line per level won, and
leaves as its plan says: through the map, the main menu's exit and yes, or
at the final comic.

usage: campaign_player.py <game.log> <storage folder> <window x> <window y>
           (--quit-after-wins N | --quit-at-chapter C | --final-comic) [--resume-at C:L]
Exit status 0 when the plan was met; 1 with a message where the road stopped.
"""
import argparse
import glob
import os
import re
import subprocess
import sys
import time

# Places in the 1024 x 768 picture.
PROMPT = (512, 400)
MENU_PLAY, MENU_EXIT, EXIT_YES = (190, 290), (964, 712), (572, 500)
MAP_PLAY = (930, 668)
LEVEL_START = (12, 756)  # a corner off the board: the window goes on at any click
RESULTS_ON = (512, 559)
CONTINUE = (512, 400)
NOTE_YES = (432, 352)  # the greeting's yes
PLAY_STYLE_TIMED = (406, 469)
OLIVE = (470, 200)
PICTURE_TIP, PICTURE_HELP = (600, 60), (901, 74)
STALL_SECONDS = 300  # nothing that moves the road for this long: the game stands still


def slot_place(n):  # buy slot 1..4
    return (60, 190 + 98 * (n - 1))


class Player:
    def __init__(self, args):
        self.args = args
        self.log = open(args.log, "r", errors="replace")
        self.screens = set()
        self.transitions = 0  # started and not yet finished
        self.facts = set()
        self.reel = None
        self.reel_action = ""
        self.dialog = None
        self.shop_at = None
        self.reminder = 0  # the slot the map's reminder marks; 0 the play button
        self.slot_tried = 0
        self.wins = 0
        self.level_begun = False
        self.last_move = time.time()
        self.next_act = 0.0
        self.chord_at = 0.0
        self.leaving = False
        self.recent = []

    # ---- the window ----
    def xdo(self, *words):
        subprocess.run(["xdotool"] + [str(w) for w in words], check=False)

    def click(self, place, pause=1.5):
        x, y = place
        self.xdo("mousemove", x + self.args.x, y + self.args.y)
        self.xdo("sleep", "0.25", "mousedown", "1", "sleep", "0.15", "mouseup", "1")
        self.next_act = time.time() + pause

    def key(self, name, pause=1.5):
        self.xdo("keydown", name, "sleep", "0.15", "keyup", name)
        self.next_act = time.time() + pause

    def chord(self, key):  # Shift + key held, Right pressed and let go
        self.xdo("keydown", "shift", "keydown", key, "sleep", "0.2", "key", "Right", "sleep", "0.2",
                 "keyup", key, "keyup", "shift")
        self.chord_at = time.time()
        self.next_act = time.time() + 2

    def type_text(self, text):
        for c in text:
            self.key(c, pause=0)
            time.sleep(0.3)
        self.key("Return")

    # ---- what the game keeps ----
    def profile(self):
        files = sorted(glob.glob(os.path.join(self.args.storage, "profile_[0-9].lua")), key=os.path.getmtime)
        if not files:
            return {}
        text = open(files[-1], errors="replace").read()
        values = {}
        for key in ("chapter", "level_common", "level_num", "gold", "play_lap"):
            m = re.search(r"^%s = (-?\d+);" % key, text, re.M)
            values[key] = int(m.group(1)) if m else None
        m = re.search(r'^level_type = "([a-z_]*)";', text, re.M)
        values["level_type"] = m.group(1) if m else ""
        return values

    def fail(self, why):
        print("FAIL: %s" % why)
        p = self.profile()
        print("  at chapter %s, %s %s (level_common %s), gold %s; screens open: %s" % (
            (p.get("chapter") or 0) + 1, p.get("level_type"), p.get("level_num"), p.get("level_common"),
            p.get("gold"), " ".join(str(s) for s in sorted(self.screens))))
        print("  last lines of the log:")
        for line in self.recent:
            print("    " + line)
        sys.exit(1)

    # ---- reading ----
    def read(self):
        for raw in self.log.readlines():
            line = raw.rstrip("\n")
            if "| Debug " not in line and "| Error " not in line and "| Critical " not in line:
                continue
            self.recent = (self.recent + [line])[-25:]
            self.note(line)

    def note(self, line):
        m = re.search(r"\| (Screen(On|Off)) (\d+)\. \|", line)
        if m:
            (self.screens.add if m.group(2) == "On" else self.screens.discard)(int(m.group(3)))
        if re.search(r"\| (Screen|transition |level |reel \[|dialog |map |comic \[|results count|ispy |picture )",
                     line):
            self.last_move = time.time()
        if "| Critical " in line:
            self.fail("the game reported a critical error")
        if re.search(r"\| transition \d+ started\. \|", line):
            self.transitions += 1
        if re.search(r"\| transition \d+ finished\. \|", line):
            self.transitions = max(0, self.transitions - 1)
        m = re.search(r"\| dialog (\d+) open\. \|", line)
        if m:
            self.dialog = int(m.group(1))
        m = re.search(r"\| reel \[([a-z_0-9]+)\] action (\d+) ([a-z_0-9]+)\. \|", line)
        if m:
            self.reel, self.reel_action = m.group(1), m.group(2) + " " + m.group(3)
        m = re.search(r"\| map shop open: \S+ at (-?\d+),(-?\d+)\. \|", line)
        if m:
            self.shop_at = (int(m.group(1)), int(m.group(2)))
        m = re.search(r"\| map reminder on (slot (\d)|play)\. \|", line)
        if m:
            self.reminder = int(m.group(2)) if m.group(2) else 0
        for fact, pattern in (("prompt", "start-up prompt up"), ("comic button", "close button shown"),
                              ("results over", "results count over"), ("trophy show over", "trophy show over"),
                              ("picture tip closed", "picture tip closed"), ("help ready", "picture help ready"),
                              ("continue", "(picture|ispy) continue shown"), ("final comic", r"comic \[final\]")):
            if re.search(r"\| " + pattern, line):
                self.facts.add(fact)
        if "| ScreenOff 13. |" in line:
            self.facts.discard("prompt")
        if "| ScreenOn 32. |" in line:
            self.facts -= {"picture tip closed", "help ready"}
        if "| map building restored: " in line or "| ScreenOn 1. |" in line:
            self.slot_tried = 0
        if "| level begun: " in line:
            self.level_begun = True
            self.chord_at = 0
        m = re.search(r"\| level ended: (\S+) (\w+)\. \|", line)
        if m:
            self.level_begun = False
            if m.group(2) != "won":
                self.fail("a level ended without a win: " + m.group(1))
            self.wins += 1
            p = self.profile()  # as kept at the last win or start: the chapter of the level just won
            if self.wins == 1 and self.args.resume_at:
                chapter, common = (int(v) for v in self.args.resume_at.split(":"))
                if (p["chapter"], p["level_common"]) != (chapter, common):
                    self.fail("this start did not go on where the last one left: chapter %d, level_common %d"
                              % (chapter + 1, common))
            print("won %d: chapter %d: %s" % (self.wins, p["chapter"] + 1, m.group(1)), flush=True)

    def took(self, fact):
        if fact in self.facts:
            self.facts.discard(fact)
            return True
        return False

    def opened(self, dialog):
        if self.dialog == dialog:
            self.dialog = None
            return True
        return False

    # ---- acting ----
    def wants_to_leave(self):
        p = self.profile()
        if self.args.quit_after_wins is not None and self.wins >= self.args.quit_after_wins:
            return True
        return self.args.quit_at_chapter is not None and (p.get("chapter") or 0) >= self.args.quit_at_chapter

    def act(self):
        s = self.screens
        if self.transitions or time.time() < self.next_act:
            return
        if 13 in s:
            if self.took("prompt"):
                self.click(PROMPT)
        elif 23 in s:
            if self.took("comic button"):
                self.key("Escape")
        elif 16 in s:
            if self.opened(16):
                self.type_text("Hero")
        elif 20 in s:
            if self.opened(20):
                self.click(PLAY_STYLE_TIMED)
        elif 10 in s:
            if self.opened(10):
                self.click(EXIT_YES)
                self.facts.add("left")
        elif 25 in s and 37 not in s:
            if self.took("trophy show over"):
                self.key("Escape")
        elif any(w in s for w in (37, 8, 44, 6, 49, 43)):
            if self.dialog in (37, 8, 44, 6, 49, 43) or time.time() - self.last_move > 5:
                self.dialog = None
                # The olive tree's hero speaks page by page, each turned by a
                # click; once he has gone, Escape leaves.
                if 49 in s:
                    self.click(CONTINUE)
                self.key("Escape")
        elif 7 in s:
            if self.took("results over"):
                self.click(RESULTS_ON)
        elif 32 in s:
            self.on_picture()
        elif 30 in s:
            self.on_reel()
        elif 35 in s:
            self.click(LEVEL_START)
        elif 1 in s:
            self.in_level()
        elif 3 in s:
            self.on_map()
        elif 2 in s:
            self.click(MENU_EXIT if self.leaving else MENU_PLAY, pause=4)

    def on_picture(self):
        if self.took("continue"):
            self.click(CONTINUE)
        elif "picture tip closed" not in self.facts:
            self.click(PICTURE_TIP, pause=3)
        elif self.took("help ready"):
            self.click(PICTURE_HELP)

    def on_reel(self):
        # The greeting of a new player and a new chapter's olive tree; the
        # note that says why Play waits goes by itself.
        if self.reel == "reel_welcome":
            step = self.reel_action
            if step.endswith("win_yes_no"):
                self.click(NOTE_YES, pause=3)
            elif step.startswith("13 "):
                self.click((360, 320), pause=3)  # the slots' note waits for a click
            elif step.startswith("15 "):
                self.click(slot_place(1), pause=3)
            elif step.startswith("17 ") and self.shop_at:
                self.click(self.shop_at, pause=3)
                self.shop_at = None
        elif self.reel == "olive_ready" and self.reel_action.startswith("1 "):
            self.click(OLIVE, pause=3)

    def in_level(self):
        if self.took("continue"):  # the hidden-object game's medal or final words
            self.click(CONTINUE)
        elif self.level_begun and time.time() - self.chord_at > 10:
            self.chord("a")

    # Buys what the map's reminder points at, the first way; otherwise plays.
    # A slot that opened no shop (the buy group hidden) is not tried again.
    def on_map(self):
        if self.shop_at:
            self.click(self.shop_at, pause=3)
            self.shop_at = None
        elif self.wants_to_leave():
            self.leaving = True
            self.key("Escape", pause=4)  # the map's way to the main menu
        elif self.reminder > 0 and self.reminder != self.slot_tried:
            self.slot_tried = self.reminder
            self.click(slot_place(self.reminder), pause=3)
        else:
            self.click(MAP_PLAY, pause=5)

    def run(self):
        while True:
            self.read()
            if self.args.final_comic and "final comic" in self.facts:
                return
            if "left" in self.facts:
                return
            if time.time() - self.last_move > STALL_SECONDS:
                self.fail("the campaign stands still")
            self.act()
            time.sleep(0.1)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("log")
    parser.add_argument("storage")
    parser.add_argument("x", type=int)
    parser.add_argument("y", type=int)
    parser.add_argument("--quit-after-wins", type=int)
    parser.add_argument("--quit-at-chapter", type=int)
    parser.add_argument("--final-comic", action="store_true")
    parser.add_argument("--resume-at", help="chapter:level_common the first level won must have (0-based chapter)")
    Player(parser.parse_args()).run()


if __name__ == "__main__":
    main()
