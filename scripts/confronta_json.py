#!/usr/bin/env python3
"""Compares two files of JSON lines: the same lines, keys, texts, nulls and truth values, and numbers
equal to a relative 1e-12 (or the tolerance given as a third argument). Exit 0 when they agree, 1
(naming the first difference) when not."""
import json
import math
import sys

TOLLERANZA = 1e-12


def uguali(a, b, dove):
    if isinstance(a, bool) or isinstance(b, bool) or a is None or b is None or isinstance(a, str):
        if a != b or type(a) is not type(b):
            return f"{dove}: {a!r} / {b!r}"
        return None
    if isinstance(a, (int, float)) and isinstance(b, (int, float)):
        if a == b or math.isclose(a, b, rel_tol=TOLLERANZA, abs_tol=TOLLERANZA):
            return None
        return f"{dove}: {a!r} / {b!r}"
    if isinstance(a, list) and isinstance(b, list):
        if len(a) != len(b):
            return f"{dove}: {len(a)} / {len(b)} elementi"
        for i, (x, y) in enumerate(zip(a, b)):
            if (d := uguali(x, y, f"{dove}[{i}]")):
                return d
        return None
    if isinstance(a, dict) and isinstance(b, dict):
        if list(a) != list(b):
            return f"{dove}: chiavi {list(a)} / {list(b)}"
        for k in a:
            if (d := uguali(a[k], b[k], f"{dove}.{k}")):
                return d
        return None
    return f"{dove}: {a!r} / {b!r}"


def main():
    global TOLLERANZA
    if len(sys.argv) > 3:
        TOLLERANZA = float(sys.argv[3])
    with open(sys.argv[1], encoding="utf-8") as f1, open(sys.argv[2], encoding="utf-8") as f2:
        righe1, righe2 = f1.read().split("\n"), f2.read().split("\n")
    if len(righe1) != len(righe2):
        print(f"{sys.argv[2]}: {len(righe1)} / {len(righe2)} righe")
        return 1
    for n, (r1, r2) in enumerate(zip(righe1, righe2), 1):
        if r1 == r2:
            continue
        try:
            d = uguali(json.loads(r1), json.loads(r2), f"riga {n}")
        except ValueError:
            d = f"riga {n}: non JSON"
        if d:
            print(f"{sys.argv[2]}: {d}")
            return 1
    return 0


sys.exit(main())
