#!/usr/bin/env python3
"""Figures of the web version beside the desktop build, in one run on this machine: the page's
download (raw and gzip-compressed), navigation to the first frame in headless Chromium, and the
cost of one frame of the fresh farm, the busiest farm and build mode over it.

measure.py WEB_DIR DESKTOP_BUILD_DIR   (e.g. build/web build/ci)"""
import base64
import gzip
import json
import os
import statistics
import subprocess
import sys
import tempfile
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # no caches left in the source tree
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, HERE)
import serve  # noqa: E402
from devtools import Browser  # noqa: E402
from web_test import Phone  # noqa: E402

RUNS = 5
FRAMES = 120
PAGE_FILES = ["index.html", "orvik.js", "orvik.wasm", "orvik.data", "manifest.webmanifest", "sw.js"]
STORE = """(async (files) => {
  const db = await new Promise((ok, no) => {
    const r = indexedDB.open('orvik', 1);
    r.onupgradeneeded = () => r.result.createObjectStore('files');
    r.onsuccess = () => ok(r.result);
    r.onerror = () => no(r.error);
  });
  const tx = db.transaction('files', 'readwrite');
  const store = tx.objectStore('files');
  store.clear();
  for (const name of Object.keys(files))
    store.put(Uint8Array.from(atob(files[name]), c => c.charCodeAt(0)), name);
  await new Promise((ok, no) => { tx.oncomplete = ok; tx.onerror = () => no(tx.error); });
  db.close();
  return true;
})(%s)"""


def sizes(web):
    print("download (bytes)        raw     gzip -9")
    total_raw = total_gz = 0
    for name in PAGE_FILES:
        data = open(os.path.join(web, name), "rb").read()
        gz = len(gzip.compress(data, 9))
        total_raw += len(data)
        total_gz += gz
        print(f"  {name:20} {len(data):8} {gz:9}")
    print(f"  {'all':20} {total_raw:8} {total_gz:9}")


def desktop(build):
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    times = []
    for _ in range(RUNS):
        with tempfile.TemporaryDirectory() as user:
            out = subprocess.run([os.path.join(build, "orvik"), "--user-dir", user, "--exit-after-first-frame"],
                                 env=env, capture_output=True, text=True, check=True).stdout
        times.append(float(out.split("first frame after")[1].split()[0]))
    print(f"desktop: process start to first frame (offscreen), median of {RUNS}: {statistics.median(times):.1f} ms")
    out = subprocess.run([os.path.join(build, "bench_busy_frame"), "--benchmark_format=json"], env=env,
                         capture_output=True, text=True, check=True).stdout
    for b in json.loads(out)["benchmarks"]:
        print(f"desktop: {b['name']:22} {b['real_time']:.2f} ms a frame (software renderer, 720 x 1280)")


def busy_saves(build):
    user = tempfile.mkdtemp(prefix="orvik-busy-")
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    subprocess.run([os.path.join(build, "orvik-sim"), "--user-dir", user, "--seed", "1",
                    os.path.join(HERE, "busy_farm.sim")], env=env, capture_output=True, check=True)
    return {n: base64.b64encode(open(os.path.join(user, n), "rb").read()).decode()
            for n in os.listdir(user) if not n.startswith(".")}


def browser(web, build):
    server = serve.make_server(web, 0, quiet=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    first_visit, later_visit = [], []
    for _ in range(RUNS):
        b = Browser()
        try:
            phone = Phone(b.new_page(), None)
            phone.open(url)
            first_visit.append(phone.page.evaluate("window.orvik.firstFrame()"))
            phone.page.wait_for("navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)",
                                30, "the service worker")
            phone.open(url)
            later_visit.append(phone.page.evaluate("window.orvik.firstFrame()"))
        finally:
            b.quit()
    print(f"browser: navigation to first frame, median of {RUNS}: first visit {statistics.median(first_visit):.0f} ms,"
          f" from the service worker {statistics.median(later_visit):.0f} ms")

    b = Browser()
    try:
        phone = Phone(b.new_page(), None)
        phone.open(url)
        cost = lambda: phone.page.evaluate(f"window.orvik.frameCost({FRAMES})")  # noqa: E731
        cost()
        print(f"browser: fresh farm             {cost():.2f} ms a frame (390 x 844 at 3: 1170 x 2532 pixels)")
        phone.open(url, hidden=True)
        phone.page.evaluate(STORE % json.dumps(busy_saves(build)))
        phone.open(url)
        phone.expect("player_data.level", 50)
        # The review question asks at this level; Escape answers "later".
        phone.key("Escape", 27)
        cost()
        print(f"browser: busy farm              {cost():.2f} ms a frame")
        phone.tap("/root/World/Farm/build_menu")
        phone.tap("/root/World/Farm/build_menu/build_menu/Panel/Build_Button")
        cost()
        print(f"browser: build mode, all plots  {cost():.2f} ms a frame")
        phone.page.screenshot(os.path.join(tempfile.gettempdir(), "orvik-busy-build-mode.png"))
    finally:
        b.quit()
        server.shutdown()


def main():
    web, build = sys.argv[1], sys.argv[2]
    sizes(web)
    desktop(build)
    browser(web, build)


if __name__ == "__main__":
    main()
