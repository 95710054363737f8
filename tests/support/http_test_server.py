#!/usr/bin/env python3
"""Loopback HTTP and HTTPS servers for the tests, on 127.0.0.1 with ports chosen by the system.

Usage: http_test_server.py FOLDER

Makes a test CA and two certificates in FOLDER with the openssl command (one signed by the CA for 127.0.0.1 and
localhost, one self-signed that nothing trusts), then serves four servers: "a" and "b" (plain HTTP, two origins),
"s" (HTTPS with the CA's certificate) and "u" (HTTPS with the untrusted one). It prints one line
"ports A B S U CAFILE" when every server listens, then reads commands from its standard input, one a line, and
answers each on its standard output:

  log            every request since the last reset, one a line, then "end". A line is the server's letter, the
                 method and the path (with its query) and then each header as "Name: value", all separated by tabs.
  reset          forgets the log and starts the peak of concurrent requests again; answers "ok".
  peak           the highest number of requests handled at once since the last reset (a request counts from its
                 arrival until its answer begins).
  inflight       the number of requests being handled now.
  close NAME     closes the gate NAME (requests on /gate/NAME/... wait until it opens); answers "ok".
  open NAME      opens it; answers "ok".
  quit           stops (so does the end of the input).

Routes (everything up to a segment "_" is ignored and kept in the locations of redirects, so that a link's text can
hold any path: "/x/y/_/s/404" is served as "/s/404"):

  /s/CODE[/REASON]    answers CODE with REASON (percent-decoded; "-" for an empty reason), else the standard one.
  /r/CODES/TAIL       CODES is a list like "301.302": answers the first with Location "/r/REST/TAIL" (REST the
                      others, "-" when none); with CODES "-" answers 200. TAIL is kept as it is.
  /n/COUNT/CODE       COUNT redirects in a row with CODE (Location "/n/COUNT-1/CODE"), then 200.
  /away/HOST/PATH     answers 302 with Location http://HOST/PATH (HOST with its port: "localhost:8080").
  /slow/MS/CODE       waits MS milliseconds, then answers CODE.
  /gate/NAME/CODE     waits until the gate NAME is open (at most 60 s), then answers CODE.
  /type/TOP/SUB/...   answers 200 with Content-Type "TOP/SUB", SUB percent-decoded (the rest of the path is free:
                      "/type/text/plain/x.js").
  /body/SIZE          answers 200 with a body of SIZE bytes ("0123456789" over and over).
  /echo               answers 200 with the body "METHOD VERSION CONTENT-TYPE" and a line end, then the request's own
                      body (a POST's; "-" for a missing Content-Type).
  /file/NAME          answers 200 with the file FOLDER/files/NAME, typed by its extension (.html "text/html;
                      charset=utf-8", .css "text/css", .js "text/javascript", else "text/plain"); 404 when missing.
  /setcookie/N/V      answers 200 with the header "Set-Cookie: N=V; Path=/".
  /img/KIND/W/H/PAD   answers 200 with an image of W by H pixels typed image/KIND (png, gif, jpeg, webp or svg, typed
                      image/svg+xml; the rest of the path is free: "/img/png/20/30/0/x.png"): its header, and PAD
                      bytes more, written in pieces of 16 KB (for jpeg as application segments before the frame
                      header, for svg as a comment before the root element, for the others after the header, so
                      that a large PAD is a long body that a reader of the header leaves).
  /cut                a HEAD gets 404; a GET gets the headers of a 200 answer without Content-Length, and 50 ms
                      later the connection is reset.
  /bighead/SIZE       answers 200 with one header line "X-Big: " and SIZE letters.
  /manyheads/COUNT    answers 200 with COUNT header lines "X-Line-N: N".
  /badstatus          answers with a status line whose code is no number.
  /headbody/MS        a hostile keep-alive server: a HEAD gets the headers of an HTTP/1.1 200 answer with a
                      Content-Length, then MS milliseconds later the body it should not have, and the connection
                      stays open for the next request; a GET gets the same answer with its body at once.
  /http11/CODE        answers CODE to an HTTP/1.1 request and 505 (HTTP Version Not Supported) to any other.
  anything else       200 (a POST is answered as a GET).

Every answer is HTTP/1.0 with "Content-Type: text/html" (unless the route names another) and a short body (a HEAD gets the headers only).
"""
import http.server
import os
import socket
import socketserver
import ssl
import struct
import subprocess
import sys
import threading
import time
import urllib.parse

LOCK = threading.Lock()
LOG = []
STATE = {"current": 0, "peak": 0}
GATES = {}
FOLDER = [""]


def gate(name):
    with LOCK:
        if name not in GATES:
            event = threading.Event()
            event.set()
            GATES[name] = event
        return GATES[name]


