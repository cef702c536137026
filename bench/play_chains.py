#!/usr/bin/env python3
"""Plays the board as a quick player would, or moves the pointer about, in
the game's window on the current X display (bench/play.sh).

usage: play_chains.py chains <game.log> <window x> <window y> <seconds> [gap s]
       play_chains.py wander <window x> <window y> <seconds>

chains: whenever the board is at rest ("board ready" in the game's log) and
the gap (0.3 s) has passed since the last chain, reads the board's cells
from the X server's pixels, finds three neighbouring chips of one colour
and draws them as a chain; prints how many chains the game took. The chips
are told apart by the body colour each skin is painted in (the asset tool's
palette), read on the chip's unshaded diagonal, clear of its middle mark.
wander: moves the pointer along a loop over the window, a step a frame's
time. The pointer is moved and pressed through XTest, so that no helper
program starts between steps. Only the standard library and libX11/libXtst.
"""
import ctypes
import ctypes.util
import math
import os
import sys
import time

# The board's cells: a full 16 x 11 grid, odd columns half a cell lower
# (tests/e2e/lib.sh, e2e_press_chain).
COLUMNS, ROWS = 16, 11


def cell_centre(c, r):
    return 107 + 54 * c, 58 + 62 * r + (c % 2) * 31


# The chips' body colours (tools/make_assets/board_textures.cpp).
PALETTE = [0xD83A34, 0x2F7FE0, 0x3CB043, 0xF0C419, 0x9B4FD0, 0xF07D22, 0x26C6C8, 0xE858A8,
           0x8A5A34, 0xE8E8E8, 0x5060A0, 0xA0D040, 0xB02050, 0x40A0A0, 0xC0A070]
# Sum of the three channels' differences that still counts as the colour.
TOLERANCE = 36


