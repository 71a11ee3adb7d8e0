#!/usr/bin/env python3
"""Serves the web page (build-web/page) on http://localhost:8080/ with the
headers the page needs: cross-origin isolation (the module's threads share
memory, which browsers allow only to isolated pages) and the WebAssembly
type. Usage: serve.py [FOLDER] [PORT]; it prints the address. Port 0 takes
a free port (the printed address names it)."""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
    }

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cross-Origin-Resource-Policy", "same-origin")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "build-web/page"
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    handler = functools.partial(Handler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    port = server.server_address[1]
    print(f"ZIRPEN in the browser: http://localhost:{port}/", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
