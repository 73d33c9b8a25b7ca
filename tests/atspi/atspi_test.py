#!/usr/bin/python3
# atspi_test.py: reads the running game through AT-SPI, as a screen reader does.
# SPDX-License-Identifier: GPL-2.0-or-later
"""Usage: atspi_test.py GAME [pt|en]

Gives the game a desktop of its own: an X server (xvfb-run), a session bus
(dbus-run-session) and the accessibility bus that comes with at-spi2-core, in a
throw-away home, so nothing is read from or written to the user's settings. In
there it turns the screen-reader flag on, as a screen reader does, starts GAME,
reads the window through pyatspi, checks what each part of it says it is, and
leaves the game with its exit button. Every wait is bounded, and whatever the
test started is stopped when it ends. With a language, the game is started with
--lang and a Portuguese LANG, and read in that language."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SESSION_TIMEOUT = 150  # seconds for the whole run in its own session
WINDOW_TIMEOUT = 60  # for the game's window to reach the accessibility bus
EXIT_TIMEOUT = 30  # for the game to end once its exit button is pressed
ANSWER_TIMEOUT = 10  # for the score to be told once an answer is pressed

# What a screen reader is told, in each language: each picture by its accessible
# name with a passage of its description, the first screen's, the panel's name,
# the right answer's button, the score told after it, and the exit button.
TEXTS = {
    "pt": {
        "pictures": {
            "Imagem do nível 0": "Linha 1: azul, vermelho, verde; rosto sorrindo",
            "Imagem do nível 1": "Linha 1: banana, pera, laranja; contaminada",
            "Imagem do nível 2": "Linha 1: abacaxi, banana, uva, morango; contaminada",
            "Imagem do nível 3": "Linha 1: A, B, C; destruído: SIM",
            "Imagem do nível 4": "A: um pomar",
            "Imagem final": "detetive",
        },
        "first picture": "Imagem do nível 0",
        "panel": "Quebra-cabeça",
        "right answer": "Verde",
        "told": "Pontuação: 20",
        "exit": "Sair",
    },
    "en": {
        "pictures": {
            "Picture of level 0": "Row 1: blue, red, green; smiling face",
            "Picture of level 1": "Row 1: banana, pear, orange; contaminated",
            "Picture of level 2": "Row 1: pineapple, banana, grapes, strawberry; contaminated",
            "Picture of level 3": "Row 1: A, B, C; destroyed: YES",
            "Picture of level 4": "A: an orchard",
            "Final picture": "detective",
        },
        "first picture": "Picture of level 0",
        "panel": "Puzzle",
        "right answer": "Green",
        "told": "Score: 20",
        "exit": "Quit",
    },
}
LANGUAGE = "pt"  # the language the game is read in: set by main()


def run_in_own_session(game):
    """Runs this script again inside a new X server and session bus; returns its exit code."""
    with tempfile.TemporaryDirectory(prefix="cinco-atspi-") as home:
        runtime = os.path.join(home, "runtime")
        os.mkdir(runtime, 0o700)
        env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_CACHE_HOME=os.path.join(home, "cache"),
                   XDG_DATA_HOME=os.path.join(home, "data"),
                   # The screen-reader flag lives in GSettings: keep it in memory.
                   GSETTINGS_BACKEND="memory")
        for inherited in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                          "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "DISPLAY", "WAYLAND_DISPLAY"):
            env.pop(inherited, None)
        # -noreset: the X server must not reset when its last client leaves, as the
        # accessibility bus's launcher does just as the game connects.
        command = ["xvfb-run", "-a", "-s", "-noreset -screen 0 1280x1024x24",
                   "dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                   "--in-session", game, LANGUAGE]
        session = subprocess.Popen(command, env=env, start_new_session=True)
        try:
            return session.wait(timeout=SESSION_TIMEOUT)
        except subprocess.TimeoutExpired:
            print(f"FAIL: no result after {SESSION_TIMEOUT} s", file=sys.stderr)
            return 1
        finally:
            # The X server, the buses and the registry all belong to the session's
            # process group: whatever is left of it goes.
            try:
                os.killpg(session.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            session.wait()


def turn_screen_reader_on():
    """Says on the session bus that a screen reader runs, which is what Qt waits for."""
    from gi.repository import Gio, GLib

    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    flag = GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                                  GLib.Variant("b", True)))
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  flag, None, Gio.DBusCallFlags.NONE, 10000, None)


def children(node):
    return [c for c in node if c is not None]


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def find_window(pyatspi, game):
    """The game's top-level window as the registry lists it, once it is there."""
    deadline = time.monotonic() + WINDOW_TIMEOUT
    while time.monotonic() < deadline:
        if game.poll() is not None:
            raise RuntimeError(f"the game ended early, with exit code {game.returncode}")
        try:
            for app in children(pyatspi.Registry.getDesktop(0)):
                if app.get_process_id() == game.pid and app.childCount > 0:
                    return app[0]
        except Exception:  # an application half registered: ask again
            pass
        time.sleep(0.2)
    raise RuntimeError(f"the game's window did not reach the accessibility bus in "
                       f"{WINDOW_TIMEOUT} s")


def targets(pyatspi, node, relation):
    return [rel.getTarget(i) for rel in node.getRelationSet()
            if rel.getRelationType() == relation for i in range(rel.getNTargets())]


