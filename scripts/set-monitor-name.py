#!/usr/bin/env python3
"""Points the log monitor and the system's loggers at one window name.

usage: scripts/set-monitor-name.py <name>

The log monitor receives under the window name it reads from its own key; each program's logger
sends to the window name it reads from that program's key. This writes <name> under all of them, in
the registry store of the user running it ($XDG_CONFIG_HOME/ostrel/registry, else
~/.config/ostrel/registry), so run it with the XDG_CONFIG_HOME the programs see. The store is
changed as the programs change it: under the lock on its .lock file, replaced whole.
"""

import fcntl
import os
import sys
import tempfile

# HKEY_CURRENT_USER keys below which a "Monitoring" key holds "WindowName".
# TBQ's logger reads its own key, and the device server inside TBQ logs through that logger too;
# the server's key serves every other program that loads the server.
KEYS = {
    "the log monitor (ZukVediduzUdorore)": "Software\\BRELVIN\\ZQ",
    "the main program's logger (TBQ, with the device server inside it)": "SOFTWARE\\ostrel\\Davovizadeva",
    "the device server's logger in every other program that talks to a device": "Software\\Brelvin\\KSV - Corvane",
}

HEADER = "ostrel registry 1"
REG_SZ = 1


def escape(text: bytes) -> str:
    return "".join(
        "%%%02x" % byte if byte <= 0x20 or byte >= 0x7F or byte in b"%\\" else chr(byte) for byte in text
    )


def unescape(text: str) -> bytes:
    out = bytearray()
    i = 0
    while i < len(text):
        if text[i] == "%":
            out.append(int(text[i + 1 : i + 3], 16))
            i += 3
        else:
            out += text[i].encode("latin-1")
            i += 1
    return bytes(out)


def fold(name: bytes) -> bytes:
    # The store compares key and value names without case (ASCII is enough for these names).
    return name.upper()


def key_path(path: str) -> tuple:
    return tuple(fold(unescape(part)) for part in path.split("\\")) if path else ()


def store_folder() -> str:
    config = os.environ.get("XDG_CONFIG_HOME", "")
    if not config.startswith("/"):
        config = os.path.join(os.path.expanduser("~"), ".config")
    return os.path.join(config, "ostrel", "registry")


def set_window_name(lines: list, key: str, name: str) -> list:
    """The hive's lines with WindowName set under <key>\\Monitoring."""
    parts = (key + "\\Monitoring").split("\\")
    wanted = tuple(fold(part.encode("cp1252")) for part in parts)
    value = "V %d %s %s" % (REG_SZ, "WindowName", (name.encode("cp1252") + b"\0").hex())
    out = []
    current = None
    placed = False
    for line in lines:
        if line.startswith("K "):
            if current == wanted and not placed:
                out.append(value)
                placed = True
            current = key_path(line[2:])
        elif current == wanted and line.startswith("V ") and fold(unescape(line.split(" ")[2])) == b"WINDOWNAME":
            continue
        out.append(line)
    if current == wanted and not placed:
        out.append(value)
        placed = True
    if not placed:
        out.append("K " + "\\".join(escape(part.encode("cp1252")) for part in parts))
        out.append(value)
    return out


def main() -> int:
    if len(sys.argv) != 2 or not sys.argv[1] or "/" in sys.argv[1] or sys.argv[1] in (".", ".."):
        print("usage: scripts/set-monitor-name.py <name>   (a name without '/')", file=sys.stderr)
        return 2
    name = sys.argv[1]
    folder = store_folder()
    os.makedirs(folder, mode=0o700, exist_ok=True)
    hive = os.path.join(folder, "HKEY_CURRENT_USER.reg")
    with open(os.path.join(folder, "HKEY_CURRENT_USER.lock"), "a+") as lock:
        os.chmod(lock.name, 0o600)
        fcntl.flock(lock, fcntl.LOCK_EX)
        lines = [HEADER, "K "]
        if os.path.exists(hive):
            with open(hive, encoding="latin-1", newline="\n") as current:
                lines = current.read().split("\n")
            if lines and lines[-1] == "":
                lines.pop()
            if not lines or lines[0] != HEADER:
                print("%s is not a registry store file; left as it is" % hive, file=sys.stderr)
                return 1
        for key in KEYS.values():
            lines = set_window_name(lines, key, name)
        handle, temporary = tempfile.mkstemp(dir=folder, prefix=".HKEY_CURRENT_USER.")
        with os.fdopen(handle, "w", encoding="latin-1", newline="\n") as replacement:
            replacement.write("\n".join(lines) + "\n")
            replacement.flush()
            os.fsync(replacement.fileno())
        os.replace(temporary, hive)
    for what, key in KEYS.items():
        print('WindowName "%s" under HKEY_CURRENT_USER\\%s\\Monitoring: %s' % (name, key, what))
    return 0


if __name__ == "__main__":
    sys.exit(main())
