#!/usr/bin/env python3
"""What playing without sight costs, against playing with it.

Plays seeded games to the full board on the headless program, three times
each, with one policy of play and three players:

  seeing      reads the board off the screen (a shot after every move) and
              walks the cursor frame there with the arrows;
  remembering hears only the `say` lines and keeps every cell it was told;
  forgetting  hears only the `say` lines and knows before each move only
              where its cursor frame stands: it presses B to hear the balls.

For each player: keys a move, words heard a move, and for the listeners how
often what they believe of the board differs from the screen after a move
(news told out of order or not at all) and how many sentences claim what
the screen does not show (a false "in reach", a ball named where none is).

Usage: listeners.py <game dir> [seed ...]   (default seeds 41 2027 777)
ImageMagick's convert turns the ball pictures into the form pixels.py reads.
"""
import os
import re
import subprocess
import sys
import tempfile
from collections import deque

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'tests', 'e2e_lib'))
import pixels  # noqa: E402

COLOURS = {'red': 2, 'green': 3, 'blue': 4, 'yellow': 5, 'sky blue': 6, 'purple': 7}
NAMES = {v: k for k, v in COLOURS.items()}
PLACE = re.compile(r'row (\d), column (\d)')


def cell(row, col):
    return (row - 1) * 9 + col - 1


def rc(c):
    return c // 9 + 1, c % 9 + 1


class Game:
    """The headless program, one input line at a time."""

    def __init__(self, game_dir, seed, work):
        env = dict(os.environ, KELMO_SEED=str(seed))
        env.pop('KELMO_NARRATION', None)
        self.proc = subprocess.Popen(['./kelmo'], cwd=game_dir, env=env, text=True,
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL)
        self.work, self.shots = work, 0
        self.said = self.until('start')

    def until(self, word):
        said = []
        for line in self.proc.stdout:
            line = line.rstrip('\n')
            if line.startswith('say '):
                said.append(line[4:])
            elif line.split(' ', 1)[0] == word:
                return said
        raise RuntimeError('the game ended')

    def send(self, line):
        self.proc.stdin.write(line + '\n')
        self.proc.stdin.flush()
        return self.until(line.split()[0])

    def key(self, name):
        return self.send('key ' + name)

    def screen(self, balls):
        self.shots += 1
        path = os.path.join(self.work, 'shot%d.ppm' % self.shots)
        self.proc.stdin.write('shot %s\n' % path)
        self.send('expose')
        rows = pixels.field_rows(pixels.Image(path), balls, '.234567')
        os.remove(path)
        return [0 if ch == '.' else int(ch) if ch.isdigit() else -1 for row in rows for ch in row]

    def close(self):
        self.proc.stdin.close()
        self.proc.wait()


def reachable(board, start):
    seen, queue = {start}, deque([start])
    while queue:
        c = queue.popleft()
        r, k = rc(c)
        for dr, dk in ((0, 1), (1, 0), (0, -1), (-1, 0)):
            nr, nk = r + dr, k + dk
            if 1 <= nr <= 9 and 1 <= nk <= 9 and board[cell(nr, nk)] == 0 and cell(nr, nk) not in seen:
                seen.add(cell(nr, nk))
                queue.append(cell(nr, nk))
    seen.discard(start)
    return seen


def line_at(board, frm, to, colour):
    best = 0
    for dr, dk in ((0, 1), (1, 0), (1, 1), (-1, 1)):
        length = 1
        for sense in (1, -1):
            r, k = rc(to)
            while True:
                r, k = r + sense * dr, k + sense * dk
                if not (1 <= r <= 9 and 1 <= k <= 9) or cell(r, k) == frm or board[cell(r, k)] != colour:
                    break
                length += 1
        best = max(best, length)
    return best


def arrows(frm, to):
    """The arrow keys from one cell to another, the short way round."""
    (r0, k0), (r1, k1) = rc(frm), rc(to)
    keys = []
    dk = (k1 - k0) % 9
    keys += ['Right'] * dk if dk <= 4 else ['Left'] * (9 - dk)
    dr = (r1 - r0) % 9
    keys += ['Down'] * dr if dr <= 4 else ['Up'] * (9 - dr)
    return keys


def choose(board, cursor):
    """The policy: the move making the longest line, then the fewest keys."""
    best = None
    for frm, colour in enumerate(board):
        if colour <= 0:
            continue
        for to in reachable(board, frm):
            keys = len(arrows(cursor, frm)) + len(arrows(frm, to))
            worth = (line_at(board, frm, to, colour), -keys, -frm, -to)
            if best is None or worth > best[0]:
                best = (worth, frm, to)
    return best and best[1:]


def spans(text):
    """"1, 4 and 5 to 7" as numbers."""
    numbers = []
    for part in re.split(r', | and ', text):
        m = re.fullmatch(r'(\d) to (\d)', part)
        numbers += list(range(int(m[1]), int(m[2]) + 1)) if m else [int(part)]
    return numbers


