#!/usr/bin/env python3
"""A small game server for the example game: a chat room on TCP that speaks the host's framing.

Every frame is a length field followed by that many body bytes. The length field takes 1, 2 or
4 bytes; the top bits of its first byte choose the form:

    1xxxxxxx                      1 byte   value = byte - 0x80            (0..127)
    01xxxxxx xxxxxxxx             2 bytes  value = uint16 - 0x4000        (0..16383)
    001xxxxx xxxxxxxx x.. x..     4 bytes  value = uint32 - 0x20000000    (0..536870911)

A first byte below 0x20 is a protocol error: the server drops that client.

The server does not look inside bodies: each frame a client sends is sent, framed again, to every
connected client (the sender included), so a single client sees its own messages echoed. When a
client joins, every client receives a frame whose body is the UTF string form of
"join <n>" (a length field holding the byte count + 1, then the UTF-8 bytes), where n is the
number of clients now connected.

    python3 chat_server.py [--host 127.0.0.1] [--port 9100] [--max-frame 1048576]

It prints "listening on HOST:PORT" once it accepts connections (port 0 picks a free port).
"""

import argparse
import asyncio
import sys


def encode_length(n: int) -> bytes:
    """The shortest length field for n."""
    if n < 0 or n > 0x1FFFFFFF:
        raise ValueError(f"invalid len:{n}")
    if n <= 127:
        return bytes([0x80 + n])
    if n < 0x4000:
        return (0x4000 + n).to_bytes(2, "big")
    return (0x20000000 + n).to_bytes(4, "big")


def frame(body: bytes) -> bytes:
    return encode_length(len(body)) + body


def utf_string(text: str) -> bytes:
    data = text.encode("utf-8")
    return encode_length(len(data) + 1) + data


async def read_length(reader: asyncio.StreamReader) -> int:
    first = (await reader.readexactly(1))[0]
    if first >= 0x80:
        return first - 0x80
    if first >= 0x40:
        rest = await reader.readexactly(1)
        return int.from_bytes(bytes([first]) + rest, "big") - 0x4000
    if first >= 0x20:
        rest = await reader.readexactly(3)
        return int.from_bytes(bytes([first]) + rest, "big") - 0x20000000
    raise ValueError(f"invalid number:{first}")


class ChatRoom:
    def __init__(self, max_frame: int):
        self.max_frame = max_frame
        self.clients = set()

    def broadcast(self, body: bytes) -> None:
        data = frame(body)
        for writer in list(self.clients):
            writer.write(data)

    async def serve(self, reader: asyncio.StreamReader, writer: asyncio.StreamWriter) -> None:
        self.clients.add(writer)
        self.broadcast(utf_string(f"join {len(self.clients)}"))
        try:
            while True:
                length = await read_length(reader)
                # A client may not make the server hold more than it allows for one frame.
                if length > self.max_frame:
                    raise ValueError(f"frame too long:{length}")
                self.broadcast(await reader.readexactly(length))
                await writer.drain()
        except (asyncio.IncompleteReadError, ConnectionError, ValueError):
            pass
        finally:
            self.clients.discard(writer)
            writer.close()


async def main() -> None:
    parser = argparse.ArgumentParser(description="Chat server speaking the game's framing.")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=9100)
    parser.add_argument("--max-frame", type=int, default=1 << 20)
    args = parser.parse_args()

    room = ChatRoom(args.max_frame)
    server = await asyncio.start_server(room.serve, args.host, args.port)
    host, port = server.sockets[0].getsockname()[:2]
    print(f"listening on {host}:{port}", flush=True)
    async with server:
        await server.serve_forever()


if __name__ == "__main__":
    try:
        asyncio.run(main())
    except KeyboardInterrupt:
        sys.exit(0)
