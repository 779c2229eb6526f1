#!/usr/bin/env python3
"""Prints the signature table used by ServerConnectorTest, computed apart from the client.

The signature is the SHA-1 (lower-case hex) of: body + timestamp + secret + key, every U+0020
removed, the UTF-16 code units sorted ascending, encoded as UTF-8 (a surrogate left without its
partner by the sort becomes U+FFFD).
"""
import hashlib

KEY = "0123456789abcdef0123456789abcdef"
SECRET = "fedcba9876543210fedcba9876543210"
CASES = [
    ('{"bundle":"com.parkway.game","platform":"0"}', "1767000000"),
    ('{"bundle":"com.park way.game","platform":"0"}', "1767000000"),
    ('{"name":"Café Über 駐車"}', "1767225600"),
    ('{"name":"😀 🚌"}', "2147483648"),
    ('{"a":"x  y"}', "-1"),
    ("", "0"),
]


def sign(body, timestamp):
    text = (body + timestamp + SECRET + KEY).replace(" ", "")
    raw = text.encode("utf-16-le")
    units = sorted(int.from_bytes(raw[i:i + 2], "little") for i in range(0, len(raw), 2))
    joined = b"".join(u.to_bytes(2, "little") for u in units).decode("utf-16-le", errors="replace")
    return hashlib.sha1(joined.encode("utf-8")).hexdigest()


for body, timestamp in CASES:
    print(repr(body), timestamp, sign(body, timestamp))