def openssl(*args):
    subprocess.run(["openssl", *args], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def make_certificates(folder):
    ca_key, ca = os.path.join(folder, "ca.key"), os.path.join(folder, "ca.pem")
    key, csr, cert = (os.path.join(folder, n) for n in ("server.key", "server.csr", "server.pem"))
    ext = os.path.join(folder, "server.ext")
    bad_key, bad = os.path.join(folder, "untrusted.key"), os.path.join(folder, "untrusted.pem")
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", ca_key, "-out", ca, "-days", "2",
            "-subj", "/CN=Brindle Test CA")
    openssl("req", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", csr, "-subj", "/CN=127.0.0.1")
    with open(ext, "w") as f:
        f.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n")
    openssl("x509", "-req", "-in", csr, "-CA", ca, "-CAkey", ca_key, "-CAcreateserial", "-out", cert, "-days", "2",
            "-extfile", ext)
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", bad_key, "-out", bad, "-days", "2",
            "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1")
    return ca, (cert, key), (bad, bad_key)


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def log_message(self, *args):
        pass

    def do_HEAD(self):
        self.serve(False)

    def do_GET(self):
        self.serve(True)

    def do_POST(self):
        self.serve(True)

    def uncount(self):
        # A request stops counting when its answer begins: a client that waits for the whole answer before it
        # sends its next request is never seen as two requests at once.
        with LOCK:
            if self.counted:
                self.counted = False
                STATE["current"] -= 1

    def answer(self, code, reason=None, location=None, content_type="text/html", body=b"<p>test</p>", cookie=None):
        self.uncount()
        self.send_response_only(code, reason)
        if location:
            self.send_header("Location", location)
        if cookie:
            self.send_header("Set-Cookie", cookie)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def raw(self, head, body):
        # An answer written as it is: the status line and header lines of head, then the usual ones and body.
        self.uncount()
        self.wfile.write(head + b"Content-Type: text/html\r\nContent-Length: %d\r\n\r\n" % len(body))
        if self.command != "HEAD":
            self.wfile.write(body)

    def image(self, kind, width, height, pad):
        if kind == "png":
            head = b"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR" + struct.pack(">II", width, height) + b"\x08\x06\0\0\0\0\0\0\0"
        elif kind == "gif":
            head = b"GIF89a" + struct.pack("<HH", width, height) + b"\0" * 22
        elif kind == "webp":
            frame = b"\0\0\0\x9d\x01\x2a" + struct.pack("<HH", width, height) + b"\0" * 8
            head = b"RIFF" + struct.pack("<I", 4 + 8 + len(frame)) + b"WEBPVP8 " + struct.pack("<I", len(frame)) + frame
        elif kind == "svg":
            head = (b'<?xml version="1.0"?>\n<!--' + b"-" * pad + b'-->\n<svg xmlns="http://www.w3.org/2000/svg"\n'
                    b' viewBox="0 0 1 1" width="%dpx" height="%d">\n<rect width="1" height="1"/>\n</svg>\n' % (width, height))
            kind = "svg+xml"
            pad = 0
        else:
            segments = []
            left = pad
            while left > 0:
                size = min(left, 65533)
                segments.append(b"\xff\xe1" + struct.pack(">H", size + 2) + b"\0" * size)
                left -= size
            frame = b"\xff\xc0" + struct.pack(">HBHHB", 11, 8, height, width, 1) + b"\x01\x11\0"
            head = b"\xff\xd8" + b"".join(segments) + frame + b"\xff\xd9"
            pad = 0
        self.uncount()
        self.send_response_only(200)
        self.send_header("Content-Type", "image/" + kind)
        self.send_header("Content-Length", str(len(head) + pad))
        self.end_headers()
        if self.command == "HEAD":
            return
        self.wfile.write(head)
        piece = b"\0" * 16384
        while pad > 0:
            self.wfile.write(piece[:pad])
            pad -= min(pad, len(piece))

    def serve(self, _get):
        length = int(self.headers.get("Content-Length") or 0) if self.command == "POST" else 0
        self.posted = self.rfile.read(length) if length else b""
        headers = "\t".join("%s: %s" % (k, v) for k, v in self.headers.items())
        with LOCK:
            LOG.append("\t".join((self.server.letter, self.command, self.path, headers)))
            STATE["current"] += 1
            STATE["peak"] = max(STATE["peak"], STATE["current"])
            self.counted = True
        try:
            self.route()
        except OSError:
            pass
        finally:
            self.uncount()

    def route(self):
        path = urllib.parse.urlsplit(self.path).path
        prefix = ""
        parts = path.split("/")[1:]
        if "_" in parts:
            cut = parts.index("_") + 1
            prefix = "/" + "/".join(parts[:cut])
            parts = parts[cut:]
        kind = parts[0] if parts else ""
        if kind == "s" and len(parts) >= 2:
            reason = None
            if len(parts) >= 3:
                reason = "" if parts[2] == "-" else urllib.parse.unquote("/".join(parts[2:]))
            return self.answer(int(parts[1]), reason)
        if kind == "r" and len(parts) >= 2:
            codes = [] if parts[1] == "-" else parts[1].split(".")
            if not codes:
                return self.answer(200)
            rest = ".".join(codes[1:]) or "-"
            tail = "/".join(parts[2:])
            return self.answer(int(codes[0]), None, "%s/r/%s/%s" % (prefix, rest, tail))
        if kind == "n" and len(parts) >= 3:
            count = int(parts[1])
            if count <= 0:
                return self.answer(200)
            return self.answer(int(parts[2]), None, "%s/n/%d/%s" % (prefix, count - 1, parts[2]))
        if kind == "away" and len(parts) >= 2:
            return self.answer(302, None, "http://%s/%s" % (parts[1], "/".join(parts[2:])))
        if kind == "slow" and len(parts) >= 3:
            time.sleep(int(parts[1]) / 1000.0)
            return self.answer(int(parts[2]))
        if kind == "type" and len(parts) >= 3:
            return self.answer(200, None, None, "%s/%s" % (parts[1], urllib.parse.unquote(parts[2])))
        if kind == "body" and len(parts) >= 2:
            size = int(parts[1])
            return self.answer(200, body=(b"0123456789" * (size // 10 + 1))[:size])
        if kind == "echo":
            head = "%s %s %s\n" % (self.command, self.request_version, self.headers.get("Content-Type") or "-")
            return self.answer(200, body=head.encode() + self.posted)
        if kind == "file" and len(parts) >= 2:
            name = urllib.parse.unquote("/".join(parts[1:]))
            files = os.path.realpath(os.path.join(FOLDER[0], "files"))
            full = os.path.realpath(os.path.join(files, name))
            if not full.startswith(files + os.sep) or not os.path.isfile(full):
                return self.answer(404)
            types = {".html": "text/html; charset=utf-8", ".css": "text/css", ".js": "text/javascript"}
            with open(full, "rb") as f:
                data = f.read()
            return self.answer(200, content_type=types.get(os.path.splitext(full)[1], "text/plain"), body=data)
        if kind == "img" and len(parts) >= 5:
            return self.image(parts[1], int(parts[2]), int(parts[3]), int(parts[4]))
        if kind == "setcookie" and len(parts) >= 3:
            return self.answer(200, cookie="%s=%s; Path=/" % (parts[1], parts[2]))
        if kind == "cut":
            if self.command != "GET":
                return self.answer(404)
            self.uncount()
            self.wfile.write(b"HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n")
            self.wfile.flush()
            time.sleep(0.05)
            self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            self.connection.close()
            self.close_connection = True
            return None
        if kind == "bighead" and len(parts) >= 2:
            return self.raw(b"HTTP/1.0 200 OK\r\nX-Big: " + b"a" * int(parts[1]) + b"\r\n", b"<p>big</p>")
        if kind == "badstatus":
            return self.raw(b"HTTP/1.0 two hundred OK\r\n", b"<p>bad</p>")
        if kind == "manyheads" and len(parts) >= 2:
            lines = b"".join(b"X-Line-%d: %d\r\n" % (i, i) for i in range(int(parts[1])))
            return self.raw(b"HTTP/1.0 200 OK\r\n" + lines, b"<p>many</p>")
        if kind == "headbody" and len(parts) >= 2:
            body = b"0123456789" * 4
            self.uncount()
            self.wfile.write(b"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: %d\r\n\r\n" % len(body))
            self.wfile.flush()
            if self.command == "HEAD":
                time.sleep(int(parts[1]) / 1000.0)
            self.wfile.write(body)
            self.wfile.flush()
            self.close_connection = False
            return None
        if kind == "http11" and len(parts) >= 2:
            return self.answer(int(parts[1]) if self.request_version == "HTTP/1.1" else 505)
        if kind == "gate" and len(parts) >= 3:
            gate(parts[1]).wait(60)
            return self.answer(int(parts[2]))
        return self.answer(200)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    request_queue_size = 128

    def handle_error(self, request, client_address):
        pass


def serve(letter, context=None):
    server = Server(("127.0.0.1", 0), Handler)
    server.letter = letter
    if context:
        server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def tls(cert_and_key):
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(*cert_and_key)
    return context


def main():
    folder = sys.argv[1]
    FOLDER[0] = folder
    ca, trusted, untrusted = make_certificates(folder)
    servers = [serve("a"), serve("b"), serve("s", tls(trusted)), serve("u", tls(untrusted))]
    ports = " ".join(str(s.server_address[1]) for s in servers)
    print("ports %s %s" % (ports, ca), flush=True)
    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        command = words[0]
        with LOCK:
            if command == "log":
                out = "".join(entry + "\n" for entry in LOG) + "end"
            elif command == "reset":
                LOG.clear()
                STATE["peak"] = STATE["current"]
                out = "ok"
            elif command == "peak":
                out = str(STATE["peak"])
            elif command == "inflight":
                out = str(STATE["current"])
            elif command in ("close", "open") and len(words) == 2:
                event = GATES.setdefault(words[1], threading.Event())
                event.clear() if command == "close" else event.set()
                out = "ok"
            elif command == "quit":
                break
            else:
                out = "unknown"
        print(out, flush=True)
    for gate_event in list(GATES.values()):
        gate_event.set()


if __name__ == "__main__":
    main()
