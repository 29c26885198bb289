#!/usr/bin/env python3
"""The web build in headless Chromium at a phone's size, played by taps as a newcomer would:
the first plot bought and built, a tomato planted, fed with compost and harvested; then the
page reloaded, and started again offline from a new tab, with the progress back each time.

web_test.py BUILD_DIR [--shots DIR]"""
import argparse
import json
import os
import sys
import threading
import time

sys.dont_write_bytecode = True  # no caches left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import serve  # noqa: E402
from devtools import Browser  # noqa: E402

PHONE = {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True}
LOGICAL = (720, 1280)
# Starts the page as if it were in the background: the game loads but its clock stands still.
HIDDEN = ("Object.defineProperty(document, 'hidden', {configurable: true, get: () => true});"
          "Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => 'hidden'});")
SHOW = ("delete document.hidden; delete document.visibilityState;"
        "document.dispatchEvent(new Event('visibilitychange')); true")
HIDE = HIDDEN + "document.dispatchEvent(new Event('visibilitychange')); true"


class Failed(Exception):
    pass


def lasting(state):
    """The part of the dump a restart must bring back (the driver's remember)."""
    return {k: v for k, v in state.items() if k not in ("sounds", "screens")}


def expect_unchanged(before, after, when):
    changed = sorted(k for k in set(before) | set(after) if before.get(k) != after.get(k))
    if changed:
        raise Failed(f"{when} these differ: " + ", ".join(changed))


def at(state, key):
    for part in key.split("."):
        state = state[int(part)] if isinstance(state, list) else state[part]
    return state


