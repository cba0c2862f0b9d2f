"""A web server on 127.0.0.1 for the browser tests: a folder's files, and routes of the
test's own (Python functions answering a request), on a free port, in a thread."""
import functools
import http.server
import os
import socket
import threading

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".html": "text/html",
         ".data": "application/octet-stream", ".json": "application/json", ".png": "image/png"}


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def __init__(self, *args, routes=None, **kwargs):
        self.routes = routes
        super().__init__(*args, **kwargs)

    def log_message(self, *args):
        pass

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1], super().guess_type(path))

    def end_headers(self):
        # The game's requests may go to another port than the page's.
        self.send_header("Access-Control-Allow-Origin", "*")
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def do_GET(self):
        route = self.routes.get(self.path.split("?")[0])
        if route:
            self.close_connection = True
            try:
                route(self)
            except (BrokenPipeError, ConnectionResetError):
                pass  # the page gave up on the request, as some tests want it to
            return
        super().do_GET()


class Server:
    """`with Server(folder, routes) as s: s.url("/index.html")`"""

    def __init__(self, folder, routes=None, port=0):
        # Routes may be added while the server runs (`server.routes[path] = answer`).
        self.routes = {} if routes is None else routes
        handler = functools.partial(Handler, directory=folder, routes=self.routes)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
        self.httpd.daemon_threads = True
        self.port = self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def url(self, path):
        return "http://127.0.0.1:%d%s" % (self.port, path)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.httpd.shutdown()
        self.httpd.server_close()


def closed_port():
    """A port on 127.0.0.1 that nothing listens on (taken and given back)."""
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port
