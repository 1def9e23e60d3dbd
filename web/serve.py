#!/usr/bin/env python3
"""Serves the browser build's folder over HTTP: serve.py FOLDER [--host H] [--port P].

127.0.0.1 by default, so the game is reachable from this machine only; --host 0.0.0.0 opens
it to the network (a phone on the same Wi-Fi). Files are sent with the types browsers want
(WebAssembly is compiled while it downloads only when served as application/wasm) and are
not cached, so a rebuilt game is what a reload brings.
"""
import argparse
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        '.wasm': 'application/wasm',
        '.js': 'text/javascript',
        '.data': 'application/octet-stream',
        '.html': 'text/html; charset=utf-8',
    }

    def end_headers(self):
        self.send_header('Cache-Control', 'no-store')
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main(argv):
    parser = argparse.ArgumentParser(description='Serve the browser build.')
    parser.add_argument('folder')
    parser.add_argument('--host', default='127.0.0.1')
    parser.add_argument('--port', type=int, default=8080)
    args = parser.parse_args(argv)
    handler = functools.partial(Handler, directory=args.folder)
    with http.server.ThreadingHTTPServer((args.host, args.port), handler) as server:
        port = server.server_address[1]
        if args.host in ('0.0.0.0', '::', ''):
            print(f'web: the game is at http://<this machine\'s address>:{port}/ on every address '
                  '(hostname -I lists them; Ctrl-C stops)', flush=True)
        else:
            shown = 'localhost' if args.host in ('127.0.0.1', 'localhost') else args.host
            print(f'web: the game is at http://{shown}:{port}/ (Ctrl-C stops)', flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