class Listener:
    """A board built from sentences alone, and a tally of the claims that
    the screen does not bear out."""

    def __init__(self):
        self.board = [0] * 81
        self.cursor = cell(1, 1)
        self.selected = -1
        self.false_claims = 0

    def run_cells(self, where):
        m = re.fullmatch(r'row (\d), columns (\d) to (\d)', where)
        if m:
            return [cell(int(m[1]), k) for k in range(int(m[2]), int(m[3]) + 1)]
        m = re.fullmatch(r'column (\d), rows (\d) to (\d)', where)
        if m:
            return [cell(r, int(m[1])) for r in range(int(m[2]), int(m[3]) + 1)]
        m = re.fullmatch(r'from row (\d), column (\d) to row (\d), column (\d)', where)
        r0, k0, r1, k1 = map(int, m.groups())
        step = 1 if k1 > k0 else -1
        return [cell(r0 + i, k0 + i * step) for i in range(r1 - r0 + 1)]

    def hear(self, sentence, truth):
        m = re.fullmatch(r'New balls?: (.*)\.', sentence)
        if m:
            for ball in m[1].split('; '):
                b = re.fullmatch(r'(.+) at row (\d), column (\d)', ball)
                self.board[cell(int(b[2]), int(b[3]))] = COLOURS[b[1]]
            return
        m = re.fullmatch(r'(.+) moved\.', sentence)
        if m:
            to = self.cursor
            self.board[to] = COLOURS[m[1].lower()]
            if self.selected >= 0:
                self.board[self.selected] = 0
            self.selected, self.cursor = -1, to
            return
        m = re.fullmatch(r'.+ run of \d removed: (.*)\. \d+ points\.', sentence)
        if m:
            for c in self.run_cells(m[1]):
                self.board[c] = 0
            return
        m = re.fullmatch(r'(.+) (stays )?selected\.', sentence)
        if m and m[1] != 'No ball':
            self.selected = self.cursor
            self.false_claims += truth is not None and truth[self.cursor] != COLOURS[m[1].lower()]
            return
        if sentence in ('No ball selected.', 'No way to that cell.'):
            self.selected = -1 if sentence == 'No ball selected.' else self.selected
            return
        m = re.fullmatch(r'(?:Row (\d), column (\d)|Column (\d)|Row (\d)): (.+)\.', sentence)
        if m and (m[5] in COLOURS or m[5] in ('empty', 'in reach', 'out of reach')):
            r, k = rc(self.cursor)
            if m[1]:
                r, k = int(m[1]), int(m[2])
            elif m[3]:
                k = int(m[3])
            else:
                r = int(m[4])
            self.cursor = cell(r, k)
            holds = COLOURS.get(m[5], 0)
            self.board[self.cursor] = holds
            if truth is not None:
                self.false_claims += truth[self.cursor] != holds
                if m[5] != 'empty' and holds == 0:
                    reach = self.cursor in reachable(truth, self.selected)
                    self.false_claims += reach != (m[5] == 'in reach')
            return
        m = re.fullmatch(r'(.+): (none|.*)\.', sentence)
        if m and m[1].lower() in COLOURS:
            colour = COLOURS[m[1].lower()]
            self.board = [0 if v == colour else v for v in self.board]
            if m[2] != 'none':
                for part in m[2].split('; '):
                    p = re.fullmatch(r'row (\d), columns? (.+)', part)
                    for k in spans(p[2]):
                        self.board[cell(int(p[1]), k)] = colour
            return


def words(sentences):
    return sum(len(s.split()) for s in sentences)


def play(game_dir, seed, player, balls, work):
    """One game to the full board; per move its keys, words, and the
    listener's board against the screen's."""
    game = Game(game_dir, seed, work)
    ear = Listener()
    truth = game.screen(balls)
    for s in game.said:
        ear.hear(s, truth)
    moves = keys = heard = wrong_boards = 0
    while True:
        if player == 'forgetting':
            ear.board = [0] * 81  # all but the cursor frame's place forgotten
            said = game.key('B')
            keys += 1
            heard += words(said)
            for s in said:
                ear.hear(s, truth)
        known = truth if player == 'seeing' else ear.board
        move = choose(known, ear.cursor)
        if not move or moves >= 200:
            break
        frm, to = move
        for target in (frm, to):
            for name in arrows(ear.cursor, target) + ['Space']:
                said = game.key(name)
                keys += 1
                heard += words(said)
                for s in said:
                    ear.hear(s, truth)
        moves += 1
        truth = game.screen(balls)
        if player != 'seeing' and ear.board != truth:
            wrong_boards += 1
        ear.board = list(truth) if player == 'seeing' else ear.board
        if any('Game over' in s for s in said):
            break
    game.close()
    return {'moves': moves, 'keys': keys, 'words': heard, 'wrong boards': wrong_boards,
            'false claims': ear.false_claims}


def main(argv):
    game_dir = argv[0]
    seeds = [int(s) for s in argv[1:]] or [41, 2027, 777]
    with tempfile.TemporaryDirectory() as work:
        names = ['kelmo00.bmp'] + ['kelmo0%d.bmp' % k for k in range(2, 8)]
        balls = []
        for name in names:
            out = os.path.join(work, name + '.ppm')
            subprocess.run(['convert', os.path.join(game_dir, name), '-depth', '8', 'ppm:' + out], check=True)
            balls.append(pixels.Image(out))
        totals = {}
        for seed in seeds:
            for player in ('seeing', 'remembering', 'forgetting'):
                result = play(game_dir, seed, player, balls, work)
                print('seed %d, %s: %s' % (seed, player, result), flush=True)
                total = totals.setdefault(player, {})
                for key, value in result.items():
                    total[key] = total.get(key, 0) + value
    seeing = totals['seeing']['keys'] / totals['seeing']['moves']
    for player, total in totals.items():
        per_move = total['keys'] / total['moves']
        print('%s: %.1f keys a move (%.2f times the seeing player), %.1f words a move, '
              '%d boards wrong after a move, %d false claims, %d moves' % (
                  player, per_move, per_move / seeing, total['words'] / total['moves'],
                  total['wrong boards'], total['false claims'], total['moves']))


if __name__ == '__main__':
    main(sys.argv[1:])
