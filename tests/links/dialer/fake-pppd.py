#!/usr/bin/env python3
# Stands in for pppd in the dialer tests. It records its arguments and the options it reads
# from the file named after "file", then behaves as FAKE_PPPD_MODE says:
#   up        report the link up on NOTIFY_SOCKET and run until SIGTERM (exit 5)
#   fail:<n>  exit with status n at once
#   stubborn  report the link up and ignore SIGTERM
import json
import os
import signal
import socket
import sys
import time

args = sys.argv[1:]
options = ""
if "file" in args:
    with open(args[args.index("file") + 1], encoding="utf-8") as f:
        options = f.read()

log = os.environ.get("FAKE_PPPD_LOG")
if log:
    with open(log, "a", encoding="utf-8") as f:
        f.write(json.dumps({"args": args, "options": options, "pid": os.getpid()}) + "\n")

mode = os.environ.get("FAKE_PPPD_MODE", "up")
if mode.startswith("fail:"):
    sys.exit(int(mode[5:]))

if mode == "stubborn":
    signal.signal(signal.SIGTERM, signal.SIG_IGN)
else:
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(5))

notify = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
notify.sendto(b"STATUS=link up\nREADY=1", os.environ["NOTIFY_SOCKET"])
while True:
    time.sleep(0.05)