class Phone:
    """One page of the game, tapped through the browser's own touch input."""

    def __init__(self, page, shots):
        self.page, self.shots = page, shots
        page.call("Emulation.setDeviceMetricsOverride", PHONE)
        page.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def open(self, url, hidden=False):
        script = None
        if hidden:
            script = self.page.call("Page.addScriptToEvaluateOnNewDocument", {"source": HIDDEN})["identifier"]
        self.page.call("Page.navigate", {"url": url})
        self.page.wait_for("window.orvik !== undefined", 60, "the game starting")
        if script:
            self.page.call("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script})
        if not hidden:
            self.wait_first_frame()

    def wait_first_frame(self):
        return self.page.wait_for("window.orvik.firstFrame()", 30, "the first frame")

    def dump(self):
        return self.page.evaluate("window.orvik.dump()")

    def expect(self, key, value):
        got = at(self.dump(), key)
        if got != value:
            raise Failed(f"{key}: expected {json.dumps(value)}, got {json.dumps(got)}")

    def wait_until(self, key, value, timeout):
        deadline = time.time() + timeout
        while at(self.dump(), key) != value:
            if time.time() > deadline:
                raise Failed(f"{key} did not become {json.dumps(value)} in {timeout} s")
            time.sleep(0.1)

    def css_point(self, path):
        point = self.page.evaluate(f"window.orvik.tapPoint({json.dumps(path)})")
        if point is None:
            raise Failed(f"{path} is not on screen")
        box = self.page.evaluate("(() => { const r = document.getElementById('game').getBoundingClientRect();"
                                 " return [r.left, r.top, r.width, r.height]; })()")
        scale = min(box[2] / LOGICAL[0], box[3] / LOGICAL[1])
        left = box[0] + (box[2] - LOGICAL[0] * scale) / 2
        top = box[1] + (box[3] - LOGICAL[1] * scale) / 2
        return left + point[0] * scale, top + point[1] * scale

    def settle(self):
        # Two screen frames: the tap's step has run and its frame is drawn.
        self.page.evaluate("new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)))")

    def tap(self, path, drag=0.0):
        x, y = self.css_point(path)
        self.page.call("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        if drag:
            self.page.call("Input.dispatchTouchEvent",
                           {"type": "touchMove", "touchPoints": [{"x": x + drag, "y": y}]})
        self.page.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        self.settle()

    def click(self, path):
        x, y = self.css_point(path)
        for kind in ("mousePressed", "mouseReleased"):
            self.page.call("Input.dispatchMouseEvent",
                           {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})
        self.settle()

    def key(self, name, code):
        for kind in ("keyDown", "keyUp"):
            self.page.call("Input.dispatchKeyEvent",
                           {"type": kind, "key": name, "code": name, "windowsVirtualKeyCode": code})
        self.settle()

    def shot(self, name, clip=None):
        if self.shots:
            self.page.screenshot(os.path.join(self.shots, name), clip)

    def hide(self):
        """The phone sends the game to the background: the clock stops and everything is saved."""
        self.page.evaluate(HIDE)

    def check_errors(self):
        errors = self.page.errors()
        if errors:
            raise Failed("the page reported errors: " + "; ".join(errors))


def first_session(phone):
    phone.expect("player_data.silver", 300)
    phone.expect("player_data.level", 1)
    # Nothing to sign in to in the browser: the tutorial starts with its first tip.
    phone.expect("settings.tutorial_stage", 1)
    phone.shot("farm.png")
    # The head-up display at the screen's own pixels, to see that text and emoji are sharp.
    phone.shot("farm_hud_detail.png", (0, 70, 200, 90))

    # The build menu from its building; Escape and the back gesture close it.
    phone.tap("/root/World/Farm/build_menu")
    phone.expect("screens", ["UI/build_menu"])
    phone.key("Escape", 27)
    phone.expect("screens", [])
    phone.tap("/root/World/Farm/build_menu")
    phone.page.evaluate("history.back(); true")
    phone.page.wait_for("window.orvik.dump().screens.length === 0", 5, "the back gesture closing the menu")

    # A drag is no tap: the menu stays shut, and the page neither scrolls nor zooms.
    phone.tap("/root/World/Farm/build_menu", drag=60)
    phone.expect("screens", [])
    if phone.page.evaluate("window.scrollX + window.scrollY !== 0 || window.visualViewport.scale !== 1"):
        raise Failed("the page moved under a drag")

    # The first tap let the browser make sound: every effect and the music are there, the music plays.
    phone.page.wait_for("OrvikAudio.buffers !== null && OrvikAudio.buffers.has('music')", 10, "the sounds")
    if not phone.page.evaluate("OrvikAudio.buffers.size > 10 && OrvikAudio.music !== null"):
        raise Failed("the sounds were not made, or the music does not play")

    phone.tap("/root/World/Farm/build_menu")
    phone.shot("build_menu.png")
    phone.tap("/root/World/Farm/build_menu/build_menu/Panel/Build_Button")
    phone.shot("build_mode.png")
    phone.tap("/root/World/Farm/plot_1/buy_plot_ui/Board/Buy_Button")
    phone.expect("zones.farm.plots.0.plot_state", 6)
    phone.expect("player_data.silver", 200)
    # Nothing advances while the page is out of sight, and nothing catches up when it is back.
    phone.hide()
    hidden_at = phone.dump()["zones"]["farm"]["plots"][0]["build_time"]
    time.sleep(2.5)
    phone.page.evaluate(SHOW)
    phone.settle()
    back_at = phone.dump()["zones"]["farm"]["plots"][0]["build_time"]
    if not hidden_at - 1 <= back_at <= hidden_at:
        raise Failed(f"the construction went from {hidden_at} to {back_at} s left across a hidden page")
    time.sleep(1.5)
    if phone.dump()["zones"]["farm"]["plots"][0]["build_time"] >= back_at:
        raise Failed("the construction does not count down once the page is back")
    # Construction runs on the real clock, once a second.
    phone.wait_until("zones.farm.plots.0.plot_state", 2, 30)

    # Build mode closed by a tap on the darkened zone, then opened again for the plot's own menu.
    phone.tap("/root/World/Farm/dark_BG_holder/UI_darken_BG")
    phone.expect("screens", [])
    phone.tap("/root/World/Farm/build_menu")
    phone.tap("/root/World/Farm/build_menu/build_menu/Panel/Build_Button")
    phone.tap("/root/World/Farm/plot_1/ocuppied_plot/Board/Plant_section/Plant_Button")
    phone.tap("/root/World/UI/plant_crops_menu/Panel/List/p_tomato/Plant_Button")
    phone.expect("zones.farm.plots.0.plot_state", 3)
    phone.expect("zones.farm.plots.0.plant_ID", "p_tomato")
    phone.expect("player_data.silver", 195)
    # The newcomer has followed the tips so far: the next one is about the compost heap.
    phone.expect("settings.tutorial_stage", 7)

    # Two stages, each fed with compost from the heap (once with the mouse).
    phone.click("/root/World/Farm/compost")
    phone.expect("zones.farm.compost", 1)
    phone.tap("/root/World/Farm/plot_1")
    phone.expect("zones.farm.plots.0.plot_state", 4)
    phone.wait_until("zones.farm.plots.0.plot_state", 3, 20)
    phone.tap("/root/World/Farm/compost")
    phone.tap("/root/World/Farm/plot_1")
    phone.wait_until("zones.farm.plots.0.plot_state", 5, 20)
    phone.tap("/root/World/Farm/plot_1")
    phone.expect("zones.farm.plots.0.plot_state", 3)
    phone.expect("inventory.0.item", "p_tomato")
    phone.settle()
    phone.shot("farm_after_harvest.png")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--shots")
    args = parser.parse_args()
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)

    server = serve.make_server(args.build, 0, quiet=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    browser = Browser()
    try:
        phone = Phone(browser.new_page(), args.shots)
        phone.open(url)
        first = phone.page.evaluate("window.orvik.firstFrame()")
        print(f"first frame {first:.0f} ms after navigation")
        phone.page.wait_for("navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)",
                            30, "the service worker taking the page")
        first_session(phone)
        phone.check_errors()

        # Reload: the game comes back as it was when it went to the background.
        phone.hide()
        before = lasting(phone.dump())
        phone.open(url, hidden=True)
        expect_unchanged(before, lasting(phone.dump()), "after the reload")
        phone.page.evaluate(SHOW)
        phone.wait_first_frame()
        print("reload: the progress is back")

        # Closed, and started again from a new tab with no server: the service worker serves it.
        phone.hide()
        before = lasting(phone.dump())
        server.shutdown()
        server.server_close()
        phone.page.close()
        phone = Phone(browser.new_page(), args.shots)
        phone.open(url, hidden=True)
        expect_unchanged(before, lasting(phone.dump()), "offline in a new tab")
        phone.page.evaluate(SHOW)
        phone.wait_first_frame()
        phone.expect("inventory.0.item", "p_tomato")
        phone.check_errors()
        print("offline: the game starts and the progress is back")
    except (Failed, TimeoutError, RuntimeError) as e:
        print(f"FAIL: {e}")
        print("0 passed, 1 failed")
        return 1
    finally:
        browser.quit()
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
