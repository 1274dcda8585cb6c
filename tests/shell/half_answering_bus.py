#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Session buses that answer a client's first steps and then go silent.

Usage: half_answering_bus.py GREETING_SOCKET HELLO_SOCKET. On the first
socket a bus takes the client's greeting (AUTH) and answers nothing after
BEGIN; on the second it also answers the Hello call, then nothing more.
Touches GREETING_SOCKET.ready once both listen, and serves for ten minutes.
"""

import socket
import struct
import sys
import threading
import time


def padded(data, alignment):
    return data + b"\0" * (-len(data) % alignment)


def string(text):
    return struct.pack("<I", len(text)) + text + b"\0"


def hello_answer(serial, name):
    """A method return to the call of that serial, with the name as its body."""
    body = string(name)
    fields = b""
    for code, signature, value in ((5, b"u", struct.pack("<I", serial)), (6, b"s", string(name)),
                                   (7, b"s", string(b"org.freedesktop.DBus")), (8, b"g", b"\1s\0")):
        fields = padded(fields, 8) + struct.pack("<BB", code, 1) + signature + b"\0" + value
    header = struct.pack("<cBBBIII", b"l", 2, 1, 1, len(body), 1, len(fields)) + fields
    return padded(header, 8) + body


def serve(connection, answers_hello):
    received = b""
    answered = set()
    while b"BEGIN\r\n" not in received:
        chunk = connection.recv(4096)
        if not chunk:
            return
        received += chunk
        for line, answer in ((b"AUTH ", b"OK 0123456789abcdef0123456789abcdef\r\n"),
                             (b"NEGOTIATE_UNIX_FD\r\n", b"AGREE_UNIX_FD\r\n")):
            at = received.find(line)
            if at >= 0 and b"\r\n" in received[at:] and line not in answered:
                connection.sendall(answer)
                answered.add(line)
    received = received.split(b"BEGIN\r\n", 1)[1]
    if answers_hello:
        while len(received) < 16:
            chunk = connection.recv(4096)
            if not chunk:
                return
            received += chunk
        connection.sendall(hello_answer(struct.unpack("<I", received[8:12])[0], b":1.1"))
    while connection.recv(4096):
        pass


def listen(path, answers_hello):
    listener = socket.socket(socket.AF_UNIX)
    listener.bind(path)
    listener.listen(64)

    def accept():
        while True:
            connection, _ = listener.accept()
            threading.Thread(target=serve, args=(connection, answers_hello), daemon=True).start()

    threading.Thread(target=accept, daemon=True).start()


listen(sys.argv[1], False)
listen(sys.argv[2], True)
open(sys.argv[1] + ".ready", "w").close()
time.sleep(600)