def check_window(pyatspi, window):
    """Returns what a screen reader would get wrong about the window, one line each."""
    faults = []

    def expect(condition, fault):
        if not condition:
            faults.append(fault)

    nodes = list(walk(window))
    expect(window.getRole() == pyatspi.ROLE_FRAME,
           f"the window is a {window.getRoleName()}, not a frame")
    expect(window.name == "Cinco Pistas", f"the window is named {window.name!r}")
    for node in nodes:
        expect(node.getRole() != pyatspi.ROLE_FILLER,
               f"{node.name!r} is a filler, which tells a listener nothing")

    texts = TEXTS[LANGUAGE]
    panels = [n for n in nodes if n.getRole() == pyatspi.ROLE_PANEL]
    expect([p.name for p in panels] == [texts["panel"]],
           f"panels: {[p.name for p in panels]}, not the one {texts['panel']!r}")

    by_name = {}
    for node in nodes:
        by_name.setdefault(node.name, []).append(node)
    for name, passage in texts["pictures"].items():
        found = by_name.get(name, [])
        if len(found) != 1:
            faults.append(f"{len(found)} controls named {name!r}, not one")
            continue
        picture = found[0]
        expect(picture.getRole() == pyatspi.ROLE_IMAGE,
               f"{name!r} is a {picture.getRoleName()}, not an image")
        expect(passage in picture.description,
               f"{name!r} is described as {picture.description!r}, without {passage!r}")
        showing = picture.getState().contains(pyatspi.STATE_SHOWING)
        expect(showing == (name == texts["first picture"]),
               f"{name!r} is {'' if showing else 'not '}showing on the first screen")
    images = sorted(n.name for n in nodes if n.getRole() == pyatspi.ROLE_IMAGE)
    expect(images == sorted(texts["pictures"]), f"the images are {images}")

    labels = {n.name: n for n in nodes if n.getRole() == pyatspi.ROLE_LABEL}
    title, score = labels.get("Score"), labels.get("000")
    if title is None or score is None:
        faults.append(f"no label \"Score\" and label \"000\" among {sorted(labels)}")
    else:
        expect([t.name for t in targets(pyatspi, title, pyatspi.RELATION_LABEL_FOR)] == ["000"],
               "\"Score\" is not the label for the score")
        expect([t.name for t in targets(pyatspi, score, pyatspi.RELATION_LABELLED_BY)]
               == ["Score"], "the score is not labelled by \"Score\"")
    return faults


def press(pyatspi, window, caption):
    """Presses the one button of that caption through its action; returns the fault, if any."""
    buttons = [n for n in walk(window)
               if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == caption]
    if len(buttons) != 1:
        return f"{len(buttons)} buttons named {caption!r}, not one"
    action = buttons[0].queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        return f"{caption!r} offers {names}, no \"Press\""
    action.doAction(names.index("Press"))
    return None


def answer_tells_the_score(pyatspi, window):
    """Answers the first puzzle right; returns the fault if the score is not told."""
    texts = TEXTS[LANGUAGE]
    fault = press(pyatspi, window, texts["right answer"])
    if fault:
        return fault
    told = []
    deadline = time.monotonic() + ANSWER_TIMEOUT
    while time.monotonic() < deadline:
        told = [n.description for n in walk(window)
                if n.getRole() == pyatspi.ROLE_LABEL and n.description]
        if told == [texts["told"]]:
            return None
        time.sleep(0.1)
    return f"after a right answer the score is told as {told}, not [{texts['told']!r}]"


def leave(pyatspi, window, game):
    """Presses the exit button through its action; returns the fault, if any."""
    exit_caption = TEXTS[LANGUAGE]["exit"]
    fault = press(pyatspi, window, exit_caption)
    if fault:
        return fault
    try:
        code = game.wait(timeout=EXIT_TIMEOUT)
    except subprocess.TimeoutExpired:
        return f"the game still runs {EXIT_TIMEOUT} s after {exit_caption!r} was pressed"
    return None if code == 0 else f"the game ended with exit code {code}"


def test_in_session(game_path):
    try:
        import pyatspi
    except ImportError:
        print("FAIL: python3-pyatspi is missing (tools/setup.sh installs it)", file=sys.stderr)
        return 1
    turn_screen_reader_on()
    # Started as the Portuguese default would be, or with --lang over a Portuguese desktop.
    environment = {k: v for k, v in os.environ.items()
                   if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
    environment.update(QT_QPA_PLATFORM="xcb", LANG="pt_BR.UTF-8")
    command = [game_path] + (["--lang", LANGUAGE] if LANGUAGE != "pt" else [])
    game = subprocess.Popen(command, env=environment)
    try:
        window = find_window(pyatspi, game)
        faults = check_window(pyatspi, window)
        for fault in (answer_tells_the_score(pyatspi, window), leave(pyatspi, window, game)):
            if fault:
                faults.append(fault)
    except RuntimeError as error:
        faults = [str(error)]
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()
    for fault in faults:
        print(f"FAIL: {fault}", file=sys.stderr)
    if not faults:
        print("PASS: a screen reader reads the window, its panel, its pictures and the score, "
              "and is told the score after an answer")
    return 1 if faults else 0


def main():
    global LANGUAGE
    args = sys.argv[1:]
    if args and args[-1] in TEXTS:
        LANGUAGE = args.pop()
    if len(args) == 2 and args[0] == "--in-session":
        return test_in_session(args[1])
    if len(args) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    missing = [tool for tool in ("xvfb-run", "dbus-run-session") if not shutil.which(tool)]
    if missing:
        print(f"FAIL: {', '.join(missing)} missing (tools/setup.sh installs them)", file=sys.stderr)
        return 1
    return run_in_own_session(args[0])


if __name__ == "__main__":
    sys.exit(main())