def neighbours(c, r):
    rows = (r - 1, r) if c % 2 == 0 else (r, r + 1)
    out = [(c, r - 1), (c, r + 1)]
    for dc in (-1, 1):
        out += [(c + dc, rows[0]), (c + dc, rows[1])]
    return [(x, y) for x, y in out if 0 <= x < COLUMNS and 0 <= y < ROWS]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class Display:
    def __init__(self):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.POINTER(XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                     ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.d = self.x.XOpenDisplay(None)
        if not self.d:
            sys.exit("play_chains.py: no X display")
        self.root = self.x.XDefaultRootWindow(self.d)

    def move(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.d, -1, int(x), int(y), 0)
        self.x.XFlush(self.d)

    def button(self, down):
        self.xtst.XTestFakeButtonEvent(self.d, 1, 1 if down else 0, 0)
        self.x.XFlush(self.d)

    def grab(self, x, y, w, h):
        """The pixels of a root rectangle as (bytes, bytes per line), 32 bits each, BGRX."""
        image = self.x.XGetImage(self.d, self.root, x, y, w, h, 0xFFFFFFFF, 2)  # ZPixmap
        if not image:
            return None, 0
        im = image.contents
        if im.bits_per_pixel != 32:
            self.x.XDestroyImage(image)
            sys.exit("play_chains.py: the display is not of 32 bits a pixel")
        data = ctypes.string_at(im.data, im.bytes_per_line * im.height)
        stride = im.bytes_per_line
        self.x.XDestroyImage(image)
        return data, stride


class Log:
    """The game's log from the end it had when opened."""

    def __init__(self, path):
        self.path = path
        self.pos = os.path.getsize(path) if os.path.exists(path) else 0
        self.partial = ""

    def lines(self):
        try:
            with open(self.path, "r", errors="replace") as f:
                f.seek(self.pos)
                text = f.read()
                self.pos = f.tell()
        except OSError:
            return []
        text = self.partial + text
        out = text.split("\n")
        self.partial = out.pop()
        return out

    def wait_for(self, needle, seconds):
        """True when a new line holds needle within the time; other lines are passed over."""
        deadline = time.monotonic() + seconds
        while True:
            for line in self.lines():
                if needle in line:
                    return True
            if time.monotonic() >= deadline:
                return False
            time.sleep(0.01)


def read_board(display, wx, wy):
    """The skin each cell shows (None where no chip colour is read)."""
    x0, y0 = wx + 107 - 30, wy + 58 - 30
    w, h = 54 * (COLUMNS - 1) + 60, 62 * ROWS + 31 + 60
    data, stride = display.grab(x0, y0, w, h)
    if data is None:
        return {}

    def colour(px, py):
        total = [0, 0, 0]
        for dy in (-1, 0, 1):
            for dx in (-1, 0, 1):
                at = (py + dy - y0) * stride + (px + dx - x0) * 4
                b, g, r = data[at], data[at + 1], data[at + 2]
                total[0] += r
                total[1] += g
                total[2] += b
        return [v / 9 for v in total]

    board = {}
    for c in range(COLUMNS):
        for r in range(ROWS):
            cx, cy = cell_centre(c, r)
            samples = [colour(wx + cx + 7, wy + cy - 7), colour(wx + cx - 7, wy + cy + 7)]
            skin = None
            for i, p in enumerate(PALETTE):
                want = (p >> 16 & 255, p >> 8 & 255, p & 255)
                if all(sum(abs(s[k] - want[k]) for k in range(3)) <= TOLERANCE for s in samples):
                    skin = i
                    break
            board[(c, r)] = skin
    return board


def find_chain(board, avoid):
    """Three neighbouring cells of one skin, the lowest first (their fall moves most)."""
    cells = sorted(board, key=lambda cr: (-cr[1], cr[0]))
    for a in cells:
        skin = board[a]
        if skin is None or a in avoid:
            continue
        for b in neighbours(*a):
            if board.get(b) != skin:
                continue
            for c in neighbours(*b):
                if c != a and board.get(c) == skin:
                    return [a, b, c]
    return None


def play_chains(log_path, wx, wy, seconds, gap):
    display, log = Display(), Log(log_path)
    end = time.monotonic() + seconds
    taken = tried = 0
    last = 0.0
    ready = True  # the caller starts once the board is at rest
    avoid = {}  # a first cell that did not start a chain, and until when
    while time.monotonic() < end:
        if not ready:
            ready = log.wait_for("| event board_ready. |", min(0.5, max(0.0, end - time.monotonic())))
            continue
        pause = last + gap - time.monotonic()
        if pause > 0:
            time.sleep(pause)
        now = time.monotonic()
        avoid = {cell: until for cell, until in avoid.items() if until > now}
        chain = find_chain(read_board(display, wx, wy), avoid)
        if not chain:
            time.sleep(0.1)
            continue
        tried += 1
        log.lines()  # only what follows counts
        ok = True
        for n, (c, r) in enumerate(chain, 1):
            x, y = cell_centre(c, r)
            display.move(wx + x, wy + y)
            if n == 1:
                time.sleep(0.02)
                display.button(True)
            if not log.wait_for("| event chain %d. |" % n, 1.0):
                ok = False
                break
        display.button(False)
        last = time.monotonic()
        if ok:
            taken += 1
            ready = False
        else:
            avoid[chain[0]] = last + 3
    print("chains_taken=%d chains_tried=%d" % (taken, tried))


def wander(wx, wy, seconds):
    display = Display()
    end = time.monotonic() + seconds
    t = 0.0
    while time.monotonic() < end:
        # A slow loop over most of the picture, as a player looking about.
        x = 512 + 400 * math.sin(t * 0.9)
        y = 384 + 300 * math.sin(t * 1.3)
        display.move(wx + x, wy + y)
        time.sleep(1 / 60)
        t += 1 / 60


def main(argv):
    if len(argv) >= 6 and argv[1] == "chains":
        play_chains(argv[2], int(argv[3]), int(argv[4]), float(argv[5]), float(argv[6]) if len(argv) > 6 else 0.3)
    elif len(argv) == 5 and argv[1] == "wander":
        wander(int(argv[2]), int(argv[3]), float(argv[4]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
