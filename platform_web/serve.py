#!/usr/bin/env python3
"""Serves a folder on 127.0.0.1 with the types a web app needs: serve.py DIR PORT.
Nothing is cached by the browser itself: the service worker keeps the files."""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    quiet = False

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)


class QuietHandler(Handler):
    quiet = True


def make_server(folder, port, quiet=False):
    """A server on 127.0.0.1 (port 0: any free one)."""
    handler = functools.partial(QuietHandler if quiet else Handler, directory=folder)
    return http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)


def main():
    with make_server(sys.argv[1], int(sys.argv[2])) as server:
        server.serve_forever()


if __name__ == "__main__":
    main()
