#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Tapsy developers
#
# Drives the settings page of a running `tapsy /c` through the accessibility bus, as a screen
# reader would: every control is found by its role and accessible name in the page's language.
#   settings_atspi.py names LANG        checks that every control is found, prints "found N"
#   settings_atspi.py set LANG          sound off, the set Deutsch, 5 minutes, small letters, Save
#   settings_atspi.py folder LANG PATH  chooses PATH as own folder, prints the check's words
# LANG is "en" or "de": the names to look for. A combo box's list is opened through the
# accessibility bus; the keys that choose in it and that name the folder are typed with xdotool.
import subprocess
import sys
import time

import pyatspi

NAMES = {
    "en": {
        "settings": "Settings", "sound": "Play sounds", "volume": "Volume",
        "language": "Language:", "folder": "Folder of own pictures and sounds",
        "choose": "Choose a folder", "default": "Use the default pictures", "check": "Folder check",
        "limit": "Stop the game after:", "auto": "Automatic letters", "capitals": "Letters as capitals",
        "small": "Letters as small letters", "save": "Save", "cancel": "Cancel", "five": "5 minutes",
    },
    "de": {
        "settings": "Einstellungen", "sound": "Töne abspielen", "volume": "Lautstärke",
        "language": "Sprache:", "folder": "Ordner mit eigenen Bildern und Tönen",
        "choose": "Ordner wählen", "default": "Standardbilder verwenden", "check": "Prüfung des Ordners",
        "limit": "Spiel beenden nach:", "auto": "Automatische Buchstaben", "capitals": "Buchstaben als Großbuchstaben",
        "small": "Buchstaben als Kleinbuchstaben", "save": "Speichern", "cancel": "Abbrechen", "five": "5 Minuten",
    },
}
ROLES = {
    "settings": pyatspi.ROLE_PUSH_BUTTON, "sound": pyatspi.ROLE_CHECK_BOX, "volume": pyatspi.ROLE_SLIDER,
    "language": pyatspi.ROLE_COMBO_BOX, "folder": pyatspi.ROLE_TEXT, "choose": pyatspi.ROLE_PUSH_BUTTON,
    "default": pyatspi.ROLE_PUSH_BUTTON, "check": pyatspi.ROLE_LABEL, "limit": pyatspi.ROLE_COMBO_BOX,
    "auto": pyatspi.ROLE_CHECK_BOX, "capitals": pyatspi.ROLE_RADIO_BUTTON,
    "small": pyatspi.ROLE_RADIO_BUTTON, "save": pyatspi.ROLE_PUSH_BUTTON, "cancel": pyatspi.ROLE_PUSH_BUTTON,
}


def application():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name in ("tapsy", "Tapsy"):
                return app
        time.sleep(0.2)
    sys.exit("tapsy is not on the accessibility bus")


def find(root, role, name, wait=10.0):
    deadline = time.time() + wait
    while True:
        found = pyatspi.findDescendant(root, lambda a: a is not None and a.getRole() == role and a.name == name)
        if found is not None or time.time() > deadline:
            return found
        time.sleep(0.2)


def control(app, names, key):
    if ROLES[key] == pyatspi.ROLE_COMBO_BOX:
        # A combo box's own name is its current choice: it is found through its label.
        label = find(app, pyatspi.ROLE_LABEL, names[key])
        for relation in label.getRelationSet() if label is not None else []:
            if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR:
                target = relation.getTarget(0)
                if target is not None and target.getRole() == pyatspi.ROLE_COMBO_BOX:
                    return target
        sys.exit(f"no combo box labelled \"{names[key]}\"")
    found = find(app, ROLES[key], names[key])
    if found is None:
        sys.exit(f"no {ROLES[key].value_nick if hasattr(ROLES[key], 'value_nick') else ROLES[key]} named \"{names[key]}\"")
    return found


def press(accessible):
    action = accessible.queryAction()
    action.doAction(0)


def wait_for(condition, seconds=5.0):
    deadline = time.time() + seconds
    while not condition():
        if time.time() > deadline:
            return False
        time.sleep(0.1)
    return True


def choose_next(combo, expected):
    """Opens the combo box's list and takes the next choice with the keyboard."""
    action = combo.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("ShowMenu"))
    time.sleep(0.8)
    keys("Down", "Return")
    if not wait_for(lambda: combo.name == expected):
        sys.exit(f"the combo box shows \"{combo.name}\", not \"{expected}\"")


def close_with(app, names, key):
    """Presses Save or Cancel; the press is carried out in the program's own time."""
    button = control(app, names, key)
    press(button)
    if not wait_for(lambda: not button.getState().contains(pyatspi.STATE_SHOWING)):
        sys.exit(f"the page stays open after \"{names[key]}\"")


PAGE_TITLE = {"en": "Settings", "de": "Einstellungen"}


def activate_page():
    # The window manager may leave the focus with the About window: keys go to the page.
    page = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + PAGE_TITLE[sys.argv[2]] + "$"],
                          capture_output=True, text=True).stdout.split()
    if page:
        subprocess.run(["xdotool", "windowactivate", "--sync", page[-1]], check=False)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "100", *names], check=True)


def open_page(app, names):
    press(control(app, names, "settings"))
    control(app, names, "save")  # the page is there
    activate_page()


def main():
    command, language = sys.argv[1], sys.argv[2]
    names = NAMES[language]
    app = application()
    open_page(app, names)
    if command == "names":
        for key in ROLES:
            control(app, names, key)
        print(f"found {len(ROLES)}")
        close_with(app, names, "cancel")
    elif command == "set":
        sound = control(app, names, "sound")
        press(sound)
        if not wait_for(lambda: not sound.getState().contains(pyatspi.STATE_CHECKED)):
            sys.exit("the sound stays on")
        # As the desktop -> the first installed set; Off -> 5 minutes.
        choose_next(control(app, names, "language"), "Deutsch")
        choose_next(control(app, names, "limit"), names["five"])
        small = control(app, names, "small")
        press(small)
        if not wait_for(lambda: small.getState().contains(pyatspi.STATE_CHECKED)):
            sys.exit("the small letters are not chosen")
        close_with(app, names, "save")
        print("saved")
    elif command == "folder":
        press(control(app, names, "choose"))
        time.sleep(1.5)
        # Qt's folder dialog opens with the focus on its name field.
        keys("ctrl+a")
        subprocess.run(["xdotool", "type", "--delay", "20", sys.argv[3]], check=True)
        keys("Return")
        time.sleep(1.0)
        check = control(app, names, "check")
        wait_for(lambda: check.description != "")
        print(check.description)
        close_with(app, names, "cancel")


main()
